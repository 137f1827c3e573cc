#pragma once
// tonegrid's command-line grammar, the one the main options and every
// command's options are read by. How each argument reads:
//   "--"                   ends the options: every argument after it is an operand
//   "-", "" and any argument not starting with '-': an operand
//   a flag's name          the flag ("--json", "-h"); nothing may follow it
//   --name VALUE, --name=VALUE
//                          a value option; VALUE is the next argument, whatever
//                          it is
//   anything else          unknown: "unknown option 'ARGUMENT'"
// and a value option as the last argument: "option '--name' needs a value".
// No I/O.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct Argument {
    enum class Kind { Operand, Flag, Value };
    Kind kind = Kind::Operand;
    std::string_view name;  // a flag's or a value option's name ("-h", "--to"); empty for an operand
    std::string_view text;  // the operand, or the value option's value
};

// The options a command line takes.
struct Grammar {
    std::span<const std::string_view> flags;
    std::span<const std::string_view> valueOptions;
};

// The arguments in their order, up to the first usage error.
struct ReadArguments {
    std::vector<Argument> arguments;
    std::string error;  // the usage error that ended the reading, empty when there is none
};

// Reads `arguments` (the program's or the command's name not among them).
ReadArguments ReadCommandLine(std::span<const char* const> arguments, const Grammar& grammar);

}  // namespace cli
