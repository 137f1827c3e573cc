// The window menu's enabled, grayed and default items.
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "caption/menustate.h"
#include "forms/nonclient.h"

namespace {

// Checks WindowMenuStates against a table: six inputs from a row go in, and the test compares the
// result with the row's Want field by field. Want is filled in the order Restore, Move, Size,
// Minimize, Maximize, Default, so a change to TWindowMenuStates' field order changes the meaning
// of the table's braces. The instantiation runs the test once per row, under the row's Name.
struct MenuRow {
    std::string Name;
    bool Zoomed, Iconic, MdiChild;
    TBorderIcons Shown;
    bool MaxEnabled, MinEnabled;
    TWindowMenuStates Want;
};
// GoogleTest prints a row through this operator when its test fails; without it the report would
// show raw bytes.
std::ostream& operator<<(std::ostream& os, const MenuRow& r)
{
    return os << r.Name << ": zoomed " << r.Zoomed << " iconic " << r.Iconic << " mdi child " << r.MdiChild
              << " shown " << r.Shown << " max enabled " << r.MaxEnabled << " min enabled " << r.MinEnabled;
}

constexpr TBorderIcons All = biSystemMenu | biMinimize | biMaximize;
//                                 Restore Move  Size   Min    Max    Default
const MenuRow Rows[] = {
    {"Normal", false, false, false, All, true, true, {false, true, true, true, true, SC_CLOSE}},
    {"Maximised", true, false, false, All, true, true, {true, false, false, true, false, SC_RESTORE}},
    {"Minimised", false, true, false, All, true, true, {true, false, false, false, true, SC_RESTORE}},
    {"MainWindowMaximiseDisabled",
     false,
     false,
     false,
     All,
     false,
     true,
     {false, true, true, true, false, SC_CLOSE}},
    {"NoMinMaxIcons",
     false,
     false,
     false,
     biSystemMenu,
     true,
     true,
     {false, true, true, false, false, SC_CLOSE}},
    {"MaximisedMdiChildKeepsClose",
     true,
     false,
     true,
     All,
     true,
     true,
     {true, false, false, true, false, SC_CLOSE}},
    {"MinimisedMdiChildRestores",
     false,
     true,
     true,
     All,
     true,
     true,
     {true, false, false, false, true, SC_RESTORE}},
};

class MenuStateTest : public testing::TestWithParam<MenuRow> {};
// Two pairs of rows are worth comparing: a maximised window defaults to SC_RESTORE, but a
// maximised MDI child to SC_CLOSE, while both default to SC_RESTORE when minimised.
TEST_P(MenuStateTest, Items)
{
    const MenuRow& r = GetParam();
    const TWindowMenuStates got =
        WindowMenuStates(r.Zoomed, r.Iconic, r.MdiChild, r.Shown, r.MaxEnabled, r.MinEnabled);
    EXPECT_EQ(got.Restore, r.Want.Restore);
    EXPECT_EQ(got.Move, r.Want.Move);
    EXPECT_EQ(got.Size, r.Want.Size);
    EXPECT_EQ(got.Minimize, r.Want.Minimize);
    EXPECT_EQ(got.Maximize, r.Want.Maximize);
    EXPECT_EQ(got.Default, r.Want.Default);
}
// GoogleTest needs these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, MenuStateTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<MenuRow>& info) { return info.param.Name; });

}  // namespace
