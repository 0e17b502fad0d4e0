#pragma once

// What the window tests check of every control's text, and the desktop font they
// set for it.

#include <QFont>
#include <QString>

class QWidget;

// The control's text where its font draws it beyond the control, or where the
// control itself reaches beyond its parent; windows of their own aside; empty when all of it shows.
// A scrolled area's content reaches beyond its view by its nature: it scrolls.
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
