#pragma once

// What the window tests check of every control's text, and the desktop font they
// set for it.

#include <QFont>
#include <QString>

class QWidget;

// The text of a shown label or button where it needs more room than the control
// gives it, or where the control itself reaches beyond its parent; empty when all
// of it shows. The room a text needs is what the control's own font says it
// needs, and the room it gets is the control's rectangle less what its style
// draws around the text, as the style itself gives it. Windows of their own and
// picture buttons aside; a scrolled area's content reaches beyond its view by its
// nature: it scrolls.
QString clippedText(const QWidget& control);

// Makes the application's font the desktop's at the given size for one test.
class ApplicationFont {
public:
    explicit ApplicationFont(int points);
    ~ApplicationFont();
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont saved_;
};
