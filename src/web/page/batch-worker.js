'use strict';
// The page's worker: it runs after the page's core (createCore, and the
// coreOptions that find its WebAssembly) in one script, makes one batch and
// hands back the file, or the core's refusal. Each block
// the core writes is kept as it comes, and its entry count told as progress.

self.onmessage = async (event) => {
  const { seed, first, count, format, gender, secret, clean, unique } = event.data;
  const core = await createCore(coreOptions);
  // The file so far: blocks, gathered into a part of it every few megabytes so
  // that the browser keeps one copy of what is written, not two.
  const parts = [];
  let blocks = [];
  let held = 0;
  const gather = () => {
    parts.push(new Blob(blocks));
    blocks = [];
    held = 0;
  };
  let shown = 0;
  core.batchBlock = (bytes, done) => {
    blocks.push(bytes);
    held += bytes.length;
    if (held >= 8 << 20)
      gather();
    // A few hundred reports for the largest batch are plenty for a bar.
    if (done - shown >= count / 500) {
      shown = done;
      self.postMessage({ done });
    }
  };
  const refusal = core.UTF8ToString(core._korvellin_web_batch(
    BigInt(seed), BigInt(first), BigInt(count), format, gender, secret, clean, unique));
  if (refusal !== '') {
    self.postMessage({ refusal });
    return;
  }
  gather();
  self.postMessage({ file: new Blob(parts) });
};
