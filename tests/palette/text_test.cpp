// Plain text: one colour text a line, an optional name after a tab.
#include <gtest/gtest.h>
#include "palette/formats.h"

namespace {

using palette::Format;
using palette::Palette;

// A line starting with "#" may be a colour or a comment: "#fff" is read, while "# a comment" and a
// lone "#" are skipped.
TEST(Text, ReadsAnyColourTextSkippingBlankAndCommentLines)
{
    const std::string file = "// exported colours\n"
                             "#fff\n"
                             "# a comment, not a colour\n"
                             "\n"
                             "  rgb(51 102 204)\tSky blue \n"
                             "#\n"
                             "rebeccapurple\n"
                             "hsl(0 100% 50%)\t\n";
    // The text format has no palette name or id of its own, so the name passed in is used and the
    // id stays empty.
    const std::vector<Palette> read = palette::Read(Format::Text, file, "list");
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(
        read[0],
        (Palette{
            "",
            "list",
            {{"", {255, 255, 255}}, {"Sky blue", {51, 102, 204}}, {"", {102, 51, 153}}, {"", {255, 0, 0}}}}));
}

TEST(Text, WritesHexAndTheNameAfterATab)
{
    const std::vector<Palette> palettes{{"", "x", {{"Sky blue", {51, 102, 204}}, {"", {0, 0, 0}}}}};
    // A colour without a name gets no tab after it.
    EXPECT_EQ(palette::Write(Format::Text, palettes), "#3366CC\tSky blue\n#000000\n");
}

}  // namespace
