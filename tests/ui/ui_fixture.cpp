/*
 * Runs each window test against a real window with its own data folder, and turns test moves into
 * slider notifications. SetUp builds folder, window and pages in that order, and TearDown takes
 * them down in reverse. The move methods look a slider up by name and go through Qt's own calls,
 * so the window's handlers run as they would for a user. MasterPositions works out from the colour
 * functions what the model pages should then show, and Thousandths gives a position as decimal
 * text.
 */
#include "tests/ui/ui_fixture.h"

#include <cstdlib>
#include <QLocale>
#include <QTest>

void WindowTest::SetUp()
{
    data_ = std::make_unique<QTemporaryDir>();
    qputenv("XDG_DATA_HOME", data_->path().toLocal8Bit());
    form_ = std::make_unique<THBForm>();
    // The tests reach every control by name: all pages are built up front.
    form_->BuildAllPages();
    HBForm = form_.get();
}

void WindowTest::TearDown()
{
    // Cleared first, so that nothing run while the window is destroyed can reach it through the
    // global.
    HBForm = nullptr;
    // found_ holds plain pointers to widgets the window owns, so it is emptied before the window
    // goes.
    found_.clear();
    form_.reset();
    data_.reset();
}

tonegrid::TColorRGB WindowTest::Colour()
{
    return {static_cast<std::uint8_t>(Position("TrackBar1")),
            static_cast<std::uint8_t>(Position("TrackBar2")),
            static_cast<std::uint8_t>(Position("TrackBar3"))};
}

// A disabled slider takes no mouse or wheel input, so the moves below leave
// it alone, as they would for a user; keys go through Qt, which drops them.
void WindowTest::MoveTo(std::string_view slider, int position)
{
    TTrackBar* bar = Slider(slider);
    if (bar->isEnabled()) bar->setSliderPosition(position);
}

void WindowTest::DragTo(std::string_view slider, int position)
{
    TTrackBar* bar = Slider(slider);
    if (!bar->isEnabled()) return;
    bar->setSliderDown(true);
    bar->setSliderPosition(position);
    bar->setSliderDown(false);
}

void WindowTest::Key(std::string_view slider, int key)
{
    QTest::keyClick(Slider(slider), static_cast<Qt::Key>(key));
}

void WindowTest::Renotify(std::string_view slider)
{
    TTrackBar* bar = Slider(slider);
    if (!bar->isEnabled()) return;
    bar->setSliderDown(true);
    bar->setSliderDown(false);
}

void WindowTest::SetColourOnRgbPage(tonegrid::TColorRGB colour)
{
    // Each move notifies on its own, so from black the colour (1, 2, 3) is reached through (1, 0,
    // 0) and (1, 2, 0).
    MoveTo("TrackBar1", colour.red);
    MoveTo("TrackBar2", colour.green);
    MoveTo("TrackBar3", colour.blue);
}

std::string ToString(tonegrid::TColorRGB colour)
{
    return "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

void tonegrid::PrintTo(const TColorRGB& colour, std::ostream* out) { *out << ToString(colour); }

std::map<std::string, std::map<std::string, int>> MasterPositions(tonegrid::TColorRGB c)
{
    using namespace tonegrid;
    // The cast cuts toward zero: -0.1687 gives -168, where rounding down would give -169.
    const auto thousandths = [](double v) { return static_cast<int>(static_cast<long long>(1000.0L * v)); };
    // One byte each, cyan lowest and black on top: pure red packs as 0xAAFFFF00, so TrackBar8 gets
    // 170.
    const std::uint32_t cmyk = RGBToCMYK(c);
    // Hue fills the low 16 bits because it runs to 360, past what a byte holds.
    const std::uint32_t hsv = RGBToHSVPercent(c);
    const TColorRGB nl = RGBToNLRGB(c);
    // Y'PbPr of the non-linear triple and xyY of the colour, in thousandths
    // cut toward zero.
    const TColorTriple ypbpr = RGBToYPbPr(nl);
    const TColorTriple xyy = RGBToxyY(c);
    return {
        {"CMYK",
         {{"TrackBar5", cmyk & 0xFF},
          {"TrackBar6", (cmyk >> 8) & 0xFF},
          {"TrackBar7", (cmyk >> 16) & 0xFF},
          {"TrackBar8", cmyk >> 24}}},
        {"HSV",
         {{"TrackBar9", static_cast<std::int16_t>(hsv & 0xFFFF)},
          {"TrackBar10", (hsv >> 16) & 0xFF},
          {"TrackBar11", hsv >> 24}}},
        {"NLRGB", {{"TrackBar18", nl.red}, {"TrackBar19", nl.green}, {"TrackBar20", nl.blue}}},
        {"YPbPr",
         {{"TrackBar17", thousandths(ypbpr.first)},
          {"TrackBar16", thousandths(ypbpr.second)},
          {"TrackBar15", thousandths(ypbpr.third)}}},
        {"xyY",
         {{"TrackBar14", thousandths(xyy.first)},
          {"TrackBar13", thousandths(xyy.second)},
          {"TrackBar12", thousandths(xyy.third)}}},
    };
}

const std::map<std::string, std::string> ValueLabelOf = {
    {"TrackBar5", "Label12"},  {"TrackBar6", "Label13"},  {"TrackBar7", "Label16"},
    {"TrackBar8", "Label17"},  {"TrackBar9", "Label22"},  {"TrackBar10", "Label23"},
    {"TrackBar11", "Label26"}, {"TrackBar18", "Label51"}, {"TrackBar19", "Label52"},
    {"TrackBar20", "Label53"}, {"TrackBar17", "Label45"}, {"TrackBar16", "Label46"},
    {"TrackBar15", "Label47"}, {"TrackBar14", "Label39"}, {"TrackBar13", "Label40"},
    {"TrackBar12", "Label41"}};

QString Thousandths(int p)
{
    if (p == 0) return QStringLiteral("0");
    // The sign is taken apart because -500 / 1000 is 0 and would lose it.
    QString text = p < 0 ? QStringLiteral("-") : QString();
    const int magnitude = std::abs(p);
    text += QString::number(magnitude / 1000);
    // Padded to three digits: 50 becomes "050" and then "05", giving "0.05" and not "0.5"; 1000
    // leaves no fraction at all.
    QString fraction = QStringLiteral("%1").arg(magnitude % 1000, 3, 10, QLatin1Char('0'));
    while (fraction.endsWith('0')) fraction.chop(1);
    if (!fraction.isEmpty()) text += QLocale().decimalPoint() + fraction;
    return text;
}
