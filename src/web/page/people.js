// The people the sheet's names are of: the built-in dwarves, a name set shipped
// with the program, or one of the visitor's own, read here in the browser and
// never sent anywhere. A set's entries and its faults are the core's; a fault
// is shown as korvellin-names tells it, and the choice and the sheet stay as
// they were.

const BuiltInPeople = 'dwarves';
const OwnPeople = 'own';

// key: 'dwarves', a shipped set's key, or 'own'; loaded: the core's set;
// sources: each set's text and file name, which the batch's worker loads.
const people = { key: BuiltInPeople, loaded: 0, byKey: new Map(), sources: new Map() };

function loadSetBytes(bytes, fileName) {
  const loaded = withBytes(core, bytes, (text, size) => withBytes(core, fileName, (name, nameSize) =>
    core._korvellin_web_load_set(text, size, name, nameSize)));
  if (loaded)
    return { loaded };
  const fault = core.UTF8ToString(core._korvellin_web_set_fault_message());
  return { fault: fault || `${fileName}: not enough memory for the name set` };
}

function choosePeople(key) {
  people.key = people.byKey.has(key) ? key : BuiltInPeople;
  people.loaded = people.byKey.get(people.key) || 0;
  document.getElementById('people').value = people.key;
  document.dispatchEvent(new Event('korvellin-people'));
}

// The chosen set's text and file name, or null for the dwarves.
function chosenSetSource() {
  return people.loaded ? people.sources.get(people.key) : null;
}

// The sheet of a seed from the chosen people, as the core writes it.
function peopleSheet(seed, gender, secret, dethek) {
  if (!people.loaded)
    return core._korvellin_web_generate_sheet(seed, gender, secret, dethek);
  return core._korvellin_web_generate_set_sheet(
    core._korvellin_web_set_composer(people.loaded), seed, gender, secret, dethek);
}

// A shipped set goes into the address; the visitor's own file cannot.
function peopleAddress() {
  return people.key !== BuiltInPeople && people.key !== OwnPeople ? [`people=${people.key}`] : [];
}

function choosePeopleFromAddress(fields) {
  const key = fields.get('people') || BuiltInPeople;
  if (key !== OwnPeople)
    choosePeople(key);
}

function addPeopleOption(select, key, label) {
  let option = select.querySelector(`option[value="${key}"]`);
  if (!option) {
    option = document.createElement('option');
    option.value = key;
    select.append(option);
  }
  option.textContent = label;
}

function readOwnSet(input, select) {
  const file = input.files[0];
  if (!file)
    return;
  const reader = new FileReader();
  reader.onload = () => {
    const made = loadSetBytes(new Uint8Array(reader.result), file.name);
    if (made.fault) {
      say(made.fault);
      return;
    }
    if (people.byKey.has(OwnPeople))
      core._korvellin_web_free_set(people.byKey.get(OwnPeople));
    people.byKey.set(OwnPeople, made.loaded);
    people.sources.set(OwnPeople, { text: new Uint8Array(reader.result), file: file.name });
    addPeopleOption(select, OwnPeople,
      `${core.UTF8ToString(core._korvellin_web_set_name(made.loaded))} (${file.name})`);
    choosePeople(OwnPeople);
    say('');
  };
  reader.onerror = () => say(tr(PageWords.cannotRead, file.name));
  reader.readAsArrayBuffer(file);
}

// The people's controls, after the seed's: a list of the peoples and a file of
// one's own.
function setUpPeople() {
  const box = document.createElement('div');
  box.className = 'people';
  box.innerHTML = '<label for="people"></label> <select id="people"></select> '
    + '<label for="people-file"></label> '
    + '<input type="file" id="people-file" accept=".toml,text/plain">';
  const [peopleLabel, fileLabel] = box.querySelectorAll('label');
  peopleLabel.textContent = tr(PageWords.people);
  fileLabel.textContent = tr(PageWords.ownSet);
  document.getElementById('seed-form').after(box);
  const select = box.querySelector('select');
  const input = box.querySelector('input');
  addPeopleOption(select, BuiltInPeople, 'Dwarves');
  for (const shipped of KorvellinShippedSets) {
    const made = loadSetBytes(shipped.text, shipped.file);
    people.byKey.set(shipped.key, made.loaded);
    people.sources.set(shipped.key, { text: shipped.text, file: shipped.file });
    addPeopleOption(select, shipped.key, core.UTF8ToString(core._korvellin_web_set_name(made.loaded)));
  }
  select.onchange = () => choosePeople(select.value);
  input.onchange = () => readOwnSet(input, select);
}
