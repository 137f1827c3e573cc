#pragma once
// tonegrid's command line: options in, a description of the run out. No I/O.
#include <string>
#include <string_view>
#include <vector>
#include "colour/colourtext.h"
#include "colour/tonegrid.h"

namespace cli {

// A readable block, one JSON object a line, or one colour text a line
// (--to FORM).
enum class OutputFormat { Block, Json, Text };

// One colour to describe, in the order given: a colour text, or a wavelength
// or temperature to turn into a colour as the window's spectral pages do.
struct Source {
    enum class Kind { Text, Wavelength, Kelvin } kind = Kind::Text;
    std::string text;  // as given (the colour, or the option's value)
    double value = 0;  // nm or K for the spectral kinds
};

struct Options {
    OutputFormat format = OutputFormat::Block;
    tonegrid::colourtext::TextForm form = tonegrid::colourtext::TextForm::Hex;  // of OutputFormat::Text
    double gamma = tonegrid::DefaultGamma;
    std::vector<Source> sources;  // empty: read colours from standard input
    bool help = false;
    bool version = false;
};

// Ranges of the spectral options: those of the window's sliders.
inline constexpr double MinWavelength = 380, MaxWavelength = 780;
inline constexpr double MinKelvin = 1000, MaxKelvin = 11000;
// --gamma must lie in (0, MaxGamma].
inline constexpr double MaxGamma = 10;

// The outcome of reading the arguments: the options, or a usage error.
struct ParsedOptions {
    Options options;
    std::string error;  // empty when the arguments are valid
};

// Reads argv[1..argc-1].
ParsedOptions ParseOptions(int argc, const char* const* argv);

// The --help text and the --version line(s).
std::string HelpText();
std::string VersionText();

}  // namespace cli
