/*
 * Passes user messages through one program-wide function pointer; while it is null, the English
 * text comes back as written. The counted Translate fills in %n itself and leaves %1 and the like
 * for Format.
 */
#include "cli/translate.h"

namespace cli {

namespace {

Translator Installed = nullptr;

}  // namespace

void SetTranslator(Translator translator) { Installed = translator; }

std::string Translate(const char* context, const char* text)
{
    return Installed ? Installed(context, text, -1) : std::string(text);
}

std::string Translate(const char* context, const char* text, const char*, int n)
{
    std::string found = Installed ? Installed(context, text, n) : std::string(text);
    const std::string number = std::to_string(n);
    // The search resumes after the inserted digits, so each %n is replaced once.
    for (std::size_t at = found.find("%n"); at != std::string::npos;
         at = found.find("%n", at + number.size()))
        found.replace(at, 2, number);
    return found;
}

std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // A character below '0' wraps to a huge number and a final '%' gives 0; both fail the
        // range test, so the '%' is copied.
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (c == '%' && number >= 1 && number <= arguments.size()) {
            out.append(arguments.begin()[number - 1]);
            ++i;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace cli
