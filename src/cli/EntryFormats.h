#pragma once

// How the companion writes one entry in each of its formats.

#include "OutputBuffer.h"
#include "PlainSheet.h"
#include "TGenerationOptions.h"
#include "TNameEntry.h"

namespace korvellin::cli {

// Given name (without its separating space), family name, secret name when made.
void writeTsv(OutputBuffer& out, const TNameEntry& entry, bool secret);

// {"given_name":...,"family_name":...,"secret_name":...} on one line.
void writeJson(OutputBuffer& out, const TNameEntry& entry, bool secret);

// The entry's lines exactly as a generation run puts them on a sheet. The scratch
// sheet is reused from entry to entry.
void writeSheetLines(OutputBuffer& out, PlainSheet& scratch, const TNameEntry& entry,
                     const TGenerationOptions& options);

} // namespace korvellin::cli
