'use strict';
// The page's job is the main window's: a sheet of five entries from the
// generator, the configuration's three options, clearing, saving as RTF and
// printing. Every entry and every line of the sheet comes from the core; so does
// the saved document, which the core's RTF writer makes from the sheet's runs.

const LargestSeed = (1n << 64n) - 1n;

// The visitor's first language that a catalog speaks; English otherwise.
const language = (navigator.languages || [navigator.language])
  .map((tag) => String(tag).toLowerCase().split('-')[0])
  .find((tag) => tag === 'en' || tag in KorvellinCatalogs) || 'en';
const catalog = KorvellinCatalogs[language] || {};

// Qt's plural forms in a catalog's order, by the category of the language's
// plural rule (Intl.PluralRules, CLDR's); a category not named takes the last
// form, as French and Spanish 'many' (a million, ...) takes their plural.
const PluralForms = {
  de: ['one', 'other'], en: ['one', 'other'], es: ['one', 'other'], fr: ['one', 'other'],
  pl: ['one', 'few', 'many'],
};
const pluralRule = new Intl.PluralRules(language);

function pluralForm(forms, count) {
  const form = PluralForms[language].indexOf(pluralRule.select(Number(count)));
  return forms[form < 0 ? forms.length - 1 : form];
}

// The text of a key ("TForm1|Clear names") in the page's language, with %1,
// %2, ... filled in from values, in one pass. A word with %n has plural forms:
// the first value is its count, which fills %n, and the rest fill %1, %2, ...
function tr(key, ...values) {
  const english = key.slice(key.indexOf('|') + 1);
  let text = catalog[key] || EnglishForms[key] || english;
  if (english.includes('%n')) {
    const count = values.shift();
    text = (Array.isArray(text) ? pluralForm(text, count) : text).replace(/%n/g, String(count));
  }
  return text.replace(/%([1-9])/g,
    (mark, n) => (n <= values.length ? String(values[n - 1]) : mark));
}

function translatePage() {
  document.documentElement.lang = language;
  for (const element of document.querySelectorAll('[data-text]'))
    element.textContent = tr(element.dataset.text).trim();
  for (const element of document.querySelectorAll('[data-label]'))
    element.setAttribute('aria-label', tr(element.dataset.label));
  // As the window's About has it: the program's name and the release.
  document.getElementById('about-version').textContent = `Korvellin ${KorvellinVersion}`;
}

const sheet = document.getElementById('sheet');
const message = document.getElementById('message');
const seedInput = document.getElementById('seed');
const options = { gender: 'male', secret: false, dethek: false };
// Generate and Clear can be undone (undo.js).
const sheetHistory = new SheetHistory(sheet, () => JSON.stringify(sheetContent()));

function say(text) {
  message.textContent = text;
}

// A seed as the address and the seed field give it, or null.
function parsedSeed(text) {
  if (!/^[0-9]{1,20}$/.test(text))
    return null;
  const seed = BigInt(text);
  return seed <= LargestSeed ? seed : null;
}

function badSeedMessage(text) {
  return tr(PageWords.badSeed, text, LargestSeed);
}

// Comic Neue stands in where Comic Sans MS is missing, as Debian's own fonts do.
function faceStyle(face) {
  return `"${face.replace(/["\\]/g, '')}", "Comic Neue", cursive`;
}

function formatted(element, format) {
  element.dataset.face = format.face;
  element.dataset.size = String(format.size);
  element.style.fontFamily = faceStyle(format.face);
  element.style.fontSize = `${format.size}pt`;
  return element;
}

function line(format, runs) {
  const paragraph = formatted(document.createElement('div'), format);
  for (const run of runs) {
    const span = formatted(document.createElement('span'), run.format);
    span.textContent = run.text;
    paragraph.append(span);
  }
  if (runs.length === 0)
    paragraph.append(document.createElement('br'));
  return paragraph;
}

// The core's sheet: a line a paragraph, the mark's face and size, then each
// run's face, size and text, separated by tabs.
function paragraphsOf(text) {
  return text.split('\n').filter((row) => row !== '').map((row) => {
    const fields = row.split('\t');
    const runs = [];
    for (let i = 2; i < fields.length; i += 3)
      runs.push({ format: { face: fields[i], size: Number(fields[i + 1]) }, text: fields[i + 2] });
    return { format: { face: fields[0], size: Number(fields[1]) }, runs };
  });
}

function showParagraphs(paragraphs) {
  // The last line is where the insertion point waits, as in the window.
  sheetHistory.replace([...paragraphs.map((p) => line(p.format, p.runs)), line(BaseFormat, [])]);
}

function addressFor(seed) {
  const parts = [`seed=${seed}`];
  if (options.gender !== 'male')
    parts.push(`gender=${options.gender}`);
  if (options.secret)
    parts.push('secret=1');
  if (options.secret && options.dethek)
    parts.push('dethek=1');
  parts.push(...peopleAddress());
  return `#${parts.join('&')}`;
}

let core;
// The format every sheet starts from, as the core has it.
let BaseFormat;

function generate(seed) {
  const text = core.UTF8ToString(peopleSheet(
    seed, options.gender === 'female' ? 1 : 0, options.secret, options.secret && options.dethek));
  showParagraphs(paragraphsOf(text));
  seedInput.value = String(seed);
  history.replaceState(null, '', addressFor(seed));
  say('');
}

// #seed=N&gender=female&secret=1&dethek=1&people=elves: the same sheet again.
// Without a seed the options and the people are taken alone, for the next
// sheet; an address with none of them changes nothing.
const AddressFields = ['seed', 'gender', 'secret', 'dethek', 'people'];

