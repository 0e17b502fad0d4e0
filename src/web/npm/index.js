// korvellin: names for fantasy dwarves, the same entries as korvellin-names
// gives for the same seed, index and options, made by its own generator built
// as WebAssembly. Importing the module waits once for the WebAssembly to start;
// every call after that is synchronous.
//
// Arguments are checked here, as the companion checks its options, before
// anything is made; the entries and the refusal of a unique count are the
// generator's.

import createCore from './korvellin-core.mjs';

const core = await createCore();

const LargestWhole = (1n << 64n) - 1n;
// In the order the generator numbers them.
const Genders = ['male', 'female', 'any'];

function shown(value) {
  return typeof value === 'string' ? `'${value}'` : typeof value === 'bigint' ? `${value}n` : String(value);
}

// Seeds, indices and counts are the companion's: 64-bit, never negative.
function whole(value, name) {
  if (typeof value !== 'bigint' && !Number.isSafeInteger(value))
    throw new TypeError(`${name} must be a whole number or a bigint, not ${shown(value)}`);
  const number = BigInt(value);
  if (number < 0n || number > LargestWhole)
    throw new RangeError(
      `${name} must be from 0 to ${LargestWhole}, not ${number < 0n ? 'negative' : 'larger'}`);
  return number;
}

function yesOrNo(value, name) {
  if (typeof value !== 'boolean')
    throw new TypeError(`${name} must be true or false, not ${shown(value)}`);
  return value;
}

function genderNumber(gender) {
  const number = Genders.indexOf(gender);
  if (number < 0)
    throw new RangeError(`gender must be 'male', 'female' or 'any', not ${shown(gender)}`);
  return number;
}

const Choices = ['gender', 'secret', 'clean'];

// A misspelt choice is an error, not a default taken silently.
function options(choices) {
  const unknown = Object.keys(choices).find((name) => !Choices.includes(name));
  if (unknown !== undefined)
    throw new TypeError(`unknown option ${shown(unknown)}`);
  const { gender = 'male', secret = false, clean = false } = choices;
  return [genderNumber(gender), yesOrNo(secret, 'secret'), yesOrNo(clean, 'clean')];
}

const decoder = new TextDecoder();

// The fields of the generator's records: their byte count, then five fields
// an entry, each ended by a newline. The views are read anew each time, for
// the memory may have grown since.
function fieldsOf(records) {
  const size = core.HEAPU32[records >> 2];
  const start = records + 4;
  return decoder.decode(core.HEAPU8.subarray(start, start + size)).split('\n');
}

// Entries are plain objects, each the caller's own: freezing each one took
// about as long as making it. Both kinds of record give objects of one shape.

// The entry whose fields are the records' at fields[at * 5]: five fields an
// entry. The gender field is empty for a name set without genders.
function entryFrom(fields, at, secret) {
  const first = at * 5;
  return {
    given_name: fields[first],
    family_name: fields[first + 1],
    full_name: fields[first + 2],
    gender: fields[first + 3] || null,
    secret_name: secret ? fields[first + 4] : null,
  };
}

// The text of each piece the generator joins entries' texts from (see
// EntryPieces.h), by its number: a few thousand, decoded once.
const pieces = (() => {
  const start = core._korvellin_web_pieces();
  return decoder.decode(core.HEAPU8.subarray(start, start + core._korvellin_web_pieces_size()))
    .split('\n');
})();

const SlotsPerEntry = 8;

// The slots of the generator's entries, read anew after each call into it,
// for the memory may have grown meanwhile.
function slotsOf(address, entries) {
  const first = address >> 2;
  return core.HEAPU32.subarray(first, first + entries * SlotsPerEntry);
}

// Entry at of slots: each text its slots' pieces joined (given name 1, family
// name 1, full name 2, gender 1, secret name 3).
function entryOfSlots(slots, at, secret) {
  const first = at * SlotsPerEntry;
  return {
    given_name: pieces[slots[first]],
    family_name: pieces[slots[first + 1]],
    full_name: pieces[slots[first + 2]] + pieces[slots[first + 3]],
    gender: pieces[slots[first + 4]],
    secret_name: secret
      ? pieces[slots[first + 5]] + pieces[slots[first + 6]] + pieces[slots[first + 7]] : null,
  };
}

/** The release of the generator, as korvellin-names --version names it. */
export const version = core.UTF8ToString(core._korvellin_web_version());

