'use strict';
// The page's worker: it runs after the page's core (createCore, and the
// coreOptions that find its WebAssembly) in one script, which holds withBytes
// after it, makes one batch and hands back the file, or the core's refusal. A
// batch of a name set's people brings the set's text and file name, which the
// worker's core loads as the page's did. Each block the core writes is kept as
// it comes, and its entry count told as progress.

// The set in the worker's core, read as the page read it; 0 for the dwarves.
function loadedSet(core, set) {
  if (!set)
    return 0;
  return withBytes(core, set.text, (text, size) => withBytes(core, set.file, (name, nameSize) =>
    core._korvellin_web_load_set(text, size, name, nameSize)));
}

self.onmessage = async (event) => {
  const { set, seed, first, count, format, gender, secret, clean, unique } = event.data;
  const core = await createCore(coreOptions);
  const loaded = loadedSet(core, set);
  if (set && !loaded) {
    const fault = core.UTF8ToString(core._korvellin_web_set_fault_message());
    self.postMessage({ refusal: fault || `${set.file}: not enough memory for the name set` });
    return;
  }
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
  const refusal = core.UTF8ToString(core._korvellin_web_batch(loaded,
    BigInt(seed), BigInt(first), BigInt(count), format, gender, secret, clean, unique));
  if (refusal !== '') {
    self.postMessage({ refusal });
    return;
  }
  gather();
  self.postMessage({ file: new Blob(parts) });
};
