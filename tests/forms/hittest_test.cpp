// The hit test of a form that draws its own frame: which part of the window
// each point is (strip, client, border, resize edge or corner, outside).
#include <ostream>
#include <string>
#include <gtest/gtest.h>
#include "forms/form.h"
#include "forms/nonclient.h"
#include "tests/support/qt_warnings.h"

namespace {

struct HitRow {
    std::string Name;
    TFormBorderStyle Style;
    QPoint Point;  // window coordinates; the client area is 400 x 120
    std::intptr_t Code;
};
std::ostream& operator<<(std::ostream& os, const HitRow& r)
{
    return os << r.Name << ": style " << r.Style << " point " << r.Point.x() << ',' << r.Point.y();
}

// Single: frame 3, strip 19 (window 406 x 145). Sizeable: frame 4, strip 19
// (window 408 x 147).
const HitRow Hits[] = {
    {"SingleStrip", bsSingle, {200, 10}, HTCAPTION},
    {"SingleLineBelowStrip", bsSingle, {200, 21}, HTCAPTION},
    {"SingleClient", bsSingle, {200, 22}, HTCLIENT},
    {"SingleFrameLeft", bsSingle, {1, 60}, HTBORDER},
    {"SingleFrameTop", bsSingle, {200, 1}, HTBORDER},
    {"SizeableLeft", bsSizeable, {1, 60}, HTLEFT},
    {"SizeableRight", bsSizeable, {406, 60}, HTRIGHT},
    {"SizeableBottom", bsSizeable, {200, 145}, HTBOTTOM},
    {"SizeableTopLeft", bsSizeable, {0, 0}, HTTOPLEFT},
    {"SizeableBottomRight", bsSizeable, {407, 146}, HTBOTTOMRIGHT},
    {"Outside", bsSizeable, {500, 10}, HTNOWHERE},
};

class HitTestTest : public testing::TestWithParam<HitRow> {
protected:
    AcceptOffscreenNotes notes_;
};
TEST_P(HitTestTest, Codes)
{
    TForm form;
    form.SetBorderStyle(GetParam().Style);
    form.SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    form.SetClientSize(400, 120);
    form.move(100, 80);
    // Without a system menu the form draws its own frame, as under a caption.
    form.SetStyle(form.Style() & ~WS_SYSMENU);
    form.show();
    ASSERT_TRUE(form.OwnFrame());
    EXPECT_EQ(form.NonClientHitTest(GetParam().Point), GetParam().Code);
}
INSTANTIATE_TEST_SUITE_P(Table, HitTestTest, testing::ValuesIn(Hits),
                         [](const testing::TestParamInfo<HitRow>& info) { return info.param.Name; });

}  // namespace
