#pragma once

// One step of a document's undo history: whatever is done to the document while
// an UndoStep lives is undone, and redone, at once, as a generation run or a
// clear replaces the whole sheet and one Undo brings the sheet back.

#include <QTextCursor>

class QAbstractUndoItem;
class QTextDocument;

namespace korvellin {

class UndoStep {
public:
    // QTextDocument keeps every step, and the text each one removed, for as long
    // as the document lives, and offers no limit. A step that begins with this
    // many edits behind it, as QTextDocument::availableUndoSteps() counts them,
    // starts from a copy of the sheet without them: it can always be undone
    // itself, and a sheet filled thousands of times keeps its memory bounded. A
    // run is 26 to 56 edits, a clear of a run's lines up to 36, so this holds
    // the last 180 runs or more.
    static constexpr int MaxUndoEdits = 10000;

    explicit UndoStep(QTextDocument& document);
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    QTextCursor cursor_;
    // Owned by the document's history once appended to it.
    QAbstractUndoItem* firstMark_ = nullptr;
};

} // namespace korvellin
