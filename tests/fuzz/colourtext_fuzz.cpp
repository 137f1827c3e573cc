// Fuzz target for the colour-text parser. Besides running it on any bytes
// (for the sanitizers), it checks properties that must hold for every text,
// and aborts, printing the text, where one fails:
//  - a refusal points inside the text or at its end and says what it expected;
//  - reading is ASCII case-insensitive and leading white space only shifts
//    a refusal's position;
//  - a colour read is written back by each formatter to a text that reads
//    again as the same colour (hsl() within its whole-number rounding), and
//    by the writer of every form to a text that reads as exactly that
//    colour, inside sRGB;
//  - the colour as written (its own coordinates) is written in every form to
//    a text that reads again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "colour/colourtext.h"

namespace {

using tonegrid::colourtext::ParseColour;
using tonegrid::colourtext::ParseResult;

// Whole degrees and percentages move a channel by at most 5 (checked over
// every colour).
constexpr int kHslTolerance = 5;

[[noreturn]] void Fail(std::string_view text, const char* what, const std::string& detail)
{
    std::fprintf(stderr, "colourtext property failed: %s (%s)\ninput (%zu bytes): '", what, detail.c_str(),
                 text.size());
    for (const char c : text.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f) {
            std::fputc(c, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", u);
        }
    }
    std::fputs(text.size() > 200 ? "'...\n" : "'\n", stderr);
    std::abort();
}

std::string Describe(const ParseResult& r)
{
    if (r.ok) return "read " + tonegrid::colourtext::FormatHex(r.color);
    return "refused at " + std::to_string(r.position) + ": " + r.expected;
}

bool Same(const ParseResult& a, const ParseResult& b, std::size_t shift = 0)
{
    if (a.ok != b.ok) return false;
    if (a.ok) return a.color == b.color;
    return a.position + shift == b.position && a.expected == b.expected;
}

int ChannelError(tonegrid::TColorRGB a, tonegrid::TColorRGB b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

void CheckFormatted(std::string_view text, tonegrid::TColorRGB color, const std::string& formatted,
                    int tolerance)
{
    const ParseResult back = ParseColour(formatted);
    if (!back.ok) Fail(text, "a formatted colour is refused", formatted + ": " + back.Message());
    if (ChannelError(back.color, color) > tolerance)
        Fail(text, "a formatted colour reads as another", formatted + " -> " + Describe(back));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const ParseResult result = ParseColour(text);

    if (!result.ok) {
        if (result.position > text.size()) Fail(text, "a refusal points beyond the text", Describe(result));
        if (result.expected.empty()) Fail(text, "a refusal says nothing", Describe(result));
    }

    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    const ParseResult upperResult = ParseColour(upper);
    if (!Same(result, upperResult))
        Fail(text, "upper case reads differently", Describe(result) + " vs " + Describe(upperResult));

    const ParseResult spaced = ParseColour(" \t" + std::string(text));
    if (!Same(result, spaced, 2))
        Fail(text, "leading white space changes the outcome", Describe(result) + " vs " + Describe(spaced));

    if (result.ok) {
        CheckFormatted(text, result.color, tonegrid::colourtext::FormatHex(result.color), 0);
        CheckFormatted(text, result.color, tonegrid::colourtext::FormatRgb(result.color), 0);
        CheckFormatted(text, result.color, tonegrid::colourtext::FormatHsl(result.color), kHslTolerance);
        for (std::size_t i = 0; i < tonegrid::colourtext::TextFormCount; ++i) {
            const auto form = static_cast<tonegrid::colourtext::TextForm>(i);
            const std::string shortest = tonegrid::colourtext::Format(result.color, form);
            CheckFormatted(text, result.color, shortest, 0);
            if (!ParseColour(shortest).inSrgb) Fail(text, "a written colour reads as outside sRGB", shortest);
            const std::string own = tonegrid::colourtext::FormatColour(result.source, form);
            if (!ParseColour(own).ok) Fail(text, "a colour's own coordinates are refused", own);
        }
    }
    return 0;
}
