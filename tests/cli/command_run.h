#pragma once
// One tonegrid command run as main runs it, through the dispatch, with
// temporary files for its streams: its exit status and what it wrote.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>
#include "cli/commands.h"
#include "stream_files.h"

namespace clitest {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs `tonegrid WORD ARGUMENTS...` with `input` as standard input.
inline Outcome RunCommand(const std::string& word, std::vector<const char*> arguments,
                          const std::string& input = "")
{
    const cli::Command* command = cli::FindCommand(word);
    if (!command) {
        ADD_FAILURE() << "no command " << word;
        return {-1, "", ""};
    }
    arguments.insert(arguments.begin(), word.c_str());
    const File in = TempFileWith(input);
    const File out(std::tmpfile()), err(std::tmpfile());
    const int status = command->run(arguments, in.get(), out.get(), err.get());
    std::fflush(out.get());
    std::fflush(err.get());
    return {status, Contents(out.get()), Contents(err.get())};
}

}  // namespace clitest
