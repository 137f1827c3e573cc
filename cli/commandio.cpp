/*
 * Turns a command's arguments into operands, values and flags, reads its colours and buffers what
 * it prints. ForEachColour takes the operands or, with none, the lines of the input, and passes
 * each colour it can parse to the caller's report, or the parse error to CommandOutput. That
 * object holds results back until 64 KiB or more are pending and writes them out ahead of an error
 * line, so both streams keep the order of the inputs.
 */
#include "cli/commandio.h"

#include <array>
#include "cli/arguments.h"
#include "cli/convert.h"
#include "cli/translate.h"

namespace cli {

namespace {

constexpr std::size_t OutputPiece = 1 << 16;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

// Scans to the end so that a later value replaces an earlier one: "--to hex --to hsl" gives "hsl".
std::optional<std::string_view> CommandArguments::Value(std::string_view name) const
{
    std::optional<std::string_view> value;
    for (const auto& [option, given] : values)
        if (option == name) value = given;
    return value;
}

CommandArguments ReadCommandArguments(std::span<const char* const> arguments,
                                      std::span<const std::string_view> valueOptions)
{
    static constexpr std::array<std::string_view, 3> Flags{"--json", "--help", "-h"};
    // Skips the command's name; an empty span is passed on as it is, since subspan(1) needs at
    // least one element.
    const ReadArguments line =
        ReadCommandLine(arguments.empty() ? arguments : arguments.subspan(1), {Flags, valueOptions});
    CommandArguments read;
    for (const Argument& argument : line.arguments) {
        switch (argument.kind) {
        case Argument::Kind::Operand: read.operands.push_back(argument.text); break;
        case Argument::Kind::Value: read.values.emplace_back(argument.name, argument.text); break;
        case Argument::Kind::Flag:
            if (argument.name == "--json")
                read.format = OutputFormat::Json;
            else
                read.help = true;
            break;
        }
    }
    read.error = line.error;
    return read;
}

int UsageError(std::FILE* err, std::string_view command, std::string_view message)
{
    std::fputs(
        Format(Translate("tonegrid", "tonegrid: %1 (see tonegrid %2 --help)\n"), {message, command}).c_str(),
        err);
    return ExitUsage;
}

int PrintHelp(std::FILE* out, const char* text)
{
    std::fputs(Translate("tonegrid", text).c_str(), out);
    return ExitOk;
}

std::string_view TrimmedText(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The view given to `line` points into the buffer or `carry` and lasts only for that call.
void ForEachInputLine(std::FILE* in, const std::function<void(std::string_view)>& line)
{
    std::string carry;
    char buffer[OutputPiece];
    std::size_t read;
    // Hands over each complete line and returns the tail after the last newline.
    const auto lines = [&](std::string_view text) {
        std::size_t newline;
        while ((newline = text.find('\n')) != std::string_view::npos) {
            const std::string_view trimmed = TrimmedText(text.substr(0, newline));
            if (!trimmed.empty()) line(trimmed);
            text.remove_prefix(newline + 1);
        }
        return text;
    };
    while ((read = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        std::string_view chunk(buffer, read);
        // A line cut by the end of the previous piece is completed first: with "#ff" carried and
        // "0000\nred" read, `carry` becomes "#ff0000\n" and "red" is carried next.
        if (!carry.empty()) {
            const std::size_t newline = chunk.find('\n');
            if (newline == std::string_view::npos) {
                carry.append(chunk);
                continue;
            }
            carry.append(chunk.substr(0, newline + 1));
            lines(carry);
            carry.clear();
            chunk.remove_prefix(newline + 1);
        }
        carry.assign(lines(chunk));
    }
    // The last line may end without a newline.
    const std::string_view last = TrimmedText(carry);
    if (!last.empty()) line(last);
}

void ForEachColour(std::span<const std::string_view> operands, std::FILE* in, CommandOutput& output,
                   const std::function<void(std::string_view, tonegrid::TColorRGB)>& report)
{
    const auto one = [&](std::string_view text) {
        text = TrimmedText(text);
        const tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(text);
        if (result)
            report(text, result.color);
        else
            output.NotAColour(text, result);
        output.Done();
    };
    if (operands.empty())
        ForEachInputLine(in, one);
    else
        for (const std::string_view operand : operands) one(operand);
}

// Pads to 17 characters ("Foreground:" is 11, so 6 spaces follow); a label of 17 or more still
// gets one space.
void AppendLabel(std::string& out, std::string_view label)
{
    constexpr std::size_t ValueColumn = 17;
    out.append(label);
    out.append(label.size() < ValueColumn ? ValueColumn - label.size() : 1, ' ');
}

void CommandOutput::Done()
{
    if (pending_.size() >= OutputPiece) Flush();
}

void CommandOutput::NotAColour(std::string_view text, const tonegrid::colourtext::ParseResult& result)
{
    Error(Format(Translate("tonegrid", "not a colour: %1: %2"), {text, result.Message()}));
}

void CommandOutput::Error(std::string_view line)
{
    Flush();
    // Pushes the results out of the stdio buffer too; Flush alone only hands them to `out_`, and
    // the error line could overtake them.
    std::fflush(out_);
    std::fprintf(err_, "tonegrid: %.*s\n", static_cast<int>(line.size()), line.data());
    failed_ = true;
}

void CommandOutput::Flush()
{
    std::fwrite(pending_.data(), 1, pending_.size(), out_);
    pending_.clear();
}

}  // namespace cli
