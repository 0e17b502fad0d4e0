'use strict';
// The page's own words: those the window has no use for. The rest it shares
// with the window, under the window's contexts (TForm1, TfrmConfigure, ...).
//
// Each is in the WebPage context of the translation catalogs, which lupdate
// keeps up to date from this file as from the program's code. A word's key is
// its context and its English, "WebPage|Seed": the template names a word by its
// key (data-text for the text, data-label for the accessible name), and the
// script by its entry here, tr(PageWords.name, ...). A new word:
//   1. an entry here, QT_TRANSLATE_NOOP('WebPage', 'The English');
//   2. cmake --build build/default --target update_translations;
//   3. its translation in each translations/*.ts (translations_complete names
//      what is missing; French puts U+202F before ; ? ! and U+00A0 before :).
// %1, %2, ... stand for what tr() fills in. The page's build refuses a key of
// the template that no catalog has.

function QT_TRANSLATE_NOOP(context, english) {
  return `${context}|${english}`;
}

const PageWords = {
  seed: QT_TRANSLATE_NOOP('WebPage', 'Seed'),
  useSeed: QT_TRANSLATE_NOOP('WebPage', 'Use this seed'),
  //: %1 is what the visitor gave as a seed, %2 the largest seed.
  badSeed: QT_TRANSLATE_NOOP('WebPage',
    "The seed '%1' is not a whole number from 0 to %2: the sheet stays as it was."),
  noWebAssembly: QT_TRANSLATE_NOOP('WebPage',
    'This browser cannot run WebAssembly, which Korvellin needs.'),
  // Shown in every language at once, since without a script the page cannot
  // choose one.
  noScript: QT_TRANSLATE_NOOP('WebPage', 'Korvellin needs JavaScript and WebAssembly.'),
};
