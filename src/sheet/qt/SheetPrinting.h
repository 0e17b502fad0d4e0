#pragma once

// Printing the sheet: the window runs the print dialog on its printer, then hands
// the printer and the sheet's document here.

#include "sheet/qt/SheetError.h"
#include "sheet/qt/TextLayoutLimit.h"

#include <QtGlobal>

#include <optional>

class QPrinter;
class QTextDocument;

namespace korvellin {

// The tallest part of the sheet, in device pixels, that is laid out for the
// printer at once: a long sheet (past Qt's layout limit at about 140,000 lines at
// 1200 dpi) is laid out in parts of whole paragraphs, each well below the limit.
inline constexpr qreal safePrintChunkHeight = textLayoutLimit / 2;

// Prints the whole document on the printer as one job with an empty title. The
// text keeps its own faces and sizes and fills each page's whole paint rect (the
// printable area the printer's layout gives): no margins, headers or page numbers
// are added, and a new page starts whenever one is full. An empty document prints
// one blank page. The document is laid out in copies, so the caller's is untouched;
// how it is cut into parts (at most chunkHeight device pixels each, and never more
// than safePrintChunkHeight, unless one paragraph is taller) does not change the
// pages.
//
// Printing to a PDF file is saved as a file is (see saveFileAtomically): a PDF
// that was there stays as it was unless the new one is whole on the disk. A target
// that is neither a file nor a new name (a pipe, a device) is refused unopened.
// Errors: "Cannot start printing on the chosen printer" and "Printing failed",
// with the system's reason where it gave one.
[[nodiscard]] std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer,
                                                   qreal chunkHeight = safePrintChunkHeight);

} // namespace korvellin
