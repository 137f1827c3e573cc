#pragma once
// UTF-8 one way for every part: a sequence is valid when it is the shortest
// form of a scalar value (no overlong forms, no surrogates, nothing beyond
// U+10FFFF); each byte that starts no valid sequence reads as U+FFFD. No Qt.
#include <string>
#include <string_view>

namespace base {

// The text as valid UTF-8, each invalid byte replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);
// Appends the UTF-8 form of a code point (a scalar value).
void AppendUtf8(std::string& out, char32_t code);
// The code points of the text (invalid bytes read as U+FFFD).
std::u32string DecodeUtf8(std::string_view text);
// The length of the valid sequence at the front of `text`, or 0 when its
// first byte starts none (or the text is empty).
std::size_t ValidSequenceLength(std::string_view text);

}  // namespace base
