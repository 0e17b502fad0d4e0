#include "sheet/qt/SheetPrinting.h"

#include "sheet/qt/AtomicFileSave.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace korvellin {

namespace {

// Looked up when a message is shown, so it reads in the user's language.
QString cannotStartPrinting()
{
    return QCoreApplication::translate("korvellin::SheetError",
                                       "Cannot start printing on the chosen printer");
}

QString printingFailed()
{
    return QCoreApplication::translate("korvellin::SheetError", "Printing failed");
}

// A document with the formats of the whole sheet and none of its text.
std::unique_ptr<QTextDocument> emptyCopyOf(const QTextDocument& document)
{
    auto copy = std::make_unique<QTextDocument>();
    copy->setUndoRedoEnabled(false);
    copy->setDefaultFont(document.defaultFont());
    copy->setDefaultTextOption(document.defaultTextOption());
    copy->setIndentWidth(document.indentWidth());
    copy->rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
    return copy;
}

// Copies up to count paragraphs from first on to the end of into, each with its
// own format and the format of its paragraph mark (which sizes an empty line),
// and returns the paragraph after the last one copied. The first one copied into
// an empty document takes over its first paragraph.
QTextBlock copyBlocks(const QTextBlock& first, int count, QTextDocument& into, bool intoEmpty)
{
    QTextCursor cursor(&into);
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    QTextBlock block = first;
    for (int copied = 0; copied < count && block.isValid(); ++copied, block = block.next()) {
        if (copied == 0 && intoEmpty) {
            cursor.setBlockFormat(block.blockFormat());
            cursor.setBlockCharFormat(block.charFormat());
        } else {
            cursor.insertBlock(block.blockFormat(), block.charFormat());
        }
        for (auto piece = block.begin(); !piece.atEnd(); ++piece)
            cursor.insertText(piece.fragment().text(), piece.fragment().charFormat());
    }
    cursor.endEditBlock();
    return block;
}

// Paragraphs of the sheet laid out for the device: measured with its fonts at its
// resolution, as wide as its paint rect, and with no margin of the document's own.
// Qt's own pagination can leave a line across a page break (with lines of mixed
// sizes), which would then print on both pages; so each part is laid out as one
// long page and cut into pages by pageStarts.
struct Chunk {
    std::unique_ptr<QTextDocument> document;
    QTextBlock next; // the sheet's first paragraph after this part; invalid at its end
    qreal height = 0;
};

// The first count paragraphs from first on, laid out.
Chunk layOutBlocks(const QTextDocument& sheet, const QTextBlock& first, int count,
                   QPagedPaintDevice& device)
{
    Chunk chunk{emptyCopyOf(sheet), {}, 0};
    chunk.next = copyBlocks(first, count, *chunk.document, true);
    // The layout measures for the device from the next change of the document on.
    chunk.document->documentLayout()->setPaintDevice(&device);
    chunk.document->setDocumentMargin(0);
    chunk.document->setTextWidth(device.width());
    chunk.height = chunk.document->documentLayout()->documentSize().height();
    return chunk;
}

// The paragraphs from first on that fill about half of limit, and never more than
// limit unless first alone does. Laying out past Qt's limit is not only wrong but
// very slow, and the coming lines may be far taller than those before (pasted
// text can have any size); so the part grows in batches, each sized to fill part
// of the room left at the height per paragraph seen so far, and when a batch
// turns out too tall the part is laid out again without it.
Chunk layOutChunk(const QTextDocument& sheet, const QTextBlock& first, qreal limit,
                  QPagedPaintDevice& device)
{
    Chunk chunk = layOutBlocks(sheet, first, 1, device);
    const qreal target = limit / 2;
    int blocks = 1;
    int batch = 1;
    while (chunk.next.isValid() && chunk.height < target) {
        const qreal fitting = (target - chunk.height) / std::max(chunk.height, qreal(1)) * blocks;
        batch = static_cast<int>(std::clamp(fitting, qreal(1), qreal(2) * batch));
        const QTextBlock after = copyBlocks(chunk.next, batch, *chunk.document, false);
        const qreal height = chunk.document->documentLayout()->documentSize().height();
        if (height > limit)
            return layOutBlocks(sheet, first, blocks, device);
        blocks += batch;
        chunk.next = after;
        chunk.height = height;
    }
    return chunk;
}

// Where a paragraph's lines are placed in the part: their line positions are
// relative to it.
QPointF linesOrigin(const QTextDocument& document, const QTextBlock& block)
{
    const QRectF box = document.documentLayout()->blockBoundingRect(block);
    return box.topLeft() - block.layout()->boundingRect().topLeft();
}

// Where each page begins in a laid-out part, the first being pageTop: where the
// page that was begun before this part would begin in its coordinates (zero or
// above the part). A page takes whole lines while they fit, and the next begins at
// the top of the first line that does not. Only a line taller than a page is cut.
std::vector<qreal> pageStarts(const QTextDocument& document, qreal pageTop, qreal pageHeight)
{
    std::vector<qreal> starts{pageTop};
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        const qreal linesTop = linesOrigin(document, block).y();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = linesTop + line.y();
            if (top > starts.back() && top + line.height() > starts.back() + pageHeight)
                starts.push_back(top);
        }
    }
    return starts;
}

