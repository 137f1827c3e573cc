// Picking from the screen: where the magnifier goes, how it maps the
// screen's physical pixels, what it draws, which picker a session gets, and
// the window's entry points (where no screen can be read, as here offscreen,
// a pick ends at once with the window's notice and the colour unchanged).
#include <string>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTest>
#include <QToolButton>
#include "tests/support/qt_warnings.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"
#include "ui/notice.h"
#include "ui/screenpick.h"
#include "pick/screenpicker.h"

namespace {

using tonegrid::TColorRGB;

// ---- the magnifier's place

struct PlaceRow {
    // Becomes the test's name suffix through the lambda at the end of the suite, so it must be
    // unique and hold only letters, digits or underscores.
    const char* name;
    // In desktop coordinates, so a second screen need not start at zero.
    QRect screen;
    QPoint pointer;
    // The top left corner of the magnifier's window, in the same coordinates.
    QPoint expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of its raw bytes.
void PrintTo(const PlaceRow& row, std::ostream* out) { *out << row.name; }

class MagnifierPlaceTest : public testing::TestWithParam<PlaceRow> {};

TEST_P(MagnifierPlaceTest, BesideThePointerOnItsScreen)
{
    const PlaceRow& row = GetParam();
    // A fixed size rather than MagnifierSize(), because the expected corners in the table are
    // worked out from 123 x 145 and the gap of 16.
    const QSize size(123, 145);
    const QPoint place = MagnifierPlace(row.pointer, size, row.screen, 16);
    EXPECT_EQ(place, row.expected);
    const QRect window(place, size);
    // Where the screen has room on one side, the window is on the screen and
    // leaves the pixels it shows (the pointer's 11 x 11) uncovered.
    if (row.screen.width() > 2 * (size.width() + 16) && row.screen.height() > 2 * (size.height() + 16)) {
        // A screen wider than 2 * (123 + 16) = 278 and higher than 2 * (145 + 16) = 322 has room
        // on at least one side of the pointer each way. The 200 x 150 row is too small, so only
        // its place is checked.
        EXPECT_TRUE(row.screen.contains(window)) << window.x() << ',' << window.y();
        EXPECT_FALSE(window.intersects(QRect(row.pointer - QPoint(5, 5), QSize(11, 11))));
    }
}

const QRect Screen(0, 0, 1280, 800);
// Starts where Screen ends, so a placement that measured from zero instead of the screen's own
// corner would fail its rows.
const QRect RightScreen(1280, 0, 1024, 768);

// Each axis is decided on its own. Right of the pointer is tried first: 1141 + 16 + 123 = 1280
// just fits, while 1142 gives 1281 and flips to 1142 - 16 - 123 = 1003. On the tiny screen neither
// side fits, so the window is pushed back to 200 - 123 = 77 and 150 - 145 = 5.
INSTANTIATE_TEST_SUITE_P(
    Pointers, MagnifierPlaceTest,
    testing::Values(PlaceRow{"Middle", Screen, {600, 400}, {616, 416}},
                    PlaceRow{"TopLeftCorner", Screen, {0, 0}, {16, 16}},
                    PlaceRow{"NearRightEdge", Screen, {1200, 400}, {1061, 416}},
                    PlaceRow{"NearBottomEdge", Screen, {600, 700}, {616, 539}},
                    PlaceRow{"BottomRightCorner", Screen, {1279, 799}, {1140, 638}},
                    PlaceRow{"LastFittingColumn", Screen, {1141, 400}, {1157, 416}},
                    PlaceRow{"FirstFlippedColumn", Screen, {1142, 400}, {1003, 416}},
                    PlaceRow{"SecondScreenLeftEdge", RightScreen, {1281, 5}, {1297, 21}},
                    PlaceRow{"SecondScreenRightEdge", RightScreen, {2300, 760}, {2161, 599}},
                    // Room on neither side: inside the screen, as far as it goes.
                    PlaceRow{"TinyScreen", QRect(0, 0, 200, 150), {100, 75}, {77, 5}}),
    [](const testing::TestParamInfo<PlaceRow>& info) { return std::string(info.param.name); });

// ---- physical pixels to Qt's logical ones

TEST(MagnifierTest, PhysicalPixelsMapToLogicalOnesFromTheScreensCorner)
{
    struct Row {
        QPoint physical;
        QRect screen;
        // Physical pixels for each logical one.
        qreal ratio;
        QPoint logical;
    };
    // Only the distance from the screen's corner is scaled, and fractions are dropped: 1481 - 1280
    // = 201, halved to 100, then 1280 is added back. At 1.5, 100 becomes 66, not 67.
    for (const Row& row :
         {Row{{101, 51}, Screen, 1.0, {101, 51}}, Row{{101, 51}, QRect(0, 0, 640, 400), 2.0, {50, 25}},
          Row{{1280 + 201, 11}, QRect(1280, 0, 512, 384), 2.0, {1280 + 100, 5}},
          Row{{100, 100}, QRect(0, 0, 853, 533), 1.5, {66, 66}}})
        EXPECT_EQ(LogicalPoint(row.physical, row.screen, row.ratio), row.logical)
            << row.physical.x() << ',' << row.physical.y() << " at " << row.ratio;
}

// ---- what the magnifier draws

// A grab whose pixels all differ; the left column lies outside the screen.
QImage Grab(QRgb centre)
{
    // The format needs an alpha channel: a pixel of 0 is fully transparent, which is how a place
    // off the screen differs from a black one.
    QImage grab(MagnifierSpan, MagnifierSpan, QImage::Format_ARGB32);
    for (int y = 0; y < MagnifierSpan; ++y)
        for (int x = 0; x < MagnifierSpan; ++x) grab.setPixel(x, y, x == 0 ? 0 : qRgb(20 * x, 20 * y, 0x40));
    // Set after the loop, which would otherwise overwrite the centre with its gradient colour.
    grab.setPixel(MagnifierReach, MagnifierReach, centre);
    return grab;
}

QImage Drawn(const QImage& grab)
{
    QImage image(MagnifierSize(), QImage::Format_RGB32);
    // No colour of the grab's gradient is magenta, so a cell pixel left unpainted shows up as a
    // mismatch.
    image.fill(Qt::magenta);
    QPainter painter(&image);
    PaintMagnifier(painter, grab);
    return image;
}

TEST(MagnifierTest, EachScreenPixelIsACellOfItsExactColour)
{
    const QImage grab = Grab(qRgb(1, 2, 3));
    const QImage drawn = Drawn(grab);
    for (int y = 0; y < MagnifierSpan; ++y) {
        for (int x = 0; x < MagnifierSpan; ++x) {
            // Off-screen pixels are drawn mid grey rather than in a colour that could be taken for
            // the screen's.
            const QRgb expected = x == 0 ? qRgb(0x80, 0x80, 0x80) : grab.pixel(x, y);
            // The whole cell but the centre's outline.
            const int inset = x == MagnifierReach && y == MagnifierReach ? 1 : 0;
            // Cells start one pixel in from the image's edge, hence the 1 + in the coordinates
            // below. ASSERT stops at the first wrong pixel instead of reporting thousands.
            for (int dy = inset; dy < MagnifierCell - inset; ++dy)
                for (int dx = inset; dx < MagnifierCell - inset; ++dx)
                    ASSERT_EQ(drawn.pixel(1 + x * MagnifierCell + dx, 1 + y * MagnifierCell + dy), expected)
                        << "cell " << x << ',' << y << " pixel " << dx << ',' << dy;
        }
    }
}

TEST(MagnifierTest, TheCentreIsOutlinedInsideItsCellInAColourThatStandsOut)
{
    // The top left pixel of the centre cell; the outline runs along the cell's own border pixels,
    // so the neighbouring cells stay whole.
    const int corner = 1 + MagnifierReach * MagnifierCell;
    // A dark centre gets a white outline and a light one a black outline.
    for (const auto& [centre, outline] :
         {std::pair{qRgb(20, 30, 40), qRgb(255, 255, 255)}, std::pair{qRgb(240, 230, 200), qRgb(0, 0, 0)}}) {
        const QImage drawn = Drawn(Grab(centre));
        for (int i = 0; i < MagnifierCell; ++i) {
            EXPECT_EQ(drawn.pixel(corner + i, corner), outline) << i;
            EXPECT_EQ(drawn.pixel(corner + i, corner + MagnifierCell - 1), outline) << i;
            EXPECT_EQ(drawn.pixel(corner, corner + i), outline) << i;
            EXPECT_EQ(drawn.pixel(corner + MagnifierCell - 1, corner + i), outline) << i;
        }
        // The strip under the cells shows the centre's colour.
        EXPECT_EQ(drawn.pixel(1, MagnifierSize().height() - 2), centre);
        EXPECT_EQ(CentreColour(Grab(centre)), (TColorRGB{static_cast<std::uint8_t>(qRed(centre)),
                                                         static_cast<std::uint8_t>(qGreen(centre)),
                                                         static_cast<std::uint8_t>(qBlue(centre))}));
    }
}

// ---- which picker

TEST(ScreenPickTest, TheSettingDecidesElseThePortalOnWayland)
{
    struct Row {
        const char* setting;
        const char* platform;
        TPickerKind kind;
    };
    // An explicit "portal" or "x11" wins over the platform. An unknown setting counts as none, and
    // "wayland-egl" is treated like "wayland".
    for (const Row& row :
         {Row{"", "xcb", TPickerKind::Magnifier}, Row{"", "wayland", TPickerKind::Portal},
          Row{"", "wayland-egl", TPickerKind::Portal}, Row{"portal", "xcb", TPickerKind::Portal},
          Row{"x11", "wayland", TPickerKind::Magnifier}, Row{"bogus", "xcb", TPickerKind::Magnifier},
          Row{"", "offscreen", TPickerKind::Magnifier}})
        EXPECT_EQ(ChoosePicker(QLatin1String(row.setting), QLatin1String(row.platform)), row.kind)
            << row.setting << " on " << row.platform;
}

// ---- the window

class WindowPickTest : public WindowTest {
protected:
    // As a member it exists before SetUp runs and until after TearDown, so it spans the window's
    // whole life in the test.
    AcceptOffscreenNotes offscreenNotes_;

