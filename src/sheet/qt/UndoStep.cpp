#include "sheet/qt/UndoStep.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

namespace korvellin {

namespace {

// The first line's paragraph mark keeps its format outside the document's undo
// history, where no undo reaches it; this edit carries it in the step, so that
// the first line is brought back with its mark, as saved, too.
class FirstMarkEdit final : public QAbstractUndoItem {
public:
    explicit FirstMarkEdit(QTextDocument& document)
        : document_(document)
        , before_(QTextCursor(&document).blockCharFormat())
    {
    }

    void keepAfter() { after_ = QTextCursor(&document_).blockCharFormat(); }
    void undo() override { QTextCursor(&document_).setBlockCharFormat(before_); }
    void redo() override { QTextCursor(&document_).setBlockCharFormat(after_); }

private:
    QTextDocument& document_;
    QTextCharFormat before_;
    QTextCharFormat after_;
};

// The sheet as it is, in a document with no history. Dropping the history alone
// is not enough: while undo is on, QTextDocument keeps all the text an edit ever
// removed, history or not, and only clear() lets it go.
void startAfresh(QTextDocument& document)
{
    const QTextDocumentFragment sheet(&document);
    // The fragment leaves out the first line's paragraph mark, which the
    // document keeps apart; it is carried over by hand.
    const QTextCharFormat firstMark = QTextCursor(&document).blockCharFormat();
    document.clear();
    QTextCursor(&document).insertFragment(sheet);
    QTextCursor(&document).setBlockCharFormat(firstMark);
    document.clearUndoRedoStacks();
}

} // namespace

UndoStep::UndoStep(QTextDocument& document)
    : cursor_(&document)
{
    if (document.availableUndoSteps() >= MaxUndoEdits)
        startAfresh(document);
    cursor_.beginEditBlock();
    // A document without undo deletes the edit at once.
    if (document.isUndoRedoEnabled()) {
        firstMark_ = new FirstMarkEdit(document);
        document.appendUndoItem(firstMark_);
    }
}

UndoStep::~UndoStep()
{
    if (firstMark_)
        static_cast<FirstMarkEdit*>(firstMark_)->keepAfter();
    cursor_.endEditBlock();
}

} // namespace korvellin
