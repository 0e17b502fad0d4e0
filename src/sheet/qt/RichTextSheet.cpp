#include "sheet/qt/RichTextSheet.h"

#include <QTextBlock>
#include <QTextDocument>

namespace korvellin {

namespace {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Line breaks typed inside a paragraph are U+2028 in a QTextDocument and '\n' in
// sheet content; the object replacement character only marks embedded images.
std::string runText(QString text)
{
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter);
    return text.toStdString();
}

} // namespace

RichTextSheet::RichTextSheet(QTextDocument& document)
    : document_(document)
    , insertion_(charFormat(baseFormat()))
{
}

QTextCharFormat RichTextSheet::charFormat(const TTextAttributes& attributes)
{
    QTextCharFormat format;
    format.setFontFamilies({toQString(attributes.Name)});
    format.setFontPointSize(attributes.Size);
    return format;
}

TTextAttributes RichTextSheet::attributesOf(const QTextCharFormat& format) const
{
    const QStringList families = format.fontFamilies().toStringList();
    const QString face = families.isEmpty() ? document_.defaultFont().family() : families.first();
    return {face.toStdString(), pointsOf(format)};
}

int RichTextSheet::pointsOf(const QTextCharFormat& format) const
{
    const qreal points = format.fontPointSize();
    return points > 0 ? qRound(points) : document_.defaultFont().pointSize();
}

// The text is removed through a cursor, not with QTextDocument::clear(), which
// would empty the undo history too: a clear can be undone.
void RichTextSheet::clear()
{
    QTextCursor cursor(&document_);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    // The block left over keeps the formats of the sheet's first line; it gets an
    // empty sheet's, and typing into it starts in the base format too.
    cursor.setBlockFormat(QTextBlockFormat());
    insertion_ = charFormat(baseFormat());
    cursor.setBlockCharFormat(insertion_);
    cursor.endEditBlock();
}

void RichTextSheet::appendLine(std::string_view text)
{
    QTextCursor cursor = insertionCursor();
    cursor.beginEditBlock();
    cursor.setBlockCharFormat(insertion_);
    cursor.insertText(toQString(text), insertion_);
    cursor.insertBlock(QTextBlockFormat(), insertion_);
    cursor.endEditBlock();
}

TTextAttributes RichTextSheet::insertionFormat() const
{
    return attributesOf(insertion_);
}

int RichTextSheet::insertionSize() const
{
    return pointsOf(insertion_);
}

void RichTextSheet::setInsertionSize(int points)
{
    insertion_.setFontPointSize(points);
}

void RichTextSheet::setInsertionFace(std::string_view face)
{
    insertion_.setFontFamilies({toQString(face)});
}

QTextCursor RichTextSheet::insertionCursor() const
{
    QTextCursor cursor(&document_);
    cursor.movePosition(QTextCursor::End);
    cursor.setCharFormat(insertion_);
    return cursor;
}

SheetContent RichTextSheet::content() const
{
    SheetContent content;
    for (QTextBlock block = document_.begin(); block.isValid(); block = block.next()) {
        const bool insertionLine = !block.next().isValid() && block.length() <= 1;
        if (insertionLine)
            break;
        SheetParagraph& paragraph = content.emplace_back();
        paragraph.markFormat = attributesOf(block.charFormat());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            std::string text = runText(fragment.fragment().text());
            if (!text.empty())
                paragraph.runs.push_back(
                    {std::move(text), attributesOf(fragment.fragment().charFormat())});
        }
    }
    return content;
}

} // namespace korvellin
