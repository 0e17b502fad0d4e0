// Entries per second from the npm package korvellin, in the node that runs
// this, for a batch of a million entries with and without secret names; each
// entry's full name is read, so none is left unmade. Best of three runs.
//
//   node bench/npm-throughput.mjs [PATH/TO/korvellin/index.js]
// (default: the web build's package, build/web/npm/korvellin/index.js)

import { pathToFileURL } from 'node:url';
import { resolve } from 'node:path';

const place = process.argv[2] ?? 'build/web/npm/korvellin/index.js';
const { entries } = await import(pathToFileURL(resolve(place)).href);
const n = 1_000_000;

for (const secret of [false, true]) {
  let best = Infinity;
  let letters = 0;
  for (let run = 0; run < 3; ++run) {
    const start = performance.now();
    for (const made of entries({ n, seed: 1, secret }))
      letters += made.full_name.length;
    best = Math.min(best, performance.now() - start);
  }
  console.log(`secret=${secret}: ${(n / best / 1000).toFixed(2)} M entries/s (letters read: ${letters})`);
}
