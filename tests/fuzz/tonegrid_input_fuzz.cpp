// Fuzz target for tonegrid's standard input: any bytes given as the input of
// the colour run (--json and --to oklch) and of the contrast, name and
// simulate commands. Besides running them on any bytes (for the sanitizers),
// it checks that each non-blank line gives exactly one line, on the output or
// as an error, and that the exit status says whether there was an error;
// where one fails it aborts, printing which.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/options.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::size_t NonBlankLines(std::string_view text)
{
    std::size_t count = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        for (const char c : line)
            if (!IsBlank(c)) {
                ++count;
                break;
            }
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
    }
    return count;
}

std::string Contents(std::FILE* file)
{
    std::fflush(file);
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t read;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, read);
    return text;
}

std::size_t Lines(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text) count += c == '\n';
    if (!text.empty() && text.back() != '\n') {
        std::fprintf(stderr, "tonegrid input property failed: an output ends inside a line\n");
        std::abort();
    }
    return count;
}

// Runs `run` on the input and checks the line counts and the status.
template <typename Run>
void Check(const char* what, std::string_view input, Run run)
{
    const File in(std::tmpfile()), out(std::tmpfile()), err(std::tmpfile());
    std::fwrite(input.data(), 1, input.size(), in.get());
    std::rewind(in.get());
    const int status = run(in.get(), out.get(), err.get());
    const std::size_t reports = Lines(Contents(out.get()));
    const std::size_t errors = Lines(Contents(err.get()));
    const std::size_t expected = NonBlankLines(input);
    const bool statusRight = status == (errors == 0 ? cli::ExitOk : cli::ExitNotAColour);
    if (reports + errors != expected || !statusRight) {
        std::fprintf(
            stderr,
            "tonegrid input property failed (%s): %zu non-blank lines gave %zu reports and %zu errors, "
            "status %d\n",
            what, expected, reports, errors, status);
        std::abort();
    }
}

void CheckCommand(const char* name, std::vector<const char*> arguments, std::string_view input)
{
    const cli::Command* command = cli::FindCommand(name);
    if (!command) std::abort();
    arguments.insert(arguments.begin(), name);
    Check(name, input, [&](std::FILE* in, std::FILE* out, std::FILE* err) {
        return command->run(arguments, in, out, err);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    cli::Options json;
    json.format = cli::OutputFormat::Json;
    Check("--json", input,
          [&](std::FILE* in, std::FILE* out, std::FILE* err) { return cli::Convert(json, in, out, err); });
    cli::Options oklch;
    oklch.format = cli::OutputFormat::Text;
    oklch.form = tonegrid::colourtext::TextForm::Oklch;
    Check("--to oklch", input,
          [&](std::FILE* in, std::FILE* out, std::FILE* err) { return cli::Convert(oklch, in, out, err); });
    CheckCommand("contrast", {"--json"}, input);
    CheckCommand("name", {"--json"}, input);
    CheckCommand("simulate", {"--json", "--deficiency", "deutan", "--severity", "0.35"}, input);
    return 0;
}
