// JSON strings, the one rule tonegrid's --json and the palette files write:
// escapes, and UTF-8 checked on the way (base/utf8.h); each output read back
// by a strict reader. Real numbers read from text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "base/jsonstring.h"
#include "base/realtext.h"
#include "tests/cli/json_reader.h"

namespace {

// Escapes: what must be escaped is, valid UTF-8 passes through, and each byte
// that is not part of valid UTF-8 becomes U+FFFD.
TEST(JsonString, EscapedAndValidUtf8)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"#3366cc", "\"#3366cc\""},
        {"a\"b\\c", "\"a\\\"b\\\\c\""},
        {"t\tn\nr\rb\bf\f", "\"t\\tn\\nr\\rb\\bf\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001F\x7f\""},
        {std::string("nul\0end", 7), "\"nul\\u0000end\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\""},
        {"\x80", "\"" + fffd + "\""},
        {"\xC0\xAF", "\"" + fffd + fffd + "\""},  // overlong '/'
        {"\xE0\x80\xAF", "\"" + fffd + fffd + fffd + "\""},  // overlong '/', 3 bytes
        {"\xE0\x9F\xBF", "\"" + fffd + fffd + fffd + "\""},  // overlong U+07FF
        {"\xF0\x80\x80\xAF", "\"" + fffd + fffd + fffd + fffd + "\""},  // overlong '/', 4 bytes
        {"\xF0\x8F\xBF\xBF", "\"" + fffd + fffd + fffd + fffd + "\""},  // overlong U+FFFF
        {"\xE0\xA0\x80 \xF0\x90\x80\x80", "\"\xE0\xA0\x80 \xF0\x90\x80\x80\""},  // shortest U+0800, U+10000
        {"\xED\xA0\x80", "\"" + fffd + fffd + fffd + "\""},  // surrogate
        {"\xF4\x90\x80\x80", "\"" + fffd + fffd + fffd + fffd + "\""},  // above U+10FFFF
        {"x\xE2\x82", "\"x" + fffd + fffd + "\""},  // cut short
        {"\xFF"
         "a",
         "\"" + fffd + "a\""},
    };
    for (const auto& [input, expected] : cases) {
        std::string out;
        base::AppendJsonString(out, input);
        EXPECT_EQ(out, expected);
        const std::optional<jsontest::Value> parsed = jsontest::Parse(out);
        ASSERT_TRUE(parsed) << out;
        if (expected.find(fffd) == std::string::npos) {
            EXPECT_EQ(parsed->text, input) << "read back";
        }
    }
}

TEST(ReadReal, AWholeFiniteNumberOrNothing)
{
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"1.5", 1.5},
        {"-2e3", -2000},
        {"0", 0},
        {".5", 0.5},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1,5", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(realtext::ReadReal(text), expected) << '"' << text << '"';
}

}  // namespace
