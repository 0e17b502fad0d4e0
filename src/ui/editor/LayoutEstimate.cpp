/*
 * Estimates text height by arithmetic on average character widths. Both bulkOf overloads go
 * paragraph by paragraph: widthFor takes the block's indents off the frame, measureOf turns a font
 * into a character width and a line height, and heightOfLines divides the summed width by the
 * line's and rounds up. The document overload reads formats piece by piece, while the plain text
 * one measures its single font once.
 */
#include "ui/editor/LayoutEstimate.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>

#include <algorithm>
#include <cmath>

namespace korvellin::ui {

namespace {

struct Measure {
    double charWidth; // the widest a character takes, the line's breaks included
    double lineHeight;
};

// A character wider than the page still takes a line of its own, and the rest
// of a line too narrow for one more character is lost.
Measure measureOf(const QFont& font, const LayoutFrame& frame)
{
    // With a width of 100 and an average of 30, three characters fit, so each counts as 33.3 and a
    // fourth starts a second line.
    const QFontMetricsF metrics(font, frame.device);
    const double average = std::max(1.0, metrics.averageCharWidth());
    const double perLine = std::max(1.0, std::floor(frame.width / average));
    return {frame.width / perLine, metrics.lineSpacing()};
}

// Margins above and below, and the room the block leaves for its lines.
double marginsOf(const QTextBlockFormat& format)
{
    return std::max(0.0, format.topMargin()) + std::max(0.0, format.bottomMargin());
}

double widthFor(const QTextBlockFormat& format, double width)
{
    // The first line's indent comes off every line, and a negative one narrows too, which errs
    // towards more lines. The floor of 1 keeps heightOfLines from dividing by zero.
    return std::max(1.0, width - format.leftMargin() - format.rightMargin() -
                             std::abs(format.textIndent()) - 40.0 * format.indent());
}

// A line as tall as its format asks, at least as tall as its font.
double lineHeightOf(const QTextBlockFormat& format, double fontHeight)
{
    switch (format.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Percentages below 100 count as 100; 150 on a font height of 20 gives 30.
        return fontHeight * std::max(100.0, format.lineHeight()) / 100.0;
    case QTextBlockFormat::FixedHeight:
    case QTextBlockFormat::MinimumHeight:
        return std::max(fontHeight, format.lineHeight());
    case QTextBlockFormat::LineDistanceHeight:
        return fontHeight + std::max(0.0, format.lineHeight());
    default:
        return fontHeight;
    }
}

double heightOfLines(double textWidth, double pageWidth, double lineHeight)
{
    // An empty paragraph still takes one line; a text width of 250 on lines of 100 takes three.
    return std::max(1.0, std::ceil(textWidth / pageWidth)) * lineHeight;
}

} // namespace

TextBulk bulkOf(const QTextDocument& document, const LayoutFrame& frame, int skipFrom, int skipTo)
{
    QHash<int, Measure> measures; // by format, as the document shares them
    const QFont defaultFont = document.defaultFont();
    TextBulk bulk;
    bulk.height = 2 * document.documentMargin();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // The length includes the paragraph separator: a block at 10 of length 5 is skipped for
        // [10, 15) but counted whole for [10, 14). The default empty range skips nothing.
        if (block.position() >= skipFrom && block.position() + block.length() <= skipTo)
            continue;
        const QTextBlockFormat format = block.blockFormat();
        const LayoutFrame lines{frame.device, widthFor(format, frame.width)};
        double textWidth = 0;
        double fontHeight = 0;
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            auto found = measures.find(fragment.charFormatIndex());
            if (found == measures.end()) {
                const QTextCharFormat charFormat = fragment.charFormat();
                Measure measure = measureOf(charFormat.font().resolve(defaultFont), lines);
                if (charFormat.isImageFormat())
                    measure.lineHeight =
                        std::max(measure.lineHeight, charFormat.toImageFormat().height());
                found = measures.insert(fragment.charFormatIndex(), measure);
            }
            textWidth += found->charWidth * fragment.length();
            fontHeight = std::max(fontHeight, found->lineHeight);
        }
        // A block without fragments, such as an empty line, has only its own character format to
        // give a height.
        if (fontHeight == 0)
            fontHeight =
                measureOf(block.charFormat().font().resolve(defaultFont), lines).lineHeight;
        bulk.height += marginsOf(format) +
                       heightOfLines(textWidth, lines.width, lineHeightOf(format, fontHeight));
        // Less one for the paragraph separator.
        bulk.longestParagraph = std::max<qsizetype>(bulk.longestParagraph, block.length() - 1);
    }
    return bulk;
}

TextBulk bulkOf(const QString& text, const QFont& font, const QTextBlockFormat& block,
                const LayoutFrame& frame)
{
    const LayoutFrame lines{frame.device, widthFor(block, frame.width)};
    const Measure measure = measureOf(font, lines);
    const double lineHeight = lineHeightOf(block, measure.lineHeight);
    TextBulk bulk;
    qsizetype start = 0;
    // The end itself is a valid start, so empty text counts as one paragraph, and "ab\n" as two,
    // the second empty.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // The last line has no newline after it; start then passes the size and ends the loop.
        if (end < 0)
            end = text.size();
        bulk.height +=
            marginsOf(block) + heightOfLines(measure.charWidth * static_cast<double>(end - start),
                                             lines.width, lineHeight);
        bulk.longestParagraph = std::max(bulk.longestParagraph, end - start);
        start = end + 1;
    }
    return bulk;
}

} // namespace korvellin::ui
