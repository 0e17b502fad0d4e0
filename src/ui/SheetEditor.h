#pragma once

// The editor that shows the name sheet. Plain text is pasted as plain text in the
// insertion format, as typing would enter it, and a long paste is laid out once,
// in steps, rather than in one pass that grows with the square of its lines.

#include <QTextEdit>

namespace korvellin::ui {

class SheetEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit SheetEditor(QWidget* parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace korvellin::ui
