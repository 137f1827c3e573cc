#pragma once
// What every palette reader's fuzz target checks, besides running the
// reader on any bytes (for the sanitizers); it aborts, printing the input,
// where a check fails:
//  - a refusal is a FormatError (anything else escapes and crashes) that
//    says where: "line N: ..." or "byte N: ...";
//  - every name read is valid UTF-8;
//  - what was read is written and read back the same (`Exact`), or, where
//    the format changes names on writing (CSS identifiers), the written file
//    reads back to the same colours and writes again the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>
#include "palette/formatdetail.h"
#include "palette/formats.h"

namespace palettefuzz {

enum class RoundTrip { Exact, SameColoursAndStableFile };

[[noreturn]] inline void Fail(std::string_view input, const char* what, const std::string& detail)
{
    std::fprintf(stderr, "palette reader property failed: %s (%s)\ninput (%zu bytes): '", what,
                 detail.c_str(), input.size());
    for (const char c : input.substr(0, 400)) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7f)
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", u);
    }
    std::fputs(input.size() > 400 ? "'...\n" : "'\n", stderr);
    std::abort();
}

inline bool ValidUtf8(const std::string& text) { return palette::detail::ValidUtf8(text) == text; }

inline std::vector<tonegrid::TColorRGB> Colours(const std::vector<palette::Palette>& palettes)
{
    std::vector<tonegrid::TColorRGB> colours;
    for (const palette::Palette& p : palettes)
        for (const palette::Colour& c : p.colours) colours.push_back(c.rgb);
    return colours;
}

inline std::vector<palette::Palette> ReadBack(std::string_view input, palette::Format format,
                                              const std::string& bytes)
{
    try {
        return palette::Read(format, bytes);
    } catch (const palette::FormatError& error) {
        Fail(input, "a written file is refused", error.what());
    }
}

inline void Check(palette::Format format, RoundTrip roundTrip, const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<palette::Palette> read;
    try {
        read = palette::Read(format, input);
    } catch (const palette::FormatError& error) {
        const std::string_view what = error.what();
        if (!what.starts_with("line ") && !what.starts_with("byte "))
            Fail(input, "a refusal says not where", error.what());
        return;
    }
    for (const palette::Palette& p : read) {
        if (!ValidUtf8(p.id) || !ValidUtf8(p.name))
            Fail(input, "a palette's id or name is not UTF-8", p.name);
        for (const palette::Colour& c : p.colours)
            if (!ValidUtf8(c.name)) Fail(input, "a colour's name is not UTF-8", c.name);
    }
    const std::string written = palette::Write(format, read);
    const std::vector<palette::Palette> back = ReadBack(input, format, written);
    if (roundTrip == RoundTrip::Exact) {
        if (back != read) Fail(input, "what was read does not read back the same", written);
        return;
    }
    if (Colours(back) != Colours(read)) Fail(input, "the colours do not read back the same", written);
    if (palette::Write(format, back) != written)
        Fail(input, "the file does not write again the same", written);
}

}  // namespace palettefuzz
