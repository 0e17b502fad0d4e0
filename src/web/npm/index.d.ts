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

/** The entries of a batch, made as they are asked for, a few hundred at a time. */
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
