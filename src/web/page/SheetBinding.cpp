// The name sheet for the page's script: a generation run from a seed into a
// sheet in memory, laid out by the generation run as the window lays it out,
// and the RTF writer over the runs the page hands back, so that a save from
// the page is the program's save of the same sheet, byte for byte.

#include "generator/seeded/EntrySequence.h"
#include "generator/sets/SetComposer.h"
#include "sheet/model/PlainSheet.h"
#include "sheet/model/RtfWriter.h"
#include "sheet/run/GenerationRun.h"

#include <cstdint>
#include <emscripten/emscripten.h>
#include <optional>
#include <string>
#include <utility>

namespace {

using namespace korvellin;

// What the script reads of a generated sheet: a line a paragraph, the mark's
// face and size, then each run's face, size and text, all separated by tabs.
// Generated texts hold only letters and spaces, faces neither tab nor newline.
std::string generated;

// The sheet the script hands over for saving, the paragraph it is handing,
// and the document.
SheetContent handed;
SheetParagraph handing;
std::string document;

void appendFormat(std::string& out, const TTextAttributes& format)
{
    out += format.Name;
    out += '\t';
    out += std::to_string(format.Size);
}

// The sheet as the script reads it, kept until the next sheet.
const char* sheetText(const PlainSheet& sheet)
{
    generated.clear();
    for (const SheetParagraph& paragraph : sheet.content()) {
        appendFormat(generated, paragraph.markFormat);
        for (const SheetRun& run : paragraph.runs) {
            generated += '\t';
            appendFormat(generated, run.format);
            generated += '\t';
            generated += run.text;
        }
        generated += '\n';
    }
    return generated.c_str();
}

// A set's entry as the generation run writes entries.
struct SheetEntry {
    std::string everyday;
    std::string SecretName;
    const std::string& everydayName() const { return everyday; }
};

} // namespace

extern "C" {

// The page's sheet for a seed: the first entries of its sequence, as many as a
// run makes, with the window's options (gender 0 male, 1 female).
EMSCRIPTEN_KEEPALIVE const char*
korvellin_web_generate_sheet(std::uint64_t seed, std::uint32_t gender, bool secret, bool dethek)
{
    const EntryOptions options{static_cast<GenderChoice>(gender), secret, false};
    EntrySequence sequence(seed, 0, GenerationRun::EntriesPerRun, options);
    PlainSheet sheet;
    while (const SeededEntry* entry = sequence.next()) {
        TGenerationOptions generation = options.generation(entry->gender);
        generation.DethekTranslation = dethek;
        GenerationRun::appendEntry(sheet, entry->names, generation);
    }
    return sheetText(sheet);
}

// The same from a name set the script loaded (korvellin_web_set_composer gives
// its composer): its entries written as the built-in ones are. A secret name in runes keeps every
// letter: one the Dethek face lacks is shown by the page in its ordinary face.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_generate_set_sheet(const SetComposer* composer,
                                                                  std::uint64_t seed,
                                                                  std::uint32_t gender, bool secret,
                                                                  bool dethek)
{
    const EntryOptions options{static_cast<GenderChoice>(gender), secret, false};
    PlainSheet sheet;
    for (std::uint64_t index = 0; index < GenerationRun::EntriesPerRun; ++index) {
        const std::optional<SetEntry> entry = composer->entry(seed, index, options);
        if (!entry)
            break;
        TGenerationOptions generation = options.generation(entry->gender.value_or(TGender::Male));
        generation.DethekTranslation = dethek;
        GenerationRun::appendEntry(sheet, SheetEntry{entry->everydayName(), entry->secretName},
                                   generation);
    }
    return sheetText(sheet);
}

// The format every sheet starts from: its face, a tab, its size.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_base_format()
{
    static const std::string base = [] {
        std::string text;
        appendFormat(text, baseFormat());
        return text;
    }();
    return base.c_str();
}

// The sheet to save, paragraph by paragraph: its runs, then its end with the
// mark's format. Texts come with their sizes in bytes, for a typed text may
// hold anything.
EMSCRIPTEN_KEEPALIVE void korvellin_web_save_begin()
{
    handed.clear();
    handing = {};
}

EMSCRIPTEN_KEEPALIVE void korvellin_web_save_run(const char* text, std::uint32_t textSize,
                                                 const char* face, std::uint32_t faceSize, int size)
{
    handing.runs.push_back({std::string(text, textSize), {std::string(face, faceSize), size}});
}

EMSCRIPTEN_KEEPALIVE void korvellin_web_save_end_paragraph(const char* face, std::uint32_t faceSize,
                                                           int size)
{
    handing.markFormat = {std::string(face, faceSize), size};
    handed.push_back(std::move(handing));
    handing = {};
}

// The document of the sheet handed over; its size is korvellin_web_save_size.
EMSCRIPTEN_KEEPALIVE const char* korvellin_web_save_document()
{
    document = rtfDocument(handed);
    return document.data();
}

EMSCRIPTEN_KEEPALIVE std::uint32_t korvellin_web_save_size()
{
    return static_cast<std::uint32_t>(document.size());
}

} // extern "C"
