#include "SheetPrinting.h"

#include "AtomicFileSave.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace korvellin {

namespace {

const QString CannotStartPrinting = QStringLiteral("Cannot start printing on the chosen printer");
const QString PrintingFailed = QStringLiteral("Printing failed");

// A copy laid out for the device: measured with its fonts at its resolution, with
// pages exactly the size of its paint rect, and no margin of the document's own.
std::unique_ptr<QTextDocument> layOutFor(const QTextDocument& document, QPagedPaintDevice& device)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&device);
    copy->setDocumentMargin(0);
    copy->setPageSize(QSizeF(device.width(), device.height()));
    return copy;
}

// Draws the lines that the layout placed on the given page. The layout draws every
// line that touches the clip, and a page's last line ends exactly where the next
// page's first begins; the painter's clip hides such a neighbour but a PDF would
// still hold its text. So the clip stops a device pixel short of either edge,
// which no line of the page's own is thin enough to miss.
void paintPage(QPainter& painter, const QTextDocument& document, int page)
{
    const QSizeF pageSize = document.pageSize();
    const QRectF view(QPointF(0, page * pageSize.height()), pageSize);
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view.adjusted(0, 1, 0, -1);
    // The sheet never sets a colour: its text is the window text colour, black on paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

std::optional<SheetError> paintSheet(const QTextDocument& document, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return SheetError{CannotStartPrinting, {}};
    const std::unique_ptr<QTextDocument> laidOut = layOutFor(document, device);
    const int pages = laidOut->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) {
            painter.end();
            return SheetError{PrintingFailed, {}};
        }
        paintPage(painter, *laidOut, page);
    }
    if (!painter.end())
        return SheetError{PrintingFailed, {}};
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
                              {CannotStartPrinting, PrintingFailed});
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
        return SheetError{PrintingFailed, {}};
    return std::nullopt;
}

} // namespace korvellin
