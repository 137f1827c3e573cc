// Huebench's own palette file (docs/palette-json.md): a JSON object
//   {"format": "huebench-palettes", "version": 1,
//    "palettes": [{"id": "...", "name": "...",
//                  "colours": [{"name": "...", "hex": "#RRGGBB"}]}]}
// The store keeps its palettes in the same format, so a write and a read
// give back ids, names and order exactly. The reader is a strict JSON
// reader of its own (RFC 8259: no comments, no trailing commas, no
// duplicate member names, valid UTF-8), at most MaxDepth arrays and objects
// deep, that says the line of what it refuses.
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>
#include "base/jsonstring.h"
#include "colour/colourtext.h"
#include "palette/formatdetail.h"

namespace palette::detail {

namespace {

// Turns palette JSON into Palette values and back. Reading has two stages: Reader parses the text
// into a tree of Value nodes without knowing anything of palettes, then the schema functions pick
// the members they need out of that tree. Each Value keeps its starting line, so the second stage
// can still say where a fault lies once the text position is gone. A failure in either stage
// leaves through FailAtLine, so a half-read list is never returned. Writing builds no tree and
// appends text straight to a string.
constexpr std::string_view FormatTag = "huebench-palettes";
constexpr int Version = 1;
// Read calls itself for each nested value, so this also bounds the stack a hostile or broken file
// can use.
constexpr int MaxDepth = 64;

// ---- reading JSON ------------------------------------------------------------

struct Value {
    // The kind says which of the fields below means anything; the others keep their defaults.
    enum class Kind { Null, Bool, Number, String, Array, Object } kind = Kind::Null;
    std::size_t line = 1;  // where the value starts
    bool boolean = false;
    double number = 0;
    std::string text;  // a string's value
    // A vector of the still incomplete Value is allowed since C++17, which lets the tree own its
    // children by value.
    std::vector<Value> items;  // an array's items, an object's member values
    // For a complete object keys[i] names items[i], so the two must grow together; for an array
    // this stays empty.
    std::vector<std::string> keys;  // an object's member names, beside `items`

    // A linear search that gives null when the key is absent, and also for anything but an object,
    // since keys is then empty. The pointer leads into this Value's items and lasts only as long
    // as they do.
    const Value* Member(std::string_view key) const
    {
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i] == key) return &items[i];
        return nullptr;
    }
};

