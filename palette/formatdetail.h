#pragma once
// What the palette formats share: the readers and writers of each format
// (one file each), errors with their place, lines of text, and UTF-8.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "base/utf8.h"
#include "palette/formats.h"

namespace palette::detail {

std::vector<Palette> ReadGpl(std::string_view bytes, std::string_view fallbackName);
std::string WriteGpl(std::span<const Palette> palettes);
std::vector<Palette> ReadAse(std::string_view bytes, std::string_view fallbackName);
std::string WriteAse(std::span<const Palette> palettes);
std::vector<Palette> ReadCss(std::string_view bytes, std::string_view fallbackName);
std::string WriteCss(std::span<const Palette> palettes);
std::vector<Palette> ReadJson(std::string_view bytes, std::string_view fallbackName);
std::string WriteJson(std::span<const Palette> palettes);
std::vector<Palette> ReadText(std::string_view bytes, std::string_view fallbackName);
std::string WriteText(std::span<const Palette> palettes);

// Throws FormatError("line N: what") / ("byte N: what"); lines count from 1,
// bytes from 0.
[[noreturn]] void FailAtLine(std::size_t line, std::string_view what);
[[noreturn]] void FailAtByte(std::size_t byte, std::string_view what);

// The text without a leading UTF-8 byte order mark.
std::string_view WithoutBom(std::string_view bytes);

// Splits text into lines at '\n', each without its '\r' before the '\n';
// calls `line(number, text)` with numbers from 1.
template <class F>
void ForEachLine(std::string_view text, F&& line)
{
    std::size_t number = 1;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view current = text.substr(0, end);
        if (!current.empty() && current.back() == '\r') current.remove_suffix(1);
        line(number++, current);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
}

// Text without leading and trailing spaces, tabs, CR and LF.
std::string_view Trimmed(std::string_view text);

// UTF-8 (base/utf8.h). Names read from files pass through ValidUtf8, so
// that every name in the model is valid UTF-8 and every format can write it.
using base::AppendUtf8;
using base::DecodeUtf8;
using base::ValidUtf8;

// A name for a one-line field, as the line formats both write and read it:
// CR and LF become spaces, and the ends are trimmed of white space.
std::string OneLine(std::string_view name);

// The colours of every palette, in order, in one list (for the formats that
// hold one palette).
std::vector<Colour> AllColours(std::span<const Palette> palettes);

}  // namespace palette::detail
