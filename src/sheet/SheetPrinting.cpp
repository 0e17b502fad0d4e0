#include "SheetPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace korvellin {

namespace {

SheetError cannotStartPrinting()
{
    return {QCoreApplication::translate("korvellin::SheetError",
                                        "Cannot start printing on the chosen printer")};
}

SheetError printingFailed()
{
    return {QCoreApplication::translate("korvellin::SheetError", "Printing failed")};
}

// A copy laid out for the printer: measured with its fonts at its resolution, with
// pages exactly the size of its paint rect, and no margin of the document's own.
std::unique_ptr<QTextDocument> layOutForPrinter(const QTextDocument& document, QPrinter& printer)
{
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&printer);
    copy->setDocumentMargin(0);
    copy->setPageSize(QSizeF(printer.width(), printer.height()));
    return copy;
}

// Draws the part of the laid-out document that falls on the given page.
void paintPage(QPainter& painter, const QTextDocument& document, int page)
{
    const QSizeF pageSize = document.pageSize();
    const QRectF view(QPointF(0, page * pageSize.height()), pageSize);
    painter.save();
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // The sheet never sets a colour: its text is the window text colour, black on paper.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

} // namespace

std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer)
{
    printer.setDocName(QString());
    QPainter painter;
    if (!painter.begin(&printer))
        return cannotStartPrinting();
    const std::unique_ptr<QTextDocument> laidOut = layOutForPrinter(document, printer);
    const int pages = laidOut->pageCount();
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return printingFailed();
        }
        paintPage(painter, *laidOut, page);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return printingFailed();
    return std::nullopt;
}

} // namespace korvellin
