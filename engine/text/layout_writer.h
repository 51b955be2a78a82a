#pragma once

#include "text/layout.h"
#include "text/value.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::engine {

// Applies a layout to values and returns the lines it writes. Values are taken in order
// by the I, F, E and A items; the writing stops at the first such item when none is left,
// or at the end of the layout. Values left at the end start a new line at the last
// top-level group (or the layout's start). Raises LayoutError when a value does not
// match its item (a real for I, a number for A, a text for F or E; an integer is
// accepted for F and E) or values remain for a layout without items that take them.
std::vector<std::string> formatLayout(const Layout& layout, std::span<const Value> values);
std::vector<std::string> formatLayout(std::string_view layout, std::span<const Value> values);

// The same lines appended to out, each ended by CR LF (nothing is appended when the
// layout raises LayoutError).
void appendLayout(std::string& out, const Layout& layout, std::span<const Value> values);
void appendFree(std::string& out, std::span<const Value> values);

// Free-format write: integers in 12 columns, reals in 15 (7 significant digits), texts
// after one blank; a value that would carry a line past 80 characters starts a new line.
// No values write one empty line.
std::vector<std::string> formatFree(std::span<const Value> values);

} // namespace quarn::engine
