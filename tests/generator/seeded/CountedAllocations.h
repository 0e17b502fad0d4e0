#pragma once

// Every allocation of the test program that links CountedAllocations.cpp is
// counted, so that a test can see what a call allocates.

#include <cstddef>

namespace korvellin {

// The bytes allocated through operator new so far, by any thread.
std::size_t allocatedBytes();

} // namespace korvellin
