#include "cli/options.h"

#include <array>
#include <charconv>
#include <optional>
#include "base/realtext.h"

namespace cli {

namespace {

constexpr std::string_view Help =
    "Usage: tonegrid [options] [COLOUR...]\n"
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
    "Exit status: 0 all colours read, 1 some were not colours, 2 usage error.\n";

// Options that take a value, with the range it must lie in.
struct ValueOption {
    std::string_view name;
    double low, high;
    bool lowIncluded;
};
constexpr std::array<ValueOption, 3> ValueOptions{{
    {"--wavelength", MinWavelength, MaxWavelength, true},
    {"--kelvin", MinKelvin, MaxKelvin, true},
    {"--gamma", 0, MaxGamma, false},
}};

std::string RangeText(const ValueOption& option)
{
    auto number = [](double v) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
        return std::string(buffer, end);
    };
    return option.lowIncluded ? number(option.low) + " to " + number(option.high)
                              : "above " + number(option.low) + " and at most " + number(option.high);
}

}  // namespace

ParsedOptions ParseOptions(int argc, const char* const* argv)
{
    ParsedOptions parsed;
    Options& options = parsed.options;
    bool onlyColours = false;
    bool toGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (onlyColours || argument.empty() || argument.front() != '-' || argument == "-") {
            options.sources.push_back({Source::Kind::Text, std::string(argument), 0});
            continue;
        }
        if (argument == "--") {
            onlyColours = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--json") {
            options.format = OutputFormat::Json;
        } else if (argument == "--to" || argument.starts_with("--to=")) {
            std::string_view name;
            if (argument != "--to") {
                name = argument.substr(5);
            } else if (i + 1 < argc) {
                name = argv[++i];
            } else {
                parsed.error = "option '--to' needs a value";
                return parsed;
            }
            const std::optional<tonegrid::colourtext::TextForm> form =
                tonegrid::colourtext::FindTextForm(name);
            if (!form) {
                parsed.error =
                    "option '--to': '" + std::string(name) +
                    "' is not a form (hex, rgb, hsl, hwb, lab, lch, oklab, oklch, srgb, srgb-linear, "
                    "display-p3, a98-rgb, prophoto-rgb, rec2020, xyz, xyz-d65 or xyz-d50)";
                return parsed;
            }
            options.form = *form;
            toGiven = true;
        } else {
            // --name VALUE or --name=VALUE
            const std::size_t equals = argument.find('=');
            const std::string_view name = argument.substr(0, equals);
            const ValueOption* option = nullptr;
            for (const ValueOption& candidate : ValueOptions)
                if (candidate.name == name) option = &candidate;
            if (!option) {
                parsed.error = "unknown option '" + std::string(argument) + "'";
                return parsed;
            }
            std::string_view valueText;
            if (equals != std::string_view::npos) {
                valueText = argument.substr(equals + 1);
            } else if (i + 1 < argc) {
                valueText = argv[++i];
            } else {
                parsed.error = "option '" + std::string(name) + "' needs a value";
                return parsed;
            }
            const std::optional<double> value = realtext::ReadReal(valueText);
            const bool inRange = value && *value <= option->high &&
                                 (option->lowIncluded ? *value >= option->low : *value > option->low);
            if (!inRange) {
                parsed.error = "option '" + std::string(name) + "': '" + std::string(valueText) +
                               "' is not a number " + RangeText(*option);
                return parsed;
            }
            if (option->name == "--gamma")
                options.gamma = *value;
            else
                options.sources.push_back(
                    {option->name == "--wavelength" ? Source::Kind::Wavelength : Source::Kind::Kelvin,
                     std::string(valueText), *value});
        }
    }
    if (toGiven) {
        if (options.format == OutputFormat::Json) {
            parsed.error = "options '--to' and '--json' do not go together";
            return parsed;
        }
        options.format = OutputFormat::Text;
    }
    return parsed;
}

std::string_view HelpText() { return Help; }

std::string VersionText()
{
    return std::string("tonegrid (Huebench " HUEBENCH_VERSION ")\n") + tonegrid::LibraryVersion + "\n";
}

}  // namespace cli