// Holds a view, not a copy, so the bytes must outlive the Reader. The Values it returns own their
// strings and may outlive both. The position at_ never passes the end of the text.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    Value Document()
    {
        Value value = Read(0);
        Blank();
        // Without this check a valid value followed by rubbish, such as "{} x", would be accepted.
        if (at_ < text_.size()) Fail("unexpected text after the JSON value");
        return value;
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    std::size_t line_ = 1;

    [[noreturn]] void Fail(std::string_view what) { FailAtLine(line_, what); }

    // The one place that counts lines. That is enough because String refuses a raw newline, so
    // line breaks can occur only between tokens.
    void Blank()
    {
        for (; at_ < text_.size(); ++at_) {
            const char c = text_[at_];
            if (c == '\n')
                ++line_;
            else if (c != ' ' && c != '\t' && c != '\r')
                break;
        }
    }

    // Skips no white space first, which Number relies on: in "1 .5" the number ends at the 1 and
    // the caller refuses the rest.
    bool Take(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Expect(char c, std::string_view what)
    {
        Blank();
        if (!Take(c)) Fail("expected " + std::string(what));
    }

    Value Read(int depth)
    {
        Blank();
        if (at_ >= text_.size()) Fail("the file ends where a value was expected");
        Value value;
        // Taken after Blank, so it is the line of the value itself and not of the comma or colon
        // before it.
        value.line = line_;
        const char c = text_[at_];
        if (c == '{' || c == '[') {
            // The outermost value has depth 0, so 64 nested containers pass and the 65th is
            // refused.
            if (depth >= MaxDepth) Fail("arrays and objects nested too deep");
            ++at_;
            const bool object = c == '{';
            value.kind = object ? Value::Kind::Object : Value::Kind::Array;
            const char close = object ? '}' : ']';
            Blank();
            // An empty container is settled here, because the loop below demands at least one
            // item.
            if (Take(close)) return value;
            // A comma commits the loop to another item, so a trailing one fails: "[1,]" goes back
            // to Read, which finds ']' where a value must start.
            do {
                if (object) {
                    Blank();
                    if (at_ >= text_.size() || text_[at_] != '"') Fail("expected a member name in quotes");
                    std::string key = String();
                    if (value.Member(key)) Fail("the member \"" + key + "\" is given twice");
                    value.keys.push_back(std::move(key));
                    Expect(':', "':' after a member name");
                }
                value.items.push_back(Read(depth + 1));
                Blank();
            } while (Take(','));
            if (!Take(close)) Fail(object ? "expected ',' or '}'" : "expected ',' or ']'");
        } else if (c == '"') {
            value.kind = Value::Kind::String;
            value.text = String();
        } else if (Word("true")) {
            value.kind = Value::Kind::Bool, value.boolean = true;
        } else if (Word("false")) {
            value.kind = Value::Kind::Bool;
        } else if (Word("null")) {
            value.kind = Value::Kind::Null;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            value.kind = Value::Kind::Number;
            value.number = Number();
        } else {
            Fail("expected a value");
        }
        return value;
    }

    // Matches a prefix only. In "truex" the word is taken and the leftover x is refused by whoever
    // reads on, as neither a comma, a closing bracket nor the end.
    bool Word(std::string_view word)
    {
        if (!text_.substr(at_).starts_with(word)) return false;
        at_ += word.size();
        return true;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    // A number as JSON writes it: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    double Number()
    {
        const std::size_t start = at_;
        const auto digits = [&] {
            const std::size_t first = at_;
            while (at_ < text_.size() && Digit(text_[at_])) ++at_;
            if (at_ == first) Fail("expected a digit in a number");
        };
        Take('-');
        // A leading zero stands alone: "012" stops after the 0, and the caller then refuses the
        // "12".
        if (!Take('0')) digits();
        if (Take('.')) digits();
        if (Take('e') || Take('E')) {
            // Takes one sign at most, so "1e+-5" fails in digits.
            if (!Take('+')) Take('-');
            digits();
        }
        double number = 0;
        // The scan above has fixed the extent by JSON's grammar; from_chars only converts it,
        // whatever the locale. A value too large for a double, such as 1e999, is refused.
        const auto [end, error] = std::from_chars(text_.data() + start, text_.data() + at_, number);
        if (error != std::errc() || end != text_.data() + at_ || !std::isfinite(number))
            Fail("a number out of range");
        return number;
    }

    unsigned Hex4()
    {
        // The subtraction cannot wrap, since at_ is at most the size.
        if (text_.size() - at_ < 4) Fail("expected four hex digits after \\u");
        unsigned unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            // Each digit moves the earlier ones up four bits: "00e9" gives 0, 0, 0xE, then 0xE9.
            unit <<= 4;
            if (Digit(c))
                unit |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                unit |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                unit |= static_cast<unsigned>(c - 'A' + 10);
            else
                Fail("expected four hex digits after \\u");
        }
        return unit;
    }

    // A string from its opening quote; checks that it is valid UTF-8.
    std::string String()
    {
        // Steps over the opening quote, which both callers have already seen at this position.
        ++at_;
        std::string out;
        for (;;) {
            if (at_ >= text_.size()) Fail("a string is not closed");
            const char c = text_[at_++];
            if (c == '"') break;
            // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative
            // and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (at_ >= text_.size()) Fail("a string is not closed");
            switch (text_[at_++]) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                char32_t code = Hex4();
                if (code >= 0xDC00 && code <= 0xDFFF) Fail("a \\u escape of a lone low surrogate");
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (!Word("\\u")) Fail("a high surrogate without its low surrogate");
                    const char32_t low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("a high surrogate without its low surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                AppendUtf8(out, code);
                break;
            }
            default: Fail("an unknown escape in a string");
            }
        }
        // Raw bytes were copied one by one above, so the encoding is judged here on the whole
        // string, which must come back unchanged.
        if (ValidUtf8(out) != out) Fail("a string is not valid UTF-8");
        return out;
    }
};

// ---- the schema --------------------------------------------------------------

[[noreturn]] void Fail(const Value& value, std::string_view what) { FailAtLine(value.line, what); }

// A missing member is reported at the line of the object that lacks it, one of the wrong kind at
// its own line. The reference returned points into `object`.
const Value& Require(const Value& object, std::string_view key, Value::Kind kind, std::string_view what)
{
    const Value* member = object.Member(key);
    if (!member) Fail(object, "expected the member \"" + std::string(key) + "\" (" + std::string(what) + ")");
    if (member->kind != kind) Fail(*member, "\"" + std::string(key) + "\" must be " + std::string(what));
    return *member;
}

