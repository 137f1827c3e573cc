// Colour text against the web-platform-tests pages css/css-color/parsing/,
// extracted into data/wpt-css-color-parsing.tsv (CSS Color 4's forms) and
// data/wpt-css-color-5.tsv (color-mix() and relative colours) by
// tools/wpt_colour_cases.py:
// every colour they accept we accept with the same bytes, every text they
// refuse we refuse. Cases that need a feature the reader leaves out on
// purpose are skipped and counted; the cases where we knowingly differ are
// listed, with the reason, in kKnownDifferences.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "colour/colourtext.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::colourtext::ParseColour;
using tonegrid::colourtext::ParseResult;

struct WptCase {
    bool valid;
    std::string input;
    std::string expected;  // empty for refusals
    std::string page;
    const char* table;
    int line;
};

constexpr const char* kTables[] = {"wpt-css-color-parsing.tsv", "wpt-css-color-5.tsv"};

std::string Unescape(std::string_view field)
{
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\' || i + 1 == field.size()) {
            out += field[i];
            continue;
        }
        switch (field[++i]) {
        case 't': out += '\t'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        default: out += field[i]; break;
        }
    }
    return out;
}

std::vector<std::string_view> SplitTabs(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

// The table, read once; a malformed line fails the test that reads it.
const std::vector<WptCase>& Cases()
{
    static const std::vector<WptCase> cases = [] {
        std::vector<WptCase> rows;
        for (const char* table : kTables) {
            std::ifstream in(std::string(HUEBENCH_TEST_DATA "/") + table);
            if (!in) ADD_FAILURE() << "cannot read " << table;
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                if (line.empty() || line[0] == '#') continue;
                const auto fields = SplitTabs(line);
                if (fields.size() != 4 || (fields[0] != "valid" && fields[0] != "invalid")) {
                    ADD_FAILURE() << table << " line " << number << " malformed: " << line;
                    continue;
                }
                rows.push_back({fields[0] == "valid", Unescape(fields[1]), Unescape(fields[2]),
                                std::string(fields[3]), table, number});
            }
        }
        return rows;
    }();
    return cases;
}

// ---- features left out on purpose ----

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool IsIdentChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'; }

