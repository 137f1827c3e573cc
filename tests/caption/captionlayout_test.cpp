// The title-bar geometry for each border style, icon set and window state.
// Metrics (classic, logical pixels): dialog frame 3, sizing frame 4, caption
// 19, small caption 16, caption button cell 18 x 18, small cell 12.
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "caption/captionlayout.h"

// Printed by GoogleTest when a rectangle differs.
void PrintTo(const TRect& r, std::ostream* os)
{
    *os << '(' << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom << ')';
}

namespace {

using B = TButtonPlacement;
// A default placement has Visible false. The test skips the other fields of a button expected
// hidden, so the zeros here claim nothing about its position.
const B Hidden{};

// Rows are filled by position, so a field inserted or reordered here shifts the values in the
// whole table. Trailing members left out of a row's In or of a placement keep their defaults: not
// iconic, not designing, not disabled.
struct LayoutRow {
    std::string Name;
    TLayoutInput In;
    // CaptionHeight is one pixel less than the caption metric: 18 for the 19-pixel caption and 15
    // for the small one of 16.
    int FrameX, FrameY, CaptionHeight;
    // Text keeps 2 pixels from Icon and Buttons: in MainWindowSingle it runs from 21 + 2 = 23 to
    // 447 - 2 = 445. A hidden icon has zero width but still marks where the text begins. Without a
    // border the strip has height 0 and the 2-pixel insets still apply, which gives top 2 and
    // bottom -2.
    TRect Caption, Icon, Buttons, Text;
    // Differs from the icons asked for: minimise or maximise alone shows both, with the other one
    // disabled. Dialogs drop both, tool windows keep only the system menu, and without the system
    // menu nothing is shown.
    TBorderIcons Shown;
    // Window coordinates. In MainWindowSingle the strip ends at 497, so close is at 497 - 2 - 16 =
    // 479, maximise at 479 - 2 - 16 = 461 and minimise at 461 - 16 = 445.
    B Close, Minimize, Maximize, Help;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's input with a failure.
std::ostream& operator<<(std::ostream& os, const LayoutRow& r)
{
    return os << r.Name << ": width " << r.In.WindowWidth << " style " << r.In.BorderStyle << " icons "
              << r.In.FormIcons << " iconic " << r.In.Iconic << " designing " << r.In.Designing;
}

constexpr TBorderIcons Sys = biSystemMenu, Min = biMinimize, Max = biMaximize, Help = biHelp;

// clang-format off
const LayoutRow Rows[] = {
    {"MainWindowSingle", {500, bsSingle, Sys | Min}, 3, 3, 18,
     {3, 3, 497, 21}, {3, 3, 21, 21}, {447, 5, 497, 19}, {23, 5, 445, 19}, Sys | Min | Max,
     {true, 479, 5, 16, 14}, {true, 445, 5, 16, 14}, {true, 461, 5, 16, 14, true}, Hidden},
    {"SizeableAllIcons", {400, bsSizeable, Sys | Min | Max | Help}, 4, 4, 18,
     {4, 4, 396, 22}, {4, 4, 22, 22}, {346, 6, 396, 20}, {24, 6, 344, 20}, Sys | Min | Max,
     {true, 378, 6, 16, 14}, {true, 344, 6, 16, 14}, {true, 360, 6, 16, 14}, Hidden},
    {"DialogWithHelp", {300, bsDialog, Sys | Help | Min}, 3, 3, 18,
     {3, 3, 297, 21}, {3, 3, 3, 21}, {263, 5, 297, 19}, {5, 5, 261, 19}, Sys | Help,
     {true, 279, 5, 16, 14}, Hidden, Hidden, {true, 261, 5, 16, 14}},
    {"ToolWindow", {200, bsToolWindow, Sys | Min | Max}, 3, 3, 15,
     {3, 3, 197, 18}, {3, 3, 3, 18}, {183, 5, 197, 16}, {5, 5, 181, 16}, Sys,
     {true, 185, 5, 10, 11}, Hidden, Hidden, Hidden},
    {"SizeToolWin", {200, bsSizeToolWin, Sys}, 4, 4, 15,
     {4, 4, 196, 19}, {4, 4, 4, 19}, {182, 6, 196, 17}, {6, 6, 180, 17}, Sys,
     {true, 184, 6, 10, 11}, Hidden, Hidden, Hidden},
    {"NoBorder", {200, bsNone, Sys | Min | Max}, 0, 0, 0,
     {0, 0, 200, 0}, {0, 0, 0, 0}, {200, 2, 200, -2}, {2, 2, 198, -2}, 0,
     Hidden, Hidden, Hidden, Hidden},
    {"NoSystemMenu", {500, bsSingle, Min | Max}, 3, 3, 18,
     {3, 3, 497, 21}, {3, 3, 3, 21}, {497, 5, 497, 19}, {5, 5, 495, 19}, 0,
     Hidden, Hidden, Hidden, Hidden},
    {"MinimisedSizeable", {160, bsSizeable, Sys | Min | Max, true}, 3, 3, 18,
     {3, 3, 157, 21}, {3, 3, 21, 21}, {107, 5, 157, 19}, {23, 5, 105, 19}, Sys | Min | Max,
     {true, 139, 5, 16, 14}, {true, 105, 5, 16, 14}, {true, 121, 5, 16, 14}, Hidden},
    {"DesignModeDialogLaidOutSizeable", {300, bsDialog, Sys | Help, false, true}, 4, 4, 18,
     {4, 4, 296, 22}, {4, 4, 22, 22}, {278, 6, 296, 20}, {24, 6, 276, 20}, Sys,
     {true, 278, 6, 16, 14}, Hidden, Hidden, Hidden},
    {"MaximiseOnlyDisablesMinimise", {300, bsSingle, Sys | Max}, 3, 3, 18,
     {3, 3, 297, 21}, {3, 3, 21, 21}, {247, 5, 297, 19}, {23, 5, 245, 19}, Sys | Min | Max,
     {true, 279, 5, 16, 14}, {true, 245, 5, 16, 14, true}, {true, 261, 5, 16, 14}, Hidden},
};
// clang-format on

class CaptionLayoutTest : public testing::TestWithParam<LayoutRow> {};

TEST_P(CaptionLayoutTest, MatchesTheRow)
{
    const LayoutRow& row = GetParam();
    const TCaptionLayout l = ComputeCaptionLayout(row.In);
    // Designing overrides the form's own style, which is why the design-mode dialog row expects
    // the sizing frame of 4 and an icon.
    EXPECT_EQ(l.LayoutBorderStyle, row.In.Designing ? bsSizeable : row.In.BorderStyle);
    EXPECT_EQ(l.FrameX, row.FrameX);
    EXPECT_EQ(l.FrameY, row.FrameY);
    EXPECT_EQ(l.CaptionHeight, row.CaptionHeight);
    EXPECT_EQ(l.CaptionRect, row.Caption);
    EXPECT_EQ(l.IconRect, row.Icon);
    EXPECT_EQ(l.ButtonsRect, row.Buttons);
    EXPECT_EQ(l.TextRect, row.Text);
    EXPECT_EQ(l.ShownIcons, row.Shown);
    // Both arrays must follow the index order of l.Buttons, or placements are compared with the
    // wrong button.
    const B* expected[] = {&row.Close, &row.Minimize, &row.Maximize, &row.Help};
    const char* names[] = {"close", "minimise", "maximise", "help"};
    for (int k = 0; k < 4; ++k) {
        const B& got = l.Buttons[k];
        const B& want = *expected[k];
        EXPECT_EQ(got.Visible, want.Visible) << names[k];
        if (want.Visible) {
            EXPECT_EQ(got.Left, want.Left) << names[k];
            EXPECT_EQ(got.Top, want.Top) << names[k];
            EXPECT_EQ(got.Width, want.Width) << names[k];
            EXPECT_EQ(got.Height, want.Height) << names[k];
            EXPECT_EQ(got.Disable, want.Disable) << names[k];
        }
    }
}

// The row's name becomes part of the test name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Styles, CaptionLayoutTest, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<LayoutRow>& info) { return info.param.Name; });

// The buttons tile the area left of the strip's end: close 2 pixels from the
// end, a 2-pixel gap, then maximise, minimise and help touching each other.
TEST(CaptionLayout, ButtonsTouchTowardsTheLeft)
{
    const TCaptionLayout l = ComputeCaptionLayout({600, bsSizeable, biSystemMenu | biMinimize | biMaximize});
    const auto& b = l.Buttons;
    // With a width of 600 and a frame of 4 the strip ends at 596, and close covers 578 to 594.
    EXPECT_EQ(l.CaptionRect.Right - (b[bkClose].Left + b[bkClose].Width), 2);
    EXPECT_EQ(b[bkClose].Left - (b[bkMaximize].Left + b[bkMaximize].Width), 2);
    EXPECT_EQ(b[bkMaximize].Left, b[bkMinimize].Left + b[bkMinimize].Width);
}

}  // namespace
