#include "SheetEditor.h"

#include "BusyCursor.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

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

} // namespace

SheetEditor::SheetEditor(QWidget* parent)
    : QTextEdit(parent)
{
}

bool SheetEditor::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText() || QTextEdit::canInsertFromMimeData(source);
}

// Rich text (the sheet's own lines copied, with their faces) goes in as Qt pastes
// it; plain text takes the insertion format, as typed text would.
void SheetEditor::insertFromMimeData(const QMimeData* source)
{
    const BusyCursor busy;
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