// The feature of `text` that the reader does not support, or "" when it uses
// none: light-dark(), contrast-color(), device-cmyk(), var(), attr(), custom
// profiles, the newer predefined space display-p3-linear, 'transparent' alone
// (a mix or an origin takes it), 'currentcolor' and the system colours.
std::string_view UnsupportedFeature(std::string_view text)
{
    static const std::vector<std::string_view> kSystemColours = {
        "canvas",         "canvastext",       "linktext", "visitedtext", "activetext", "buttonface",
        "buttontext",     "buttonborder",     "field",    "fieldtext",   "highlight",  "highlighttext",
        "selecteditem",   "selecteditemtext", "mark",     "marktext",    "graytext",   "accentcolor",
        "accentcolortext"};
    static const std::vector<std::string_view> kLengthUnits = {"px", "em", "rem",  "ex",   "ch",  "lh",
                                                               "vw", "vh", "vmin", "vmax", "cqw", "cqh",
                                                               "cm", "mm", "in",   "pt",   "pc"};
    const auto contains = [](const std::vector<std::string_view>& list, std::string_view word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    const std::string lower = Lower(text);
    for (std::size_t i = 0; i < lower.size();) {
        if (!IsIdentChar(lower[i]) || (lower[i] >= '0' && lower[i] <= '9')) {
            // Skip a number with its unit ("10deg", "1.28rad") as one word.
            if (lower[i] >= '0' && lower[i] <= '9') {
                while (i < lower.size() && ((lower[i] >= '0' && lower[i] <= '9') || lower[i] == '.')) ++i;
                std::size_t unitEnd = i;
                while (unitEnd < lower.size() && IsIdentChar(lower[unitEnd])) ++unitEnd;
                if (contains(kLengthUnits, std::string_view(lower).substr(i, unitEnd - i)))
                    return "lengths (sizes of a page)";
                i = unitEnd;
            } else {
                ++i;
            }
            continue;
        }
        std::size_t end = i;
        while (end < lower.size() && IsIdentChar(lower[end])) ++end;
        const std::string_view word = std::string_view(lower).substr(i, end - i);
        const bool function = end < lower.size() && lower[end] == '(';
        i = end;
        if (word.starts_with("--")) return "custom colour profile";
        if (function) {
            if (word == "light-dark") return "light-dark()";
            if (word == "contrast-color") return "contrast-color()";
            if (word == "device-cmyk") return "device-cmyk()";
            if (word == "var") return "var()";
            if (word == "attr") return "attr()";
            continue;
        }
        if (word == "transparent" && lower.find('(') == std::string::npos) return "transparent";
        if (word == "display-p3-linear") return "display-p3-linear (a space added after CSS Color 4's list)";
        if (word == "currentcolor") return "currentcolor";
        if (contains(kSystemColours, word)) return "system colours";
    }
    return "";
}

// Hex without '#' is read when it has 6 or 8 digits, a deliberate choice for
// pasted colours; the pages refuse every '#'-less hex.
bool IsDeliberateBareHex(std::string_view text)
{
    return (text.size() == 6 || text.size() == 8) &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// ---- known differences ----

// Cases where the reader knowingly disagrees with the pages: the page, the
// inputs (a whole-text pattern) and why. Each entry must still disagree for
// every case it matches; once one agrees, the test says the entry can go.
struct KnownDifference {
    const char* page;
    const char* inputs;
    const char* why;
};

const std::vector<KnownDifference> kKnownDifferences = {
    // color-computed.html and color-computed-color-function.html as stored are
    // older than color-valid-color-function.html: they let color() leave out
    // trailing components, which then count as 0. The newer page has none of
    // these, and the reader takes exactly three components, as CSS Color 4
    // does now.
    {"color-computed.html", R"(color\([a-z0-9-]+( [^ /]+){0,2}( / [^ ]+)?\))",
     "color() with fewer than three components: an older grammar"},
    {"color-computed-color-function.html", R"(color\([a-z0-9-]+( [^ /]+){0,2}( / [^ ]+)?\))",
     "color() with fewer than three components: an older grammar"},
    // color-computed.html clamps the components of color() into 0..1; the
    // newer color-computed-color-function.html keeps them (color(srgb 0.5
    // -160 160)), and the reader keeps them and gamut-maps the colour.
    {"color-computed.html",
     R"(color\([a-z0-9-]+ (20% 0 10/0\.5|20% 0 10/50%|400% 0 10/50%|50% -160 160|50% -200 200)\))",
     "color() components clamped to 0..1 by an older page; the reader gamut-maps the unclamped colour"},
    // color-invalid.html refuses percentages in the xyz spaces; the newer
    // color-computed-color-function.html reads color(xyz 100% 50% 20%), and
    // color-invalid-color-function.html no longer lists these.
    {"color-invalid.html", R"(color\(xyz(-d50|-d65)? 0% 0 0\))",
     "percentages in the xyz spaces: refused only by an older page"},
    // The stored color-invalid-relative-color.html refuses numbers and
    // percentages mixed in relative hsl() and hwb(); its newer version
    // (7cbcbac09671fc1e4061639f611f01fdefee17d9) no longer lists them, and
    // the reader takes them mixed in every modern hsl() and hwb(), as CSS
    // Color 4 does now.
    {"color-invalid-relative-color.html",
     R"((hsl|hwb)\(from (rebeccapurple|rgb\(10%, 20%, 30%, 40%\)) h (10% 10|10 10%)\))",
     "numbers and percentages mixed in relative hsl() and hwb(): refused only by an older page"},
    // The stored color-invalid-relative-color.html refuses relative rgba()
    // and hsla(); the newest color-valid-relative-color.html (servo's mirror)
    // reads them as rgb() and hsl(), as CSS Color 5 now does, and so does the
    // reader.
    {"color-invalid-relative-color.html",
     R"((rgba\(from (rebeccapurple|rgb\(10%, 20%, 30%, 40%\)) r g b|hsla\(from (rebeccapurple|rgb\(10%, 20%, 30%, 40%\)) h s l)( / alpha)?\))",
     "relative rgba() and hsla(): refused only by an older page"},
    // color-mix-out-of-gamut.html expects black for lab() and lch() of
    // lightness 0 (with much chroma) mixed in hsl or hwb, while
    // relative-color-out-of-gamut.html expects the same colours converted to
    // sRGB to keep their chroma (color(srgb 0.35137 -0.21392 0.29945)). The
    // reader converts them one way for both, and agrees with the latter.
    {"color-mix-out-of-gamut.html",
     R"(color-mix\(in (hsl|hwb), (lab\(0 104\.3 -50\.9\)|lch\(0 116 334\)) 100%, rgb\(0, 0, 0\) 0%\))",
     "lightness 0 mixed in hsl/hwb: black on one page, a dark purple on the other"},
    // oklab(1 0.365 -0.16) converted exactly has OKLab lightness 1, which the
    // gamut mapping makes white; the page's sRGB value, cut to five decimals,
    // reads back with a lightness a hair below 1 and maps to #FFF9FF. The
    // same colour, on either side of the mapping's white cut.
    {"relative-color-out-of-gamut.html", R"((rgb|hsl|hwb)\(from oklab\(1 0\.365 -0\.16\) [rghslwb ]+\))",
     "OKLab lightness exactly 1: white, or a hair below in the page's rounded value"},
    // These two cases take rec2020's transfer function as CSS Color 4 now
    // defines it, a pure power of 2.4 (BT.1886): srgb(0.25 0.5 0.75) is
    // rec2020 0.4205 0.518 0.7414 with it. The spaces library keeps the
    // earlier definition, BT.2020's camera curve (0.332 0.441 0.696), which
    // the CSS Color 4 table's pages still test; changing it is a change of
    // the spaces library of its own.
    {"color-computed-relative-color.html",
     R"(color\(from color\((srgb|rec2020) 0\.25 0\.5 0\.75\) (srgb|rec2020) r g b\))",
     "rec2020's transfer function: the newer pure 2.4 power against BT.2020's curve"},
    // color-valid-color-mix-function.html expects its mixes of hsl() and hwb()
    // colours back with each colour serialised as rgb(), which writes a
    // component or alpha given as 'none' as 0: the expected text mixes other
    // colours than the input. color-computed-color-mix-function.html mixes
    // the same inputs with 'none' carried over, and the reader agrees with it.
    {"color-valid-color-mix-function.html",
     R"(color-mix\(in hsl, (hsl\(none none none\), hsl\(30deg 40% 80%\)|hsl\(120deg 20% 40%\), hsl\(none none none\)|)"
     R"(hsl\(120deg 20% none\), hsl\(30deg 40% 60%\)|hsl\(120deg 20% 40%\), hsl\(30deg 20% none\)|)"
     R"(hsl\(none 20% 40%\), hsl\(30deg none 80%\)|hsl\(120deg 40% 40% / none\), hsl\(0deg 40% 40% / none\))\))",
     "'none' in hsl() written as 0 by the expected text's rgb(); the computed page agrees with the reader"},
    {"color-valid-color-mix-function.html",
     R"(color-mix\(in hwb, (hwb\(none none none\), hwb\(30deg 30% 40%\)|hwb\(120deg 10% 20%\), hwb\(none none none\)|)"
     R"(hwb\(120deg 10% none\), hwb\(30deg 30% 40%\)|hwb\(120deg 10% 20%\), hwb\(30deg 30% none\)|)"
     R"(hwb\(none 10% 20%\), hwb\(30deg none 40%\)|hwb\(120deg 10% 20% / none\), hwb\(30deg 30% 40%( / (0\.5|none))?\))\))",
     "'none' in hwb() written as 0 by the expected text's rgb(); the computed page agrees with the reader"},
    // 49.999999% of 255 is 127.4999974, which the reader rounds to 127. The
    // page's 128 is what single-precision arithmetic gives (0.49999999 is
    // 0.5 as a float); the reader works in double precision.
    {"color-valid-hsl.html", R"(hsl\(0 0% 49\.999999%\))",
     "rounding at 127.5 minus 2.6e-6: the page expects single-precision results"},
};

const KnownDifference* FindKnownDifference(const WptCase& c)
{
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> compiled;
        for (const KnownDifference& d : kKnownDifferences) compiled.emplace_back(d.inputs);
        return compiled;
    }();
    for (std::size_t i = 0; i < kKnownDifferences.size(); ++i) {
        if (c.page == kKnownDifferences[i].page && std::regex_match(c.input, patterns[i])) {
            return &kKnownDifferences[i];
        }
    }
    return nullptr;
}

// ---- expected bytes ----

// WPT's sRGB serialisation rgb(r, g, b) / rgba(r, g, b, a) as bytes, worked
// out here rather than by the reader: round to nearest with halves up, clamp
// to 0..255. nullopt for any other form.
std::optional<TColorRGB> LegacyRgbBytes(const std::string& text)
{
    static const std::regex kRgb(
        R"(rgba?\(\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*,\s*([-+0-9.eE]+)\s*(,\s*[-+0-9.eE]+\s*)?\))");
    std::smatch m;
    if (!std::regex_match(text, m, kRgb)) return std::nullopt;
    const auto byte = [](const std::string& number) {
        const double v = std::floor(std::strtod(number.c_str(), nullptr) + 0.5);
        return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    };
    return TColorRGB{byte(m[1]), byte(m[2]), byte(m[3])};
}

int LargestChannelGap(TColorRGB a, TColorRGB b)
{
    return std::max({std::abs(a.red - b.red), std::abs(a.green - b.green), std::abs(a.blue - b.blue)});
}

std::string Where(const WptCase& c)
{
    return c.page + " (" + c.table + " line " + std::to_string(c.line) + ")";
}

std::string Got(const ParseResult& r)
{
    if (!r.ok) return "refused: " + r.Message();
    return "colour " + ::testing::PrintToString(r.color);
}

// The outcome of one valid case: "" when it agrees with WPT, else what differs.
std::string CheckValid(const WptCase& c)
{
    const ParseResult got = ParseColour(c.input);
    if (!got.ok) return "refused: " + got.Message();
    const bool gotSrgb = got.source.space == tonegrid::spaces::Space::Srgb;
    if (const auto bytes = LegacyRgbBytes(c.expected)) {
        const int allowed = gotSrgb ? 0 : 1;
        if (LargestChannelGap(got.color, *bytes) > allowed) {
            return Got(got) + ", WPT's bytes " + ::testing::PrintToString(*bytes);
        }
        return "";
    }
    const ParseResult want = ParseColour(c.expected);
    if (!want.ok) return "WPT's expected text itself refused: " + want.Message();
    // Exact between two sRGB forms; one step where a conversion is involved,
    // and for every mix and relative colour (their pages compare fuzzily).
    const bool colour5 = std::string_view(c.table) == "wpt-css-color-5.tsv";
    const int allowed = gotSrgb && want.source.space == tonegrid::spaces::Space::Srgb && !colour5 ? 0 : 1;
    if (LargestChannelGap(got.color, want.color) > allowed) {
        return Got(got) + ", WPT's value reads as " + Got(want);
    }
    return "";
}

// The outcome of one invalid case: "" when it agrees, else what differs.
std::string CheckInvalid(const WptCase& c)
{
    const ParseResult got = ParseColour(c.input);
    return got.ok ? "accepted as " + Got(got) : "";
}

void PrintSkips(std::string_view what, int checked, int known, const std::map<std::string_view, int>& skipped)
{
    std::cout << "[ wpt      ] " << what << ": " << checked << " checked (" << known
              << " of them known differences)";
    for (const auto& [feature, count] : skipped) std::cout << ", " << count << " skipped (" << feature << ")";
    std::cout << "\n";
}

TEST(WptColourParsing, TableIsRead)
{
    const auto& cases = Cases();
    ASSERT_FALSE(cases.empty()) << "no cases read from " HUEBENCH_TEST_DATA "/wpt-css-color-parsing.tsv";
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [](const WptCase& c) { return c.valid; }));
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [](const WptCase& c) { return !c.valid; }));
}

