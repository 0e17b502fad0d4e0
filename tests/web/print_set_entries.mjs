// Writes what the installed package korvellin gives for a name set file, as
// print_entries.mjs does for the dwarves; a fault of the set is written as
// "SetError LINE COLUMN: message" on standard error, exit 1, and any other error
// as "Error: message", with the entries made before it on standard output.
//
//   node print_set_entries.mjs SET.toml entries|entry BATCH_JSON
import { loadSet } from 'korvellin';
import { readFileSync } from 'node:fs';

const [file, how, batchJson] = process.argv.slice(2);
const batch = JSON.parse(batchJson);
const lines = [];
for (const key of ['n', 'seed', 'first'])
  if (key in batch)
    batch[key] = BigInt(batch[key]);

try {
  const set = loadSet(new Uint8Array(readFileSync(file)), file);
  if (how === 'entries') {
    for (const made of set.entries(batch))
      lines.push(JSON.stringify(made));
  } else {
    const { n, seed, first = 0n, ...choices } = batch;
    for (let i = 0n; i < n; ++i)
      lines.push(JSON.stringify(set.entry(seed, (first + i) % (1n << 64n), choices)));
  }
  set.free();
} catch (error) {
  const place = error.name === 'SetError' ? ` ${error.line} ${error.column}` : '';
  process.stderr.write(`${error.name}${place}: ${error.message}\n`);
  process.exitCode = 1;
}
process.stdout.write(lines.map((line) => line + '\n').join(''));
