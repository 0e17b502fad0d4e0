#pragma once

// A name set the script loaded (SetLoading.cpp), as the script holds it by
// pointer: the page's sheet and its batch make their entries from it.

#include "generator/sets/NameSet.h"
#include "generator/sets/SetComposer.h"

#include <memory>
#include <utility>

namespace korvellin {

struct LoadedSet {
    explicit LoadedSet(NameSet read)
        : set(read)
        , composer(std::make_shared<const SetComposer>(std::move(read)))
    {
    }

    NameSet set; // for its count and texts; the composer keeps a copy of its own
    std::shared_ptr<const SetComposer> composer; // shared with a batch's SetSequence
};

} // namespace korvellin
