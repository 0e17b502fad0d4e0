#include "ui/editor/SheetEditor.h"

#include "ui/commands/BusyCursor.h"
#include "ui/commands/ErrorMessageBox.h"
#include "ui/editor/LayoutEstimate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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
bool worthDeferring(qsizetype pasted, const QTextDocument& document)
{
    return pasted >= document.characterCount();
}

// Qt wraps a paragraph in a time that grows with the square of its longest run
// without a break: 64 000 such characters take a second, and so does each
// keystroke in them. At this length both stay well under a tenth of a second.
constexpr qsizetype LongestParagraph = 16'384;

// Qt reads formatted text at about 2.5 MB a second before anything of it can be
// judged, so larger formatted text is never read. A word processor's markup
// is mostly formatting (a megabyte of it may hold 30 KB of text), and the
// clipboard offers the plain text beside it: that is pasted instead, and the
// user told; formatted text alone is refused.
constexpr qsizetype LargestHtml = 1'000'000; // characters

struct PasteRefusal {
    QString message;
    QString reason;
};

QString refusalMessage()
{
    return SheetEditor::tr("The sheet cannot hold that much text");
}

// A reason says how much there would be, then how much fits, each a sentence of
// its own: a text takes its plural form from one count only.
QString sentences(const QString& first, const QString& second)
{
    return first + QLatin1Char(' ') + second;
}

// The counts a refusal names are far below the largest int, where tr() takes them.
int countOf(long long count)
{
    return static_cast<int>(std::min<long long>(count, std::numeric_limits<int>::max()));
}

LayoutFrame frameOf(const QTextEdit& editor)
{
    const QTextDocument& document = *editor.document();
    return {document.documentLayout()->paintDevice(),
            std::max(1.0, document.pageSize().width() - 2 * document.documentMargin())};
}

// The blocks that lie wholly in the selection, which a paste replaces: first
// and last, or an invalid first when there are none.
std::pair<QTextBlock, QTextBlock> replacedBlocks(const QTextDocument& document,
                                                 const QTextCursor& cursor)
{
    QTextBlock first = document.findBlock(cursor.selectionStart());
    if (first.position() < cursor.selectionStart())
        first = first.next();
    // The block the selection ends in keeps its paragraph mark, and so stays.
    const QTextBlock last = document.findBlock(cursor.selectionEnd()).previous();
    if (!first.isValid() || !last.isValid() || first.blockNumber() > last.blockNumber())
        return {};
    return {first, last};
}

// What the sheet holds outside the text a paste replaces. A layout that has
// reached the last block knows; otherwise it is estimated as the paste is.
double heightOfSheet(const QTextEdit& editor, double lineHeight)
{
    const QTextDocument& document = *editor.document();
    const QTextCursor cursor = editor.textCursor();
    const QTextLayout* lastLaidOut = document.lastBlock().layout();
    if (lastLaidOut == nullptr || lastLaidOut->lineCount() == 0)
        return bulkOf(document, frameOf(editor), cursor.selectionStart(), cursor.selectionEnd())
            .height;
    const QAbstractTextDocumentLayout& layout = *document.documentLayout();
    double height = layout.documentSize().height();
    int blocks = document.blockCount();
    if (const auto [first, last] = replacedBlocks(document, cursor); first.isValid()) {
        height -= layout.blockBoundingRect(last).bottom() - layout.blockBoundingRect(first).top();
        blocks -= last.blockNumber() - first.blockNumber() + 1;
    }
    return std::max(height, blocks * lineHeight);
}

// The paste's first paragraph joins what comes before the selection in its
// paragraph, and its last what follows the selection in its own.
qsizetype joinedLength(const QTextCursor& cursor)
{
    QTextCursor start = cursor;
    start.setPosition(cursor.selectionStart());
    QTextCursor end = cursor;
    end.setPosition(cursor.selectionEnd());
    return start.positionInBlock() + end.block().length() - 1 - end.positionInBlock();
}

