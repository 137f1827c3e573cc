#pragma once
// tonegrid's run: each colour of the command line, or each line of the input,
// read with the colour-text parser and reported on the output.
#include <cstdio>
#include "cli/options.h"

namespace cli {

// Exit status of a run: all colours read, some not.
inline constexpr int ExitOk = 0;
inline constexpr int ExitNotAColour = 1;
inline constexpr int ExitUsage = 2;

// Reports every source of `options`, or every non-blank line of `in` when
// there is none. A text that is not a colour gets "tonegrid: not a colour:
// TEXT: REASON" on `err` and the run goes on. Returns ExitOk or ExitNotAColour.
int Convert(const Options& options, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace cli
