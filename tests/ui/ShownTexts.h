#pragma once

// Every text the user can read in the main window and in each dialog of the
// program's own, by where it is: what the translation tests compare between
// languages.

#include <QList>
#include <QMap>
#include <QString>

class QWidget;

// "Configure1.text" or "frmAbout/Label2.text": the text of that property.
using Texts = QMap<QString, QString>;

// "main", and the commands that open the program's own dialogs.
QList<const char*> textPlaces();

// Every text the user can read in the window or dialog and in what it holds.
Texts textsOf(const QWidget& window);

// The texts at one place as the user sees them there in a new window, each
// checked to be shown whole.
Texts textsShownAt(const char* place);
