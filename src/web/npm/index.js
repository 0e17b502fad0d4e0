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

const FieldsPerEntry = 5;

// The entry whose fields start at fields[at].
function entryFrom(fields, at, secret) {
  return Object.freeze({
    given_name: fields[at],
    family_name: fields[at + 1],
    full_name: fields[at + 2],
    gender: fields[at + 3],
    secret_name: secret ? fields[at + 4] : null,
  });
}

/** The release of the generator, as korvellin-names --version names it. */
export const version = core.UTF8ToString(core._korvellin_web_version());

/** Entry `index` of seed `seed`: korvellin-names --seed seed --first index -n 1. */
export function entry(seed, index, choices = {}) {
  const chosen = options(choices);
  const records = core._korvellin_web_entry(whole(seed, 'seed'), whole(index, 'index'), ...chosen);
  return entryFrom(fieldsOf(records), 0, chosen[1]);
}

/** How many different entries the options can make. */
export function distinctEntries(choices = {}) {
  return core._korvellin_web_distinct_entries(...options(choices));
}

// A sequence left unfinished and forgotten is freed when it is collected.
const unfinished = new FinalizationRegistry((sequence) => core._korvellin_web_free_sequence(sequence));

/** The entries of a batch, made as they are asked for, a few hundred at a time. */
class Entries {
  #sequence;
  #secret;
  #seed;
  // The batch being handed out, and where its next entry starts.
  #fields = [];
  #at = 0;
  #inBatch = 0;

  constructor(sequence, seed, secret) {
    this.#sequence = sequence;
    this.#secret = secret;
    this.#seed = seed;
    unfinished.register(this, sequence, this);
  }

  /** The seed, to make the same batch again. */
  get seed() {
    return this.#seed;
  }

  /** How many entries are still to come. */
  get remaining() {
    const waiting = BigInt(this.#inBatch - this.#at / FieldsPerEntry);
    return this.#sequence ? core._korvellin_web_remaining(this.#sequence) + waiting : 0n;
  }

  next() {
    if (!this.#sequence)
      return { done: true, value: undefined };
    if (this.#at === this.#inBatch * FieldsPerEntry) {
      this.#inBatch = core._korvellin_web_next(this.#sequence);
      if (this.#inBatch === 0)
        return this.return();
      this.#fields = fieldsOf(core._korvellin_web_records());
      this.#at = 0;
    }
    const made = entryFrom(this.#fields, this.#at, this.#secret);
    this.#at += FieldsPerEntry;
    return { done: false, value: made };
  }

  // Called by a loop that stops early, too.
  return() {
    if (this.#sequence) {
      unfinished.unregister(this);
      core._korvellin_web_free_sequence(this.#sequence);
      this.#sequence = 0;
    }
    return { done: true, value: undefined };
  }

  [Symbol.iterator]() {
    return this;
  }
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
  return new Entries(sequence, chosenSeed, chosen[1]);
}