TEST(WptColourParsing, ValidCasesGiveWptBytes)
{
    int checked = 0;
    int known = 0;
    std::map<std::string_view, int> skipped;
    for (const WptCase& c : Cases()) {
        if (!c.valid) continue;
        std::string_view feature = UnsupportedFeature(c.input);
        if (feature.empty()) feature = UnsupportedFeature(c.expected);
        if (!feature.empty()) {
            ++skipped[feature];
            continue;
        }
        ++checked;
        const std::string outcome = CheckValid(c);
        if (const KnownDifference* difference = FindKnownDifference(c)) {
            ++known;
            EXPECT_FALSE(outcome.empty())
                << Where(c) << ": '" << c.input
                << "' now agrees with WPT; drop it from the known differences (" << difference->why << ")";
            continue;
        }
        EXPECT_TRUE(outcome.empty()) << Where(c) << ": input '" << c.input << "', WPT expects '" << c.expected
                                     << "', got " << outcome;
    }
    PrintSkips("valid cases", checked, known, skipped);
}

TEST(WptColourParsing, InvalidCasesAreRefused)
{
    int checked = 0;
    int known = 0;
    std::map<std::string_view, int> skipped;
    for (const WptCase& c : Cases()) {
        if (c.valid) continue;
        if (const std::string_view feature = UnsupportedFeature(c.input); !feature.empty()) {
            ++skipped[feature];
            continue;
        }
        ++checked;
        const std::string outcome = CheckInvalid(c);
        if (IsDeliberateBareHex(c.input)) {
            EXPECT_FALSE(outcome.empty())
                << Where(c) << ": bare hex '" << c.input << "' should be read (6 or 8 digits without '#')";
            continue;
        }
        if (const KnownDifference* difference = FindKnownDifference(c)) {
            ++known;
            EXPECT_FALSE(outcome.empty())
                << Where(c) << ": '" << c.input
                << "' is now refused as WPT wants; drop it from the known differences (" << difference->why
                << ")";
            continue;
        }
        EXPECT_TRUE(outcome.empty()) << Where(c) << ": input '" << c.input << "' should be refused, "
                                     << outcome;
    }
    PrintSkips("invalid cases", checked, known, skipped);
}

