/*
 * Numbers a sheet's faces once, in the constructor; after that the table is only looked up and
 * written out. A number in numbers_ is the face's index in faces_, which write prints as \f.
 */
#include "sheet/model/RtfFontTable.h"

#include "sheet/model/RtfText.h"

#include <cstdint>
#include <stdexcept>

namespace korvellin {

std::size_t RtfFontTable::FaceHash::operator()(std::string_view face) const
{
    // FNV-1a over the lower-cased name, in 64 bits wherever size_t is smaller.
    std::uint64_t hash = 14695981039346656037ULL;
    for (char c : face) {
        // Faces that FaceEqual finds equal must hash alike, or one face could get two entries:
        // "Arial" and "ARIAL" both hash as "arial".
        const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        hash = (hash ^ static_cast<unsigned char>(lower)) * 1099511628211ULL;
    }
    return static_cast<std::size_t>(hash);
}

bool RtfFontTable::FaceEqual::operator()(std::string_view a, std::string_view b) const
{
    return sameFace(a, b);
}

RtfFontTable::RtfFontTable(const SheetContent& content)
{
    // Comes first to get number 0, which the document's \deff0 and Normal style name.
    add(baseFormat().Name);
    for (const SheetParagraph& paragraph : content) {
        for (const SheetRun& run : paragraph.runs)
            add(run.format.Name);
        // An empty line has no run, so its face may occur only here.
        add(paragraph.markFormat.Name);
    }
}

int RtfFontTable::numberOf(std::string_view face) const
{
    const auto found = numbers_.find(face);
    if (found == numbers_.end())
        throw std::out_of_range("a face outside the document's font table");
    return found->second;
}

void RtfFontTable::add(std::string_view face)
{
    if (numbers_.contains(face))
        return;
    // The size before the push is the new face's index, so this must precede emplace_back.
    numbers_.emplace(std::string(face), static_cast<int>(faces_.size()));
    faces_.emplace_back(face);
}

void RtfFontTable::write(std::string& out) const
{
    out += "{\\fonttbl";
    for (std::size_t number = 0; number < faces_.size(); ++number) {
        out += "{\\f";
        out += std::to_string(number);
        out += "\\fnil\\fcharset0 ";
        appendRtfFaceName(out, faces_[number]);
        out += ";}";
    }
    out += '}';
}

} // namespace korvellin
