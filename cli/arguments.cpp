/*
 * Sorts a command line into operands, flags and value options in one pass from left to right,
 * stopping at the first usage error with what was read before it kept. The names and texts in the
 * result are views into the caller's strings, which must outlive it.
 */
#include "cli/arguments.h"

#include <algorithm>
#include "cli/translate.h"

namespace cli {

ReadArguments ReadCommandLine(std::span<const char* const> arguments, const Grammar& grammar)
{
    ReadArguments read;
    const auto known = [](std::span<const std::string_view> names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    bool onlyOperands = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (onlyOperands || argument.empty() || argument.front() != '-' || argument == "-") {
            read.arguments.push_back({Argument::Kind::Operand, {}, argument});
            continue;
        }
        if (argument == "--") {
            onlyOperands = true;
            continue;
        }
        // The whole argument is compared, before any split at '=': "--json=1" is not the flag
        // "--json".
        if (known(grammar.flags, argument)) {
            read.arguments.push_back({Argument::Kind::Flag, argument, {}});
            continue;
        }
        const std::size_t equals = argument.find('=');
        // The first '=' splits: "--to=a=b" gives "--to" and "a=b". Without one, npos takes the
        // whole argument.
        const std::string_view name = argument.substr(0, equals);
        if (!known(grammar.valueOptions, name)) {
            read.error = Format(Translate("tonegrid", "unknown option '%1'"), {argument});
            return read;
        }
        if (equals != std::string_view::npos) {
            read.arguments.push_back({Argument::Kind::Value, name, argument.substr(equals + 1)});
        } else if (i + 1 < arguments.size()) {
            read.arguments.push_back({Argument::Kind::Value, name, arguments[++i]});
        } else {
            read.error = Format(Translate("tonegrid", "option '%1' needs a value"), {name});
            return read;
        }
    }
    return read;
}

}  // namespace cli
