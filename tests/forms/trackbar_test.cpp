// The slider: positions set from code clamp and raise nothing; every user
// action raises OnChange after the position has changed, and the end of a
// key press, a track click or a drag raises it once more; a disabled slider
// raises nothing; the track has no filled part.
#include <tuple>
#include <vector>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include "forms/trackbar.h"

namespace {

// Reaches the style geometry of the slider for aiming the mouse.
class ProbedTrackBar : public TTrackBar {
public:
    using TTrackBar::TTrackBar;
    QRect HandleRect() const { return Part(QStyle::SC_SliderHandle); }
    QRect GrooveRect() const { return Part(QStyle::SC_SliderGroove); }

private:
    QRect Part(QStyle::SubControl part) const
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_Slider, &option, part, this);
    }
};

class TrackBarTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 60);
        bar = new ProbedTrackBar(&window);
        bar->setGeometry(10, 10, 241, 24);
        bar->SetRange(0, 255);
        bar->SetFrequency(15);
        // Each OnChange records the position the handler reads.
        bar->OnChange = [this](QObject* sender) {
            EXPECT_EQ(sender, bar);
            seen.push_back(bar->Position());
        };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    ProbedTrackBar* bar = nullptr;
    std::vector<int> seen;
};

TEST_F(TrackBarTest, IsHorizontalWithTicksBelowEveryFrequency)
{
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(bar->Frequency(), 15);
    EXPECT_EQ(bar->tickInterval(), 15);
}

struct ClampCase {
    const char* name;
    int min, max, position, expected;
};

void PrintTo(const ClampCase& c, std::ostream* os)
{
    *os << c.name << " " << c.min << ".." << c.max << " set " << c.position;
}

class TrackBarClampTest : public TrackBarTest, public testing::WithParamInterface<ClampCase> {};

TEST_P(TrackBarClampTest, SetPositionClampsAndRaisesNothing)
{
    const ClampCase& c = GetParam();
    bar->SetRange(c.min, c.max);
    bar->SetPosition(c.position);
    EXPECT_EQ(bar->Position(), c.expected) << "range " << c.min << ".." << c.max << ", set " << c.position;
    EXPECT_EQ(bar->sliderPosition(), c.expected) << "the thumb follows";
    EXPECT_TRUE(seen.empty()) << "OnChange raised from code";
}

INSTANTIATE_TEST_SUITE_P(Positions, TrackBarClampTest,
                         testing::Values(ClampCase{"Inside", 0, 255, 17, 17},
                                         ClampCase{"AtMax", 0, 255, 255, 255},
                                         ClampCase{"AboveMax", 0, 255, 300, 255},
                                         ClampCase{"BelowMin", 0, 255, -5, 0},
                                         ClampCase{"NegativeRange", -500, 500, -501, -500},
                                         ClampCase{"OffsetRange", 380, 780, 0, 380}),
                         [](const testing::TestParamInfo<ClampCase>& info) { return info.param.name; });

TEST_F(TrackBarTest, NarrowingTheRangeFromCodeRaisesNothing)
{
    bar->SetPosition(200);
    bar->SetRange(0, 100);
    EXPECT_EQ(bar->Position(), 100);
    EXPECT_TRUE(seen.empty());
}

TEST_F(TrackBarTest, DraggingTheThumbRaisesOnChangeWithTheNewPosition)
{
    const QPoint start = bar->HandleRect().center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(60, 0));
    ASSERT_GT(bar->Position(), 0) << "the drag did not move the thumb";
    ASSERT_FALSE(seen.empty()) << "dragging raised no OnChange";
    EXPECT_GT(seen.front(), 0) << "OnChange came before the position changed";
    EXPECT_EQ(seen.back(), bar->Position());
    const size_t beforeRelease = seen.size();
    const int dragged = bar->Position();
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    EXPECT_EQ(bar->Position(), dragged);
    // The release may notify again, but only with the position unchanged.
    for (size_t i = beforeRelease; i < seen.size(); ++i) EXPECT_EQ(seen[i], dragged);
}

