#pragma once
// The shortest text that reads back to the same double, exactly as
// std::to_chars(first, last, value) writes it (the digits closest to the
// value among the shortest; "%f" style unless "%e" style is shorter), but
// with the digits from Dragonbox, which takes a fraction of the work.
namespace cli {

// Writes `value` (finite) at `p`, at most 32 characters; returns the end.
char* WriteShortestDouble(char* p, double value);

}  // namespace cli
