'use strict';
// Undo and redo of the sheet, as in the window: a Generate or a Clear can be
// undone like a hand edit, and the sheet comes back exactly as it was.
//
// The browser keeps the hand edits' history; the page keeps the rest, as
// whole-sheet states, each the sheet's nodes (copied) and its content (what
// Save writes). The sheet is always states[at] with the browser's own edits
// since on top:
// - Generate and Clear go through replace(): the sheet as the hand left it
//   becomes a state of its own (if the hand changed it), then the new sheet.
// - An undo is the browser's while the sheet differs from states[at], so only
//   this sheet's own edits are ever undone by the browser: an older edit of
//   the browser's history belongs to nodes that are gone. Once the sheet is
//   back at states[at], an undo restores states[at - 1].
// - A redo is the browser's for as many edits as it has undone here; then the
//   page's. The edits the browser had undone when the page's undo went past
//   them come back in one redo, as the sheet they made (kept at the first of
//   those undos), since their nodes are gone by then.
// - A hand edit ends every redo, the browser's and the page's.
// An edit that the hand itself took back (a word typed, then deleted) leaves
// the sheet at states[at]: the next undo is then the page's.

const HistoryInputs = { historyUndo: 'undo', historyRedo: 'redo' };

// The command a key press asks for: Ctrl+Z (Cmd+Z) undoes; Ctrl+Shift+Z
// (Cmd+Shift+Z) and Ctrl+Y redo.
function historyKey(event) {
  if (!(event.ctrlKey || event.metaKey) || event.altKey)
    return null;
  const key = event.key.toLowerCase();
  if (key === 'z')
    return event.shiftKey ? 'redo' : 'undo';
  return key === 'y' && !event.shiftKey ? 'redo' : null;
}

class SheetHistory {
  // sheet: the editable element; contentOf(): what Save writes of it, as a string.
  constructor(sheet, contentOf) {
    this.sheet = sheet;
    this.contentOf = contentOf;
    this.states = [];
    this.at = -1;
    // The browser's undos of this sheet's edits that its redo can take back.
    this.browserUndone = 0;
    // The sheet as it was before the first of those undos.
    this.undoneEdits = null;
    sheet.addEventListener('beforeinput', (event) => {
      const command = HistoryInputs[event.inputType];
      if (command && !this.browserTakes(command)) {
        event.preventDefault();
        this.pageAnswers(command);
      }
    });
    sheet.addEventListener('input', (event) => this.browserDid(event.inputType));
    // A key pressed anywhere but in another field or a dialog, which have
    // their own undo; the sheet then need not have the focus.
    document.addEventListener('keydown', (event) => {
      const command = historyKey(event);
      if (!command || event.defaultPrevented ||
        event.target.closest('input, textarea, select, dialog'))
        return;
      if (!this.browserTakes(command)) {
        event.preventDefault();
        this.pageAnswers(command);
      } else if (!sheet.contains(event.target)) {
        event.preventDefault();
        sheet.focus();
        document.execCommand(command);
      }
      // In the sheet, the browser's own undo or redo follows.
    });
  }

  snapshot() {
    return { nodes: [...this.sheet.childNodes].map((node) => node.cloneNode(true)),
      content: this.contentOf() };
  }

  edited() {
    return this.contentOf() !== this.states[this.at].content;
  }

  // Shows the nodes as the new sheet, which an undo takes back.
  replace(nodes) {
    const before = this.at < 0 ? null : this.snapshot();
    this.sheet.replaceChildren(...nodes);
    // A new sheet ends every redo: the browser's was of nodes now gone.
    this.states.length = this.at + 1;
    this.browserUndone = 0;
    this.undoneEdits = null;
    // The sheet as the hand left it, then the new one; each only if it is new.
    for (const state of [before, this.snapshot()]) {
      if (state && (this.at < 0 || state.content !== this.states[this.at].content)) {
        this.states.push(state);
        this.at += 1;
      }
    }
  }

  // Whether the browser's own history answers the command. Before its first
  // undo of this sheet's edits, the sheet is kept for the page's redo.
  browserTakes(command) {
    if (command === 'redo')
      return this.browserUndone > 0;
    if (!this.edited())
      return false;
    if (this.browserUndone === 0)
      this.undoneEdits = this.snapshot();
    return true;
  }

  browserDid(inputType) {
    if (inputType === 'historyUndo') {
      this.browserUndone += 1;
    } else if (inputType === 'historyRedo') {
      this.browserUndone -= 1;
      if (this.browserUndone === 0)
        this.undoneEdits = null;
    } else {
      this.states.length = this.at + 1;
      this.browserUndone = 0;
      this.undoneEdits = null;
    }
  }

  // The page's own undo or redo, of whole sheets.
  pageAnswers(command) {
    if (command === 'undo' && this.at > 0) {
      if (this.undoneEdits)
        this.states.push(this.undoneEdits);
      this.show(this.at - 1);
    } else if (command === 'redo' && this.at < this.states.length - 1) {
      this.show(this.at + 1);
    }
  }

  show(at) {
    this.at = at;
    this.sheet.replaceChildren(...this.states[at].nodes.map((node) => node.cloneNode(true)));
    // Typing goes on in a line, not beside the lines: at the start of the last.
    if (document.activeElement === this.sheet && this.sheet.lastChild)
      getSelection().collapse(this.sheet.lastChild, 0);
    this.browserUndone = 0;
    this.undoneEdits = null;
  }
}
