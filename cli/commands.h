#pragma once
// tonegrid's commands: when the first argument is a command's name, the rest
// of the arguments go to that command instead of the colour conversion. No
// CSS colour is named like a command.
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace cli {

// A command's run: its arguments, the first being the command's own name
// (as argv[0] is a program's), and the streams; returns the exit status
// (ExitOk, ExitNotAColour, ExitUsage).
using CommandRun = int (*)(std::span<const char* const> arguments, std::FILE* in, std::FILE* out,
                           std::FILE* err);

struct Command {
    std::string_view name;
    std::string_view synopsis;  // its arguments, for tonegrid --help
    const char* summary;  // what it prints, for tonegrid --help (English; translated there)
    CommandRun run;
};

// The command named `word`, or nullptr (the word is then a colour).
const Command* FindCommand(std::string_view word);
// Every command, in the order --help lists them.
std::span<const Command> Commands();
// The "Commands:" section of tonegrid --help, from the table.
std::string CommandsHelpText();

// The commands' runs, one file each.
int RunContrast(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunSimulate(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunName(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunDeltaE(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunPalette(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunMix(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunSteps(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunAdjust(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);
int RunTextColor(std::span<const char* const> arguments, std::FILE* in, std::FILE* out, std::FILE* err);

}  // namespace cli
