#include "sheet/qt/SheetPrinting.h"

#include "sheet/qt/AtomicFileSave.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileDevice>
#include <QFileInfo>
#include <QFontMetricsF>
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
#include <unistd.h>
#include <unordered_map>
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

// Copies count paragraphs from first on to the end of the empty document into,
// each with its own format and the format of its paragraph mark (which sizes an
// empty line), and returns the paragraph after the last one copied. The first
// one copied takes over the document's first paragraph.
QTextBlock copyBlocks(const QTextBlock& first, int count, QTextDocument& into)
{
    QTextCursor cursor(&into);
    cursor.beginEditBlock();
    QTextBlock block = first;
    for (int copied = 0; copied < count && block.isValid(); ++copied, block = block.next()) {
        if (copied == 0) {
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

// The tallest a paragraph can be when laid out on the device, known without
// laying it out: a line for every character, each twice as tall as its tallest
// face (a line takes the largest ascent and the largest descent of its faces).
class HeightBound {
public:
    explicit HeightBound(QPaintDevice& device)
        : device_(device)
    {
    }

    qreal of(const QTextBlock& block)
    {
        qreal tallest = lineSpacing(block.charFormatIndex(), block.charFormat());
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            tallest =
                std::max(tallest, lineSpacing(fragment.charFormatIndex(), fragment.charFormat()));
        }
        const QTextBlockFormat format = block.blockFormat();
        return 2 * tallest * block.length() + format.topMargin() + format.bottomMargin();
    }

private:
    // A sheet has few formats, and measuring a face is slow: each is measured once.
    qreal lineSpacing(int formatIndex, const QTextCharFormat& format)
    {
        const auto known = spacings_.find(formatIndex);
        if (known != spacings_.end())
            return known->second;
        const qreal spacing = QFontMetricsF(format.font(), &device_).lineSpacing();
        spacings_.emplace(formatIndex, spacing);
        return spacing;
    }

    QPaintDevice& device_;
    std::unordered_map<int, qreal> spacings_;
};

// Paragraphs of the sheet laid out for the device: measured with its fonts at its
// resolution, as wide as its paint rect, and with no margin of the document's own.
// Qt's own pagination can leave a line across a page break (with lines of mixed
// sizes), which would then print on both pages; so each part is laid out as one
// long page and cut into pages by pageStarts.
struct Chunk {
    std::unique_ptr<QTextDocument> document;
    int start = 0;   // where the part begins in the sheet's document
    QTextBlock next; // the sheet's first paragraph after this part; invalid at its end
    qreal height = 0;
};

// The paragraphs from first on that are sure to fit in limit, laid out; first
// alone when even it may not. Laying out past Qt's bound is not only wrong but
// can take for ever, and the coming lines may be far taller than those before
// (pasted text can have any size): so the part is measured before it is laid
// out, by the most its paragraphs can take.
Chunk layOutChunk(const QTextDocument& sheet, const QTextBlock& first, qreal limit,
                  QPagedPaintDevice& device, HeightBound& bound)
{
    int count = 0;
    qreal most = 0;
    for (QTextBlock block = first; block.isValid(); block = block.next(), ++count) {
        most += bound.of(block);
        if (count > 0 && most > limit)
            break;
    }
    Chunk chunk{emptyCopyOf(sheet), first.position(), {}, 0};
    QTextDocument& part = *chunk.document;
    // Set before the text goes in, so that it is laid out once, for the device.
    part.documentLayout()->setPaintDevice(&device);
    part.setDocumentMargin(0);
    part.setTextWidth(device.width());
    chunk.next = copyBlocks(first, count, part);
    chunk.height = part.documentLayout()->documentSize().height();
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
// top of the page, from the paragraph from on, and leaves from at the first
// paragraph that reaches below end: pages are drawn in turn, so each walks only
// its own paragraphs. Line by line: the layout's own drawing also draws a line
// of a paragraph above its clip, which the painter's clip hides but a PDF would
// still hold as text, found twice by search, copying and screen readers.
void paintPage(QPainter& painter, const QTextDocument& document, QTextBlock& from, qreal start,
               qreal end)
{
    painter.save();
    painter.translate(0, -start);
    painter.setClipRect(QRectF(0, start, document.textWidth(), end - start));
    // The sheet never sets a colour: its text is the window text colour, black on paper.
    painter.setPen(Qt::black);
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = from; block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (box.top() >= end)
            break;
        if (box.bottom() <= end)
            from = block.next();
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

// How drawing the pages of a part ended.
enum class PartEnd { Drawn, Refused, Stopped };

// The pages of the sheet, cut from its laid-out parts in turn. The last page of a
// part is left open: the next part's first lines fill the rest of it.
class PageCutter {
public:
    PageCutter(QPainter& painter, QPagedPaintDevice& device, const PrintProgress& progress,
               int total)
        : painter_(painter)
        , device_(device)
        , progress_(progress)
        , total_(total)
        , pageHeight_(static_cast<qreal>(device.height()))
    {
    }

    // Refused when the device would not begin another page, Stopped when the
    // progress said so.
    PartEnd print(const Chunk& chunk)
    {
        const std::vector<qreal> starts = pageStarts(*chunk.document, pageTop_, pageHeight_);
        QTextBlock from = chunk.document->begin();
        for (std::size_t page = 0; page < starts.size(); ++page) {
            if (page > 0 && !device_.newPage())
                return PartEnd::Refused;
            const qreal full = starts[page] + pageHeight_;
            const qreal end = page + 1 < starts.size() ? std::min(starts[page + 1], full) : full;
            paintPage(painter_, *chunk.document, from, starts[page], end);
            const int printed = from.isValid() ? chunk.start + from.position()
                                               : chunk.start + chunk.document->characterCount();
            if (progress_ && !progress_(std::min(printed, total_), total_))
                return PartEnd::Stopped;
        }
        pageTop_ = starts.back() - chunk.height;
        return PartEnd::Drawn;
    }

private:
    QPainter& painter_;
    QPagedPaintDevice& device_;
    const PrintProgress& progress_;
    int total_;
    qreal pageHeight_;
    qreal pageTop_ = 0; // where the open page began, from the top of the next part
};

// How painting the sheet ended: with an error, or stopped by its progress.
struct Painted {
    std::optional<SheetError> error;
    bool stopped = false;
};

Painted paintSheet(const QTextDocument& document, QPagedPaintDevice& device,
                   const PrintProgress& progress, qreal chunkHeight)
{
    QPainter painter;
    if (!painter.begin(&device))
        return {SheetError{cannotStartPrinting(), {}}};
    PageCutter pages(painter, device, progress, document.characterCount());
    HeightBound bound(device);
    const qreal partHeight = std::min(chunkHeight, safePrintChunkHeight);
    for (QTextBlock first = document.begin(); first.isValid();) {
        // Each part is let go as soon as its pages are drawn.
        const Chunk chunk = layOutChunk(document, first, partHeight, device, bound);
        switch (pages.print(chunk)) {
        case PartEnd::Drawn:
            break;
        case PartEnd::Refused:
            painter.end();
            return {SheetError{printingFailed(), {}}};
        case PartEnd::Stopped:
            // Before the painter ends, which would hand a printer's job over.
            if (auto* printer = dynamic_cast<QPrinter*>(&device))
                printer->abort();
            painter.end();
            return {std::nullopt, true};
        }
        first = chunk.next;
    }
    if (!painter.end())
        return {SheetError{printingFailed(), {}}};
    return {};
}

// Why the file refused the PDF's bytes. A disk that fills up takes part of a
// write and refuses only the next, which Qt's file then leaves unmade, and says
// nothing of why; that next write, made here at the file's end, gets the
// system's own reason.
QString refusalReason(QIODevice& device)
{
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (!file || file->error() == QFileDevice::NoError)
        return {};
    const int fd = file->handle();
    const off_t end = ::lseek(fd, 0, SEEK_END);
    const char byte = 0;
    if (end < 0 || ::pwrite(fd, &byte, 1, end) < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return file->errorString();
}

bool printsToPdfFile(const QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

// The printer's PDF output writes straight into the named file and never says
// whether the bytes arrived; the same PDF written to a device can be checked.
std::optional<SheetError> printToPdfFile(const QTextDocument& document, const QPrinter& printer,
                                         const PrintProgress& progress, qreal chunkHeight)
{
    // Only a file (or a new name) takes the PDF: opening a pipe would wait for a
    // reader for ever, and a device would be replaced by the saved file.
    const QFileInfo target(printer.outputFileName());
    if (target.exists() && !target.isFile() && !target.isDir())
        return SheetError{printingFailed(), QString::fromLocal8Bit(std::strerror(ENOTSUP))};
    bool stopped = false;
    QString refused;
    const auto writePdf = [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(printer.creator());
        const Painted painted = paintSheet(document, writer, progress, chunkHeight);
        stopped = painted.stopped;
        if (painted.error)
            refused = refusalReason(device);
        // A stopped print is not saved.
        return !painted.error && !stopped;
    };
    auto error = saveFileAtomically(printer.outputFileName(), writePdf,
                                    {cannotStartPrinting(), printingFailed()});
    if (stopped)
        return std::nullopt;
    if (error && !refused.isEmpty())
        error->reason = refused;
    return error;
}

} // namespace

std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer,
                                     const PrintProgress& progress, qreal chunkHeight)
{
    printer.setDocName(QString());
    if (printsToPdfFile(printer))
        return printToPdfFile(document, printer, progress, chunkHeight);
    const Painted painted = paintSheet(document, printer, progress, chunkHeight);
    if (painted.error || painted.stopped)
        return painted.error;
    if (printer.printerState() == QPrinter::Error)
        return SheetError{printingFailed(), {}};
    return std::nullopt;
}

} // namespace korvellin
