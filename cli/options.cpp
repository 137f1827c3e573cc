/*
 * Turns the argument words into an Options value or a single usage error. The tables of flags and
 * value options feed both the grammar in ReadCommandLine and the checks here, so the two must
 * agree. ParseOptions walks the arguments in order, hands those with a value to ReadValue, and
 * settles the output format once all have been seen. A caller must look at the error first, since
 * the options may be half filled when it is set.
 */
#include "cli/options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include "base/realtext.h"
#include "cli/arguments.h"
#include "cli/translate.h"

namespace cli {

namespace {

//: tonegrid --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid [options] [COLOUR...]\n"
                "       tonegrid COMMAND [options] ... (see Commands below)\n"
                "Prints what Huebench shows for each colour. A colour is a CSS colour:\n"
                "#rgb, #rrggbb (rrggbb without '#'), rgb(), hsl(), hwb(), lab(), lch(),\n"
                "oklab(), oklch(), color(SPACE ...) or a colour name; one outside sRGB is\n"
                "shown gamut-mapped into it. With no colour and no spectral option,\n"
                "colours are read from standard input, one a line.\n"
                "\n"
                "Options:\n"
                "  --json            one JSON object a line instead of a readable block\n"
                "  --to FORM         one CSS text a line in FORM: hex, rgb, hsl, hwb, lab,\n"
                "                    lch, oklab, oklch, or a color() space: srgb,\n"
                "                    srgb-linear, display-p3, a98-rgb, prophoto-rgb,\n"
                "                    rec2020, xyz, xyz-d65, xyz-d50\n"
                "  --wavelength NM   the colour of light of NM nanometres (380 to 780)\n"
                "  --kelvin K        the colour of a black body at K kelvin (1000 to 11000)\n"
                "  --gamma G         gamma of the spectral colours (above 0, at most 10;\n"
                "                    default 1)\n"
                "  -h, --help        this text\n"
                "  --version         program and library version\n"
                "\n"
                "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n");

// Options that take a value, with the range it must lie in.
struct ValueOption {
    // The range is closed at the top; lowIncluded says whether the low end itself is allowed.
    // Gamma needs that, as 0 is refused but 0.001 is taken.
    std::string_view name;
    double low, high;
    bool lowIncluded;
};
constexpr std::array<ValueOption, 3> ValueOptions{{
    {"--wavelength", MinWavelength, MaxWavelength, true},
    {"--kelvin", MinKelvin, MaxKelvin, true},
    {"--gamma", 0, MaxGamma, false},
}};

// A flag added here needs its own branch in ParseOptions, where the last branch takes any
// remaining flag as a request for help.
constexpr std::array<std::string_view, 4> Flags{"--help", "-h", "--version", "--json"};
// --to FORM, then the numeric value options.
constexpr std::array<std::string_view, ValueOptions.size() + 1> ValueOptionNames = [] {
    // Built from ValueOptions so that the grammar and the ranges cannot drift apart. "--to" sits
    // at index 0 and the numeric options follow from index 1, which makes four names in all.
    std::array<std::string_view, ValueOptions.size() + 1> names{"--to"};
    for (std::size_t i = 0; i < ValueOptions.size(); ++i) names[i + 1] = ValueOptions[i].name;
    return names;
}();

// The words for the range in an error message: "380 to 780" when the low end counts, "above 0 and
// at most 10" for gamma.
std::string RangeText(const ValueOption& option)
{
    // to_chars writes the shortest text that reads back, so 380.0 appears as "380". It adds no
    // terminating zero, hence the string built from both ends.
    auto number = [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    };
    return option.lowIncluded
               ? Format(Translate("tonegrid", "%1 to %2"), {number(option.low), number(option.high)})
               : Format(Translate("tonegrid", "above %1 and at most %2"),
                        {number(option.low), number(option.high)});
}

// A value option's value read into `options`; a usage error, or empty.
std::string ReadValue(Options& options, const Argument& argument)
{
    // Handled first because "--to" has no entry in ValueOptions, and the search below takes a
    // match for granted.
    if (argument.name == "--to") {
        const std::optional<tonegrid::colourtext::TextForm> form =
            tonegrid::colourtext::FindTextForm(argument.text);
        if (!form)
            return Format(Translate("tonegrid", "option '--to': '%1' is not a form (%2)"),
                          {argument.text, tonegrid::colourtext::TextFormNames()});
        options.form = *form;
        return {};
    }
    // The grammar gives no other names than ValueOptionNames.
    const ValueOption& option =
        *std::find_if(ValueOptions.begin(), ValueOptions.end(),
                      [&](const ValueOption& candidate) { return candidate.name == argument.name; });
    const std::optional<double> value = realtext::ReadReal(argument.text);
    // Text that is no number fails at the first test. A NaN would fail too, since its comparisons
    // are false.
    const bool inRange =
        value && *value <= option.high && (option.lowIncluded ? *value >= option.low : *value > option.low);
    if (!inRange)
        //: %3 is a range: "380 to 780" or "above 0 and at most 10".
        return Format(Translate("tonegrid", "option '%1': '%2' is not a number %3"),
                      {option.name, argument.text, RangeText(option)});
    // Gamma is one setting for the whole run, so a later --gamma replaces an earlier one. A
    // wavelength or temperature is a colour to show and joins the list, so it can be repeated.
    if (option.name == "--gamma")
        options.gamma = *value;
    else
        options.sources.push_back(
            {option.name == "--wavelength" ? Source::Kind::Wavelength : Source::Kind::Kelvin,
             std::string(argument.text), *value});
    return {};
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    // The guard also covers an argc of 0, where argc - 1 would turn into a huge size.
    const std::span<const char* const> arguments =
        argc > 1 ? std::span(argv + 1, static_cast<std::size_t>(argc - 1)) : std::span<const char* const>();
    const ReadArguments line = ReadCommandLine(arguments, {Flags, ValueOptionNames});
    bool toGiven = false;
    for (const Argument& argument : line.arguments) {
        if (argument.kind == Argument::Kind::Operand) {
            // Operands and spectral options share one list, so "--wavelength 500 red" is shown in
            // that order.
            options.sources.push_back({Source::Kind::Text, std::string(argument.text), 0});
        } else if (argument.kind == Argument::Kind::Value) {
            parsed.error = ReadValue(options, argument);
            if (!parsed.error.empty()) return parsed;
            toGiven |= argument.name == "--to";
        } else if (argument.name == "--version") {
            options.version = true;
        } else if (argument.name == "--json") {
            options.format = OutputFormat::Json;
        } else {
            options.help = true;
        }
    }
    // Tested after the loop, so a bad value met among the arguments is reported ahead of the
    // grammar's own error.
    if (!line.error.empty()) {
        parsed.error = line.error;
        return parsed;
    }
    // Decided after the loop so that the order of the words does not matter: "--to rgb --json" and
    // "--json --to rgb" are both refused.
    if (toGiven) {
        if (options.format == OutputFormat::Json) {
            parsed.error = Translate("tonegrid", "options '--to' and '--json' do not go together");
            return parsed;
        }
        options.format = OutputFormat::Text;
    }
    return parsed;
}

std::string HelpText() { return Translate("tonegrid", Help); }

std::string VersionText()
{
    return std::string("tonegrid (Huebench " HUEBENCH_VERSION ")\n") + tonegrid::LibraryVersion + "\n";
}

}  // namespace cli
