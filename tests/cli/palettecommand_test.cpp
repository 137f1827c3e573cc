// tonegrid palette: files converted and listed, as main runs the command,
// in a folder of the test's own; refusals with their status and message,
// and an output file that is replaced whole or not at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "cli/commands.h"
#include "cli/convert.h"
#include "json_reader.h"
#include "palette/formats.h"
#include "stream_files.h"
#include "tests/base/atomicwrite_checks.h"

namespace {

namespace fs = std::filesystem;
using clitest::Contents;
using clitest::File;

// Output and errors are kept apart so that a test can demand that one of them stays empty.
struct Outcome {
    int status;
    std::string out, err;
};

// Runs the command in this process through the command table, with temporary files as its three
// streams. The command's own name goes in as the first argument.
Outcome RunPalette(std::vector<std::string> arguments, const std::string& input = "")
{
    arguments.insert(arguments.begin(), "palette");
    std::vector<const char*> argv;
    // These pointers reach into the strings of arguments, so that vector must not change any more;
    // the insertion has to come first.
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const File in = clitest::TempFileWith(input);
    const File out(std::tmpfile()), err(std::tmpfile());
    const int status = cli::FindCommand("palette")->run(argv, in.get(), out.get(), err.get());
    // Written bytes may still sit in the stream's buffer; the flush brings them to the file before
    // Contents reads it.
    std::fflush(out.get());
    std::fflush(err.get());
    return {status, Contents(out.get()), Contents(err.get())};
}

// GoogleTest builds a new fixture for each test, so every test starts with an empty folder and can
// state exactly which files it should end with.
class PaletteCommand : public testing::Test {
protected:
    fs::path folder;

    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so the pattern must be a string that can
        // be written to, and afterwards it holds the real path.
        std::string pattern = (fs::temp_directory_path() / "palette-command-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        // A test may have changed the folder's permissions, and without write and search
        // permission its entries could not be removed.
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove_all(folder);
    }
    std::string Path(const std::string& name) const { return (folder / name).string(); }
    void Put(const std::string& name, const std::string& bytes) const
    {
        // The stream is a temporary and closes at the end of this statement, so the bytes are in
        // the file before a command opens it. Binary mode keeps them exact.
        std::ofstream(folder / name, std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const
    {
        // A missing file reads as an empty string, the same as an empty file; tests that need to
        // tell them apart look at Names.
        std::ifstream file(folder / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    // Lists the top level of the folder. A directory is read in no particular order, hence the
    // sort. Comparing the whole list also catches a temporary file left behind.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The second colour has a padded first column and a name with a space in it, both of which the
// reader must cope with.
const std::string Gimp = "GIMP Palette\nName: Warm\n#\n255 0 0\tRed\n  0 128 255\tSky blue\n";

TEST_F(PaletteCommand, ConvertsByExtensionAndShowsTheResult)
{
    Put("warm.gpl", Gimp);
    Outcome run = RunPalette({"convert", Path("warm.gpl"), Path("warm.ase")});
    EXPECT_EQ(run.status, cli::ExitOk) << run.err;
    // A conversion to a file says nothing on either stream when it succeeds.
    EXPECT_EQ(run.out + run.err, "");
    // Compared with what the library makes of the same input, so this checks the choice of formats
    // by extension and not the bytes of ASE itself.
    EXPECT_EQ(Get("warm.ase"),
              palette::Write(palette::Format::Ase, palette::Read(palette::Format::Gpl, Gimp)));

    // Reading the converted file back shows that the palette's name and the colour names survived;
    // 0 128 255 appears as #0080FF.
    run = RunPalette({"show", Path("warm.ase")});
    EXPECT_EQ(run.status, cli::ExitOk) << run.err;
    EXPECT_EQ(run.out, "Palette: Warm (2 colours)\n  #FF0000  Red\n  #0080FF  Sky blue\n");

    // A file without a palette name of its own is named by the file.
    Put("plain list.txt", "#000\n");
    // The expected palette is called "plain list": the file name without its extension, with the
    // space kept.
    run = RunPalette({"show", "--json", Path("plain list.txt")});
    EXPECT_EQ(run.out, palette::Write(palette::Format::Json,
                                      std::vector<palette::Palette>{{"", "plain list", {{"", {0, 0, 0}}}}}));
    EXPECT_EQ(Names(), (std::vector<std::string>{"plain list.txt", "warm.ase", "warm.gpl"}));
}

TEST_F(PaletteCommand, StandardStreamsWithFromAndTo)
{
    // A '-' has no extension to go by, so both formats are given, one in each spelling of an
    // option.
    const Outcome run = RunPalette({"convert", "--from", "gpl", "--to=css", "-", "-"}, Gimp);
    EXPECT_EQ(run.status, cli::ExitOk) << run.err;
    // In CSS the names turn into custom properties in lower case, with the space of "Sky blue" as
    // a hyphen.
    EXPECT_EQ(run.out, ":root {\n  --red: #ff0000;\n  --sky-blue: #0080ff;\n}\n");
    // --to overrides the extension.
    EXPECT_EQ(RunPalette({"convert", "--to", "txt", "-", Path("out.css"), "--from", "gpl"}, Gimp).status,
              cli::ExitOk);
    // The file holds the txt form in spite of its .css name. The run also shows that an option may
    // follow the file names.
    EXPECT_EQ(Get("out.css"), "#FF0000\tRed\n#0080FF\tSky blue\n");
}

TEST_F(PaletteCommand, AFileThatCannotBeReadLeavesTheOutputAsItWas)
{
    Put("bad.gpl", "GIMP Palette\nName: x\n1 2 300 too much\n");
    // Known old contents in the output file, so that any write to it during the failing runs would
    // show at the end.
    Put("out.json", "old contents");
    struct Row {
        std::vector<std::string> arguments;
        std::string input, err;
    };
    // Covers a value out of range, a missing file, a version that is too new and a file that is
    // cut off. The last input holds a zero byte, so its length is given: six bytes, ending where
    // the second version number should start, which is why the message names byte 6.
    const Row rows[] = {
        {{"convert", Path("bad.gpl"), Path("out.json")},
         "",
         "tonegrid: " + Path("bad.gpl") + ": line 3: the blue value 300 is not in 0..255\n"},
        {{"convert", Path("missing.gpl"), Path("out.json")},
         "",
         "tonegrid: " + Path("missing.gpl") + ": cannot be read: No such file or directory\n"},
        {{"convert", "--from", "json", "-", Path("out.json")},
         "{\"format\": \"huebench-palettes\", \"version\": 7}",
         "tonegrid: standard input: line 1: the file is from a newer version of Huebench"},
        {{"show", "--from", "ase", "-"},
         std::string("ASEF\0\1", 6),
         "tonegrid: standard input: byte 6: the version needs 2 bytes"},
    };
    for (const Row& row : rows) {
        const Outcome run = RunPalette(row.arguments, row.input);
        EXPECT_EQ(run.status, cli::ExitNotAColour) << row.err;
        EXPECT_EQ(run.out, "");
        // Only the beginning is compared, which lets a row leave out the rest of a longer message.
        EXPECT_EQ(run.err.rfind(row.err, 0), 0u) << run.err;
    }
    EXPECT_EQ(Get("out.json"), "old contents");
    EXPECT_EQ(Names(), (std::vector<std::string>{"bad.gpl", "out.json"}));
}

TEST_F(PaletteCommand, AnOutputThatCannotBeWrittenIsReportedAndLeavesNoTemporaryFile)
{
    Put("warm.gpl", Gimp);
    // The rename fails after the temporary file was written (also for root):
    // the target is a folder.
    fs::create_directories(folder / "taken.json" / "inside");
    // The target exists as a folder with something in it, so no file can take its place.
    Outcome run = RunPalette({"convert", Path("warm.gpl"), Path("taken.json")});
    EXPECT_EQ(run.status, cli::ExitNotAColour);
    EXPECT_EQ(run.err, "tonegrid: " + Path("taken.json") + ": cannot be written: Is a directory\n");
    // The temporary file must be gone after the failed rename; only the input and the folder
    // remain.
    EXPECT_EQ(Names(), (std::vector<std::string>{"taken.json", "warm.gpl"}));

    // Here the failure comes earlier: the parent folder does not exist, so there is nowhere to put
    // even a temporary file.
    run = RunPalette({"convert", Path("warm.gpl"), Path("no/such/folder.json")});
    EXPECT_EQ(run.status, cli::ExitNotAColour);
    EXPECT_EQ(run.err, "tonegrid: " + Path("no/such/folder.json") +
                           ": cannot be written: No such file or directory\n");
}

TEST_F(PaletteCommand, ReplacesAnExistingFileKeepingItsMode)
{
    Put("warm.gpl", Gimp);
    Put("warm.txt", "old");
    // Read and write for the owner and read for the group. Replacing a file through a rename
    // brings in a new file, so the old mode lasts only if it is carried over.
    fs::permissions(folder / "warm.txt",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(RunPalette({"convert", Path("warm.gpl"), Path("warm.txt")}).status, cli::ExitOk);
    EXPECT_EQ(Get("warm.txt"), "#FF0000\tRed\n#0080FF\tSky blue\n");
    // The mask compares the read, write and execute bits and leaves out the special ones such as
    // set-user-ID.
    EXPECT_EQ(fs::status(folder / "warm.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::vector<std::string>{"warm.gpl", "warm.txt"}));
}

// The output is written as every file the programs save: a full disk, a
// read-only folder and a kill while writing leave the old file whole.
TEST_F(PaletteCommand, TheOutputIsWrittenAtomically)
{
    std::string many = "GIMP Palette\nName: Many\n#\n";
    // The other tests write a few lines; two thousand named colours give the checks a write of
    // real size to disturb.
    for (int i = 0; i < 2000; ++i) many += "1 2 3\tcolour " + std::to_string(i) + "\n";
    Put("many.gpl", many);
    // The read-only folder's writer is another user, who must read the input.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(folder / "many.gpl",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The checks only know a function that writes to a path and returns an empty string on success
    // or a description of the failure, so the command's status and message are folded into one
    // string.
    const atomicwrite::Writer convert = [this](const std::string& path) {
        const Outcome run = RunPalette({"convert", Path("many.gpl"), path});
        return run.status == cli::ExitOk ? std::string()
                                         : "status " + std::to_string(run.status) + ": " + run.err;
    };
    // The name ends in .json because convert, given no --to, chooses the output format by the
    // extension.
    atomicwrite::CheckFullDisk(convert, "out.json");
    atomicwrite::CheckReadOnlyFolder(convert, "out.json");
    atomicwrite::CheckKill(convert, "out.json");
}

// A red and a green that deutan vision merges, a blue and a yellow; and a
// palette of black and white alone, which passes everything.
TEST_F(PaletteCommand, CheckFindsMergedPairsAndWeakContrastForCi)
{
    Put("brand.gpl", "GIMP Palette\nName: Brand\n214  39  40 red\n 90 138   0 green\n 31 119 180 blue\n255 "
                     "215   0 yellow\n");
    Put("ink.gpl", "GIMP Palette\nName: Ink\n0 0 0 black\n255 255 255 white\n");

    const Outcome brand = RunPalette({"check", Path("brand.gpl")});
    // Finding problems does not fail the command by itself. The same file exits with
    // ExitNotAColour below only because --fail-on names the kind of finding that counts.
    EXPECT_EQ(brand.status, cli::ExitOk) << brand.err;
    EXPECT_NE(brand.out.find("Palette: Brand (4 colours)\n"), std::string::npos) << brand.out;
    // The text report numbers colours from 1, so red and green are 1 and 2 here; the JSON further
    // down counts from 0 and calls them 0 and 1.
    EXPECT_NE(brand.out.find("\n  1 and 2 under deutan: "), std::string::npos) << brand.out;
    EXPECT_EQ(brand.out.find("under tritan"), std::string::npos) << brand.out;
    EXPECT_EQ(RunPalette({"check", "--fail-on", "conflicts", Path("brand.gpl")}).status, cli::ExitNotAColour);
    EXPECT_EQ(RunPalette({"check", "--fail-on", "contrast", Path("brand.gpl")}).status, cli::ExitNotAColour);

    // Black and white reach 21:1, far above the 7:1 that aaa asks for, and have no pair too close
    // to tell apart.
    const Outcome ink = RunPalette({"check", "--target", "aaa", Path("ink.gpl")});
    EXPECT_NE(ink.out.find("21.00:1  \u2713 Lc"), std::string::npos) << ink.out;
    EXPECT_NE(ink.out.find("apart (\u0394EOK below 0.05): none\n"), std::string::npos) << ink.out;
    for (const char* failOn : {"conflicts", "contrast"})
        EXPECT_EQ(RunPalette({"check", "--target", "lc90", "--fail-on", failOn, Path("ink.gpl")}).status,
                  cli::ExitOk)
            << failOn;

    // JSON: one object a palette, every ordered pair, the merged pairs by index.
    const Outcome json = RunPalette({"check", "--json", Path("brand.gpl")});
    ASSERT_EQ(json.status, cli::ExitOk);
    const std::optional<jsontest::Value> doc = jsontest::Reader(json.out).ReadDocument();
    ASSERT_TRUE(doc) << json.out;
    // Returns the first member with the name, or null. The pointer leads into doc, which lives to
    // the end of the test.
    const auto member = [&](const std::string& name) -> const jsontest::Value* {
        for (const auto& [key, value] : doc->members)
            if (key == name) return &value;
        return nullptr;
    };
    // Checked together before any of them is dereferenced, as a missing member would be a null
    // pointer.
    ASSERT_TRUE(member("pairs") && member("conflicts") && member("target"));
    // No --target was given, so this is the default.
    EXPECT_EQ(member("target")->text, "aa");
    // Each of the four colours is paired with the three others in both orders: 4 * 3 = 12.
    EXPECT_EQ(member("pairs")->items.size(), 12u);
    ASSERT_FALSE(member("conflicts")->items.empty());
    // Members are taken by position, so this also fixes the two indices as the first entries of a
    // conflict. The reader keeps numbers as text, hence the comparison with strings.
    EXPECT_EQ(member("conflicts")->items.front().members.at(0).second.text, "0");
    EXPECT_EQ(member("conflicts")->items.front().members.at(1).second.text, "1");
}

// Needs no folder: the files named here are not created, and the exit status for usage shows that
// the arguments are refused before a file is looked for.
TEST(PaletteCommandUsage, RefusalsSayWhatIsWrong)
{
    struct Row {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Names of targets are matched exactly, so AA is refused where aa is accepted. An option that
    // belongs to another subcommand gets a message saying where it belongs, while one that no
    // subcommand has is called unknown.
    const Row rows[] = {
        {{}, "expected convert, show or check"},
        {{"list", "x.gpl"}, "'list' is not convert, show or check"},
        {{"check"}, "check takes one FILE"},
        {{"check", "--to", "gpl", "a.gpl"}, "option '--to' is for convert"},
        {{"check", "--target", "AA", "a.gpl"},
         "option '--target': 'AA' is not aa, aa-large, aaa, aaa-large, lc45, lc60, lc75 or lc90"},
        {{"check", "--fail-on", "both", "a.gpl"}, "option '--fail-on': 'both' is not conflicts or contrast"},
        {{"show", "--target", "aa", "a.gpl"}, "option '--target' is for check"},
        {{"convert", "--fail-on", "contrast", "a.gpl", "b.gpl"}, "option '--fail-on' is for check"},
        {{"show"}, "show takes one FILE"},
        {{"show", "a.gpl", "b.gpl"}, "show takes one FILE"},
        {{"convert", "a.gpl"}, "convert takes IN and OUT"},
        {{"convert", "a.pal", "b.gpl"}, "cannot tell the format of 'a.pal' from its name; give --from"},
        {{"convert", "a.gpl", "b"}, "cannot tell the format of 'b' from its name; give --to"},
        {{"convert", "-", "b.gpl"}, "'-' needs --from gpl, ase, css, json or txt"},
        {{"convert", "--from", "aco", "a", "b.gpl"},
         "option '--from': 'aco' is not gpl, ase, css, json or txt"},
        {{"convert", "--json", "a.gpl", "b.gpl"}, "option '--json' is for show or check"},
        {{"show", "--to", "gpl", "a.gpl"}, "option '--to' is for convert"},
        {{"show", "--from"}, "option '--from' needs a value"},
        {{"show", "--frobnicate", "a.gpl"}, "unknown option '--frobnicate'"},
    };
    for (const Row& row : rows) {
        const Outcome run = RunPalette(row.arguments);
        EXPECT_EQ(run.status, cli::ExitUsage) << row.message;
        EXPECT_EQ(run.out, "");
        // Rows hold only the middle of the message; every refusal has the same beginning and the
        // same pointer to the help.
        EXPECT_EQ(run.err, "tonegrid: " + row.message + " (see tonegrid palette --help)\n");
    }
    // Help that was asked for is no error: it goes to standard output with ExitOk.
    const Outcome help = RunPalette({"--help"});
    EXPECT_EQ(help.status, cli::ExitOk);
    EXPECT_EQ(help.out.rfind("Usage: tonegrid palette convert ", 0), 0u);
}

}  // namespace
