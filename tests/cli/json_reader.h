/*
 * Reads JSON by recursive descent over a borrowed text, with a single position that only moves
 * forward. ReadDocument starts it: ReadValue chooses a reader from the first character, and arrays
 * and objects call ReadValue again for their contents. Each reader returns false at the first
 * breach of the grammar and its callers pass that straight up, so nothing is ever rewound and a
 * half-filled value is dropped. The position is not reset, so a Reader serves one ReadDocument
 * call, which is how Parse uses it.
 */
#pragma once
// A strict reader of one JSON object (RFC 8259 grammar) for the tests: it
// refuses anything the grammar does not allow (leading zeros, '+', bare
// control characters in strings, trailing commas, bad escapes) and keeps the
// members in order with their number tokens as written.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace jsontest {

struct Value {
    // Literal has to be the default, because ReadValue sets no kind when it meets true, false or
    // null.
    enum class Kind { String, Number, Array, Object, Literal } kind = Kind::Literal;
    std::string text;  // string contents (unescaped) or number token
    std::vector<Value> items;  // array items
    // A list of pairs keeps the written order and also keeps a repeated key as a second entry.
    std::vector<std::pair<std::string, Value>> members;  // object members
};

class Reader {
public:
    // Only a view is stored, so the characters must stay alive while the Reader is in use.
    explicit Reader(std::string_view text) : text_(text) {}

    // The whole text as one value (white space around allowed), or nothing.
    std::optional<Value> ReadDocument()
    {
        Value value;
        SkipSpace();
        if (!ReadValue(value)) return std::nullopt;
        SkipSpace();
        // Anything left after the value and its white space, such as a second value, refuses the
        // whole text.
        if (pos_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The '\0' at the end lets callers test for a digit or a bracket without a bounds check of
    // their own.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    void SkipSpace()
    {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++pos_;
    }
    bool Take(char c)
    {
        if (Peek() != c || AtEnd()) return false;
        ++pos_;
        return true;
    }
    bool TakeWord(std::string_view word)
    {
        // Near the end substr gives a shorter piece, so a cut-off "tru" does not match.
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    bool ReadValue(Value& value)
    {
        switch (Peek()) {
        case '{': return ReadObject(value);
        case '[': return ReadArray(value);
        case '"': value.kind = Value::Kind::String; return ReadString(value.text);
        case 't': value.text = "true"; return TakeWord("true");
        case 'f': value.text = "false"; return TakeWord("false");
        case 'n': value.text = "null"; return TakeWord("null");
        // Everything else is tried as a number, including the end of the text, where ReadNumber
        // fails for want of a digit.
        default: value.kind = Value::Kind::Number; return ReadNumber(value.text);
        }
    }

    bool ReadObject(Value& value)
    {
        value.kind = Value::Kind::Object;
        Take('{');
        SkipSpace();
        if (Take('}')) return true;
        for (;;) {
            SkipSpace();
            std::string key;
            // A key is required here on every round, so after a comma a closing brace is refused:
            // {"a":1,} fails.
            if (Peek() != '"' || !ReadString(key)) return false;
            SkipSpace();
            if (!Take(':')) return false;
            SkipSpace();
            Value member;
            if (!ReadValue(member)) return false;
            value.members.emplace_back(std::move(key), std::move(member));
            SkipSpace();
            if (Take('}')) return true;
            if (!Take(',')) return false;
        }
    }

    bool ReadArray(Value& value)
    {
        value.kind = Value::Kind::Array;
        Take('[');
        SkipSpace();
        if (Take(']')) return true;
        for (;;) {
            SkipSpace();
            Value item;
            // In [1,] the bracket after the comma reaches ReadValue, which finds no value there
            // and fails.
            if (!ReadValue(item)) return false;
            value.items.push_back(std::move(item));
            SkipSpace();
            if (Take(']')) return true;
            if (!Take(',')) return false;
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool ReadNumber(std::string& token)
    {
        const std::size_t start = pos_;
        Take('-');
        // A leading zero must be the whole integer part: 0 and -0.5 pass, 01 does not.
        if (Take('0')) {
            if (IsDigit(Peek())) return false;  // no leading zeros
        } else {
            if (!IsDigit(Peek())) return false;
            while (IsDigit(Peek())) ++pos_;
        }
        if (Take('.')) {
            if (!IsDigit(Peek())) return false;
            while (IsDigit(Peek())) ++pos_;
        }
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!IsDigit(Peek())) return false;
            while (IsDigit(Peek())) ++pos_;
        }
        // The token is never turned into a double, so tests can compare how a number was written,
        // 1.0 against 1 for instance.
        token = std::string(text_.substr(start, pos_ - start));
        return true;
    }

    static void AppendUtf8(std::string& out, std::uint32_t code)
    {
        // Four hex digits give at most 0xFFFF, so three bytes are enough. U+0394 takes the middle
        // branch and becomes CE 94; U+2713 takes the last and becomes E2 9C 93.
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | code >> 6));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | code >> 12));
            out.push_back(static_cast<char>(0x80 | (code >> 6 & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }

    bool ReadString(std::string& out)
    {
        Take('"');
        for (;;) {
            if (AtEnd()) return false;
            // Where char is signed, a byte of a UTF-8 sequence would be negative and fail the
            // control character test below; as unsigned it passes and is copied unchanged.
            const auto c = static_cast<unsigned char>(text_[pos_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') {
                out.push_back(static_cast<char>(c));
                continue;
            }
            if (AtEnd()) return false;
            const char e = text_[pos_++];
            switch (e) {
            case '"':
            case '\\':
            case '/': out.push_back(e); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                if (pos_ + 4 > text_.size()) return false;
                std::uint32_t code = 0;
                for (int k = 0; k < 4; ++k) {
                    const char h = text_[pos_++];
                    code <<= 4;
                    if (IsDigit(h))
                        code |= h - '0';
                    else if (h >= 'a' && h <= 'f')
                        code |= h - 'a' + 10;
                    else if (h >= 'A' && h <= 'F')
                        code |= h - 'A' + 10;
                    else
                        return false;
                }
                AppendUtf8(out, code);
                break;
            }
            default: return false;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The Value owns its strings, so the result may outlive the text it was read from.
inline std::optional<Value> Parse(std::string_view text) { return Reader(text).ReadDocument(); }

}  // namespace jsontest
