#include "GeneratedSheet.h"

#include "generator/compose/NameComposer.h"
#include "sheet/qt/RichTextSheet.h"
#include "sheet/run/GenerationRun.h"

#include <QTextDocument>

#include <map>
#include <memory>

namespace korvellin {

QTextDocument& sheetOfLines(int lines)
{
    static std::map<int, std::unique_ptr<QTextDocument>> made;
    std::unique_ptr<QTextDocument>& document = made[lines];
    if (!document) {
        document = std::make_unique<QTextDocument>();
        RichTextSheet sheet(*document);
        RandomSource random(1);
        NameComposer composer(random);
        const TGenerationOptions options{TGender::Male, true, true};
        TNameEntry entry;
        for (int line = 0; line < lines; line += 4) {
            composer.composeEntry(entry, options);
            GenerationRun::appendEntry(sheet, entry, options);
        }
    }
    return *document;
}

} // namespace korvellin
