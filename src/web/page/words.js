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
// %1, %2, ... stand for what tr() fills in. A word told with a count has
// plural forms, as the window's are: its entry is qsTranslate('WebPage',
// 'The English with %n', '', 0) (lupdate marks a word with a count so), its
// English forms are in EnglishForms, and tr(PageWords.name, count, ...) fills
// %n with the count and picks the form for it. The page's build refuses a key
// of the template that no catalog has.

function QT_TRANSLATE_NOOP(context, english) {
  return `${context}|${english}`;
}

// Here only the mark for lupdate: the count comes with tr().
function qsTranslate(context, english) {
  return QT_TRANSLATE_NOOP(context, english);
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

  // Many names at once: the form.
  batchTitle: QT_TRANSLATE_NOOP('WebPage', 'Many names at once'),
  //: The number of entries to make.
  entries: QT_TRANSLATE_NOOP('WebPage', 'Entries'),
  format: QT_TRANSLATE_NOOP('WebPage', 'Format'),
  //: The format of the lines of a name sheet, as plain text.
  formatText: QT_TRANSLATE_NOOP('WebPage', 'Text'),
  //: The format of each entry's full name (and secret name), one a line.
  formatNames: QT_TRANSLATE_NOOP('WebPage', 'Names only'),
  formatTsv: QT_TRANSLATE_NOOP('WebPage', 'TSV'),
  formatCsv: QT_TRANSLATE_NOOP('WebPage', 'CSV'),
  formatJson: QT_TRANSLATE_NOOP('WebPage', 'JSON'),
  formatJsonLines: QT_TRANSLATE_NOOP('WebPage', 'JSON Lines'),
  formatRtf: QT_TRANSLATE_NOOP('WebPage', 'RTF'),
  gender: QT_TRANSLATE_NOOP('WebPage', 'Gender'),
  //: Beside Male and Female: each entry draws its own gender.
  anyGender: QT_TRANSLATE_NOOP('WebPage', 'Either, drawn for each entry'),
  clean: QT_TRANSLATE_NOOP('WebPage', 'Clean: no slurs or obscenities'),
  unique: QT_TRANSLATE_NOOP('WebPage', 'No entry twice'),
  //: In the empty seed field: a new seed is taken.
  newSeed: QT_TRANSLATE_NOOP('WebPage', 'new'),
  firstEntry: QT_TRANSLATE_NOOP('WebPage', 'First entry'),
  download: QT_TRANSLATE_NOOP('WebPage', 'Download'),
  //: The name of the progress bar.
  entriesMade: QT_TRANSLATE_NOOP('WebPage', 'Entries made'),
  //: The list of peoples whose names the sheet holds (the dwarves, elves, ...).
  people: QT_TRANSLATE_NOOP('WebPage', 'People'),
  //: A file input: a name set file of the visitor's own.
  ownSet: QT_TRANSLATE_NOOP('WebPage', 'Your own name set'),
  //: %1 is the name of the file the visitor picked.
  cannotRead: QT_TRANSLATE_NOOP('WebPage', '%1: cannot be read'),

  // Many names at once: what became of a batch.
  //: %1 is what the visitor gave as the number of entries, %2 the largest.
  badCount: QT_TRANSLATE_NOOP('WebPage',
    "The number of entries '%1' is not a whole number from 1 to %2: nothing was made."),
  //: %1 is what the visitor gave as the first entry, %2 the largest.
  badFirst: QT_TRANSLATE_NOOP('WebPage',
    "The first entry '%1' is not a whole number from 0 to %2: nothing was made."),
  //: As the sheet's bad seed: %1 is what the visitor gave, %2 the largest seed.
  batchBadSeed: QT_TRANSLATE_NOOP('WebPage',
    "The seed '%1' is not a whole number from 0 to %2: nothing was made."),
  //: %n is the number of entries, %1 the seed that makes them again.
  downloaded: qsTranslate('WebPage', '%n entries downloaded (seed %1).', '', 0),
  cancelled: QT_TRANSLATE_NOOP('WebPage', 'Cancelled: nothing was downloaded.'),
  //: %1 is the browser's own description of what went wrong.
  failed: QT_TRANSLATE_NOOP('WebPage', 'The batch could not be made: %1'),
};

// The English forms of the words told with a count, singular and plural, as an
// English catalog would hold them; the source text is the plural.
const EnglishForms = {
  [PageWords.downloaded]: ['%n entry downloaded (seed %1).',
    '%n entries downloaded (seed %1).'],
};
