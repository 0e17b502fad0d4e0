/*
 * Builds documents for other code to lay out or measure, and keeps them in function-local maps
 * keyed by line count. Fixed seeds and cycles, not chance, decide the text, so a given size is
 * written the same way in every process.
 */
#include "GeneratedSheet.h"

#include "generator/compose/NameComposer.h"
#include "sheet/qt/RichTextSheet.h"
#include "sheet/run/GenerationRun.h"

#include <QTextDocument>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace korvellin {

QTextDocument& sheetOfLines(int lines)
{
    static std::map<int, std::unique_ptr<QTextDocument>> made;
    // A size not seen before gets a null pointer here, which the test below turns into a document.
    std::unique_ptr<QTextDocument>& document = made[lines];
    if (!document) {
        document = std::make_unique<QTextDocument>();
        RichTextSheet sheet(*document);
        RandomSource random(1);
        NameComposer composer(random);
        const TGenerationOptions options{TGender::Male, true, true};
        TNameEntry entry;
        // Each entry takes four lines, so the count rounds up to whole entries: 10 asks for three,
        // at 0, 4 and 8.
        for (int line = 0; line < lines; line += 4) {
            composer.composeEntry(entry, options);
            GenerationRun::appendEntry(sheet, entry, options);
        }
    }
    return *document;
}

QTextDocument& sheetOfMixedSizes(int lines)
{
    static std::map<int, std::unique_ptr<QTextDocument>> made;
    std::unique_ptr<QTextDocument>& document = made[lines];
    if (!document) {
        document = std::make_unique<QTextDocument>();
        RichTextSheet sheet(*document);
        constexpr std::array sizes{6, 60, 9, 36, 12, 48, 18, 24, 14};
        for (int line = 0; line < lines; ++line) {
            sheet.setInsertionFace(line % 2 == 0 ? "Comic Sans MS" : "DejaVu Serif");
            sheet.setInsertionSize(sizes[static_cast<std::size_t>(line) % sizes.size()]);
            std::string text = "Line " + std::to_string(line) + " of the sheet";
            if (line % 7 == 3) {
                for (int word = 0; word < 20; ++word)
                    text += " Thorin" + std::to_string(word);
            }
            sheet.appendLine(text);
        }
    }
    return *document;
}

} // namespace korvellin