/** Entry `index` of seed `seed`: korvellin-names --seed seed --first index -n 1. */
export function entry(seed, index, choices = {}) {
  const chosen = options(choices);
  const slots = core._korvellin_web_entry(whole(seed, 'seed'), whole(index, 'index'), ...chosen);
  return entryOfSlots(slotsOf(slots, 1), 0, chosen[1]);
}

/** How many different entries the options can make. */
export function distinctEntries(choices = {}) {
  return core._korvellin_web_distinct_entries(...options(choices));
}

// A sequence left unfinished and forgotten is freed when it is collected.
const unfinished = new FinalizationRegistry(({ kind, sequence }) => kind.free(sequence));

// The core's calls for a kind of sequence: the dwarves' plain and unique ones
// and a name set's. next makes a batch, of which entry reads one after batch.
const DwarfSequences = {
  next: (sequence) => core._korvellin_web_next_slots(sequence),
  batch: (made) => slotsOf(core._korvellin_web_slots(), made),
  entry: entryOfSlots,
  remaining: (sequence) => core._korvellin_web_remaining(sequence),
  free: (sequence) => core._korvellin_web_free_sequence(sequence),
};

const UniqueDwarfSequences = {
  ...DwarfSequences,
  next: (sequence) => core._korvellin_web_next(sequence),
  batch: () => fieldsOf(core._korvellin_web_records()),
  entry: entryFrom,
};

/** The entries of a batch, made as they are asked for, up to about a thousand at a time. */
class Entries {
  #kind;
  #sequence;
  #secret;
  #seed;
  // Called once the batch has ended: a name set's, which stays alive meanwhile.
  #ended;
  // The batch being handed out, its size, and its next entry.
  #batch;
  #inBatch = 0;
  #at = 0;

  constructor(kind, sequence, seed, secret, ended = () => {}) {
    this.#kind = kind;
    this.#sequence = sequence;
    this.#secret = secret;
    this.#seed = seed;
    this.#ended = ended;
    unfinished.register(this, { kind, sequence }, this);
  }

  /** The seed, to make the same batch again. */
  get seed() {
    return this.#seed;
  }

