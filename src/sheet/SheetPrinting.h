#pragma once

// Printing the sheet: the window runs the print dialog on its printer, then hands
// the printer and the sheet's document here.

#include "SheetError.h"

#include <optional>

class QPrinter;
class QTextDocument;

namespace korvellin {

// Prints the whole document on the printer as one job with an empty title. The
// text keeps its own faces and sizes and fills each page's whole paint rect (the
// printable area the printer's layout gives): no margins, headers or page numbers
// are added, and a new page starts whenever one is full. An empty document prints
// one blank page. The document is laid out in a copy, so the caller's is untouched.
//
// Printing to a PDF file is saved as a file is (see saveFileAtomically): a PDF
// that was there stays as it was unless the new one is whole on the disk.
// Errors: "Cannot start printing on the chosen printer" and "Printing failed",
// with the system's reason where it gave one.
[[nodiscard]] std::optional<SheetError> printSheet(const QTextDocument& document,
                                                   QPrinter& printer);

} // namespace korvellin
