/*
 * Compares face names with only ASCII case folded, and supplies the shared base format.
 */
#include "sheet/model/TTextAttributes.h"

#include "sheet/model/SheetFaceNames.h"

#include <algorithm>

namespace korvellin {

namespace {
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
} // namespace

bool sameFace(std::string_view a, std::string_view b)
{
    // Both ends are passed, so "Comic" does not match "Comic Sans MS".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

const TTextAttributes& baseFormat()
{
    // Built on the first call, then shared by every caller.
    static const TTextAttributes base{std::string(BaseFace), BaseSize};
    return base;
}

} // namespace korvellin
