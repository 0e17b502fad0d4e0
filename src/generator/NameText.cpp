#include "NameText.h"

namespace korvellin {

// Out of line, so that the append the composer makes millions of times stays
// small enough to be inlined.
void NameText::grow()
{
    storage_.resize(2 * storage_.size());
}

} // namespace korvellin
