/*
 * Keeps append's throwing path out of line, apart from its copying.
 */
#include "generator/compose/NameText.h"

#include <stdexcept>

namespace korvellin {

void NameText::refuseAppend()
{
    throw std::length_error("a name text is full");
}

} // namespace korvellin
