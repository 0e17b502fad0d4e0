#pragma once

class QTextDocument;

namespace korvellin {

// A sheet of the given number of lines, written as generation runs write it with
// every option on: name, secret name, Dethek line, blank line. Made once per size
// and kept for the process.
QTextDocument& sheetOfLines(int lines);

// A sheet of the given number of lines in sizes from 6 to 60 points and two faces,
// every seventh line long enough to wrap, as pasted text can be. Made once per
// size and kept for the process.
QTextDocument& sheetOfMixedSizes(int lines);

} // namespace korvellin
