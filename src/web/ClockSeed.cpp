// A seed from the clock, for the npm package and the page when the visitor
// gives none: the same source the companion takes its seed from.

#include "generator/compose/RandomSource.h"

#include <cstdint>
#include <emscripten/emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE std::uint64_t korvellin_web_clock_seed()
{
    return korvellin::RandomSource::clockSeed();
}
