#pragma once

// The sheet names its faces ("Comic Sans MS", "dethek") and a saved document keeps
// those names; this makes them draw right on a desktop that has neither.

namespace korvellin {

// Registers the Dethek face built into the program, and lets Comic Neue stand in
// for "Comic Sans MS" where that face is not installed. Call once, after the
// QGuiApplication exists and before anything is drawn; later calls do nothing.
void provideSheetFaces();

} // namespace korvellin
