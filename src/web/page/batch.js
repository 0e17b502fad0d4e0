'use strict';
// Many names at once: a batch of up to a million entries in one of the
// companion's formats, downloaded as a file that is byte for byte what
// korvellin-names writes for the same seed and options. The core writes it in
// a worker (the core and the worker's script in one Blob, since a page opened
// from disk can load nothing else), so the page stays usable; Cancel ends the
// worker, and nothing is downloaded.

const LargestBatch = 1000000;
// The companion's formats, in the order of its OutputFormat.
const BatchFormats = ['text', 'names', 'tsv', 'csv', 'json', 'jsonl', 'rtf'];
const BatchGenders = ['male', 'female', 'any'];

const batchForm = document.getElementById('batch-form');
const batchMessage = document.getElementById('batch-message');
const batchProgress = document.getElementById('batch-progress');
const batchCancel = document.getElementById('batch-cancel');
const batchMake = document.getElementById('batch-make');
batchForm.elements.seed.placeholder = tr(PageWords.newSeed);

// The script a worker runs: the page's core, then the worker's own part. The
// single file holds the core's text; the hosted folder has the core as a file,
// whose WebAssembly lies beside it.
let workerAddress = null;
function batchWorker() {
  if (!workerAddress) {
    const core = document.getElementById('core');
    const address = JSON.stringify(core.src);
    const coreScript = core.src
      ? `importScripts(${address});\n` +
        `const coreOptions = { locateFile: (file) => new URL(file, ${address}).href };\n`
      : `${core.textContent}\nconst coreOptions = {};\n`;
    const script = [coreScript, document.getElementById('batch-worker').textContent];
    workerAddress = URL.createObjectURL(new Blob(script, { type: 'text/javascript' }));
  }
  return new Worker(workerAddress);
}

// The form's request, or null when a field is bad (its message is then told).
function batchRequest() {
  const fields = batchForm.elements;
  const countText = fields.count.value.trim();
  const count = /^[0-9]{1,7}$/.test(countText) ? Number(countText) : 0;
  if (count < 1 || count > LargestBatch) {
    batchMessage.textContent = tr(PageWords.badCount, countText, LargestBatch);
    return null;
  }
  const seedText = fields.seed.value.trim();
  const seed = seedText === '' ? newSeed() : parsedSeed(seedText);
  if (seed === null) {
    batchMessage.textContent = tr(PageWords.batchBadSeed, seedText, LargestSeed);
    return null;
  }
  const firstText = fields.first.value.trim();
  const first = parsedSeed(firstText);
  if (first === null) {
    batchMessage.textContent = tr(PageWords.badFirst, firstText, LargestSeed);
    return null;
  }
  const option = fields.format.selectedOptions[0];
  return {
    seed, first, count,
    set: chosenSetSource(),
    format: BatchFormats.indexOf(fields.format.value),
    // Without the choice, what korvellin-names takes without the option.
    gender: fields.gender.disabled ? 0 : BatchGenders.indexOf(fields.gender.value),
    secret: !fields.secret.disabled && fields.secret.checked,
    clean: fields.clean.checked, unique: fields.unique.checked,
    fileName: `names.${option.dataset.extension}`,
  };
}

function download(file, name) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(file);
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

let running = null;

function showRunning(on) {
  batchProgress.hidden = !on;
  batchCancel.hidden = !on;
  batchMake.disabled = on;
  if (on) {
    batchProgress.value = 0;
    batchCancel.focus();
  } else {
    batchMake.focus();
  }
}

function endBatch(text) {
  running.terminate();
  running = null;
  showRunning(false);
  batchMessage.textContent = text;
}

function makeBatch(event) {
  event.preventDefault();
  if (running)
    return;
  const request = batchRequest();
  if (!request)
    return;
  batchMessage.textContent = '';
  const { fileName, ...made } = request;
  const worker = batchWorker();
  running = worker;
  // What a cancelled worker had already sent is not for the page any more.
  worker.onmessage = ({ data }) => {
    if (running !== worker)
      return;
    if ('done' in data) {
      batchProgress.value = data.done / request.count;
    } else if ('refusal' in data) {
      endBatch(data.refusal.replace('%1', document.getElementById('batch-unique').textContent));
    } else {
      download(data.file, fileName);
      endBatch(tr(PageWords.downloaded, request.count, request.seed));
    }
  };
  worker.onerror = (error) => {
    error.preventDefault();
    if (running === worker)
      endBatch(tr(PageWords.failed, error.message));
  };
  worker.postMessage({ ...made, seed: String(request.seed), first: String(request.first) });
  showRunning(true);
}

// A set without secret names or without genders offers neither for its batch,
// as korvellin-names refuses to make them.
function showPeopleChoices() {
  const fields = batchForm.elements;
  const loaded = people.loaded;
  fields.secret.disabled = loaded !== 0 && !core._korvellin_web_set_has_secret_names(loaded);
  fields.gender.disabled = loaded !== 0 && !core._korvellin_web_set_gendered(loaded);
}

document.addEventListener('korvellin-people', showPeopleChoices);
batchForm.onsubmit = makeBatch;
batchCancel.onclick = () => {
  if (running)
    endBatch(tr(PageWords.cancelled));
};
