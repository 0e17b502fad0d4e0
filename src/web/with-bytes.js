// Shared by the npm package and the page (their builds put it beside their own
// script): text, a string or its bytes as they are (a file's, whose faults of
// UTF-8 the core's reader tells), copied into the core's memory for use(pointer,
// size), and freed after, whatever use does.
function withBytes(core, text, use) {
  const bytes = typeof text === 'string' ? new TextEncoder().encode(text) : text;
  const pointer = core._malloc(bytes.length + 1);
  try {
    core.HEAPU8.set(bytes, pointer);
    return use(pointer, bytes.length);
  } finally {
    core._free(pointer);
  }
}
