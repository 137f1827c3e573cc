// tonegrid: prints what Huebench shows for colours given on the command line
// or read from standard input.
#include <cstdio>
#include <string_view>
#include "cli/convert.h"
#include "cli/delta_e.h"
#include "cli/options.h"

int main(int argc, char** argv)
{
    // The first word may name a command; no colour is named like one.
    if (argc > 1 && std::string_view(argv[1]) == "delta-e") {
        const int status = cli::RunDeltaE(argc - 1, argv + 1, stdout, stderr);
        return std::fflush(stdout) == 0 ? status : cli::ExitNotAColour;
    }
    const cli::ParsedOptions parsed = cli::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tonegrid: %s (see tonegrid --help)\n", parsed.error.c_str());
        return cli::ExitUsage;
    }
    if (parsed.options.help) {
        std::fwrite(cli::HelpText().data(), 1, cli::HelpText().size(), stdout);
        return cli::ExitOk;
    }
    if (parsed.options.version) {
        std::fputs(cli::VersionText().c_str(), stdout);
        return cli::ExitOk;
    }
    const int status = cli::Convert(parsed.options, stdin, stdout, stderr);
    return std::fflush(stdout) == 0 ? status : cli::ExitNotAColour;
}
