/*
 * Text helpers for the palette formats: errors that carry their place, trimming, and UTF-8 in both
 * directions. DecodeUtf8 and ValidUtf8 both walk the text by the length NextCode returns, which is
 * at least 1, so they end on any input. Trimmed and WithoutBom return views into the caller's
 * bytes, which must outlive them.
 */
#include "palette/format_detail.h"

namespace palette::detail {

void FailAtLine(std::size_t line, std::string_view what)
{
    throw FormatError("line " + std::to_string(line) + ": " + std::string(what));
}

void FailAtByte(std::size_t byte, std::string_view what)
{
    throw FormatError("byte " + std::to_string(byte) + ": " + std::string(what));
}

std::string_view WithoutBom(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    return bytes;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view Blank = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

// Each continuation byte carries six bits and the lead byte the rest: U+00E9 becomes C3 A9. The
// code is not checked here, so a surrogate would be written as three bytes.
void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point of the sequence at the front of `text` and its length in
// bytes; an invalid sequence reads as U+FFFD of one byte.
std::pair<char32_t, std::size_t> NextCode(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked, so the text must not be empty; both callers test that in
    // their loops.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest code point of that length (no overlong forms)
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    } else {
        // A continuation byte without a lead (80 to BF), or a byte from F8 up.
        return {Replacement, 1};
    }
    if (text.size() < length) return {Replacement, 1};
    for (std::size_t i = 1; i < length; ++i) {
        // Only the lead byte is used up, so a good character after a broken sequence survives: C3
        // 41 reads as U+FFFD, then "A".
        if ((byte(i) & 0xC0) != 0x80) return {Replacement, 1};
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // C0 80, for example, decodes to 0, below the 0x80 that two bytes must reach, and is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {Replacement, 1};
    return {code, length};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, length] = NextCode(text);
        codes.push_back(code);
        text.remove_prefix(length);
    }
    return codes;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto [code, length] = NextCode(text);
        // The length tells an invalid byte from a U+FFFD really in the text, which is three bytes
        // long and copied as it stands. A replaced byte grows to three, so the result can be
        // longer than the text.
        if (code == Replacement && length == 1)
            AppendUtf8(out, Replacement);
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

std::string OneLine(std::string_view name)
{
    std::string line(Trimmed(name));
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';
    return std::string(Trimmed(line));
}

std::vector<Colour> AllColours(std::span<const Palette> palettes)
{
    std::vector<Colour> colours;
    for (const Palette& palette : palettes)
        colours.insert(colours.end(), palette.colours.begin(), palette.colours.end());
    return colours;
}

}  // namespace palette::detail
