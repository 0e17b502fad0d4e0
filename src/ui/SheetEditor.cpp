#include "SheetEditor.h"

#include "BusyCursor.h"
#include "ErrorMessageBox.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvellin::ui {

namespace {

// Qt lays out an inserted stretch of text in one pass whose time grows faster
// than its length: 5 MB of names take seconds, 20 MB minutes, and 50 MB never
// finish. A change that covers the whole document is laid out in steps of a
// thousand lines instead. While this lives the document has a null page size, so
// nothing is laid out; when the size comes back the whole document is laid out
// once, the stepwise way.
class DeferredLayout {
public:
    explicit DeferredLayout(QTextDocument& document)
        : document_(document)
        , pageSize_(document.pageSize())
    {
        document_.setPageSize(QSizeF(0, 0));
    }
    ~DeferredLayout() { document_.setPageSize(pageSize_); }
    DeferredLayout(const DeferredLayout&) = delete;
    DeferredLayout& operator=(const DeferredLayout&) = delete;

private:
    QTextDocument& document_;
    QSizeF pageSize_;
};

// Laying out the whole document again pays only when the paste is at least as
// long as what is there already; a line pasted into a long sheet is laid out
// alone, which is quick.
bool worthDeferring(const QMimeData& source, const QTextDocument& document)
{
    return source.text().size() >= document.characterCount();
}

// Qt's text layout keeps positions as 26.6 fixed-point numbers: past 2^25 pixels
// the document's height wraps round and laying it out never ends. That is about
// 1.7 million lines of 12-point text. A paste that would take the sheet near
// there is refused instead.
constexpr double TallestSheet = 0.95 * (1 << 25);

// How tall the sheet grows by the text, line by line, wrapped at the page width.
double heightOf(const QString& text, const QFontMetricsF& metrics, double pageWidth)
{
    const double charsPerLine = std::max(1.0, pageWidth / metrics.averageCharWidth());
    double lines = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        lines += std::max(1.0, std::ceil(static_cast<double>(end - start) / charsPerLine));
        start = end + 1;
    }
    return lines * metrics.lineSpacing();
}

struct PasteRefusal {
    QString message;
    QString reason;
};

// Nothing when the sheet can take the text; otherwise the program's message.
std::optional<PasteRefusal> tooLongToPaste(const QString& text, const QTextEdit& editor)
{
    const QTextDocument& document = *editor.document();
    const double width = std::max(1.0, document.pageSize().width());
    // Measured as the layout measures, for the zoomed view if it is zoomed.
    const QFontMetricsF metrics(editor.currentCharFormat().font(),
                                document.documentLayout()->paintDevice());
    const double lineHeight = metrics.lineSpacing();
    const double height = std::max(document.documentLayout()->documentSize().height(),
                                   document.blockCount() * lineHeight) +
                          heightOf(text, metrics, width);
    if (height <= TallestSheet)
        return std::nullopt;
    return PasteRefusal{
        SheetEditor::tr("The sheet cannot hold that much text"),
        SheetEditor::tr("With it, the sheet would be about %L1 lines long, and at most about %L2 "
                        "lines fit.")
            .arg(std::llround(height / lineHeight))
            .arg(std::llround(TallestSheet / lineHeight))};
}

constexpr int ZoomStep = 10; // per cent
constexpr int SmallestZoom = 50;
constexpr int LargestZoom = 300;
constexpr int WheelStep = QWheelEvent::DefaultDeltasPerStep;

// The zoom keys; the plus sign takes Shift on many keyboards, and Ctrl and +
// zooms in there too.
int zoomStepsOf(const QKeyEvent& event)
{
    const auto matches = [&](QKeySequence::StandardKey key) {
        if (event.matches(key))
            return true;
        const QKeySequence unshifted(
            QKeyCombination(event.modifiers() & ~Qt::ShiftModifier, Qt::Key(event.key())));
        return event.modifiers().testFlag(Qt::ShiftModifier) &&
               QKeySequence::keyBindings(key).contains(unshifted);
    };
    if (matches(QKeySequence::ZoomIn))
        return 1;
    if (matches(QKeySequence::ZoomOut))
        return -1;
    return 0;
}

} // namespace

SheetEditor::SheetEditor(QWidget* parent)
    : QTextEdit(parent)
    , zoomedScreen_(*viewport())
{
}

// The document may outlive the editor; its layout must not keep the zoomed screen.
SheetEditor::~SheetEditor()
{
    if (document()->documentLayout()->paintDevice() == &zoomedScreen_)
        document()->documentLayout()->setPaintDevice(nullptr);
}

void SheetEditor::keyPressEvent(QKeyEvent* event)
{
    if (const int steps = zoomStepsOf(*event)) {
        zoomBy(steps);
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// A touchpad turns the wheel in small parts of a step; they add up.
void SheetEditor::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QTextEdit::wheelEvent(event);
        return;
    }
    wheelTurn_ += event->angleDelta().y();
    const int steps = wheelTurn_ / WheelStep;
    wheelTurn_ -= steps * WheelStep;
    zoomBy(steps);
    event->accept();
}

// QTextEdit's own zoom would change the document's default font, which the saved
// sheet and the printout read; here the layout is measured for a screen of another
// resolution instead, which only the view uses. A zoom that would lay the sheet
// out taller than Qt's layout can hold is refused.
void SheetEditor::zoomBy(int steps)
{
    const int percent = std::clamp(zoomPercent_ + steps * ZoomStep, SmallestZoom, LargestZoom);
    QAbstractTextDocumentLayout& layout = *document()->documentLayout();
    if (percent == zoomPercent_ ||
        layout.documentSize().height() * percent / zoomPercent_ > TallestSheet)
        return;
    zoomPercent_ = percent;
    zoomedScreen_.setFactor(percent / 100.0);
    layout.setPaintDevice(percent == 100 ? nullptr : &zoomedScreen_);
    document()->markContentsDirty(0, document()->characterCount());
    ensureCursorVisible();
}

bool SheetEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() || QTextEdit::canInsertFromMimeData(source);
}

// Rich text (the sheet's own lines copied, with their faces) goes in as Qt pastes
// it; plain text takes the insertion format, as typed text would.
void SheetEditor::insertFromMimeData(const QMimeData* source)
{
    std::optional<BusyCursor> busy(std::in_place);
    if (const auto problem = tooLongToPaste(source->text(), *this)) {
        busy.reset();
        showErrorMessageBox(problem->message, problem->reason);
        return;
    }
    {
        std::optional<DeferredLayout> deferred;
        if (worthDeferring(*source, *document()))
            deferred.emplace(*document());
        QTextCursor cursor = textCursor();
        if (source->hasHtml() && acceptRichText())
            cursor.insertFragment(QTextDocumentFragment::fromHtml(source->html(), document()));
        else
            cursor.insertText(source->text(), currentCharFormat());
        setTextCursor(cursor);
    }
    // Lays out the document up to the end of the paste, once.
    ensureCursorVisible();
}

} // namespace korvellin::ui