function generateFromAddress() {
  const fields = new URLSearchParams(location.hash.slice(1));
  if (!AddressFields.some((name) => fields.has(name)))
    return;
  const seed = fields.has('seed') ? parsedSeed(fields.get('seed')) : undefined;
  if (seed === null) {
    say(badSeedMessage(fields.get('seed')));
    return;
  }
  options.gender = fields.get('gender') === 'female' ? 'female' : 'male';
  options.secret = fields.get('secret') === '1';
  options.dethek = options.secret && fields.get('dethek') === '1';
  choosePeopleFromAddress(fields);
  if (seed !== undefined)
    generate(seed);
}

// The format a node of the sheet is in: that of the nearest element that has one.
function formatOf(node) {
  for (let element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    element && element !== sheet; element = element.parentElement) {
    if (element.dataset.face)
      return { face: element.dataset.face, size: Number(element.dataset.size) };
  }
  return BaseFormat;
}

function isBlock(node) {
  return node.nodeType === Node.ELEMENT_NODE && getComputedStyle(node).display !== 'inline';
}

// The sheet as the window's document holds it: paragraphs of runs, each
// paragraph with its mark's format; a typed line break inside a paragraph
// stays in its run.
function sheetContent() {
  const paragraphs = [];
  let current = null;
  const start = (format) => {
    current = { format, runs: [] };
    paragraphs.push(current);
  };
  const addText = (text, format) => {
    if (!current)
      start(formatOf(sheet));
    const last = current.runs[current.runs.length - 1];
    if (last && last.format.face === format.face && last.format.size === format.size)
      last.text += text;
    else
      current.runs.push({ text, format });
  };
  const walk = (node) => {
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        if (child.data !== '')
          addText(child.data, formatOf(child));
      } else if (child.nodeName === 'BR') {
        // The break at a line's end only holds the line open: it is not text.
        if (child.nextSibling)
          addText('\n', formatOf(child));
      } else if (isBlock(child)) {
        start(formatOf(child));
        walk(child);
        current = null;
      } else {
        walk(child);
      }
    }
  };
  walk(sheet);
  // The last line, empty, is where the insertion point waits: not content.
  const last = paragraphs[paragraphs.length - 1];
  if (last && last.runs.length === 0)
    paragraphs.pop();
  return paragraphs;
}

function rtfDocument(paragraphs) {
  core._korvellin_web_save_begin();
  for (const paragraph of paragraphs) {
    for (const run of paragraph.runs)
      withBytes(core, run.text, (text, textSize) =>
        withBytes(core, run.format.face, (face, faceSize) =>
          core._korvellin_web_save_run(text, textSize, face, faceSize, run.format.size)));
    withBytes(core, paragraph.format.face, (face, faceSize) =>
      core._korvellin_web_save_end_paragraph(face, faceSize, paragraph.format.size));
  }
  const start = core._korvellin_web_save_document();
  return core.HEAPU8.slice(start, start + core._korvellin_web_save_size());
}

function save() {
  const blob = new Blob([rtfDocument(sheetContent())], { type: 'application/rtf' });
  const link = document.createElement('a');
  link.href = URL.createObjectURL(blob);
  link.download = 'names.rtf';
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

function showConfigure() {
  const dialog = document.getElementById('configure-dialog');
  const form = dialog.querySelector('form');
  form.elements.gender.value = options.gender;
  form.elements.secret.checked = options.secret;
  form.elements.dethek.checked = options.dethek;
  // Runes repeat the secret name, so they need one.
  const follow = () => {
    form.elements.dethek.disabled = !form.elements.secret.checked;
  };
  form.elements.secret.onchange = follow;
  follow();
  // Taken when the dialog is answered, before it closes; Escape keeps them.
  form.onsubmit = (event) => {
    if (event.submitter?.value !== 'ok')
      return;
    options.gender = form.elements.gender.value;
    options.secret = form.elements.secret.checked;
    options.dethek = options.secret && form.elements.dethek.checked;
  };
  dialog.showModal();
}

function confirmClear() {
  const dialog = document.getElementById('confirm-dialog');
  dialog.querySelector('form').onsubmit = (event) => {
    if (event.submitter?.value !== 'ok')
      return;
    showParagraphs([]);
    history.replaceState(null, '', location.pathname + location.search);
  };
  dialog.showModal();
}

function newSeed() {
  return core._korvellin_web_clock_seed();
}

async function start() {
  translatePage();
  if (typeof WebAssembly !== 'object') {
    say(tr(PageWords.noWebAssembly));
    return;
  }
  core = await createCore();
  const [face, size] = core.UTF8ToString(core._korvellin_web_base_format()).split('\t');
  BaseFormat = { face, size: Number(size) };
  setUpPeople();
  document.getElementById('generate').onclick = () => generate(newSeed());
  document.getElementById('clear').onclick = confirmClear;
  document.getElementById('save').onclick = save;
  document.getElementById('print').onclick = () => window.print();
  document.getElementById('configure').onclick = showConfigure;
  document.getElementById('about').onclick = () => document.getElementById('about-dialog').showModal();
  document.getElementById('seed-form').onsubmit = (event) => {
    event.preventDefault();
    const seed = parsedSeed(seedInput.value.trim());
    if (seed === null)
      say(badSeedMessage(seedInput.value.trim()));
    else
      generate(seed);
  };
  window.addEventListener('hashchange', generateFromAddress);
  showParagraphs([]);
  generateFromAddress();
  document.body.dataset.ready = 'true';
  // When the page could first be used, for the load's measurements.
  performance.mark('korvellin-ready');
}

start();
