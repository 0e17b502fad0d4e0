// Times what a user does with a very large sheet, on the real main window: paste
// the text into the sheet, save it as RTF and print it to a PDF file. Prints one
// line per step and the process's peak resident memory at the end.
//
//   korvellin-large-sheet-bench MEGABYTES FOLDER [--over-selection]
//
// --over-selection pastes over a selected sheet instead of into an empty one.
// A paste the sheet refuses is reported with its message; the save then writes
// the same text from a document that no window shows, and nothing is printed.

#include "ApplicationSetup.h"
#include "RichTextSheet.h"
#include "SheetPrinting.h"
#include "SheetSaving.h"
#include "TForm1.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <sys/resource.h>

namespace {

// Lines as a generation run writes them, repeated up to the size asked for.
QString sheetText(qsizetype bytes)
{
    const QString lines[] = {
        QStringLiteral("Thrain Ironfist"),    QStringLiteral("Secret name: Khazdar"),
        QStringLiteral("Balin Stonehelm"),    QStringLiteral("Dwalin Copperbeard"),
        QStringLiteral("Secret name: Uzbad"), QString()};
    QString text;
    text.reserve(bytes + 64);
    for (std::size_t i = 0; text.size() < bytes; ++i)
        text += lines[i % std::size(lines)] + QLatin1Char('\n');
    return text;
}

void report(const char* step, const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    std::printf("%-8s %10.3f s\n", step, static_cast<double>(timer.nsecsElapsed()) / 1e9);
    std::fflush(stdout);
}

// Until every event the step left behind (layout, repaint) is handled.
void settle()
{
    QApplication::processEvents(QEventLoop::AllEvents);
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents);
}

int pdfPages(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<int>(QString::fromLatin1(file.readAll())
                                .count(QRegularExpression(QStringLiteral("/Type /Page\\b"))));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    bool sizeOk = false;
    const double megabytes = arguments.value(1).toDouble(&sizeOk);
    if (!sizeOk || arguments.size() < 3) {
        std::fputs("usage: korvellin-large-sheet-bench MEGABYTES FOLDER [--over-selection]\n",
                   stderr);
        return 2;
    }
    const QString folder = arguments.at(2);
    const bool overSelection = arguments.contains(QStringLiteral("--over-selection"));

    korvellin::ui::setUpApplication();
    korvellin::ui::TForm1 window;
    window.show();
    settle();
    auto* sheet = window.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    if (overSelection) {
        sheet->setPlainText(QStringLiteral("Names to be replaced\n"));
        sheet->selectAll();
    }
    const QString text = sheetText(static_cast<qsizetype>(megabytes * 1e6));
    QApplication::clipboard()->setText(text);
    std::printf("%.1f MB %s\n", megabytes,
                overSelection ? "over a selection" : "into an empty sheet");

    QString refusal;
    QTimer errorBoxes;
    QObject::connect(&errorBoxes, &QTimer::timeout, [&refusal] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            refusal = box->text();
            box->reject();
        }
    });
    errorBoxes.start(50);
    report("paste", [&] {
        sheet->paste();
        settle();
    });
    errorBoxes.stop();

    QTextDocument unshown;
    QTextDocument* saved = sheet->document();
    if (!refusal.isEmpty()) {
        std::printf("refused  %s\n", qPrintable(refusal));
        korvellin::RichTextSheet(unshown).clear();
        QTextCursor(&unshown).insertText(
            text, korvellin::RichTextSheet::charFormat(korvellin::baseFormat()));
        saved = &unshown;
    }
    const QString rtf = folder + QStringLiteral("/large-sheet.rtf");
    report("save", [&] {
        const auto error =
            korvellin::saveSheetAsRtf(korvellin::RichTextSheet(*saved).content(), rtf);
        if (error)
            std::fprintf(stderr, "save: %s\n", qPrintable(error->message));
    });

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder + QStringLiteral("/large-sheet.pdf");
    printer.setOutputFileName(pdf);
    if (refusal.isEmpty()) {
        report("print", [&] {
            if (const auto error = korvellin::printSheet(*sheet->document(), printer))
                std::fprintf(stderr, "print: %s\n", qPrintable(error->message));
        });
        // The pages the sheet fills, from its height on screen and the page's.
        const double pageOnScreen =
            printer.pageRect(QPrinter::Inch).height() * sheet->logicalDpiY();
        const double expected =
            std::ceil(sheet->document()->documentLayout()->documentSize().height() / pageOnScreen);
        std::printf("pages    %10d printed, about %.0f expected\n", pdfPages(pdf), expected);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("sheet    %10.1f MB RTF, %.1f MB PDF, %d lines\n",
                static_cast<double>(QFileInfo(rtf).size()) / 1e6,
                static_cast<double>(QFileInfo(pdf).size()) / 1e6, saved->blockCount());
    std::printf("peak     %10.1f MB resident\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
