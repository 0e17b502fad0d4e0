#pragma once

// The sheet as the window shows it: the operations of a name sheet carried out on
// a QTextDocument, which the window's editor displays and the user edits freely.
// Every run the program writes carries its face and size explicitly, so the
// document says the same whatever default font an editor gives it.

#include "sheet/model/NameSheet.h"
#include "sheet/model/SheetContent.h"

#include <QTextCharFormat>
#include <QTextCursor>

class QTextDocument;

namespace korvellin {

class RichTextSheet final : public NameSheet {
public:
    explicit RichTextSheet(QTextDocument& document);

    void clear() override;
    void appendLine(std::string_view text) override;
    TTextAttributes insertionFormat() const override;
    int insertionSize() const override;
    void setInsertionSize(int points) override;
    void setInsertionFace(std::string_view face) override;
    SheetContent content() const;

    // Where text goes next, with the insertion format; an editor showing the
    // document adopts it so that typing continues in that format.
    QTextCursor insertionCursor() const;
    QTextCharFormat insertionCharFormat() const { return insertion_; }

    static QTextCharFormat charFormat(const TTextAttributes& attributes);

private:
    TTextAttributes attributesOf(const QTextCharFormat& format) const;
    int pointsOf(const QTextCharFormat& format) const;

    QTextDocument& document_;
    QTextCharFormat insertion_;
};

} // namespace korvellin
