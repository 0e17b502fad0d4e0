#pragma once

// Writes a sheet's content as a Rich Text Format document: the ANSI header, a font
// table with every face used, a style sheet whose Normal style is the base format,
// then every paragraph in order, each run with its
// face and its size, and each paragraph mark with its own format so that an empty
// line keeps its size. The text is escaped so that it reads back exactly and can
// never be taken for RTF markup. Time and memory are linear in the content.

#include "SheetContent.h"

#include <functional>
#include <string>
#include <string_view>

namespace korvellin {

// Receives the document piece by piece, in order; returns false to stop writing.
using RtfSink = std::function<bool(std::string_view piece)>;

// False when the sink refused a piece; nothing more was written after it.
[[nodiscard]] bool writeRtf(const SheetContent& content, const RtfSink& sink);

// The whole document in one string.
std::string rtfDocument(const SheetContent& content);

} // namespace korvellin
