/*
 * Checks which fonts the sheet's face names end up as once provideSheetFaces() has run. Names are
 * resolved through QFontInfo, glyphs are looked up in the built-in font file itself, and drawn
 * images are compared to show that the faces really differ on screen.
 */
#include "sheet/qt/SheetFaces.h"

#include "sheet/qt/RichTextSheet.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace korvellin {
namespace {

class SheetFaces : public testing::Test {
protected:
    // Runs before each test, so provideSheetFaces() must bear being called repeatedly in one
    // process.
    void SetUp() override { provideSheetFaces(); }
};

QImage drawn(const QString& text, const QFont& font)
{
    QImage image(200, 40, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill, two drawings of the same text could
    // compare unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, text);
    return image;
}

TEST_F(SheetFaces, DethekResolvesToTheBuiltInFaceWhateverTheCase)
{
    // QFontInfo gives the family actually matched, where QFont would only repeat the name asked
    // for.
    for (const char* name : {"dethek", "Dethek", "DETHEK"})
        EXPECT_EQ(QFontInfo(QFont(QString::fromLatin1(name), 16)).family(), "Dethek") << name;
}

TEST_F(SheetFaces, DethekHasAGlyphForEveryLetterDigitAndTheSpace)
{
    QFile builtIn(QStringLiteral(":/fonts/Dethek.ttf"));
    ASSERT_TRUE(builtIn.open(QIODevice::ReadOnly));
    // Loaded from the file's bytes instead of by name, so that no fallback font can supply a
    // missing glyph.
    const QRawFont runes(builtIn.readAll(), 16);
    ASSERT_EQ(runes.familyName(), "Dethek");
    const QString needed = QStringLiteral(
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,;:!?-'\"()/&");
    for (const QChar c : needed)
        EXPECT_TRUE(runes.supportsCharacter(c)) << c.toLatin1();
}

TEST_F(SheetFaces, ANameInDethekLooksNothingLikeTheSameNameInTheBaseFace)
{
    const QString name = QStringLiteral("Thorkilin");
    const QImage runes = drawn(name, QFont(QStringLiteral("dethek"), 16));
    const QImage letters = drawn(name, QFont(QStringLiteral("Comic Sans MS"), 16));
    EXPECT_NE(runes, letters);
    // An empty string leaves the image white, so this catches a face that draws nothing, which
    // would still differ from the letters above.
    EXPECT_NE(runes, drawn(QString(), QFont(QStringLiteral("dethek"), 16))) << "nothing was drawn";
}

TEST_F(SheetFaces, NameLinesDrawInComicNeueWhileTheDocumentStillSaysComicSansMs)
{
    // An installed font of that name would be matched itself, leaving no substitution to observe.
    if (QFontDatabase::hasFamily(QStringLiteral("Comic Sans MS")))
        GTEST_SKIP() << "Comic Sans MS itself is installed here";
    QTextDocument document;
    RichTextSheet sheet(document);
    sheet.appendLine("Balin Stonefist");

    const SheetContent content = sheet.content();
    ASSERT_EQ(content.size(), 1u);
    EXPECT_EQ(content[0].runs.at(0).format.Name, "Comic Sans MS");
    // The first fragment of the first block carries the format the line is drawn with.
    const QTextCharFormat format = document.begin().begin().fragment().charFormat();
    EXPECT_EQ(QFontInfo(format.font()).family(), "Comic Neue");
}

} // namespace
} // namespace korvellin