TEST_F(TrackBarTest, ClickOnTheTrackRaisesOnChangeWithTheNewPositionAndAgainOnRelease)
{
    const QRect handle = bar->HandleRect();
    const QPoint beside(handle.right() + 80, handle.center().y());
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, beside);
    const int paged = bar->Position();
    ASSERT_GT(paged, 0) << "the click did not move the thumb";
    ASSERT_EQ(seen, std::vector<int>{paged});
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, beside);
    EXPECT_EQ(seen, (std::vector<int>{paged, paged})) << "the release ends the interaction";
}

struct KeyCase {
    const char* name;
    Qt::Key key;
    int start, expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name << " from " << c.start; }

class TrackBarKeyTest : public TrackBarTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(TrackBarKeyTest, KeyRaisesOnChangeWithTheNewPosition)
{
    const KeyCase& c = GetParam();
    bar->SetPosition(c.start);
    bar->setFocus();
    QTest::keyPress(bar, c.key);
    EXPECT_EQ(bar->Position(), c.expected);
    EXPECT_EQ(seen, std::vector<int>{c.expected});
    // Letting the key go ends the interaction: once more, unchanged.
    QTest::keyRelease(bar, c.key);
    EXPECT_EQ(seen, (std::vector<int>{c.expected, c.expected}));
}

// A key that cannot move the thumb further still ends an interaction; a key
// the slider does not use raises nothing.
TEST_F(TrackBarTest, KeyAtTheEndNotifiesOnceOnRelease)
{
    bar->SetPosition(0);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(seen, std::vector<int>{0});
    seen.clear();
    QTest::keyClick(bar, Qt::Key_A);
    EXPECT_TRUE(seen.empty());
}

// A held key repeats as the window system delivers it: a release and a press
// marked as repeats between the first press and the real release. Each step
// notifies once, and only the real release notifies again.
TEST_F(TrackBarTest, HeldKeyNotifiesOnceAStepAndOnceMoreOnTheFinalRelease)
{
    bar->SetPosition(10);
    bar->setFocus();
    const auto send = [this](QEvent::Type type, bool repeat) {
        QKeyEvent key(type, Qt::Key_Right, Qt::NoModifier, QString(), repeat);
        QApplication::sendEvent(bar, &key);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(bar->Position(), 14);
    EXPECT_EQ(seen, (std::vector<int>{11, 12, 13, 14, 14}));
}

// The groove looks the same on both sides of the thumb: the style's fill
// from the start to the thumb is not drawn. Checked in the middle of the
// groove's height, halfway between each end and the thumb.
TEST_F(TrackBarTest, TrackHasNoFilledPart)
{
    for (const auto& [min, max, position] :
         {std::tuple{0, 255, 128}, std::tuple{-500, 500, 0}, std::tuple{0, 255, 240}}) {
        bar->SetRange(min, max);
        bar->SetPosition(position);
        const QImage image = bar->grab().toImage();
        const qreal scale = image.devicePixelRatio();
        const QRect groove = bar->GrooveRect(), handle = bar->HandleRect();
        const int y = groove.center().y();
        const auto pixel = [&](int x) { return image.pixelColor(QPoint(x, y) * scale).name(); };
        const int left = (groove.left() + handle.left()) / 2, right = (handle.right() + groove.right()) / 2;
        EXPECT_EQ(pixel(left), pixel(right))
            << "range " << min << ".." << max << " at " << position << ": track left of the thumb at x "
            << left << ", right of it at x " << right;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, TrackBarKeyTest,
                         testing::Values(KeyCase{"Right", Qt::Key_Right, 10, 11},
                                         KeyCase{"Left", Qt::Key_Left, 10, 9},
                                         KeyCase{"Home", Qt::Key_Home, 10, 0},
                                         KeyCase{"End", Qt::Key_End, 10, 255}),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

TEST_F(TrackBarTest, WheelRaisesOnChangeWithTheNewPosition)
{
    bar->SetPosition(100);
    const QPointF at = bar->rect().center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
    ASSERT_NE(bar->Position(), 100) << "the wheel did not move the thumb";
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), bar->Position());
}

TEST_F(TrackBarTest, DisabledSliderRaisesNothing)
{
    bar->SetPosition(10);
    bar->setEnabled(false);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    const QRect handle = bar->HandleRect();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(handle.right() + 80, handle.center().y()));
    const QPoint start = handle.center();
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(bar, start + QPoint(60, 0));
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    EXPECT_EQ(bar->Position(), 10);
    EXPECT_TRUE(seen.empty());
}

}  // namespace
