// Caption buttons: the press cycle, the hit area, the drawn state and the
// command sent.
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "caption/buttonlogic.h"
#include "forms/framecontrol.h"
#include "forms/nonclient.h"

namespace {

// One transition of the press cycle: From, Event, Enabled and Inside go into PressStep, while To,
// Paint and Perform are what must come out.
struct CycleRow {
    std::string Name;
    TPressState From;
    TPressEvent Event;
    bool Enabled, Inside;
    TPressState To;
    bool Paint, Perform;
};
// googletest prints a failing parameter through this operator. It shows the inputs alone, since
// the failed comparison already prints expected and actual values.
std::ostream& operator<<(std::ostream& os, const CycleRow& r)
{
    return os << r.Name << ": tracking " << r.From.Tracking << " down " << r.From.Down << " event "
              << int(r.Event) << " enabled " << r.Enabled << " inside " << r.Inside;
}

// Tracking lasts from an accepted left press to the left release, wherever the pointer goes. Down
// says whether the button is drawn pushed meanwhile, so it drops outside the hit area and returns
// inside it.
constexpr TPressState Idle{false, false}, Pushed{true, true}, Off{true, false};
using E = TPressEvent;

// A full click reads Idle, LeftPress, Pushed, LeftRelease inside, Idle with Perform. Dragging off
// first goes through Off, and a release there ends the tracking without a command. Moves that
// leave Down as it was ask for no paint, but a left release while tracking asks for one even from
// Off, where Down was already false. Other buttons neither start nor end the cycle.
const CycleRow Cycle[] = {
    {"IdleLeftPressEnabled", Idle, E::LeftPress, true, true, Pushed, true, false},
    {"IdleLeftPressDisabled", Idle, E::LeftPress, false, true, Idle, false, false},
    {"IdleOtherPress", Idle, E::OtherPress, true, true, Idle, false, false},
    {"IdleMove", Idle, E::Move, true, false, Idle, false, false},
    {"IdleLeftRelease", Idle, E::LeftRelease, true, true, Idle, false, false},
    {"IdleOtherRelease", Idle, E::OtherRelease, true, true, Idle, false, false},
    {"TrackingLeavesHitArea", Pushed, E::Move, true, false, Off, true, false},
    {"TrackingComesBack", Off, E::Move, true, true, Pushed, true, false},
    {"TrackingMoveInsideStaysDown", Pushed, E::Move, true, true, Pushed, false, false},
    {"TrackingMoveOutsideStaysUp", Off, E::Move, true, false, Off, false, false},
    {"TrackingReleaseInside", Pushed, E::LeftRelease, true, true, Idle, true, true},
    {"TrackingReleaseOutside", Off, E::LeftRelease, true, false, Idle, true, false},
    {"TrackingOtherRelease", Pushed, E::OtherRelease, true, true, Pushed, false, false},
};

class PressCycleTest : public testing::TestWithParam<CycleRow> {};
TEST_P(PressCycleTest, Steps)
{
    const CycleRow& r = GetParam();
    // PressStep gets the whole state as arguments and returns the next one, so each row stands
    // alone and needs no window.
    const TPressStep step = PressStep(r.From, r.Event, r.Enabled, r.Inside);
    EXPECT_EQ(step.Next, r.To);
    EXPECT_EQ(step.Paint, r.Paint);
    EXPECT_EQ(step.Perform, r.Perform);
}
// The row's Name becomes part of the test's name, so it must be unique in the table and use just
// letters, digits or underscores; googletest rejects other names.
INSTANTIATE_TEST_SUITE_P(Table, PressCycleTest, testing::ValuesIn(Cycle),
                         [](const testing::TestParamInfo<CycleRow>& info) { return info.param.Name; });

struct HitRow {
    std::string Name;
    TCaptionButtonKind Kind;
    QPoint Point;  // the button is (100, 10) - (116, 24)
    bool Inside;
};
std::ostream& operator<<(std::ostream& os, const HitRow& r)
{
    return os << r.Name << ": kind " << int(r.Kind) << " point " << r.Point.x() << ',' << r.Point.y();
}

// The rows pin the hit area on both sides of its edges. With the right and bottom edges exclusive,
// the button's 10 to 24 grows to 8 to 26 in height: y 8 and 25 hit, 7 and 26 miss. Maximise keeps
// its right edge at 116, while close reaches to 118, so x 117 hits and 118 misses. Minimise gets
// no margin on the left: 100 hits and 99 misses.
const HitRow Hits[] = {
    {"TwoAboveTopInside", bkMaximize, {105, 8}, true},
    {"ThreeAboveTopOutside", bkMaximize, {105, 7}, false},
    {"OneBelowBottomInside", bkMaximize, {105, 25}, true},
    {"TwoBelowBottomOutside", bkMaximize, {105, 26}, false},
    {"LeftEdgeInside", bkMinimize, {100, 15}, true},
    {"LeftOfButtonOutside", bkMinimize, {99, 15}, false},
    {"OneRightOfMaximiseOutside", bkMaximize, {116, 15}, false},
    {"OneRightOfCloseInside", bkClose, {116, 15}, true},
    {"TwoRightOfCloseInside", bkClose, {117, 15}, true},
    {"ThreeRightOfCloseOutside", bkClose, {118, 15}, false},
    {"CloseTwoAboveInside", bkClose, {117, 8}, true},
};

class HitTest : public testing::TestWithParam<HitRow> {};
TEST_P(HitTest, Margins)
{
    const HitRow& r = GetParam();
    EXPECT_EQ(PtInRect(ButtonHitRect(r.Kind, {100, 10, 116, 24}), r.Point), r.Inside);
}
INSTANTIATE_TEST_SUITE_P(Table, HitTest, testing::ValuesIn(Hits),
                         [](const testing::TestParamInfo<HitRow>& info) { return info.param.Name; });

// One row checks both the drawn state and the command, so that a glyph showing Restore cannot go
// with a command that does something else.
struct GlyphRow {
    std::string Name;
    TCaptionButtonKind Kind;
    bool Iconic, Zoomed, Down, Enabled;
    unsigned State;
    std::intptr_t Command;
};
std::ostream& operator<<(std::ostream& os, const GlyphRow& r) { return os << r.Name; }

// Pushed and inactive are flags added to the glyph independently, and the help row has both. A
// minimised window turns the minimise button into Restore but leaves maximise as it is; a
// maximised one turns the maximise button into Restore.
const GlyphRow Glyphs[] = {
    {"Close", bkClose, false, false, false, true, DFCS_CAPTIONCLOSE, SC_CLOSE},
    {"ClosePushed", bkClose, false, false, true, true, DFCS_CAPTIONCLOSE | DFCS_PUSHED, SC_CLOSE},
    {"Minimise", bkMinimize, false, false, false, true, DFCS_CAPTIONMIN, SC_MINIMIZE},
    {"MinimiseOfMinimisedRestores", bkMinimize, true, false, false, true, DFCS_CAPTIONRESTORE, SC_RESTORE},
    {"Maximise", bkMaximize, false, false, false, true, DFCS_CAPTIONMAX, SC_MAXIMIZE},
    {"MaximiseOfMaximisedRestores", bkMaximize, false, true, false, true, DFCS_CAPTIONRESTORE, SC_RESTORE},
    {"MaximiseOfMinimisedMaximises", bkMaximize, true, false, false, true, DFCS_CAPTIONMAX, SC_MAXIMIZE},
    {"MaximiseDisabledInactive", bkMaximize, false, false, false, false, DFCS_CAPTIONMAX | DFCS_INACTIVE,
     SC_MAXIMIZE},
    {"HelpPushedInactive", bkHelp, false, false, true, false, DFCS_CAPTIONHELP | DFCS_PUSHED | DFCS_INACTIVE,
     SC_CONTEXTHELP},
};

class GlyphTest : public testing::TestWithParam<GlyphRow> {};
TEST_P(GlyphTest, StateAndCommand)
{
    const GlyphRow& r = GetParam();
    EXPECT_EQ(ButtonFrameState(r.Kind, r.Iconic, r.Zoomed, r.Down, r.Enabled), r.State);
    // The command depends on neither Down nor Enabled: a disabled maximise button still maps to
    // SC_MAXIMIZE. Refusing the press is the job of PressStep, as the row IdleLeftPressDisabled
    // shows.
    EXPECT_EQ(ButtonCommand(r.Kind, r.Iconic, r.Zoomed), r.Command);
}
INSTANTIATE_TEST_SUITE_P(Table, GlyphTest, testing::ValuesIn(Glyphs),
                         [](const testing::TestParamInfo<GlyphRow>& info) { return info.param.Name; });

}  // namespace
