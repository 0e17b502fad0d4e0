#pragma once

class QPrintDialog;

namespace korvellin::ui {

// Qt's print dialog opens the output file it was given for appending when its
// Print button is pressed, to see that it can be written; on a named pipe with no
// reader that open waits for ever, and a device would be written by the print.
// This looks at the named file first, when the button is pressed and before Qt
// opens it: a name that is there but is neither a file nor a folder (Qt refuses
// folders itself) is refused with the program's error, and the dialog stays open
// for another name.
void refuseOutputFilesThatAreNotFiles(QPrintDialog& dialog);

} // namespace korvellin::ui
