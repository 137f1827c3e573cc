#pragma once
// tonegrid delta-e: the difference of two colours as given, before any gamut
// mapping, by CIEDE2000 (default), CIE76 or the OKLab distance.
#include <cstdio>

namespace cli {

// Runs `tonegrid delta-e ...`; argv[0] is "delta-e". Returns the exit status
// (0, 1 when a text is not a colour, 2 on a usage error).
int RunDeltaE(int argc, const char* const* argv, std::FILE* out, std::FILE* err);

}  // namespace cli
