// tonegrid palette: palette files converted from one format to another,
// listed, or checked (cli/palettecheck.h). The formats are those of palette/formats.h, chosen by the files'
// extensions or by --from and --to.
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include "base/atomicfile.h"
#include "cli/commandio.h"
#include "cli/translate.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/palettecheck.h"
#include "colour/colourtext.h"
#include "palette/formats.h"

namespace cli {

namespace {

//: A command's --help; keep the option names, the words in capitals and the columns.
constexpr const char* Help = QT_TRANSLATE_NOOP(
    "tonegrid", "Usage: tonegrid palette convert [--from FORMAT] [--to FORMAT] IN OUT\n"
                "       tonegrid palette show [--from FORMAT] [--json] FILE\n"
                "       tonegrid palette check [--from FORMAT] [--target TARGET]\n"
                "                              [--fail-on conflicts|contrast] [--json] FILE\n"
                "convert reads the palettes of IN and writes them to OUT; show lists the\n"
                "palettes of FILE and their colours; check gives, for each palette, the\n"
                "contrast of every colour as text on every other (WCAG ratio with the\n"
                "target's mark, APCA Lc) and the pairs that protan, deutan, tritan or\n"
                "achromatic vision can hardly tell apart (deltaEOK below 0.05 simulated,\n"
                "at least 0.05 with normal vision). FORMAT is gpl (GIMP palette), ase\n"
                "(Adobe Swatch Exchange), css (CSS custom properties), json (Huebench's\n"
                "palette file) or txt (one colour a line); without --from or --to it comes\n"
                "from the file's extension. \"-\" reads standard input or writes standard\n"
                "output, and then needs --from or --to. OUT is replaced in one step: it is\n"
                "never left half written.\n"
                "\n"
                "Options:\n"
                "  --from FORMAT     the format of IN or FILE\n"
                "  --to FORMAT       the format of OUT\n"
                "  --json            show: the palettes as Huebench's JSON palette file;\n"
                "                    check: one JSON object a palette, figures unrounded\n"
                "  --target TARGET   check: aa (4.5:1, the default), aa-large (3:1), aaa\n"
                "                    (7:1), aaa-large (4.5:1), or an APCA |Lc| of lc45,\n"
                "                    lc60, lc75 or lc90\n"
                "  --fail-on WHAT    check: exit status 1 when a pair is hard to tell apart\n"
                "                    (conflicts) or when a pair of colours reaches the\n"
                "                    target neither way round (contrast)\n"
                "  -h, --help        this text\n"
                "\n"
                "Exit status: 0 done, 1 a file could not be read or written (or check\n"
                "found what --fail-on names), 2 usage error.\n");

constexpr std::string_view Name = "palette";
// One list serves the three subcommands, so the reader accepts --target even with convert.
// Refusing an option in the wrong place is left to CheckOnlyOption and ReadOneFile.
constexpr std::array<std::string_view, 4> ValueOptions{"--from", "--to", "--target", "--fail-on"};
// Put into messages as it stands, outside the translated text, because these are words the user
// has to type.
constexpr std::string_view FormatNames = "gpl, ase, css, json or txt";

// unique_ptr calls this for a file that is not null, so fclose gets no null pointer after a failed
// open.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// A usage error of its own, or the format of a file.
struct Chosen {
    // Has a meaning only while error is empty, so callers test error before they use it.
    palette::Format format{};
    std::string error;
};

// Picks the format for one end of the work; `option` is "--from" or "--to" and serves both for the
// lookup and in the messages. A format named by the option beats the extension, so "--from txt
// list.css" is read as txt.
Chosen ChooseFormat(const CommandArguments& read, std::string_view option, std::string_view path)
{
    if (const std::optional<std::string_view> name = read.Value(option)) {
        if (const std::optional<palette::Format> format = palette::FormatFromName(*name))
            return {*format, {}};
        // A wrong name ends the matter here. Falling back to the extension would hide a typing
        // error.
        return {{},
                Format(Translate("tonegrid", "option '%1': '%2' is not %3"), {option, *name, FormatNames})};
    }
    // Standard input and output have no extension to go by. The test comes after the option's, so
    // "-" together with a named format is accepted.
    if (path == "-") return {{}, Format(Translate("tonegrid", "'-' needs %1 %2"), {option, FormatNames})};
    if (const std::optional<palette::Format> format = palette::FormatFromPath(path)) return {*format, {}};
    return {{},
            Format(Translate("tonegrid", "cannot tell the format of '%1' from its name; give %2"),
                   {path, option})};
}

// The file's base name without its extension: the name of a palette the
// file leaves unnamed.
std::string BaseName(std::string_view path)
{
    // Standard input has no name to lend, so the reader gets an empty one.
    if (path == "-") return {};
    const std::size_t slash = path.rfind('/');
    std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    // Only the last extension goes: "brand/night.v2.gpl" gives "night.v2". A dot in first place is
    // kept, so a file called ".gpl" does not end up with an empty name.
    if (dot != std::string_view::npos && dot > 0) base = base.substr(0, dot);
    return std::string(base);
}

// Says on `err` that the file at `path` cannot be read, with the system's reason.
void CannotRead(std::FILE* err, std::string_view path)
{
    // errno is copied first, because translating and formatting may change it. For the same reason
    // callers should come here straight after the call that failed.
    const std::string reason = std::strerror(errno);
    std::fputs(Format(Translate("tonegrid", "tonegrid: %1: cannot be read: %2\n"), {path, reason}).c_str(),
               err);
}

// The whole of a file, or of `in` for "-"; an empty optional after saying why
// on `err`.
std::optional<std::string> ReadAll(std::string_view path, std::FILE* in, std::FILE* err)
{
    // Holds just a file opened here, which is closed on each way out. The stream `in` belongs to
    // the caller and stays open.
    std::unique_ptr<std::FILE, FileCloser> opened;
    std::FILE* file = in;
    if (path != "-") {
        // The path is copied because fopen needs a terminating zero. Binary mode keeps the bytes
        // unchanged for formats that are not text.
        opened.reset(std::fopen(std::string(path).c_str(), "rb"));
        if (!opened) {
            CannotRead(err, path);
            return std::nullopt;
        }
        file = opened.get();
    }
    std::string bytes;
    // Read in pieces until nothing comes, since the length of a pipe is not known beforehand. A
    // file of 150000 bytes fills the buffer twice and leaves 18928 for the third piece.
    char buffer[1 << 16];
    std::size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, count);
    // fread returns 0 at the end and on an error alike, so this test tells them apart. Bytes
    // already read are dropped, so a cut-off palette is not taken for a whole one.
    if (std::ferror(file)) {
        CannotRead(err, path);
        return std::nullopt;
    }
    // An empty file comes back as an empty string, not as an empty optional; what to make of it is
    // left to the format's reader.
    return bytes;
}

// Reads and parses in one step. With an empty optional the message has already been written, so
// the caller has just the exit status to give.
std::optional<std::vector<palette::Palette>> ReadPalettes(std::string_view path, palette::Format format,
                                                          std::FILE* in, std::FILE* err)
{
    const std::optional<std::string> bytes = ReadAll(path, in, err);
    if (!bytes) return std::nullopt;
    try {
        // The base name goes along for palettes that have no name of their own. A FormatError
        // becomes a message below, while other exceptions pass through to the caller.
        return palette::Read(format, *bytes, BaseName(path));
    } catch (const palette::FormatError& error) {
        const std::string_view shown = path == "-" ? "standard input" : path;
        // The view may lack a terminating zero, so its length is passed as the precision.
        std::fprintf(err, "tonegrid: %.*s: %s\n", static_cast<int>(shown.size()), shown.data(), error.what());
        return std::nullopt;
    }
}

void AppendListing(std::string& out, const std::vector<palette::Palette>& palettes)
{
    for (std::size_t p = 0; p < palettes.size(); ++p) {
        const palette::Palette& palette = palettes[p];
        // The empty line goes between palettes, so none comes before the first or after the last.
        if (p) out.push_back('\n');
        out.append("Palette: ").append(palette.name.empty() ? "(unnamed)" : palette.name);
        out.append(" (").append(std::to_string(palette.colours.size()));
        out.append(palette.colours.size() == 1 ? " colour)\n" : " colours)\n");
        for (const palette::Colour& colour : palette.colours) {
            out.append("  ");
            tonegrid::colourtext::AppendHex(out, colour.rgb);
            if (!colour.name.empty()) out.append("  ").append(colour.name);
            out.push_back('\n');
        }
    }
}

// The palettes of show's and check's one FILE, or the exit status that
// ends the run (after its message).
struct OneFile {
    // When this is empty, status holds what the command must return. When it is filled, status is
    // still ExitOk.
    std::optional<std::vector<palette::Palette>> palettes;
    int status = ExitOk;
};

// The part that show and check have in common: one FILE, its format from --from or the extension,
// and its palettes. Usage errors come before the file is opened.
OneFile ReadOneFile(const CommandArguments& read, std::string_view subcommand, std::FILE* in, std::FILE* err)
{
    if (read.Value("--to"))
        return {std::nullopt, UsageError(err, Name, Translate("tonegrid", "option '--to' is for convert"))};
    // The subcommand's own word is operand 0, so one FILE makes two operands.
    if (read.operands.size() != 2)
        return {std::nullopt,
                UsageError(err, Name, Format(Translate("tonegrid", "%1 takes one FILE"), {subcommand}))};
    const std::string_view path = read.operands[1];
    const Chosen from = ChooseFormat(read, "--from", path);
    if (!from.error.empty()) return {std::nullopt, UsageError(err, Name, from.error)};
    OneFile file{ReadPalettes(path, from.format, in, err)};
    if (!file.palettes) file.status = ExitNotAColour;
    return file;
}

// A usage error when an option of check is given to another subcommand.
std::string CheckOnlyOption(const CommandArguments& read)
{
    // With both options given, --target is the one named, whatever their order on the command
    // line.
    for (const std::string_view option : {"--target", "--fail-on"})
        if (read.Value(option)) return Format(Translate("tonegrid", "option '%1' is for check"), {option});
    return {};
}

// Checks the palettes of one file and turns the findings into an exit status. --target and
// --fail-on are read before the file, so a misspelt value is refused without waiting for standard
// input.
int Check(const CommandArguments& read, std::FILE* in, std::FILE* out, std::FILE* err)
{
    tonegrid::design::Target target = tonegrid::design::Target::AaNormal;
    if (const std::optional<std::string_view> name = read.Value("--target")) {
        const std::optional<tonegrid::design::Target> found = tonegrid::design::FindTarget(*name);
        if (!found)
            return UsageError(
                err, Name,
                Format(Translate("tonegrid", "option '--target': '%1' is not aa, aa-large, aaa, "
                                             "aaa-large, lc45, lc60, lc75 or lc90"),
                       {*name}));
        target = *found;
    }
    FailOn failOn = FailOn::Nothing;
    if (const std::optional<std::string_view> what = read.Value("--fail-on")) {
        if (*what == "conflicts")
            failOn = FailOn::Conflicts;
        else if (*what == "contrast")
            failOn = FailOn::Contrast;
        else
            return UsageError(
                err, Name,
                Format(Translate("tonegrid", "option '--fail-on': '%1' is not conflicts or contrast"),
                       {*what}));
    }
    const OneFile file = ReadOneFile(read, "check", in, err);
    if (!file.palettes) return file.status;
    const std::vector<palette::Palette>& palettes = *file.palettes;
    // The reports of the whole file are collected and written in one go, after the last palette
    // has been checked.
    std::string text;
    PaletteFindings found;
    for (std::size_t p = 0; p < palettes.size(); ++p) {
        // Readable reports are set apart by an empty line. In JSON that would break the rule of
        // one object a line.
        if (p && read.format != OutputFormat::Json) text.push_back('\n');
        const PaletteFindings one =
            AppendPaletteCheck(text, palettes[p], target, read.format == OutputFormat::Json);
        // Findings add up over the file, so one bad palette among many is enough to fail the run.
        found.conflicts += one.conflicts;
        found.weakPairs += one.weakPairs;
    }
    std::fwrite(text.data(), 1, text.size(), out);
    // The report is printed either way; just the status depends on --fail-on. With two conflicts
    // and no weak pair, "--fail-on contrast" still returns ExitOk, and so does a run without the
    // option.
    const bool failed = (failOn == FailOn::Conflicts && found.conflicts > 0) ||
                        (failOn == FailOn::Contrast && found.weakPairs > 0);
    return failed ? ExitNotAColour : ExitOk;
}

// Lists the file for a reader, or with --json writes it in the JSON palette format: a single
// document for all palettes, unlike check's object for each.
int Show(const CommandArguments& read, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const OneFile file = ReadOneFile(read, "show", in, err);
    if (!file.palettes) return file.status;
    const auto& palettes = file.palettes;
    std::string text;
    if (read.format == OutputFormat::Json)
        text = palette::Write(palette::Format::Json, *palettes);
    else
        AppendListing(text, *palettes);
    std::fwrite(text.data(), 1, text.size(), out);
    return ExitOk;
}

// Reads IN completely, builds the new bytes in memory and then touches OUT. A failure to read or
// parse therefore leaves an existing OUT as it was, and IN and OUT may name the same file.
int Convert(const CommandArguments& read, std::FILE* in, std::FILE* out, std::FILE* err)
{
    if (read.format == OutputFormat::Json)
        return UsageError(err, Name, Translate("tonegrid", "option '--json' is for show or check"));
    // Three because the word "convert" is operand 0, followed by IN and OUT.
    if (read.operands.size() != 3)
        return UsageError(err, Name, Translate("tonegrid", "convert takes IN and OUT"));
    const std::string_view inPath = read.operands[1], outPath = read.operands[2];
    const Chosen from = ChooseFormat(read, "--from", inPath);
    if (!from.error.empty()) return UsageError(err, Name, from.error);
    // Settled before IN is read, so an OUT whose format cannot be told is refused without any
    // reading.
    const Chosen to = ChooseFormat(read, "--to", outPath);
    if (!to.error.empty()) return UsageError(err, Name, to.error);
    const auto palettes = ReadPalettes(inPath, from.format, in, err);
    if (!palettes) return ExitNotAColour;
    const std::string bytes = palette::Write(to.format, *palettes);
    // Standard output is a stream that cannot be replaced in one step, so it is written directly.
    if (outPath == "-") {
        std::fwrite(bytes.data(), 1, bytes.size(), out);
        return ExitOk;
    }
    // The writer returns an empty text on success and otherwise the reason, which goes into the
    // message.
    if (const std::string why = base::WriteFileAtomically(std::string(outPath), bytes); !why.empty()) {
        std::fputs(
            Format(Translate("tonegrid", "tonegrid: %1: cannot be written: %2\n"), {outPath, why}).c_str(),
            err);
        return ExitNotAColour;
    }
    return ExitOk;
}

}  // namespace

// The first operand names the subcommand, and the whole argument set is passed on with it. That is
// why the functions above find their files from operand 1 on.
int RunPalette(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err)
{
    const CommandArguments read = ReadCommandArguments(arguments, ValueOptions);
    if (!read.error.empty()) return UsageError(err, Name, read.error);
    // Comes before the operands are looked at, so "palette --help" works without a subcommand.
    if (read.help) return PrintHelp(out, Help);
    if (read.operands.empty())
        return UsageError(err, Name, Translate("tonegrid", "expected convert, show or check"));
    // Sent off before CheckOnlyOption runs, because check is the one subcommand that may have
    // those options.
    if (read.operands[0] == "check") return Check(read, in, out, err);
    // Runs before the word itself is judged, so "palette list --target aa" complains about the
    // option and not about "list".
    if (const std::string misplaced = CheckOnlyOption(read); !misplaced.empty())
        return UsageError(err, Name, misplaced);
    if (read.operands[0] == "show") return Show(read, in, out, err);
    if (read.operands[0] == "convert") return Convert(read, in, out, err);
    return UsageError(
        err, Name, Format(Translate("tonegrid", "'%1' is not convert, show or check"), {read.operands[0]}));
}

}  // namespace cli
