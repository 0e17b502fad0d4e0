#include "UndoStep.h"

#include <QTextDocument>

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

} // namespace

UndoStep::UndoStep(QTextDocument& document)
    : cursor_(&document)
{
    if (document.availableUndoSteps() >= MaxUndoEdits)
        document.clearUndoRedoStacks();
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
