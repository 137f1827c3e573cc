/*
 * Reads the arguments into a TCommandLine and prints whatever has to be said when the program
 * should stop there. The steps run in a fixed order: parse, help, version, the positional colour,
 * and last the display check, so the earlier ones work on a machine without a screen. Each step
 * that ends the program sets exitStatus and leaves the rest unread. The caller must therefore look
 * at exitStatus before it uses the colour, note or pick fields.
 */
#include "ui/commandline.h"

#include "ui/colourtransfer.h"

#include <cstdio>
#include <optional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include "colour/colourtext.h"
#include "forms/display.h"

namespace {

constexpr char ProgramName[] = "huebench";

// Adds no line end of its own, so each message brings its "\n".
void Say(std::FILE* stream, const QString& text) { std::fputs(text.toLocal8Bit().constData(), stream); }

// Qt's own window-system arguments, left for the application object; -platform
// and -display matter to the display check.
const QStringList QtValueOptions{QStringLiteral("platform"), QStringLiteral("display"),
                                 QStringLiteral("style"), QStringLiteral("qwindowgeometry")};

}  // namespace

TCommandLine ReadCommandLine(int argc, char** argv)
{
    // The program's name at index 0 stays in the list, since the parser skips the first entry.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // -platform and the like are single-dash words, as Qt writes them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine", "Huebench shows one colour in eight colour models at once.\n"
                        "Without a display, run it under a virtual X server: xvfb-run huebench"));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("TCommandLine", "Displays this help."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QCoreApplication::translate("TCommandLine", "Displays the version."));
    const QCommandLineOption pick(
        QStringLiteral("pick"),
        QCoreApplication::translate(
            "TCommandLine", "Picks a colour from the screen without opening the window, prints its hex "
                            "code and exits (status 1 when cancelled). HUEBENCH_PICKER=portal or x11 "
                            "chooses the desktop portal or the magnifier."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(pick);
    // Declared with a value, so that "-platform offscreen" is neither an unknown option nor leaves
    // "offscreen" behind to be read as the colour. The values are not removed from argv.
    for (const QString& name : QtValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(
        QStringLiteral("colour"),
        QCoreApplication::translate("TCommandLine",
                                    "The colour to start with, in any CSS form: #rgb, #rrggbb, rgb(), "
                                    "hsl(), hwb(), lab(), lch(), oklab(), oklch(), color(), color-mix(), "
                                    "a relative colour such as oklch(from red l c h) or a CSS colour name "
                                    "(default black; a colour outside sRGB is gamut-mapped, alpha is "
                                    "dropped)."),
        QStringLiteral("[colour]"));

    TCommandLine line;
    // Hands back the finished result, so that a check can report and leave in one return
    // statement. Both texts go in with a single arg call: a "%1" or "%2" the user typed inside the
    // message stays as it is.
    const auto usageError = [&](const QString& message) {
        Say(stderr, QCoreApplication::translate("TCommandLine", "%1: %2 (see %1 --help)\n")
                        .arg(QLatin1String(ProgramName), message));
        line.exitStatus = ExitUsage;
        return line;
    };
    // parse() only reports failure, where process() would print and exit by itself with a status
    // of its own.
    if (!parser.parse(arguments)) {
        QString error = parser.errorText();  // "Unknown option 'x'."
        // The message continues with " (see huebench --help)", so the full stop goes: "Unknown
        // option 'x'." becomes "Unknown option 'x'".
        if (error.endsWith(QLatin1Char('.'))) error.chop(1);
        return usageError(error);
    }
    // Comes before the checks on the colour, so "--help red blue" prints the help and ends with 0.
    if (parser.isSet(help)) {
        // The usage line names the program as it was called, which the parser
        // reads from an application object; a core one needs no display.
        int count = argc;
        // Lives until the return, past helpText(). It is made only when the caller has no
        // application object, as Qt allows one at a time.
        std::optional<QCoreApplication> core;
        if (!QCoreApplication::instance()) core.emplace(count, argv);
        Say(stdout, parser.helpText());
        line.exitStatus = 0;
        return line;
    }
    if (parser.isSet(version)) {
        Say(stdout, QStringLiteral("Huebench " HUEBENCH_VERSION "\n"));
        line.exitStatus = 0;
        return line;
    }
    const QStringList positional = parser.positionalArguments();
    line.pick = parser.isSet(pick);
    if (line.pick && !positional.isEmpty())
        return usageError(QCoreApplication::translate("TCommandLine", "--pick takes no colour"));
    if (positional.size() > 1)
        return usageError(QCoreApplication::translate("TCommandLine", "one colour at most"));
    if (!positional.isEmpty()) {
        // The parser gets a view into these bytes, so they need a name that outlives the call.
        const QByteArray text = positional.front().toUtf8();
        const tonegrid::colourtext::ParseResult result =
            tonegrid::colourtext::ParseColour(std::string_view(text.constData(), text.size()));
        if (!result)
            return usageError(QCoreApplication::translate("TCommandLine", "not a colour: %1: %2")
                                  .arg(positional.front(), QString::fromStdString(result.Message())));
        line.color = result.color;
        // Empty for an opaque colour inside sRGB; for "rgb(255 0 0 / 50%)" it says that the alpha
        // is dropped and #FF0000 is shown.
        line.note = TakenNote(positional.front(), result);
    }

    // Covers --pick as well as the window, since both need a screen.
    const QString problem =
        DisplayProblem(parser.isSet(QStringLiteral("platform")), parser.value(QStringLiteral("display")));
    if (!problem.isEmpty()) {
        Say(stderr,
            QCoreApplication::translate("TCommandLine", "%1: %2; to run without a screen, start it under a "
                                                        "virtual X server: xvfb-run %1\n")
                .arg(QLatin1String(ProgramName), problem));
        // The colour and pick read above stay set beside this status, which takes precedence over
        // them.
        line.exitStatus = ExitNoDisplay;
    }
    return line;
}
