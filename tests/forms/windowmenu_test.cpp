// The window menu's place on the screen: below the point asked for where it
// fits, else above the excluded strip, never off the screen's available area.
// (The caption's tests show the menu placed so near the screen's bottom.)
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "forms/windowmenu.h"

namespace {

struct PlaceRow {
    std::string Name;
    QPoint At;
    TRect Exclude;
    QPoint Expected;
};
std::ostream& operator<<(std::ostream& os, const PlaceRow& r) { return os << r.Name; }

// A 160 x 130 menu on a 1280 x 800 area whose top-left is (0, 20).
const PlaceRow Places[] = {
    {"FitsBelow", {3, 21}, {3, 3, 4, 21}, {3, 21}},
    {"JustFitsBelow", {3, 670}, {3, 652, 4, 670}, {3, 670}},
    {"AboveTheStripWhenNotBelow", {3, 671}, {3, 653, 4, 671}, {3, 523}},
    {"AboveThePointWithoutAStrip", {600, 750}, {}, {600, 620}},
    {"AboveAWholeWindow", {100, 760}, {100, 700, 400, 800}, {100, 570}},
    {"PushedInFromTheRight", {1200, 100}, {}, {1120, 100}},
    {"NeverAboveTheArea", {3, 760}, {3, 100, 4, 760}, {3, 20}},
    {"NeverLeftOfTheArea", {-40, 100}, {}, {0, 100}},
};

class MenuPositionTest : public testing::TestWithParam<PlaceRow> {};
TEST_P(MenuPositionTest, Place)
{
    const PlaceRow& r = GetParam();
    EXPECT_EQ(TWindowMenu::MenuPosition(r.At, {160, 130}, r.Exclude, QRect(0, 20, 1280, 780)), r.Expected);
}
INSTANTIATE_TEST_SUITE_P(Table, MenuPositionTest, testing::ValuesIn(Places),
                         [](const testing::TestParamInfo<PlaceRow>& info) { return info.param.Name; });

}  // namespace
