#pragma once

// Writes a sheet's content as a Rich Text Format document: the ANSI header, a font
// table with every face used, a style sheet whose Normal style is the base format,
// then every paragraph in order, each run with its
// face and its size, and each paragraph mark with its own format so that an empty
// line keeps its size. The text is escaped so that it reads back exactly and can
// never be taken for RTF markup. Time and memory are linear in the content; a
// document written paragraph by paragraph needs constant memory.

#include "sheet/model/RtfFontTable.h"
#include "sheet/model/SheetContent.h"
#include "sheet/model/ShortBytes.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvellin {

// Receives the document piece by piece, in order; returns false to stop writing.
using RtfSink = std::function<bool(std::string_view piece)>;

// A document written as its paragraphs are made, for a sheet that is never held
// whole: only the font table must be known before the first paragraph. Whole
// sheets are written through it too, so both give the same bytes.
class RtfDocumentWriter {
public:
    // Writes the header, the font table and the style sheet.
    RtfDocumentWriter(RtfFontTable fonts, RtfSink sink);

    // A run of the paragraph being written; its face must be in the font table.
    void writeRun(std::string_view text, const TTextAttributes& format);

    // Ends the paragraph with its mark in markFormat. False once the sink has
    // refused a piece: nothing more reaches it then.
    bool endParagraph(const TTextAttributes& markFormat);

    // A paragraph of one run whose mark has the run's format, as a line typed
    // into a sheet gives: the same as writeRun and endParagraph, in half the
    // format look-ups.
    bool writeParagraph(std::string_view text, const TTextAttributes& format);

    // For a caller that knows when its format changes (a sheet that counts
    // the changes): the format of what follows, until the next switch, as a
    // face's spelling and a size in points.
    void switchTo(std::string_view face, int points);
    // A paragraph of one run, none if text is empty, and its mark, all in the
    // format switched to last; before any switch, in the document's default
    // (\f0, the base face, at the 12 points that RTF assumes).
    bool writeParagraph(std::string_view text);

    // Closes the document and hands the sink what is left.
    [[nodiscard]] bool finish();

private:
    // A switch made: the format it was made for, the face's place in
    // facesMet_, the face's number and the size in half points, and its
    // control words.
    struct FormatSwitch {
        std::string spelling;
        int points = 0;
        std::size_t faceMet = 0;
        int face = -1; // none made yet
        int size = -1;
        // \fN\fsN and a space, copied whole: a copy of a fixed size costs
        // less than one of the words' own length.
        std::array<char, 32> words{};
        std::size_t length = 0;
    };

    // Most paragraphs keep the format of the one before: that is checked here,
    // where it is called.
    void switchUnlessKept(const TTextAttributes& format)
    {
        if (!facesMet_.empty() && format.Size == lastPoints_ &&
            format.Name == facesMet_[lastFaceMet_].first)
            return;
        switchTo(format.Name, format.Size);
    }
    void takeSwitch(const FormatSwitch& made);
    void writeText(std::string_view text);
    bool endParagraphInCurrentFormat();
    void append(std::string_view bytes)
    {
        if (bytes.size() > pending_.size() - used_) [[unlikely]]
            makeRoom(bytes.size());
        copyBytes(pending_.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }
    void appendWords(const FormatSwitch& made)
    {
        if (made.words.size() > pending_.size() - used_) [[unlikely]]
            makeRoom(made.words.size());
        std::memcpy(pending_.data() + used_, made.words.data(), made.words.size());
        used_ += made.length;
    }
    [[gnu::noinline]] void makeRoom(std::size_t bytes);

    const RtfFontTable fonts_;
    const RtfSink sink_;
    // The document not yet handed to the sink is pending_'s first used_ bytes.
    // pending_ keeps its size, so a piece is copied in with one check of room.
    std::string pending_;
    std::size_t used_ = 0;
    // What escaping makes of a run that is not plain text alone.
    std::string escaped_;
    bool refused_ = false;
    // The face number and size in force.
    int face_ = -1;
    int size_ = -1;
    // Each spelling of a face looked up so far, with its number, and which of
    // them was looked up last.
    std::vector<std::pair<std::string, int>> facesMet_;
    std::size_t lastFaceMet_ = 0;
    int lastPoints_ = 0;
    // The last switches made.
    std::array<FormatSwitch, 2> recentSwitches_;
    std::size_t nextSwitch_ = 0;
};

// False when the sink refused a piece; nothing more was written after it.
[[nodiscard]] bool writeRtf(const SheetContent& content, const RtfSink& sink);

// The whole document in one string.
std::string rtfDocument(const SheetContent& content);

} // namespace korvellin
