#pragma once

// How the companion writes one entry in each of its line formats. Every format
// but text writes the names as they are: the tables hold only letters and
// spaces (checked at compile time), so nothing needs quoting or escaping.

#include "cli/OutputBuffer.h"
#include "generator/compose/TGenerationOptions.h"
#include "generator/compose/TNameEntry.h"

namespace korvellin::cli {

// The full name; with secret names a tab and the secret name.
void writeNames(OutputBuffer& out, const TNameEntry& entry, bool secret);

// Given name (without its separating space), family name, secret name when made.
void writeTsv(OutputBuffer& out, const TNameEntry& entry, bool secret);

// The same fields separated by commas, each record ended by CRLF as RFC 4180 has it.
void writeCsvHeader(OutputBuffer& out, bool secret);
void writeCsv(OutputBuffer& out, const TNameEntry& entry, bool secret);

// One object with the same keys whatever the options; secret_name is null
// without secret names. No line end: jsonl and json frame it differently.
void writeJsonObject(OutputBuffer& out, const TNameEntry& entry, TGender gender, bool secret);

} // namespace korvellin::cli
