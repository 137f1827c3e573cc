// A generated set as CSS variables and as W3C design tokens: the exact CSS,
// and the tokens read back by Qt's JSON parser (lower-case hex, "$type"
// color, the steps in their order).
#include <string>
#include <gtest/gtest.h>
#include <QJsonDocument>
#include <QJsonObject>
#include "ui/more/colourtokens.h"

namespace {

// One case shared by both tests. The name becomes the test's suffix and css is the complete
// expected text, used by the CSS test alone; the JSON test works out what it expects from set.
struct FormatRow {
    const char* name;
    TColourSet set;
    const char* css;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is shown by name instead
// of as raw bytes.
void PrintTo(const FormatRow& row, std::ostream* out) { *out << row.name; }

class ColourTokensTest : public testing::TestWithParam<FormatRow> {};

TEST_P(ColourTokensTest, CssVariablesNameEachStepAfterItsGroup)
{
    EXPECT_EQ(CssVariables(GetParam().set), GetParam().css);
}

TEST_P(ColourTokensTest, DesignTokensReadBackAsOneGroupOfColourTokens)
{
    const TColourSet& set = GetParam().set;
    const std::string text = DesignTokens(set);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    // A parse failure stops the test here with the text shown, since the checks below would only
    // read an empty object.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << text;
    const QJsonObject root = document.object();
    ASSERT_EQ(root.keys(), QStringList{QString::fromStdString(set.group)}) << text;
    const QJsonObject group = root.value(QString::fromStdString(set.group)).toObject();
    // Catches surplus and missing tokens, which the loop over the steps alone would not: the empty
    // set must give an empty group.
    ASSERT_EQ(group.size(), qsizetype(set.steps.size())) << text;
    std::size_t from = 0;
    for (const palette::Colour& step : set.steps) {
        const QJsonObject token = group.value(QString::fromStdString(step.name)).toObject();
        EXPECT_EQ(token.value(QStringLiteral("$type")).toString(), QStringLiteral("color")) << step.name;
        const QString hex = token.value(QStringLiteral("$value")).toString();
        // Two digits per channel, padded with zero: {10, 11, 12} must read #0a0b0c here, while the
        // CSS row expects #0A0B0C.
        EXPECT_EQ(hex, QStringLiteral("#%1%2%3")
                           .arg(step.rgb.red, 2, 16, QLatin1Char('0'))
                           .arg(step.rgb.green, 2, 16, QLatin1Char('0'))
                           .arg(step.rgb.blue, 2, 16, QLatin1Char('0')))
            << step.name;
        // The tokens come in the set's order (a parser keeps no order).
        const std::size_t at = text.find('"' + step.name + "\": {", from);
        // Each search starts at the previous match, so a step written before its predecessor is
        // not found. The quotes in the pattern keep "50" from matching inside "500".
        EXPECT_NE(at, std::string::npos) << step.name << " out of order in " << text;
        from = at;
    }
}

// The row names must be unique and free of hyphens, as GoogleTest builds test names from them;
// hence SplitComplementary for the group split-complementary.
INSTANTIATE_TEST_SUITE_P(
    Sets, ColourTokensTest,
    testing::Values(
        FormatRow{"Triadic",
                  {"triadic", {{"1", {51, 102, 204}}, {"2", {204, 51, 102}}, {"3", {102, 204, 51}}}},
                  ":root {\n  --triadic-1: #3366CC;\n  --triadic-2: #CC3366;\n  --triadic-3: #66CC33;\n}\n"},
        FormatRow{
            "DesignScale",
            {"primary", {{"50", {240, 244, 255}}, {"500", {10, 11, 12}}, {"950", {0, 0, 0}}}},
            ":root {\n  --primary-50: #F0F4FF;\n  --primary-500: #0A0B0C;\n  --primary-950: #000000;\n}\n"},
        FormatRow{"SplitComplementary",
                  {"split-complementary", {{"1", {255, 255, 255}}}},
                  ":root {\n  --split-complementary-1: #FFFFFF;\n}\n"},
        FormatRow{"Empty", {"blend", {}}, ":root {\n}\n"}),
    [](const testing::TestParamInfo<FormatRow>& info) { return std::string(info.param.name); });

}  // namespace
