// Every 8-bit colour written in every form reads back as the same colour,
// inside sRGB (so the reader neither maps it nor says it was mapped). One
// test a form, so that CTest runs forms side by side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "colour/colourtext.h"
#include "colour_test_support.h"

namespace tonegrid_test {
namespace {

using tonegrid::colourtext::TextForm;

class TextFormRoundTripTest : public ::testing::TestWithParam<TextForm> {};

TEST_P(TextFormRoundTripTest, EveryColourReadsBack)
{
    const TextForm form = GetParam();
    EXPECT_TRUE(ForEveryColour([form](TColorRGB c) -> AssertionResult {
        const std::string text = tonegrid::colourtext::Format(c, form);
        const tonegrid::colourtext::ParseResult back = tonegrid::colourtext::ParseColour(text);
        if (back.ok && back.color == c && back.inSrgb) return AssertionSuccess();
        return AssertionFailure() << text << " reads as " << ::testing::PrintToString(back.color)
                                  << (back.inSrgb ? "" : ", outside sRGB") << " " << back.Message();
    }));
}

std::vector<TextForm> AllForms()
{
    std::vector<TextForm> forms;
    for (std::size_t i = 0; i < tonegrid::colourtext::TextFormCount; ++i)
        forms.push_back(static_cast<TextForm>(i));
    return forms;
}

INSTANTIATE_TEST_SUITE_P(Forms, TextFormRoundTripTest, ::testing::ValuesIn(AllForms()),
                         [](const ::testing::TestParamInfo<TextForm>& info) {
                             std::string name(tonegrid::colourtext::TextFormName(info.param));
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace tonegrid_test
