#pragma once
// huebench's command line, read before the application object exists, so that
// --help, --version and mistakes need no display.
#include <optional>
#include <QString>
#include "colour/tonegrid.h"

struct TCommandLine {
    // Set when the program ends at once with this status; what there was to
    // say has been printed (help, version, a usage error, no display).
    std::optional<int> exitStatus;
    // The colour to show instead of black, and for a colour outside sRGB
    // the notice that it is shown gamut-mapped.
    std::optional<tonegrid::TColorRGB> color;
    QString note;
    // --pick: pick a colour from the screen and print it, with no window.
    bool pick = false;
};

// Exit statuses beside 0.
inline constexpr int ExitNoDisplay = 1;
inline constexpr int ExitUsage = 2;

TCommandLine ReadCommandLine(int argc, char** argv);
