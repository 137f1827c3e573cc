/*
 * Keeps one fixed table of the commands, from which both the lookup of a word and the help text
 * are made, so that an entry added to the table shows up in both. Nothing is run here: the caller
 * gets the entry, with the function pointer to call.
 */
#include "cli/commands.h"

#include <array>
#include "cli/translate.h"

namespace cli {

namespace {

// The size must match the entries: more fail to compile, while fewer leave an empty name and null
// pointers at the end. The table is built at compile time, before the session's language is known,
// so the summaries stay in English and are only marked for translation. A synopsis repeats the
// command's name because the help prints it without `name`.
constexpr std::array<Command, 9> Table{{
    {"contrast",
     "contrast [--json] [--min RATIO | --level AA|AAA [--large] | --apca LC] FOREGROUND BACKGROUND",
     //: A command's summary in tonegrid --help; continued lines start with six spaces.
     QT_TRANSLATE_NOOP("tonegrid",
                       "the WCAG 2.2 contrast ratio and pass marks, and APCA Lc; with a requirement,\n"
                       "      exit status 1 when a pair fails it"),
     RunContrast},
    {"mix", "mix [--in SPACE] [--hue METHOD] [--amount P] [--to FORM] [--json] A B",
     QT_TRANSLATE_NOOP("tonegrid", "the mix of two colours, as CSS's color-mix(in SPACE, A, B P%)"), RunMix},
    {"steps", "steps [--in SPACE] [--hue METHOD] [--to FORM] [--json] A B N",
     QT_TRANSLATE_NOOP("tonegrid", "a gradient of N colours from A to B, ends included, one a line"),
     RunSteps},
    {"adjust",
     "adjust [--lighten D] [--darken D] [--saturate D] [--desaturate D] [--rotate DEG] [--in oklch|hsl]\n"
     "      [--to FORM] [--json] [COLOUR...]",
     QT_TRANSLATE_NOOP("tonegrid",
                       "the colours lighter, darker, more or less saturated or turned, gamut-mapped"),
     RunAdjust},
    {"textcolor", "textcolor [--to FORM] [--json] [BACKGROUND...]",
     QT_TRANSLATE_NOOP("tonegrid",
                       "black or white, whichever contrasts more with the background, and its ratio"),
     RunTextColor},
    {"simulate", "simulate [--json] --deficiency protan|deutan|tritan|achroma [--severity S] [COLOUR...]",
     QT_TRANSLATE_NOOP("tonegrid", "the colours as seen with a colour-vision deficiency"), RunSimulate},
    {"name", "name [--json] [COLOUR...]",
     QT_TRANSLATE_NOOP("tonegrid", "the nearest CSS name and the nearest name of a larger list"), RunName},
    {"delta-e", "delta-e [--method 2000|76|ok] [--json] COLOUR COLOUR",
     QT_TRANSLATE_NOOP("tonegrid",
                       "the difference of two colours as given (before any gamut mapping): CIEDE2000\n"
                       "      (the default), CIE76 or the OKLab distance"),
     RunDeltaE},
    {"palette",
     "palette convert [--from FMT] [--to FMT] IN OUT | palette show [--from FMT] [--json] FILE | "
     "palette check [--target T] [--fail-on WHAT] [--json] FILE",
     QT_TRANSLATE_NOOP("tonegrid", "palette files converted between gpl, ase, css, json and txt, listed, or "
                                   "checked for contrast and colour-vision conflicts"),
     RunPalette},
}};

}  // namespace

// Compares exactly, upper and lower case included, so "Mix" finds nothing. The pointer leads into
// the table and stays valid for the whole run.
const Command* FindCommand(std::string_view word)
{
    for (const Command& command : Table)
        if (command.name == word) return &command;
    return nullptr;
}

std::span<const Command> Commands() { return Table; }

// The summary is looked up by its English text, so the table must hold the marked literal
// unchanged. An entry starts with a line such as "  tonegrid name [--json] [COLOUR...]", and the
// summary follows behind six spaces.
std::string CommandsHelpText()
{
    std::string text = Translate("tonegrid", "\nCommands (chosen by the first argument):\n");
    for (const Command& command : Table)
        text.append("  tonegrid ")
            .append(command.synopsis)
            .append("\n      ")
            .append(Translate("tonegrid", command.summary))
            .append("\n");
    return text;
}

}  // namespace cli
