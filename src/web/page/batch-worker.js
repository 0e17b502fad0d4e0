'use strict';
// The page's worker: it runs after the page's core (createCore) in one script,
// makes one batch and hands back the file, or the core's refusal. Each block
// the core writes is kept as it comes, and its entry count shown as progress.

self.onmessage = async (event) => {
  const { seed, first, count, format, gender, secret, clean, unique } = event.data;
  const core = await createCore();
  const blocks = [];
  let shown = 0;
  core.batchBlock = (bytes, done) => {
    blocks.push(bytes);
    // A few hundred reports for the largest batch are plenty for a bar.
    if (done - shown >= count / 500) {
      shown = done;
      self.postMessage({ done });
    }
  };
  const refusal = core.UTF8ToString(core._korvellin_web_batch(
    BigInt(seed), BigInt(first), BigInt(count), format, gender, secret, clean, unique));
  if (refusal !== '')
    self.postMessage({ refusal });
  else
    self.postMessage({ file: new Blob(blocks) });
};
