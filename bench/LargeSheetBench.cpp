// Times what a user does with a very large sheet, on the real main window: paste
// the text into the sheet, save it as RTF and print it to a PDF file. Prints one
// line per step and the process's peak resident memory at the end.
//
//   korvellin-large-sheet-bench MEGABYTES FOLDER [--over-selection]
//   korvellin-large-sheet-bench --paste CASE
//
// --over-selection pastes over a selected sheet instead of into an empty one.
// A paste the sheet refuses is reported with its message; the save then writes
// the same text from a document that no window shows, and nothing is printed.
// --paste times one of the clipboards below into an empty sheet until the sheet
// is laid out to its end, and how much of that time the wait cursor was off.

#include "sheet/qt/RichTextSheet.h"
#include "sheet/qt/SheetPrinting.h"
#include "sheet/qt/SheetSaving.h"
#include "ui/start/ApplicationSetup.h"
#include "ui/windows/TForm1.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>

namespace {

// Closes the sheet's error boxes as they open, every interval, keeping the text
// of the last: a refused paste is told by one.
class RefusalWatch {
public:
    explicit RefusalWatch(int intervalMs)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text_ = box->text();
                box->reject();
            }
        });
        timer_.start(intervalMs);
    }

    void stop() { timer_.stop(); }
    const QString& text() const { return text_; }

private:
    QTimer timer_;
    QString text_;
};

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

QString repeatedTo(const QString& unit, qsizetype bytes)
{
    return unit.repeated((bytes + unit.size() - 1) / unit.size()).left(bytes);
}

// Lines of the sheet as a browser copies them: each a paragraph of its own.
QString browserHtml(const QString& lines, const QString& paragraph = QStringLiteral("<p>"))
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
    for (const QString& line : lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        html += paragraph + line.toHtmlEscaped() + QStringLiteral("</p>\n");
    return html + QStringLiteral("</body></html>");
}

QString shortLines(qsizetype count)
{
    return QStringLiteral("Thrain Ironfist\n").repeated(count);
}

struct Clipboard {
    QString text;
    QString html;
};

// The clipboards that once froze the window or came near, by name.
std::optional<Clipboard> pasteCase(const QString& name)
{
    const QString line = QStringLiteral("Thrain Ironfist ");
    if (name == QLatin1String("line-250k"))
        return Clipboard{repeatedTo(line, 250'000), {}};
    if (name == QLatin1String("line-500k"))
        return Clipboard{repeatedTo(line, 500'000), {}};
    if (name == QLatin1String("line-1m"))
        return Clipboard{repeatedTo(line, 1'000'000), {}};
    if (name == QLatin1String("line-10m"))
        return Clipboard{repeatedTo(line, 10'000'000), {}};
    if (name == QLatin1String("html-p-800k"))
        return Clipboard{shortLines(800'000), browserHtml(shortLines(800'000))};
    if (name == QLatin1String("html-p-1m"))
        return Clipboard{shortLines(1'000'000), browserHtml(shortLines(1'000'000))};
    if (name == QLatin1String("html-p-1.9m-short-plain"))
        return Clipboard{QStringLiteral("Thrain"), QStringLiteral("<p>x</p>").repeated(1'900'000)};
    if (name == QLatin1String("html-1000px-60k"))
        return Clipboard{
            shortLines(60'000),
            browserHtml(shortLines(60'000), QStringLiteral("<p style=\"font-size:1000px\">"))};
    if (name == QLatin1String("html-only-1m"))
        return Clipboard{{}, browserHtml(shortLines(1'000'000))};
    if (name == QLatin1String("plain-1.6m"))
        return Clipboard{shortLines(1'600'000), {}};
    return std::nullopt;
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

// The time of each long step of the event loop after the paste, from the gaps
// between a timer's ticks, that ended without the wait cursor.
class UnbusyTime : public QObject {
public:
    UnbusyTime()
    {
        connect(&tick_, &QTimer::timeout, this, &UnbusyTime::tick);
        tick_.start(0);
        since_.start();
    }
    double seconds() const { return static_cast<double>(unbusy_) / 1e9; }

private:
    void tick()
    {
        const qint64 gap = since_.nsecsElapsed();
        since_.start();
        if (gap > 50'000'000 && QGuiApplication::overrideCursor() == nullptr)
            unbusy_ += gap;
    }

    QTimer tick_;
    QElapsedTimer since_;
    qint64 unbusy_ = 0;
};

// One clipboard into an empty sheet, until the sheet is laid out to its end.
int timePaste(const QString& name)
{
    const auto clipboard = pasteCase(name);
    if (!clipboard) {
        std::fprintf(stderr, "no such paste: %s\n", qPrintable(name));
        return 2;
    }
    korvellin::ui::setUpApplication();
    korvellin::ui::TForm1 window;
    window.show();
    settle();
    auto* sheet = window.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
    auto* data = new QMimeData;
    if (!clipboard->text.isEmpty())
        data->setText(clipboard->text);
    if (!clipboard->html.isEmpty())
        data->setHtml(clipboard->html);
    QApplication::clipboard()->setMimeData(data);
    const double megabytes = static_cast<double>(std::max(clipboard->text.toUtf8().size(),
                                                          clipboard->html.toUtf8().size())) /
                             1e6;

    const RefusalWatch refusal(20);
    QElapsedTimer timer;
    timer.start();
    sheet->paste(); // under the wait cursor throughout
    UnbusyTime unbusy;
    const auto laidOut = [&] {
        const QTextBlock last = sheet->document()->lastBlock();
        return last.layout() != nullptr && last.layout()->lineCount() > 0;
    };
    while (!laidOut())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf(
        "%-24s %7.1f MB %9.3f s %8.3f s/MB  unbusy %7.3f s  %s\n", qPrintable(name), megabytes,
        seconds, seconds / std::max(megabytes, 1e-6), unbusy.seconds(),
        refusal.text().isEmpty()
            ? qPrintable(
                  QStringLiteral("accepted, %L1 paragraphs").arg(sheet->document()->blockCount()))
            : qPrintable(QStringLiteral("refused: ") + refusal.text()));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.value(1) == QLatin1String("--paste"))
        return timePaste(arguments.value(2));
    bool sizeOk = false;
    const double megabytes = arguments.value(1).toDouble(&sizeOk);
    if (!sizeOk || arguments.size() < 3) {
        std::fputs("usage: korvellin-large-sheet-bench MEGABYTES FOLDER [--over-selection]\n"
                   "       korvellin-large-sheet-bench --paste CASE\n",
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

    RefusalWatch refusal(50);
    report("paste", [&] {
        sheet->paste();
        settle();
    });
    refusal.stop();

    QTextDocument unshown;
    QTextDocument* saved = sheet->document();
    if (!refusal.text().isEmpty()) {
        std::printf("refused  %s\n", qPrintable(refusal.text()));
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
    if (refusal.text().isEmpty()) {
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
