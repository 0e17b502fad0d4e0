#pragma once

// The program's texts and Qt's own (its file, print and message dialogs) in the
// user's language.

#include <QStringList>

namespace korvellin::ui {

// For each of the two catalogs on its own, installs the first of the languages
// (tags, most preferred first) that the catalog has. English is the language the
// texts are written in, so reaching it ends the search: "en:de" stays English.
// Replaces the catalogs installed before. Needs the application object, and must
// run before any window is built, since widgets take their texts when made.
void installTranslations(const QStringList& languages);

// For the user's languages, as QLocale::system().uiLanguages() gives them (it
// follows LANGUAGE, then LC_ALL, LC_MESSAGES and LANG).
void installTranslations();

} // namespace korvellin::ui
