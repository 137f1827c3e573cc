/*
 * Decodes and encodes UTF-8 one sequence at a time. NextCode holds the only validity test, so
 * measuring, decoding and repairing agree on which bytes are bad. Its length 0 marks a bad front
 * byte; the loops then step by one byte, which keeps them moving and lets a good sequence right
 * after it still be read.
 */
#include "base/utf8.h"

#include <utility>

namespace base {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// The code point of the valid sequence at the front of `text` and its length
// in bytes; {Replacement, 0} when the first byte starts no valid sequence.
std::pair<char32_t, std::size_t> NextCode(std::string_view text)
{
    // Needs a non-empty text, as byte(0) is read unchecked; the callers test for that.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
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
        // A continuation byte without a lead (0x80 to 0xBF), or 0xF8 and above.
        return {Replacement, 0};
    }
    // A sequence cut off by the end of the text; the loop below relies on this check.
    if (text.size() < length) return {Replacement, 0};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {Replacement, 0};
        // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (byte(i) & 0x3F);
    }
    // C0 80 fails as overlong (0 is below 0x80), ED A0 80 as the surrogate 0xD800, F4 90 80 80 as
    // 0x110000.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {Replacement, 0};
    return {code, length};
}

}  // namespace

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

std::size_t ValidSequenceLength(std::string_view text) { return text.empty() ? 0 : NextCode(text).second; }

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codes;
    while (!text.empty()) {
        const auto [code, length] = NextCode(text);
        codes.push_back(code);
        // E2 82 41 reads as U+FFFD, U+FFFD, 'A'.
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return codes;
}

std::string ValidUtf8(std::string_view text)
{
    std::string out;
    // Enough for valid text; a replaced byte becomes three, so the string may still grow.
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = NextCode(text).second;
        if (length == 0)
            AppendUtf8(out, Replacement);
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

}  // namespace base
