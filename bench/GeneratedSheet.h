#pragma once

class QTextDocument;

namespace korvellin {

// A sheet of the given number of lines, written as generation runs write it with
// every option on: name, secret name, Dethek line, blank line. Made once per size
// and kept for the process.
QTextDocument& sheetOfLines(int lines);

} // namespace korvellin