// An optional string member; empty when absent.
std::string OptionalString(const Value& object, std::string_view key)
{
    const Value* member = object.Member(key);
    if (!member) return {};
    if (member->kind != Value::Kind::String) Fail(*member, "\"" + std::string(key) + "\" must be a string");
    return member->text;
}

// The name may be absent, but a null one is refused, as null is not a string. Members not asked
// for here are ignored.
Colour ReadColour(const Value& value)
{
    if (value.kind != Value::Kind::Object) Fail(value, "a colour must be an object");
    Colour colour;
    colour.name = OptionalString(value, "name");
    const Value& hex = Require(value, "hex", Value::Kind::String, "a colour text such as \"#3366CC\"");
    const tonegrid::colourtext::ParseResult parsed = tonegrid::colourtext::ParseColour(hex.text);
    if (!parsed) Fail(hex, "\"" + hex.text + "\" is not a colour: " + parsed.Message());
    colour.rgb = parsed.color;
    return colour;
}

// An absent id or name becomes an empty string, while "colours" must be there even if it is an
// empty array.
Palette ReadPalette(const Value& value)
{
    if (value.kind != Value::Kind::Object) Fail(value, "a palette must be an object");
    Palette palette;
    palette.id = OptionalString(value, "id");
    palette.name = OptionalString(value, "name");
    const Value& colours = Require(value, "colours", Value::Kind::Array, "an array");
    for (const Value& colour : colours.items) palette.colours.push_back(ReadColour(colour));
    return palette;
}

// ---- writing -----------------------------------------------------------------

}  // namespace

// The fallback name is not used: a palette without a name keeps an empty one.
std::vector<Palette> ReadJson(std::string_view bytes, std::string_view)
{
    const Value root = Reader(WithoutBom(bytes)).Document();
    if (root.kind != Value::Kind::Object) Fail(root, "not a Huebench palette file (expected a JSON object)");
    // Looked up without Require, so a missing, mistyped or different tag gives the same message,
    // that this is no palette file.
    const Value* format = root.Member("format");
    if (!format || format->kind != Value::Kind::String || format->text != FormatTag)
        Fail(format ? *format : root,
             "not a Huebench palette file (expected \"format\": \"huebench-palettes\")");
    const Value& version = Require(root, "version", Value::Kind::Number, "a whole number");
    // Refuses 0, negative numbers and fractions such as 1.5. The version is settled before
    // "palettes" is looked at, so a newer layout is reported as newer and not as malformed.
    if (version.number != std::floor(version.number) || version.number < 1)
        Fail(version, "\"version\" must be a whole number from 1");
    // The cap at 1e18 keeps the cast within long long; converting a larger double, such as 1e300,
    // would be undefined behaviour.
    if (version.number > Version)
        Fail(version, "the file is from a newer version of Huebench (palette file version " +
                          std::to_string(static_cast<long long>(std::min(version.number, 1e18))) +
                          "; this one reads version " + std::to_string(Version) + ")");
    const Value& palettes = Require(root, "palettes", Value::Kind::Array, "an array");
    std::vector<Palette> read;
    for (const Value& palette : palettes.items) read.push_back(ReadPalette(palette));
    return read;
}

std::string WriteJson(std::span<const Palette> palettes)
{
    std::string out = "{\n  \"format\": \"huebench-palettes\",\n  \"version\": " + std::to_string(Version) +
                      ",\n  \"palettes\": [";
    for (std::size_t p = 0; p < palettes.size(); ++p) {
        const Palette& palette = palettes[p];
        // The comma goes before each entry but the first, so none trails after the last, which the
        // reader above would refuse.
        out.append(p ? ",\n    {\"id\": " : "\n    {\"id\": ");
        base::AppendJsonString(out, palette.id);
        out.append(", \"name\": ");
        base::AppendJsonString(out, palette.name);
        out.append(", \"colours\": [");
        for (std::size_t c = 0; c < palette.colours.size(); ++c) {
            out.append(c ? ",\n      {\"name\": " : "\n      {\"name\": ");
            base::AppendJsonString(out, palette.colours[c].name);
            out.append(", \"hex\": \"");
            tonegrid::colourtext::AppendHex(out, palette.colours[c].rgb);
            out.append("\"}");
        }
        // An empty list closes on the same line as "[]"; otherwise the bracket goes on a line of
        // its own.
        out.append(palette.colours.empty() ? "]}" : "\n    ]}");
    }
    out.append(palettes.empty() ? "]\n}\n" : "\n  ]\n}\n");
    return out;
}

}  // namespace palette::detail
