// Writes what the installed package korvellin gives for a batch, as the
// companion's --format jsonl writes it: one JSON object a line. Seeds, indices
// and counts come as strings, for they may lie beyond a JavaScript number.
//
//   node print_entries.mjs entries BATCH_JSON   the entries of entries(batch)
//   node print_entries.mjs entry BATCH_JSON     entry(seed, first + i) for i < n
//
// An error thrown is written as "ErrorName: message" on standard error, exit 1.
import { entries, entry } from 'korvellin';

const [how, batchJson] = process.argv.slice(2);
const batch = JSON.parse(batchJson);
for (const key of ['n', 'seed', 'first'])
  if (key in batch)
    batch[key] = BigInt(batch[key]);

try {
  const lines = [];
  if (how === 'entries') {
    for (const made of entries(batch))
      lines.push(JSON.stringify(made));
  } else {
    const { n, seed, first = 0n, ...choices } = batch;
    for (let i = 0n; i < n; ++i)
      lines.push(JSON.stringify(entry(seed, (first + i) % (1n << 64n), choices)));
  }
  process.stdout.write(lines.map((line) => line + '\n').join(''));
} catch (error) {
  process.stderr.write(`${error.name}: ${error.message}\n`);
  process.exitCode = 1;
}
