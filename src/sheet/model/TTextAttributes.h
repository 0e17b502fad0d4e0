#pragma once

#include <string>
#include <string_view>

namespace korvellin {

// A character format of the sheet: a face and a size in whole points. Colour and
// style are never set, so they are not part of it.
struct TTextAttributes {
    std::string Name;
    int Size = 0;
};

// Face names name the same face whatever their case ("comic sans ms" is "Comic Sans MS").
bool sameFace(std::string_view a, std::string_view b);

inline bool operator==(const TTextAttributes& a, const TTextAttributes& b)
{
    return a.Size == b.Size && sameFace(a.Name, b.Name);
}

// The format every sheet starts from and returns to when cleared.
const TTextAttributes& baseFormat();

} // namespace korvellin
