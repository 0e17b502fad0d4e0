#pragma once

// How text of any origin is written into an RTF document. Only a backslash can
// start a control word and only braces open or close a group, so escaping those
// three and writing every other character as plain printable ASCII or as \uN
// means nothing a user types can change the document's structure.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvellin {

// Appends UTF-8 text of a paragraph: tabs become \tab, line breaks \line,
// characters outside ASCII \uN\'3f (\'3f being the '?' shown by readers without
// Unicode; the document declares \uc1), other control characters are dropped and
// ill-formed UTF-8 becomes U+FFFD.
void appendRtfText(std::string& out, std::string_view text);

// How many bytes at the start of the text appendRtfText would copy as they
// are: all of a name's.
std::size_t plainRtfTextLength(std::string_view text);

// Appends a face name for the font table, escaped as text is, except that every
// control character is dropped and the ';' that would end the entry is written
// as a hex escape.
void appendRtfFaceName(std::string& out, std::string_view face);

} // namespace korvellin
