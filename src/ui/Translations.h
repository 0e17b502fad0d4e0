#pragma once

// The program's texts and Qt's own (its file, print and message dialogs) in the
// user's language.

namespace korvellin::ui {

// Installs, for each of the two catalogs on its own, the first of the user's
// languages in their order of preference (QLocale::system().uiLanguages(), which
// follows LANGUAGE) that the catalog has. English is the language the texts are
// written in, so reaching it ends the search: "en:de" stays English. Calling it
// again replaces the catalogs installed before. Must run before any window is
// built, since widgets take their texts when they are made.
void installTranslations();

} // namespace korvellin::ui
