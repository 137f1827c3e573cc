// The frame surface keeps only the window minus its client area, yet shows
// exactly what one whole-window image would have after the same painting.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include "forms/framesurface.h"

namespace {

struct TFrameCase {
    const char* Name;
    QRect Client;
    qreal Ratio;
};

// A pattern with a different colour in every pixel of a 40 x 30 window.
QImage Pattern()
{
    QImage pattern(40, 30, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x) pattern.setPixel(x, y, qRgb(x * 6, y * 8, (x + y) * 3));
    return pattern;
}

class FrameSurfaceTest : public testing::TestWithParam<TFrameCase> {};

TEST_P(FrameSurfaceTest, ComposedEqualsOneWholeWindowImage)
{
    const TFrameCase c = GetParam();
    const QSize window(40, 30);
    const QColor fill(10, 20, 30);
    const QImage pattern = Pattern();
    // Drawn in window coordinates, clipped to the frame as the form clips it.
    const QRegion frame = QRegion(0, 0, 40, 30) - QRegion(c.Client);
    auto paint = [&](QPainter& p) {
        p.setClipRegion(frame, Qt::IntersectClip);
        p.drawImage(QPoint(0, 0), pattern);
    };

    TFrameSurface surface;
    ASSERT_TRUE(surface.Fit(window, c.Client, c.Ratio, fill));
    if (!surface.Top().isNull()) {
        QPainter top(&surface.Top());
        paint(top);
    }
    surface.PaintOthers(frame, paint);

    QImage whole((QSizeF(window) * c.Ratio).toSize(), QImage::Format_RGB32);
    whole.setDevicePixelRatio(c.Ratio);
    whole.fill(fill);
    {
        QPainter p(&whole);
        paint(p);
    }
    EXPECT_EQ(surface.Composed(fill), whole);
}

INSTANTIATE_TEST_SUITE_P(Clients, FrameSurfaceTest,
                         testing::Values(TFrameCase{"Inside", QRect(3, 22, 34, 5), 1},
                                         TFrameCase{"AtTheTop", QRect(4, 0, 30, 26), 1},
                                         TFrameCase{"ToTheRightAndBottom", QRect(4, 20, 36, 10), 1},
                                         TFrameCase{"None", QRect(), 1},
                                         TFrameCase{"InsideAtRatioTwo", QRect(3, 22, 34, 5), 2}),
                         [](const testing::TestParamInfo<TFrameCase>& info) { return info.param.Name; });

// Keeping the same geometry keeps what was painted; a new one starts afresh.
TEST(FrameSurface, RefitKeepsPixelsOnlyForTheSameGeometry)
{
    TFrameSurface surface;
    const QRect client(3, 22, 34, 5);
    ASSERT_TRUE(surface.Fit(QSize(40, 30), client, 1, Qt::white));
    surface.Top().fill(Qt::red);
    ASSERT_TRUE(surface.Fit(QSize(40, 30), client, 1, Qt::white));
    EXPECT_EQ(surface.Composed(Qt::white).pixel(1, 1), qRgb(255, 0, 0));
    ASSERT_TRUE(surface.Fit(QSize(41, 30), client, 1, Qt::white));
    EXPECT_EQ(surface.Composed(Qt::white).pixel(1, 1), qRgb(255, 255, 255));
}

}  // namespace
