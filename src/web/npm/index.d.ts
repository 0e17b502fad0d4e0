// Types of korvellin: names for fantasy dwarves, as korvellin-names gives them.

export type Gender = 'male' | 'female' | 'any';

/** A whole number from 0 to 2**64 - 1: a safe integer or a bigint. */
export type Whole = number | bigint;

/** What every entry of a call is made with. */
export interface Choices {
  /** 'any': each entry draws its own. Default 'male'. */
  gender?: Gender;
  /** Make the secret name too. Default false. */
  secret?: boolean;
  /** Leave out names that hold an offensive word. Default false. */
  clean?: boolean;
}

/** One entry, with the keys and values of korvellin-names --format jsonl. */
export interface Entry {
  readonly given_name: string;
  readonly family_name: string;
  readonly full_name: string;
  readonly gender: 'male' | 'female';
  /** null without secret names. */
  readonly secret_name: string | null;
}

export interface Batch extends Choices {
  /** How many entries; with unique at most distinctEntries() of the choices. */
  n: Whole;
  /** Default: a fresh seed from the clock, which the iterator's seed tells. */
  seed?: Whole;
  /** The index of the first entry. Default 0. */
  first?: Whole;
  /** Leave out every entry that repeats an earlier one. Default false. */
  unique?: boolean;
}

/** The entries of a batch, made as they are asked for, up to about a thousand at a time. */
export interface Entries extends IterableIterator<Entry> {
  readonly seed: bigint;
  /** How many entries are still to come. */
  readonly remaining: bigint;
}

/** The release of the generator. */
export const version: string;

/**
 * Entry `index` of seed `seed`: korvellin-names --seed seed --first index -n 1.
 * @throws TypeError or RangeError for an argument out of its range.
 */
export function entry(seed: Whole, index: Whole, choices?: Choices): Entry;

/**
 * The entries of a batch, as korvellin-names writes them for the same options.
 * @throws RangeError for a unique n beyond what the choices can make.
 */
export function entries(batch: Batch): Entries;

/** How many different entries the choices can make. */
export function distinctEntries(choices?: Choices): bigint;

/** One entry of a name set; gender is null for a set without genders. */
export interface SetEntry {
  readonly given_name: string;
  readonly family_name: string;
  readonly full_name: string;
  readonly gender: 'male' | 'female' | null;
  /** null without secret names. */
  readonly secret_name: string | null;
}

/** The entries of a batch of a name set. */
export interface SetEntries extends IterableIterator<SetEntry> {
  readonly seed: bigint;
  readonly remaining: bigint;
}

/** A name set read by loadSet: entries of another people, with the same calls as the dwarves'. */
export interface NameSet {
  readonly name: string;
  readonly description: string;
  /** Whether its entries are male or female. */
  readonly gendered: boolean;
  /** @throws Error when the set refuses every draw of the entry. */
  entry(seed: Whole, index: Whole, choices?: Choices): SetEntry;
  /**
   * A plain batch stops with an Error at an entry the set refuses to make; a
   * unique one passes over it, as over a repeat.
   * @throws RangeError for a unique n beyond what the choices can make.
   */
  entries(batch: Batch): SetEntries;
  distinctEntries(choices?: Choices): bigint;
  /**
   * Frees the set's memory, once the batches still running have ended (else it
   * is freed when collected); the set cannot be used after.
   */
  free(): void;
}

/** A fault in a set's text: message is "FILE:LINE:COLUMN: problem", as korvellin-names tells it. */
export class SetError extends Error {
  readonly file: string;
  /** 0 for a fault of the text as a whole. */
  readonly line: number;
  readonly column: number;
  readonly problem: string;
}

/**
 * The name set a TOML text describes: a string, or a file's bytes.
 * @param fileName names the text in its faults. Default 'set.toml'.
 * @throws SetError with the text's first fault.
 */
export function loadSet(text: string | Uint8Array, fileName?: string): NameSet;
