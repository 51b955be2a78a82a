#pragma once
// The batch switch: the file "batch.in" in the program's folder, whose first item, when it is
// 1, shows the Computation menu's batch command.

#include <string>
#include <string_view>

namespace quarn {

inline constexpr const char* kBatchInFile = "batch.in";

// The number "batch.in" starts with: 0 when the text does not start with an integer.
int BatchInNumber(std::string_view text);
// How much of "batch.in" is read: its first word, after any blanks, is within.
inline constexpr std::size_t kBatchInReadBytes = 4096;
// Of the file; 0 when it is missing, unreadable or no regular file (a FIFO, a device, a link
// to one).
int ReadBatchInNumber(const std::string& path);

}  // namespace quarn
