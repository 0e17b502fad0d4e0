#pragma once

// Printing the sheet: the window runs the print dialog on its printer, then hands
// the printer and the sheet's document here.

#include "sheet/qt/SheetError.h"
#include "sheet/qt/TextLayoutLimit.h"

#include <QtGlobal>

#include <functional>
#include <optional>

class QPrinter;
class QTextDocument;

namespace korvellin {

// The tallest part of the sheet, in device pixels, that is laid out for the
// printer at once: a sheet is laid out in parts of whole paragraphs, each well
// below the height past which Qt lays a document out wrong or for ever.
inline constexpr qreal safePrintChunkHeight = documentLayoutLimit / 2;

// Told after each page is drawn (and after each piece of a page where two
// parts of the sheet meet) how much of the sheet is printed, in characters of
// its document out of all of them; false stops the print.
using PrintProgress = std::function<bool(int printed, int total)>;

// Prints the whole document on the printer as one job with an empty title. The
// text keeps its own faces and sizes and fills each page's whole paint rect (the
// printable area the printer's layout gives): no margins, headers or page numbers
// are added, and a new page starts whenever one is full. An empty document prints
// one blank page. The document is laid out in copies, so the caller's is untouched;
// how it is cut into parts (at most chunkHeight device pixels each, and never more
// than safePrintChunkHeight, unless one paragraph is taller) does not change the
// pages.
//
// A print that progress stops leaves nothing half made: a PDF file is not
// written (one that was there stays as it was) and the printer is told to abort
// its job. Qt's engine for a print queue cannot abort, and hands the pages drawn
// over to the print system; the caller takes that job back. A stopped print is
// no error, as the caller asked for it: nothing is returned.
//
// Printing to a PDF file is saved as a file is (see saveFileAtomically): a PDF
// that was there stays as it was unless the new one is whole on the disk. A target
// that is neither a file nor a new name (a pipe, a device) is refused unopened.
// Errors: "Cannot start printing on the chosen printer" and "Printing failed",
// with the system's reason where it gave one.
[[nodiscard]] std::optional<SheetError> printSheet(const QTextDocument& document, QPrinter& printer,
                                                   const PrintProgress& progress = {},
                                                   qreal chunkHeight = safePrintChunkHeight);

} // namespace korvellin
