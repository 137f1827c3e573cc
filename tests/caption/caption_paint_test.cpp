// What the caption paints: the bands, the icon, the texts and the buttons,
// composed off-screen and copied to the strip; and every painter state and
// the window's device context given back when a drawing step fails.
#include <cmath>
#include <stdexcept>
#include <string>
#include <QFontMetrics>
#include "captionfixture.h"
#include "forms/gdi.h"

namespace {

int RoundHalfAway(double x) { return x < 0 ? -int(std::floor(-x + 0.5)) : int(std::floor(x + 0.5)); }
int Channel(std::uint32_t c, int shift) { return int((c >> shift) & 0xFF); }

class CaptionPaintTest : public CaptionTest {
protected:
    void SetColours(TColor begin, TColor end)
    {
        caption_->SetActiveBeginColor(begin);
        caption_->SetActiveEndColor(end);
    }
    // The strip's bottom row is gradient only: texts, icon and buttons end
    // two pixels above the strip's bottom.
    std::uint32_t Bottom(int x) const
    {
        return Packed(Surface().pixel(x, caption_->CaptionRect().Bottom - 1));
    }
};

TEST_F(CaptionPaintTest, SixtyFourBandsAcrossTheStrip)
{
    Make(bsSingle, biSystemMenu | biMinimize, true, {500, 100});  // strip 500 pixels wide
    const TRect c = caption_->CaptionRect();
    ASSERT_EQ(c.Width(), 500);
    const std::uint32_t begin = 0x204080, end = 0xF0C010;  // 0x00BBGGRR
    SetColours(TColor(begin), TColor(end));
    caption_->PaintCaption(true);
    const QImage s = Surface();
    for (int i = 0; i < 64; ++i) {
        const int x0 = c.Left + RoundHalfAway(i * 500.0 / 64),
                  x1 = c.Left + RoundHalfAway((i + 1) * 500.0 / 64);
        std::uint32_t want = 0;
        for (int shift : {0, 8, 16}) {
            const int b = Channel(begin, shift), e = Channel(end, shift);
            want |= std::uint32_t(b + RoundHalfAway(i * double(e - b) / 63)) << shift;
        }
        for (int x = x0; x < x1; ++x)
            ASSERT_EQ(Packed(s.pixel(x, c.Bottom - 1)), want) << "band " << i << " x " << x;
    }
    EXPECT_EQ(Packed(s.pixel(c.Left, c.Bottom - 1)), begin);
    EXPECT_EQ(Packed(s.pixel(c.Right - 1, c.Bottom - 1)), end);
    // Copied to the strip only: the frame left of it is not a band.
    EXPECT_NE(Packed(s.pixel(c.Left - 1, c.Bottom - 1)), begin);
}

TEST_F(CaptionPaintTest, BandCountsAtTheEdges)
{
    MakeMain();
    const TRect c = caption_->CaptionRect();
    SetColours(clRed, clWhite);
    struct Row {
        int N;
        std::uint32_t Left, Right;
    };
    const Row rows[] = {
        {1, std::uint32_t(clRed), std::uint32_t(clRed)},  // one band of the begin colour
        {0, 0x000000, 0x000000},  // no band: the buffer's black shows
        {-3, 0x000000, 0x000000},
    };
    for (const Row& r : rows) {
        caption_->SetNumColors(r.N);
        caption_->PaintCaption(true);
        EXPECT_EQ(Bottom(c.Left), r.Left) << "NumColors " << r.N;
        EXPECT_EQ(Bottom(c.Right - 1), r.Right) << "NumColors " << r.N;
        EXPECT_EQ(Bottom((c.Left + c.Right) / 2), r.Left) << "NumColors " << r.N;
    }
}

// The main window's settings: all four colours clBtnFace, a flat strip of
// that system colour, resolved anew at every paint.
TEST_F(CaptionPaintTest, FlatButtonFaceStripFollowsThePalette)
{
    MakeMain();
    caption_->SetActiveBeginColor(clBtnFace);
    caption_->SetActiveEndColor(clBtnFace);
    caption_->SetInactiveBeginColor(clBtnFace);
    caption_->SetInactiveEndColor(clBtnFace);
    const TRect c = caption_->CaptionRect();
    caption_->PaintCaption(true);
    const std::uint32_t face = ColorToRGB(clBtnFace);
    for (int x = c.Left; x < c.Right; ++x) ASSERT_EQ(Bottom(x), face) << "x " << x;

    const QPalette saved = QApplication::palette();
    QPalette changed = saved;
    changed.setColor(QPalette::Button, QColor(10, 200, 30));
    QApplication::setPalette(changed);
    caption_->PaintCaption(false);
    const std::uint32_t now = Bottom(c.Left + 50);
    QApplication::setPalette(saved);
    EXPECT_EQ(now, 0x1EC80Au);
}

// Text helpers: the columns where text pixels (the font colour) are.
class CaptionTextTest : public CaptionPaintTest {
protected:
    void SetUp() override
    {
        MakeMain();
        SetColours(clWhite, clWhite);
        caption_->SetActiveFontColor(clBlack);
    }
    // Leftmost and rightmost column inside TextRect with a dark pixel, -1 if none.
    std::pair<int, int> InkColumns(const QImage& s) const
    {
        const TRect t = caption_->TextRect();
        int first = -1, last = -1;
        for (int x = t.Left; x < t.Right; ++x)
            for (int y = t.Top; y < t.Bottom; ++y)
                if (qGray(s.pixel(x, y)) < 128) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    QImage Paint(const QString& name, const QString& text)
    {
        caption_->SetApplicationName(name);
        form_->SetCaption(text);
        caption_->PaintCaption(true);
        return Surface();
    }
};

TEST_F(CaptionTextTest, CaptionStartsWhereTheMeasuredNameEnds)
{
    const QString name = QStringLiteral(" KVO ");
    const int nameWidth = QFontMetrics(caption_->ApplicationNameFont()).horizontalAdvance(name);
    const QImage nameOnly = Paint(name, QString());
    const QImage both = Paint(name, QStringLiteral("Huebench"));
    const int start = caption_->TextRect().Left + nameWidth;
    // The caption's ink: columns that differ between the two pictures.
    int first = -1;
    for (int x = caption_->TextRect().Left; x < caption_->TextRect().Right && first < 0; ++x)
        for (int y = caption_->TextRect().Top; y < caption_->TextRect().Bottom; ++y)
            if (nameOnly.pixel(x, y) != both.pixel(x, y)) {
                first = x;
                break;
            }
    ASSERT_GE(first, 0) << "no caption text drawn";
    EXPECT_GE(first, start);
    EXPECT_LE(first, start + 3);
    // The name's own ink ends before the caption starts.
    EXPECT_LT(InkColumns(nameOnly).second, start);
}

TEST_F(CaptionTextTest, EmptyNameCaptionAtTheLeftOfTheTextArea)
{
    const auto [first, last] = InkColumns(Paint(QString(), QStringLiteral("Huebench")));
    ASSERT_GE(first, 0);
    EXPECT_LE(first, caption_->TextRect().Left + 3);
    EXPECT_GT(last, first);
}

TEST_F(CaptionTextTest, NameWiderThanTheTextAreaHidesTheCaption)
{
    const QString longName = QString(QStringLiteral("Wide application name ")).repeated(8);
    const QImage without = Paint(longName, QString());
    const QImage with = Paint(longName, QStringLiteral("Huebench"));
    const TRect t = caption_->TextRect();
    EXPECT_EQ(without.copy(t.ToQRect()), with.copy(t.ToQRect()));
    // The name itself is drawn, cut to the text area.
    const auto [first, last] = InkColumns(with);
    EXPECT_LE(first, t.Left + 3);
    EXPECT_LT(last, t.Right);
    EXPECT_GT(last, t.Right - 30);
}

TEST_F(CaptionTextTest, AutoSizeFitsTheCharacterHeight)
{
    // Text area 14 pixels high: a character height of 9 pixels.
    ASSERT_EQ(caption_->TextRect().Height(), 14);
    QFont big = caption_->CaptionFont();
    big.setPixelSize(13);
    caption_->SetCaptionFont(big);
    auto inkRows = [&](const QImage& s) {
        const TRect t = caption_->TextRect();
        int top = t.Bottom, bottom = t.Top - 1;
        for (int y = t.Top; y < t.Bottom; ++y)
            for (int x = t.Left; x < t.Right; ++x)
                if (qGray(s.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        return bottom - top + 1;
    };
    const int normal = inkRows(Paint(QString(), QStringLiteral("HHHH")));
    caption_->SetAutoSize(true);
    const int fitted = inkRows(Paint(QString(), QStringLiteral("HHHH")));
    EXPECT_LT(fitted, normal);
    EXPECT_LE(fitted, 9);
    EXPECT_GE(fitted, 5);
}

// The buttons are drawn in the strip; the disabled maximise button has the
// inactive look (no dark glyph pixels), the minimise button a dark glyph.
TEST_F(CaptionPaintTest, MainWindowButtonsWithGrayedMaximise)
{
    MakeMain();
    caption_->PaintCaption(true);
    const QImage s = Surface();
    auto darkPixels = [&](TMarsCaptionSystemButton* b) {
        int dark = 0;
        const TRect r = b->ButtonRect();
        for (int y = r.Top + 2; y < r.Bottom - 2; ++y)
            for (int x = r.Left + 2; x < r.Right - 2; ++x) dark += qGray(s.pixel(x, y)) < 60;
        return dark;
    };
    EXPECT_TRUE(caption_->MaximizeButton()->Visible());
    EXPECT_FALSE(caption_->MaximizeButton()->Enabled());
    EXPECT_FALSE(caption_->HelpButton()->Visible());
    EXPECT_GT(darkPixels(caption_->CloseButton()), 5);
    EXPECT_GT(darkPixels(caption_->MinimizeButton()), 1);
    EXPECT_EQ(darkPixels(caption_->MaximizeButton()), 0);
}

// ---- an exception in each drawing step ----

struct StepRow {
    std::string Name;
    TMarsCaption::TPaintStep Step;
};
std::ostream& operator<<(std::ostream& os, const StepRow& r) { return os << r.Name; }

const StepRow Steps[] = {
    {"Band", TMarsCaption::TPaintStep::Band},
    {"Icon", TMarsCaption::TPaintStep::Icon},
    {"NameMeasure", TMarsCaption::TPaintStep::NameMeasure},
    {"NameText", TMarsCaption::TPaintStep::NameText},
    {"CaptionText", TMarsCaption::TPaintStep::CaptionText},
    {"Button", TMarsCaption::TPaintStep::Button},
    {"Copy", TMarsCaption::TPaintStep::Copy},
};

class PaintFaultTest : public CaptionTest, public testing::WithParamInterface<StepRow> {
protected:
    void SetUp() override
    {
        MakeMain();
        caption_->SetApplicationName(QStringLiteral(" KVO "));
    }
    void FailAt(TMarsCaption::TPaintStep step)
    {
        TMarsCaption::PaintStepProbe = [step](TMarsCaption::TPaintStep now) {
            if (now == step) throw std::runtime_error("injected");
        };
    }
};

TEST_P(PaintFaultTest, PaintCaptionReleasesTheWindowContext)
{
    FailAt(GetParam().Step);
    EXPECT_THROW(caption_->PaintCaption(true), std::runtime_error);
    EXPECT_EQ(form_->OpenWindowDCs(), 0);
    EXPECT_FALSE(form_->WindowSurface().paintingActive());
    // The next paint works.
    TMarsCaption::PaintStepProbe = {};
    caption_->SetActiveBeginColor(clRed);
    caption_->SetActiveEndColor(clRed);
    caption_->PaintCaption(true);
    EXPECT_EQ(Packed(form_->WindowSurface().pixel(caption_->CaptionRect().Left + 1,
                                                  caption_->CaptionRect().Bottom - 1)),
              std::uint32_t(clRed));
}

// Each drawing routine gives the painter back as it got it.
TEST_P(PaintFaultTest, DrawingRoutinesRestoreThePainter)
{
    QImage target(600, 40, QImage::Format_RGB32);
    QPainter dc(&target);
    const QBrush brush(QColor(1, 2, 3));
    const QPen pen(QColor(4, 5, 6));
    QFont font = dc.font();
    font.setPixelSize(21);
    dc.setBrush(brush);
    dc.setPen(pen);
    dc.setFont(font);
    dc.setBackgroundMode(Qt::OpaqueMode);
    caption_->UpdateLayout();
    FailAt(GetParam().Step);
    int thrown = 0;
    for (auto draw : {+[](TMarsCaption&c, QPainter&p) { c.DrawGradient(p, true); },
                      +[](TMarsCaption&c, QPainter&p) { c.DrawCaptionIcon(p); },
                      +[](TMarsCaption&c, QPainter&p) { c.DrawCaptionTexts(p, false); },
                      +[](TMarsCaption&c, QPainter&p) { c.CloseButton()->DrawButton(p); }}) {
        try {
            draw(*caption_, dc);
        } catch (const std::runtime_error&) {
            ++thrown;
        }
        EXPECT_EQ(dc.brush(), brush);
        EXPECT_EQ(dc.pen(), pen);
        EXPECT_EQ(dc.font(), font);
        EXPECT_EQ(dc.backgroundMode(), Qt::OpaqueMode);
    }
    EXPECT_EQ(thrown, GetParam().Step == TMarsCaption::TPaintStep::Copy ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(EachStep, PaintFaultTest, testing::ValuesIn(Steps),
                         [](const testing::TestParamInfo<StepRow>& info) { return info.param.Name; });

}  // namespace