// Draws the lines that begin from start up to end (the next page's start) at the
// top of the page. Line by line: the layout's own drawing also draws a line of a
// paragraph above its clip, which the painter's clip hides but a PDF would still
// hold as text, found twice by search, copying and screen readers.
void paintPage(QPainter& painter, const QTextDocument& document, qreal start, qreal end)
{
    painter.save();
    painter.translate(0, -start);
    painter.setClipRect(QRectF(0, start, document.textWidth(), end - start));
    // The sheet never sets a colour: its text is the window text colour, black on paper.
    painter.setPen(Qt::black);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() >= end)
            break;
        if (box.bottom() <= start)
            continue;
        if (const QBrush background = block.blockFormat().background();
            background.style() != Qt::NoBrush)
            painter.fillRect(box, background);
        const QTextLayout* lines = block.layout();
        const QPointF origin = linesOrigin(document, block);
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = origin.y() + line.y();
            if (top >= start && top < end)
                line.draw(&painter, origin);
        }
    }
    painter.restore();
}

// The pages of the sheet, cut from its laid-out parts in turn. The last page of a
// part is left open: the next part's first lines fill the rest of it.
class PageCutter {
public:
    PageCutter(QPainter& painter, QPagedPaintDevice& device)
        : painter_(painter)
        , device_(device)
        , pageHeight_(static_cast<qreal>(device.height()))
    {
    }

    // False when the device would not begin another page.
    bool print(const Chunk& chunk)
    {
        const std::vector<qreal> starts = pageStarts(*chunk.document, pageTop_, pageHeight_);
        for (std::size_t page = 0; page < starts.size(); ++page) {
            if (page > 0 && !device_.newPage())
                return false;
            const qreal full = starts[page] + pageHeight_;
            const qreal end = page + 1 < starts.size() ? std::min(starts[page + 1], full) : full;
            paintPage(painter_, *chunk.document, starts[page], end);
        }
        pageTop_ = starts.back() - chunk.height;
        return true;
    }

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    qreal pageHeight_;
    qreal pageTop_ = 0; // where the open page began, from the top of the next part
};

std::optional<SheetError> paintSheet(const QTextDocument& document, QPagedPaintDevice& device,
                                     qreal chunkHeight)
{
    QPainter painter;
    if (!painter.begin(&device))
        return SheetError{cannotStartPrinting(), {}};
    PageCutter pages(painter, device);
    // Past Qt's limit a part would be laid out wrong, and never to its end.
    const qreal partHeight = std::min(chunkHeight, safePrintChunkHeight);
    for (QTextBlock first = document.begin(); first.isValid();) {
        // Each part is let go as soon as its pages are drawn.
        const Chunk chunk = layOutChunk(document, first, partHeight, device);
        if (!pages.print(chunk)) {
            painter.end();
            return SheetError{printingFailed(), {}};
        }
        first = chunk.next;
    }
    if (!painter.end())
        return SheetError{printingFailed(), {}};
    return std::nullopt;
}

bool printsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The printer's PDF output writes straight into the named file and never says
// whether the bytes arrived; the same PDF written to a device can be checked.
std::optional<SheetError> printToPdfFile(const QTextDocument& document, const QPrinter& printer,
                                         qreal chunkHeight)
{
    // Only a file (or a new name) takes the PDF: opening a pipe would wait for a
    // reader for ever, and a device would be replaced by the saved file.
    const QFileInfo target(printer.outputFileName());
    if (target.exists() && !target.isFile() && !target.isDir())
        return SheetError{printingFailed(), QString::fromLocal8Bit(std::strerror(ENOTSUP))};
    const auto writePdf = [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(printer.creator());
        return !paintSheet(document, writer, chunkHeight);
    };
    return saveFileAtomically(printer.outputFileName(), writePdf,
                              {cannotStartPrinting(), printingFailed()});
}

} // namespace

std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer,
                                     qreal chunkHeight)
{
    printer.setDocName(QString());
    if (printsToPdfFile(printer))
        return printToPdfFile(document, printer, chunkHeight);
    if (auto error = paintSheet(document, printer, chunkHeight))
        return error;
    if (printer.printerState() == QPrinter::Error)
        return SheetError{printingFailed(), {}};
    return std::nullopt;
}

} // namespace korvellin
