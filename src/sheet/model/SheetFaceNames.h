#pragma once

// The faces of the sheet, by the names under which the sheet, a generation run
// and the About dialog ask for them. A saved document keeps these names, so they
// are part of what the program writes, and each is spelt here only.

#include <string_view>

namespace korvellin {

// The face and size every sheet starts from and returns to when cleared.
inline constexpr std::string_view BaseFace = "Comic Sans MS";
inline constexpr int BaseSize = 12;

// The runic face, as the font built into the program names its family.
inline constexpr std::string_view DethekFace = "Dethek";

// The spelling in which a generation run asks for the runic face: the sheet
// matches faces without regard to case, but a document keeps the spelling it was
// given. The run returns to the base face by BaseFace itself.
inline constexpr std::string_view DethekFaceAsAsked = "dethek";

// The Dethek line is set this many points larger than the text around it.
inline constexpr int DethekSizeStep = 4;

} // namespace korvellin
