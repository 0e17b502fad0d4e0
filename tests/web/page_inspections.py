"""Scripts that the page's tests run inside the page, to see what a visitor
would: the states the page can be in, and what is wrong in each."""

# The page in each state a visitor can bring it to, from a sheet of five entries
# with secret names and runes: a bad seed told (the longest kind, one past the
# largest), or one of its dialogs open.
STATES = [
    ("a sheet and a message",
     "document.getElementById('seed').value = '18446744073709551616';"
     "document.getElementById('use-seed').click()"),
    ("Configure...", "document.getElementById('configure').click()"),
    ("Clear names", "document.getElementById('clear').click()"),
    ("About...", "document.getElementById('about').click()"),
]

# What axe-core finds wrong, as [rule, what it says, where...], run after
# axe-core's own source in the same script (the page's policy allows no eval).
AXE_VIOLATIONS = """
return axe.run(document, { resultTypes: ['violations'] }).then((results) => results.violations
  .map((v) => [v.id, v.help, ...v.nodes.map((n) => n.target.join(' '))]));
"""

# What is lost in the layer a visitor sees (the open dialog, or else the page):
# [what, which] for every box of a control or of text of its own that reaches
# past the window's width, every pair of them that overlap, and every text cut
# off by a box that hides what overflows it.
LOST = """
const width = document.documentElement.clientWidth;
const layer = document.querySelector('dialog[open]') || document.body;
const name = (e) => e.id || `${e.tagName.toLowerCase()} '${e.textContent.trim().slice(0, 30)}'`;
const own = (e) => [...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim());
const boxes = [...layer.querySelectorAll('*')].filter((e) => e.checkVisibility() &&
  (own(e) || e.matches('button, input, select, textarea, [contenteditable]')) &&
  (layer !== document.body || !e.closest('dialog')));
const lost = [];
if (document.documentElement.scrollWidth > width)
  lost.push(['the page scrolls sideways', `${document.documentElement.scrollWidth} > ${width}`]);
const rects = boxes.map((e) => [e, [...e.getClientRects()].filter((r) => r.width && r.height)]);
for (const [e, parts] of rects) {
  if (parts.some((r) => r.left < -0.5 || r.right > width + 0.5))
    lost.push(['past the width', name(e)]);
  const style = getComputedStyle(e);
  const hides = (overflow) => overflow === 'hidden' || overflow === 'clip';
  if ((hides(style.overflowX) && e.scrollWidth > e.clientWidth + 1) ||
      (hides(style.overflowY) && e.scrollHeight > e.clientHeight + 1) ||
      (e.matches('input') && e.scrollWidth > e.clientWidth + 1))
    lost.push(['cut off', name(e)]);
}
const overlap = (a, b) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1 &&
  Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1;
for (let i = 0; i < rects.length; ++i) {
  for (let j = i + 1; j < rects.length; ++j) {
    const [a, aParts] = rects[i], [b, bParts] = rects[j];
    if (a.contains(b) || b.contains(a))
      continue;
    if (aParts.some((r) => bParts.some((q) => overlap(r, q))))
      lost.push(['overlap', `${name(a)} and ${name(b)}`]);
  }
}
return lost;
"""

# Every element, and every dialog's backdrop, that moves or fades: [which, how].
MOTION = """
const moving = [];
for (const e of document.querySelectorAll('*')) {
  for (const pseudo of [null, '::backdrop']) {
    const style = getComputedStyle(e, pseudo);
    const lasts = (durations) => durations.split(',').some((d) => parseFloat(d) > 0);
    const named = style.animationName.split(',').some((n) => n.trim() !== 'none');
    if (named && lasts(style.animationDuration))
      moving.push([e.id || e.tagName, `animation ${style.animationName}`]);
    if (lasts(style.transitionDuration))
      moving.push([e.id || e.tagName, `transition ${style.transitionProperty}`]);
    if (style.scrollBehavior === 'smooth')
      moving.push([e.id || e.tagName, 'smooth scrolling']);
  }
}
return moving;
"""

# What the page shows in its language, with every dialog open and a bad seed
# told: the language, each [key, text] of the template's texts and names, and
# every text and name shown (the sheet's names and what no script shows aside).
SHOWN = """
for (const dialog of document.querySelectorAll('dialog'))
  dialog.show();
document.getElementById('seed').value = 'x';
document.getElementById('use-seed').click();
const keyed = [...document.querySelectorAll('[data-text]')]
  .map((e) => [e.dataset.text, e.textContent])
  .concat([...document.querySelectorAll('[data-label]')]
    .map((e) => [e.dataset.label, e.getAttribute('aria-label')]));
const shown = [];
const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
for (let node = walker.nextNode(); node; node = walker.nextNode()) {
  if (node.data.trim() && !node.parentElement.closest('#sheet, script, style, noscript'))
    shown.push(node.data.trim());
}
for (const attribute of ['aria-label', 'title', 'placeholder', 'alt'])
  for (const e of document.querySelectorAll(`[${attribute}]`))
    shown.push(e.getAttribute(attribute).trim());
return [document.documentElement.lang, keyed, shown,
        document.getElementById('message').textContent];
"""

# Each element with text of its own whose colour stands at less than 4.5:1
# against the colour behind it (the nearest ground that is not transparent).
POOR_CONTRAST = """
const channels = (colour) => colour.match(/[0-9.]+/g).map(Number);
const luminance = (colour) => {
  const [r, g, b] = channels(colour).slice(0, 3).map((c) => {
    const s = c / 255;
    return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const ground = (element) => {
  for (; element; element = element.parentElement) {
    const colour = getComputedStyle(element).backgroundColor;
    if (channels(colour)[3] !== 0)
      return colour;
  }
  return 'rgb(255, 255, 255)';
};
const poor = [];
for (const element of document.querySelectorAll('body *')) {
  const own = [...element.childNodes].some((n) => n.nodeType === 3 && n.data.trim());
  if (!own || !element.checkVisibility())
    continue;
  const [a, b] = [luminance(getComputedStyle(element).color), luminance(ground(element))];
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (ratio < 4.5)
    poor.push([element.id || element.textContent.slice(0, 30), ratio]);
}
return poor;
"""