    void SetUp() override
    {
        WindowTest::SetUp();
        // Forces the magnifier whatever session runs the tests. The variable belongs to the whole
        // process, so TearDown unsets it for the tests that follow.
        qputenv("HUEBENCH_PICKER", "x11");
        Form().TakeColour({51, 102, 204});
    }
    void TearDown() override
    {
        qunsetenv("HUEBENCH_PICKER");
        WindowTest::TearDown();
    }
    TNotice& Notice() { return *Form().ColourTransfer->Notice(); }
    // Counts hidden pickers too, since topLevelWidgets lists widgets whether shown or not.
    int Pickers()
    {
        int count = 0;
        for (QWidget* widget : QApplication::topLevelWidgets())
            count += widget->objectName() == QLatin1String("ScreenPicker");
        return count;
    }
    TColorRGB Colour() { return Form().Host->CurrentColour(); }
};

TEST_F(WindowPickTest, TheShortcutStartsOnePickAndAFailureIsSaidWithTheColourKept)
{
    QAction* pick = Form().ScreenPick->Action();
    EXPECT_EQ(pick->text(), QStringLiteral("Pick from screen"));
    EXPECT_EQ(pick->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    EXPECT_TRUE(Form().actions().contains(pick));
    EXPECT_EQ(Pickers(), 0);  // nothing of the picker exists before a pick

    pick->trigger();
    pick->trigger();  // a second press while picking starts nothing more
    // The failure is not reported inside trigger(): the pick still runs here and ends only once
    // qWaitFor below processes events.
    EXPECT_TRUE(Form().ScreenPick->Picking());
    EXPECT_EQ(Pickers(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form().ScreenPick->Picking(); }, 5000));
    EXPECT_EQ(Notice().Text(),
              QStringLiteral("Cannot pick from the screen: reading the screen needs an X11 session"));
    // Asks whether the notice would show if the window did, so the test need not show the window.
    EXPECT_TRUE(Notice().isVisibleTo(&Form()));
    EXPECT_EQ(Colour(), (TColorRGB{51, 102, 204}));
    // A widget given to deleteLater stays in the list until its deferred delete event is handled,
    // so those events are flushed before counting.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Pickers(), 0);
}

TEST_F(WindowPickTest, TheMorePanelsCornerButtonPicksAndNamesTheShortcut)
{
    Form().More->SetOpen(true);
    // Null when the corner is empty or holds another kind of widget; the assertion below stops the
    // test before it is used.
    auto* button = qobject_cast<QToolButton*>(Form().More->Panel()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Pick\u2026"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Pick a colour from the screen (Ctrl+Shift+P)"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Pick from screen"));
    button->click();
    EXPECT_TRUE(Form().ScreenPick->Picking());
    // Waits for the end so that no pick is still running when TearDown takes the fixture apart.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Form().ScreenPick->Picking(); }, 5000));
    EXPECT_TRUE(Notice().Text().startsWith(QStringLiteral("Cannot pick from the screen: ")));
}

}  // namespace
