#pragma once

// Both kinds of sheet behind one shape, so that a typed test runs the same calls
// on each and they cannot drift apart.

#include "sheet/model/PlainSheet.h"
#include "sheet/qt/RichTextSheet.h"

#include <QTextCursor>
#include <QTextDocument>

namespace korvellin::testing_support {

struct PlainHolder {
    PlainSheet sheet;

    // What a user would leave behind: a line in a format of their own.
    void typeLine(const std::string& text, const TTextAttributes& format)
    {
        sheet.setInsertionFace(format.Name);
        sheet.setInsertionSize(format.Size);
        sheet.appendLine(text);
    }
};

struct RichHolder {
    QTextDocument document;
    RichTextSheet sheet{document};

    void typeLine(const std::string& text, const TTextAttributes& format)
    {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        const QTextCharFormat charFormat = RichTextSheet::charFormat(format);
        cursor.insertText(QString::fromStdString(text), charFormat);
        cursor.insertBlock(QTextBlockFormat(), charFormat);
    }
};

} // namespace korvellin::testing_support