  /** How many entries are still to come. */
  get remaining() {
    const waiting = BigInt(this.#inBatch - this.#at);
    return this.#sequence ? this.#kind.remaining(this.#sequence) + waiting : 0n;
  }

  next() {
    if (!this.#sequence)
      return { done: true, value: undefined };
    if (this.#at === this.#inBatch) {
      this.#inBatch = this.#kind.next(this.#sequence);
      if (this.#inBatch === 0) {
        // A name set may refuse every draw of an entry before the batch is made.
        const refused = this.#kind.remaining(this.#sequence) > 0n;
        this.return();
        if (refused)
          throw refusedDraws();
        return { done: true, value: undefined };
      }
      this.#batch = this.#kind.batch(this.#inBatch);
      this.#at = 0;
    }
    return { done: false, value: this.#kind.entry(this.#batch, this.#at++, this.#secret) };
  }

  // Called by a loop that stops early, too.
  return() {
    if (this.#sequence) {
      unfinished.unregister(this);
      this.#kind.free(this.#sequence);
      this.#sequence = 0;
      this.#ended();
    }
    return { done: true, value: undefined };
  }

  [Symbol.iterator]() {
    return this;
  }
}

// The entry a name set refused to make, in the core's words.
function refusedDraws() {
  return new Error(core.UTF8ToString(core._korvellin_web_set_refusal()));
}

/**
 * `n` entries from index `first` of seed `seed` (a fresh one from the clock
 * when left out), as korvellin-names gives them; with `unique: true` without
 * an entry that repeats an earlier one.
 */
export function entries({ n, seed, first = 0, unique = false, ...choices } = {}) {
  const count = whole(n, 'n');
  const chosen = options(choices);
  const start = whole(first, 'first');
  yesOrNo(unique, 'unique');
  const chosenSeed = seed === undefined ? core._korvellin_web_clock_seed() : whole(seed, 'seed');
  const sequence = core._korvellin_web_sequence(chosenSeed, start, count, ...chosen, unique);
  if (!sequence) {
    const refusal = core.UTF8ToString(core._korvellin_web_refusal());
    throw new RangeError(refusal || 'not enough memory for a unique sequence');
  }
  const kind = core._korvellin_web_unique(sequence) ? UniqueDwarfSequences : DwarfSequences;
  return new Entries(kind, sequence, chosenSeed, chosen[1]);
}

// A name set's records: five fields an entry, as for the dwarves', without
// the byte count in front.
function setFields() {
  const start = core._korvellin_web_set_records();
  const size = core._korvellin_web_set_records_size();
  return decoder.decode(core.HEAPU8.subarray(start, start + size)).split('\n');
}

const SetSequences = {
  next: (sequence) => core._korvellin_web_set_next(sequence),
  batch: setFields,
  entry: entryFrom,
  remaining: (sequence) => core._korvellin_web_set_remaining(sequence),
  free: (sequence) => core._korvellin_web_free_set_sequence(sequence),
};

/** A fault in a name set's text, told as korvellin-names tells it. */
export class SetError extends Error {
  constructor(message, file, line, column, problem) {
    super(message);
    this.name = 'SetError';
    this.file = file;
    this.line = line;
    this.column = column;
    this.problem = problem;
  }
}

// A set forgotten without free() is freed when it is collected.
const unfreedSets = new FinalizationRegistry((loaded) => core._korvellin_web_free_set(loaded));

/** A name set read from its text: entries of another people, as korvellin-names --set makes them. */
class NameSet {
  #loaded;
  // Batches still running, which need the set; free() waits for them.
  #running = 0;
  #freeing = false;

  constructor(loaded) {
    this.#loaded = loaded;
    unfreedSets.register(this, loaded, this);
  }

  #handle() {
    if (!this.#loaded || this.#freeing)
      throw new Error('the name set has been freed');
    return this.#loaded;
  }

  get name() {
    return core.UTF8ToString(core._korvellin_web_set_name(this.#handle()));
  }

  get description() {
    return core.UTF8ToString(core._korvellin_web_set_description(this.#handle()));
  }

  /** Whether its entries are male or female; entries of a set without genders have gender null. */
  get gendered() {
    return Boolean(core._korvellin_web_set_gendered(this.#handle()));
  }

  entry(seed, index, choices = {}) {
    const chosen = options(choices);
    if (!core._korvellin_web_set_entry(this.#handle(), whole(seed, 'seed'), whole(index, 'index'),
      ...chosen))
      throw refusedDraws();
    return entryFrom(setFields(), 0, chosen[1]);
  }

  distinctEntries(choices = {}) {
    return core._korvellin_web_set_distinct_entries(this.#handle(), ...options(choices));
  }

  entries({ n, seed, first = 0, unique = false, ...choices } = {}) {
    const count = whole(n, 'n');
    const chosen = options(choices);
    const start = whole(first, 'first');
    yesOrNo(unique, 'unique');
    const chosenSeed = seed === undefined ? core._korvellin_web_clock_seed() : whole(seed, 'seed');
    const sequence = core._korvellin_web_set_sequence(this.#handle(), chosenSeed, start, count,
      ...chosen, unique);
    if (!sequence) {
      const refusal = core.UTF8ToString(core._korvellin_web_set_refusal());
      throw new RangeError(refusal || 'not enough memory for a unique sequence');
    }
    // The batch keeps this object, and so the set, alive until it ends.
    ++this.#running;
    return new Entries(SetSequences, sequence, chosenSeed, chosen[1], () => {
      if (--this.#running === 0 && this.#freeing)
        this.#free();
    });
  }

  /**
   * Frees the set's memory: now, or once its running batches have ended. The
   * set cannot be used after.
   */
  free() {
    this.#freeing = true;
    if (this.#running === 0)
      this.#free();
  }

  #free() {
    if (this.#loaded) {
      unfreedSets.unregister(this);
      core._korvellin_web_free_set(this.#loaded);
      this.#loaded = 0;
    }
  }
}

/**
 * The name set a TOML text describes (a string, or a file's bytes as a
 * Uint8Array); fileName names it in its faults.
 * @throws SetError with the first fault in the text.
 */
export function loadSet(text, fileName = 'set.toml') {
  if (typeof text !== 'string' && !(text instanceof Uint8Array))
    throw new TypeError(`text must be a string or a Uint8Array, not ${shown(text)}`);
  if (typeof fileName !== 'string')
    throw new TypeError(`fileName must be a string, not ${shown(fileName)}`);
  const loaded = withBytes(core, text, (textAt, textSize) =>
    withBytes(core, fileName, (nameAt, nameSize) =>
      core._korvellin_web_load_set(textAt, textSize, nameAt, nameSize)));
  if (!loaded) {
    const problem = core.UTF8ToString(core._korvellin_web_set_fault_problem());
    if (!problem)
      throw new Error('not enough memory for the name set');
    throw new SetError(core.UTF8ToString(core._korvellin_web_set_fault_message()), fileName,
      core._korvellin_web_set_fault_line(), core._korvellin_web_set_fault_column(), problem);
  }
  return new NameSet(loaded);
}