// The filters themselves: a case they wrongly skipped would never be checked.
TEST(WptColourParsing, FiltersSkipOnlyTheirFeatures)
{
    EXPECT_EQ(UnsupportedFeature("rgb(from var(--a) r g b)"), "var()");
    EXPECT_EQ(UnsupportedFeature("color(from red display-p3-linear r g b)"),
              "display-p3-linear (a space added after CSS Color 4's list)");
    EXPECT_EQ(UnsupportedFeature("hsl(0 0 0 / calc(0.75 + (sign(1em - 10px) * 0.1)))"),
              "lengths (sizes of a page)");
    EXPECT_EQ(UnsupportedFeature(" TransParent\n"), "transparent");
    EXPECT_EQ(UnsupportedFeature("CURRENTcolor"), "currentcolor");
    EXPECT_EQ(UnsupportedFeature("color(--swop5c 0 0 0 0)"), "custom colour profile");
    EXPECT_EQ(UnsupportedFeature("ButtonFace"), "system colours");
    for (const char* supported :
         {"rgb(none none none / none)", "rgb(from red r g b)", "color-mix(in srgb, transparent, blue)",
          "lab(calc(50 * 3) 0 0)", "lch(10 20 1.28rad)", "hwb(320deg 30% 40%)", "color(xyz-d50 1 0.5 0.2)",
          "current-Color", "top", "rebeccapurple", "oklch(0.1 0.2 -700deg)", "#FEDCBA", ""}) {
        EXPECT_EQ(UnsupportedFeature(supported), "") << supported;
    }
    EXPECT_TRUE(IsDeliberateBareHex("123456"));
    EXPECT_TRUE(IsDeliberateBareHex("abcdef80"));
    EXPECT_FALSE(IsDeliberateBareHex("123"));
    EXPECT_FALSE(IsDeliberateBareHex("#123456"));
    EXPECT_FALSE(IsDeliberateBareHex("12345g"));
}

TEST(WptColourParsing, LegacyRgbBytesRoundHalvesUpAndClamp)
{
    EXPECT_EQ(LegacyRgbBytes("rgb(0, 3, 4)"), (TColorRGB{0, 3, 4}));
    EXPECT_EQ(LegacyRgbBytes("rgba(127.5, 300, -2, 0.5)"), (TColorRGB{128, 255, 0}));
    EXPECT_EQ(LegacyRgbBytes("rgb(127.49, 0, 0)"), (TColorRGB{127, 0, 0}));
    EXPECT_EQ(LegacyRgbBytes("rgb(0 0 0)"), std::nullopt);
    EXPECT_EQ(LegacyRgbBytes("color(srgb 1 0 0)"), std::nullopt);
}

}  // namespace
}  // namespace tonegrid_test
