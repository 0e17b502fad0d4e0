#pragma once

// The companion's output: a sequence's entries in each of its formats, written
// as they are made. No command line and no Qt here, so that the web core writes
// its downloads with the same code.

#include "cli/CompanionOptions.h"
#include "cli/OutputBuffer.h"
#include "generator/seeded/EntrySequence.h"

#include <cstdio>

namespace korvellin::cli {

// Writes the whole sequence in options.format, until it ends or the output
// fails (out.state() says which), then flushes out. The progress line goes to
// err when it is a terminal and options.quiet is off.
void writeFormat(const CompanionOptions& options, EntrySequence& sequence, OutputBuffer& out,
                 std::FILE* err);

} // namespace korvellin::cli
