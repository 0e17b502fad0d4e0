#include "SheetPrinting.h"

#include "AtomicFileSave.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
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

// A copy laid out for the device: measured with its fonts at its resolution, as
// wide as its paint rect, and with no margin of the document's own. Qt's own
// pagination can leave a line across a page break (with lines of mixed sizes),
// which would then print on both pages; so the copy is laid out as one long page
// and cut into pages by pageStarts.
std::unique_ptr<QTextDocument> layOutFor(const QTextDocument& document, QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    copy->setTextWidth(device.width());
    return copy;
}

// Where each page begins in the laid-out document: a page takes whole lines while
// they fit, and the next begins at the top of the first line that does not. Only
// a line taller than a page is cut.
std::vector<qreal> pageStarts(const QTextDocument& document, qreal pageHeight)
{
    std::vector<qreal> starts{0};
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        const QRectF box = layout->blockBoundingRect(block);
        const qreal linesTop = box.top() - lines->boundingRect().top();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal top = linesTop + line.y();
            if (top > starts.back() && top + line.height() > starts.back() + pageHeight)
                starts.push_back(top);
        }
    }
    return starts;
}

// Draws the lines from start to end (the next page's start) at the top of the
// page. The layout draws every line that touches its clip, and the next page's
// first line begins exactly at end; the painter's clip would hide it but a PDF
// would still hold its text. So the layout's clip stops a device pixel short of
// either edge, which no line of the page's own is thin enough to miss.
void paintPage(QPainter& painter, const QTextDocument& document, qreal start, qreal end)
{
    const QRectF page(0, start, document.textWidth(), end - start);
    painter.save();
    painter.translate(0, -start);
    painter.setClipRect(page);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = page.adjusted(0, 1, 0, -1);
    // The sheet never sets a colour: its text is the window text colour, black on paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

std::optional<SheetError> paintSheet(const QTextDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return SheetError{cannotStartPrinting(), {}};
    const std::unique_ptr<QTextDocument> laidOut = layOutFor(document, device);
    const auto pageHeight = static_cast<qreal>(device.height());
    const std::vector<qreal> starts = pageStarts(*laidOut, pageHeight);
    for (std::size_t page = 0; page < starts.size(); ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return SheetError{printingFailed(), {}};
        }
        const qreal end = page + 1 < starts.size() ? starts[page + 1] : starts[page] + pageHeight;
        paintPage(painter, *laidOut, starts[page], std::min(end, starts[page] + pageHeight));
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
std::optional<SheetError> printToPdfFile(const QTextDocument& document, const QPrinter& printer)
{
    const auto writePdf = [&](QIODevice& device) {
        QPdfWriter writer(&device);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setCreator(printer.creator());
        return !paintSheet(document, writer);
    };
    return saveFileAtomically(printer.outputFileName(), writePdf,
                              {cannotStartPrinting(), printingFailed()});
}

} // namespace

std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(QString());
    if (printsToPdfFile(printer))
        return printToPdfFile(document, printer);
    if (auto error = paintSheet(document, printer))
        return error;
    if (printer.printerState() == QPrinter::Error)
        return SheetError{printingFailed(), {}};
    return std::nullopt;
}

} // namespace korvellin
