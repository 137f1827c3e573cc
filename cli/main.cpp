// tonegrid: prints what Huebench shows for colours given on the command line
// or read from standard input.
#include <cstdio>
#include "cli/catalogueloader.h"
#include "cli/commands.h"
#include "cli/convert.h"
#include "cli/options.h"
#include "cli/translate.h"

int main(int argc, char** argv)
{
    cli::InstallSessionTranslator();
    // The first word may name a command; no colour is named like one.
    if (argc > 1)
        if (const cli::Command* command = cli::FindCommand(argv[1])) {
            const int status =
                command->run({argv + 1, static_cast<std::size_t>(argc - 1)}, stdin, stdout, stderr);
            return std::fflush(stdout) == 0 ? status : cli::ExitNotAColour;
        }
    const cli::ParsedOptions parsed = cli::ParseOptions(argc, argv);
    if (!parsed.error.empty()) {
        std::fputs(
            cli::Format(cli::Translate("tonegrid", "tonegrid: %1 (see tonegrid --help)\n"), {parsed.error})
                .c_str(),
            stderr);
        return cli::ExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(cli::HelpText().c_str(), stdout);
        std::fputs(cli::CommandsHelpText().c_str(), stdout);
        return cli::ExitOk;
    }
    if (parsed.options.version) {
        std::fputs(cli::VersionText().c_str(), stdout);
        return cli::ExitOk;
    }
    const int status = cli::Convert(parsed.options, stdin, stdout, stderr);
    return std::fflush(stdout) == 0 ? status : cli::ExitNotAColour;
}
