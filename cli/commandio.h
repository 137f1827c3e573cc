#pragma once
// What tonegrid's commands share: reading their arguments, their usage
// errors, and the colours read from standard input one a line.
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "cli/options.h"
#include "colour/colourtext.h"

namespace cli {

// A command's arguments, read by the command line's grammar (arguments.h):
// the flags --json and -h/--help, the value options it takes, and operands.
struct CommandArguments {
    OutputFormat format = OutputFormat::Block;
    bool help = false;
    std::vector<std::string_view> operands;
    std::vector<std::pair<std::string_view, std::string_view>> values;  // option name, value
    std::string error;  // a usage error, empty when the arguments are valid

    // The last value given for the option `name`, if any.
    std::optional<std::string_view> Value(std::string_view name) const;
};

// `arguments` start with the command's name, which is skipped.
CommandArguments ReadCommandArguments(std::span<const char* const> arguments,
                                      std::span<const std::string_view> valueOptions);

// "tonegrid: MESSAGE (see tonegrid COMMAND --help)" on `err`; returns ExitUsage.
int UsageError(std::FILE* err, std::string_view command, std::string_view message);

// Prints `text` (a help text marked for translation) on `out` in the
// session's language and returns ExitOk (a command's --help).
int PrintHelp(std::FILE* out, const char* text);

// Every line of `in`, trimmed of white space, blank ones skipped.
void ForEachInputLine(std::FILE* in, const std::function<void(std::string_view)>& line);

std::string_view TrimmedText(std::string_view text);

// Reports one result or one error in order: `Result` appends to the
// pending output; `NotAColour` writes the output so far, then
// "tonegrid: not a colour: TEXT: REASON" on the error stream. Output is
// written in large pieces.
class CommandOutput {
public:
    CommandOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
    ~CommandOutput() { Flush(); }
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    std::string& Text() { return pending_; }
    // Writes the pending text when it has grown large.
    void Done();
    void NotAColour(std::string_view text, const tonegrid::colourtext::ParseResult& result);
    // Any other error line about an input: "tonegrid: " + line.
    void Error(std::string_view line);
    void Flush();
    bool Failed() const { return failed_; }

private:
    std::FILE* out_;
    std::FILE* err_;
    std::string pending_;
    bool failed_ = false;
};

// Each operand, or each line of `in` when there is none, read as a colour:
// `report` gets the (trimmed) text and its colour; a text that is not a
// colour is reported on `output` as such.
void ForEachColour(std::span<const std::string_view> operands, std::FILE* in, CommandOutput& output,
                   const std::function<void(std::string_view, tonegrid::TColorRGB)>& report);

// A row label of the readable output, padded to the value column (the
// column of tonegrid's own block).
void AppendLabel(std::string& out, std::string_view label);

}  // namespace cli
