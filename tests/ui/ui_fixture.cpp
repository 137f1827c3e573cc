#include "tests/ui/ui_fixture.h"

#include <QTest>

void WindowTest::SetUp()
{
    form_ = std::make_unique<THBForm>();
    HBForm = form_.get();
}

void WindowTest::TearDown()
{
    HBForm = nullptr;
    found_.clear();
    form_.reset();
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
    MoveTo("TrackBar1", colour.red);
    MoveTo("TrackBar2", colour.green);
    MoveTo("TrackBar3", colour.blue);
}

std::string ToString(tonegrid::TColorRGB colour)
{
    return "(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

void tonegrid::PrintTo(const TColorRGB& colour, std::ostream* out)
{
    *out << ToString(colour);
}
