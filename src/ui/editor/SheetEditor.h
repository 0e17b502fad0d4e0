#pragma once

// The editor that shows the name sheet. Plain text is pasted as plain text in the
// insertion format, as typing would enter it, and a long paste is laid out once,
// in steps, rather than in one pass that grows with the square of its lines.
// Formatted text too large to read in good time goes in as its plain text.
// Ctrl and the wheel, or the desktop's zoom keys, zoom the view for reading; the
// document keeps its sizes, so what is saved and printed stays the same.

#include "sheet/qt/TextLayoutLimit.h"
#include "ui/editor/ZoomedScreen.h"

#include <QTextEdit>

namespace korvellin::ui {

class SheetEditor : public QTextEdit {
    Q_OBJECT

public:
    explicit SheetEditor(QWidget* parent = nullptr);
    ~SheetEditor() override;

    // A paste that would take the sheet, as laid out, near Qt's limit for a
    // whole document (about 500 000 lines of 12-point text) is refused instead,
    // and so is a zoom that would.
    static constexpr double TallestSheet = 0.95 * documentLayoutLimit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void zoomBy(int steps);

    // The document is laid out for this screen while the view is zoomed.
    ZoomedScreen zoomedScreen_;
    int zoomPercent_ = 100;
    int wheelTurn_ = 0; // of the wheel with Ctrl held, towards the next step
};

} // namespace korvellin::ui