// Nothing when the sheet can take the paste; otherwise the program's message.
std::optional<PasteRefusal> tooCostly(const TextBulk& paste, const QTextEdit& editor)
{
    // Measured as the layout measures, for the zoomed view if it is zoomed.
    const QFontMetricsF metrics(editor.currentCharFormat().font(),
                                editor.document()->documentLayout()->paintDevice());
    const double lineHeight = metrics.lineSpacing();
    const qsizetype longest = paste.longestParagraph + joinedLength(editor.textCursor());
    if (longest > LongestParagraph)
        return PasteRefusal{
            refusalMessage(),
            sentences(SheetEditor::tr("The longest paragraph would be %Ln characters long.",
                                      nullptr, countOf(longest)),
                      SheetEditor::tr("At most %Ln characters fit in one paragraph.", nullptr,
                                      countOf(LongestParagraph)))};
    const double height = heightOfSheet(editor, lineHeight) + paste.height;
    if (height <= SheetEditor::TallestSheet)
        return std::nullopt;
    return PasteRefusal{
        refusalMessage(),
        sentences(SheetEditor::tr("With it, the sheet would be about %Ln lines long.", nullptr,
                                  countOf(std::llround(height / lineHeight))),
                  SheetEditor::tr("At most about %Ln lines fit.", nullptr,
                                  countOf(std::llround(SheetEditor::TallestSheet / lineHeight))))};
}

qsizetype kilobytes(qsizetype characters)
{
    return (characters + 999) / 1000;
}

PasteRefusal htmlTooLarge(qsizetype size)
{
    return PasteRefusal{SheetEditor::tr("The formatted text is too large to paste"),
                        sentences(SheetEditor::tr("This formatted text is %Ln KB.", nullptr,
                                                  countOf(kilobytes(size))),
                                  SheetEditor::tr("At most %Ln KB can be pasted at once.", nullptr,
                                                  countOf(LargestHtml / 1000)))};
}

void tellFormattingLeftOut(QWidget* editor, qsizetype htmlSize)
{
    QMessageBox box(QMessageBox::Information, QApplication::applicationDisplayName(),
                    SheetEditor::tr("The text was pasted without its formatting"), QMessageBox::Ok,
                    editor);
    box.setInformativeText(sentences(
        SheetEditor::tr("Its formatting takes %Ln KB.", nullptr, countOf(kilobytes(htmlSize))),
        SheetEditor::tr("At most %Ln KB of formatting can be read at once.", nullptr,
                        countOf(LargestHtml / 1000))));
    box.exec();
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
// it; plain text takes the insertion format, as typed text would. Either is judged
// as it will go in, with its own fonts and margins, before it goes in.
void SheetEditor::insertFromMimeData(const QMimeData* source)
{
    std::optional<BusyCursor> busy(std::in_place);
    const auto refuse = [&](const PasteRefusal& refusal) {
        busy.reset();
        showErrorMessageBox(refusal.message, refusal.reason);
    };
    bool rich = source->hasHtml() && acceptRichText();
    const QString html = rich ? source->html() : QString();
    // Judged by its size alone, before Qt reads a character of it.
    qsizetype formattingLeftOut = 0;
    if (html.size() > LargestHtml) {
        if (source->text().isEmpty()) {
            refuse(htmlTooLarge(html.size()));
            return;
        }
        formattingLeftOut = html.size();
        rich = false;
    }
    QTextDocumentFragment fragment;
    qsizetype length = source->text().size();
    std::optional<PasteRefusal> problem;
    if (rich) {
        fragment = QTextDocumentFragment::fromHtml(html, document());
        QTextDocument pasted;
        pasted.setDefaultFont(document()->defaultFont());
        pasted.setDocumentMargin(0);
        QTextCursor(&pasted).insertFragment(fragment);
        length = pasted.characterCount();
        problem = tooCostly(bulkOf(pasted, frameOf(*this)), *this);
    } else {
        const QFont font = currentCharFormat().font();
        problem = tooCostly(
            bulkOf(source->text(), font, textCursor().blockFormat(), frameOf(*this)), *this);
    }
    if (problem) {
        refuse(*problem);
        return;
    }
    {
        std::optional<DeferredLayout> deferred;
        if (worthDeferring(length, *document()))
            deferred.emplace(*document());
        QTextCursor cursor = textCursor();
        if (rich)
            cursor.insertFragment(fragment);
        else
            cursor.insertText(source->text(), currentCharFormat());
        setTextCursor(cursor);
    }
    // Lays out the document up to the end of the paste, once.
    ensureCursorVisible();
    if (formattingLeftOut > 0) {
        busy.reset();
        tellFormattingLeftOut(this, formattingLeftOut);
    }
}

} // namespace korvellin::ui
