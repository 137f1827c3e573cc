// Every model page shows the current colour: whatever page the user moves,
// the others come to the new colour as the RGB master sets them, sliders and
// value labels alike, while the moved page keeps the user's positions and its
// own labels, and the spectral pages keep theirs.
#include <map>
#include <ostream>
#include <string>
#include "tests/ui/ui_fixture.h"

namespace {

using namespace tonegrid;

struct PageMove {
    const char* name;
    const char* slider;
    int key;  // a key pressed on the slider, or 0
    int position;  // else one move to this position
    const char* page;  // the page that keeps its own positions, or ""
};

const PageMove Moves[] = {
    {"Red", "TrackBar1", 0, 30, ""},
    {"Brightness", "TrackBar4", 0, 120, ""},
    {"Black", "TrackBar8", 0, 60, ""},
    {"Cyan", "TrackBar5", 0, 10, "CMYK"},
    {"YellowKey", "TrackBar7", Qt::Key_Home, 0, "CMYK"},
    {"Hue", "TrackBar9", 0, 200, "HSV"},
    {"GreenPrime", "TrackBar19", 0, 250, "NLRGB"},
    {"Pb", "TrackBar16", 0, -300, "YPbPr"},
    {"LumaKey", "TrackBar17", Qt::Key_PageUp, 0, "YPbPr"},
    {"CieX", "TrackBar14", 0, 200, "xyY"},
    {"Wavelength", "TrackBar21", 0, 600, ""},
    {"Temperature", "TrackBar22", 0, 2500, ""},
};

void PrintTo(const PageMove& move, std::ostream* out) { *out << move.name; }

class ModelPagesTest : public WindowTest, public testing::WithParamInterface<PageMove> {
protected:
    // The text a model page's own handler writes for a slider position.
    QString LabelText(const std::string& page, int position)
    {
        return page == "YPbPr" || page == "xyY" ? Thousandths(position) : QString::number(position);
    }
};

TEST_P(ModelPagesTest, EveryOtherPageShowsTheNewColour)
{
    const PageMove& move = GetParam();
    SetColourOnRgbPage({180, 90, 40});
    const TColorRGB colourBefore = Colour();
    std::map<std::string, int> before;
    for (const auto& [page, positions] : MasterPositions(colourBefore))
        for (const auto& [slider, position] : positions) before[slider] = Position(slider);
    const int wavelength = Position("TrackBar21"), temperature = Position("TrackBar22");
    const QString wavelengthText = Caption("Label64"), temperatureText = Caption("Label76");

    if (move.key != 0)
        Key(move.slider, move.key);
    else
        MoveTo(move.slider, move.position);
    const TColorRGB colour = Colour();
    ASSERT_NE(colour, colourBefore) << "the move did not change the colour";

    for (const auto& [page, positions] : MasterPositions(colour)) {
        for (const auto& [slider, expected] : positions) {
            const std::string label = ValueLabelOf.at(slider);
            if (page != move.page) {
                EXPECT_EQ(Position(slider), expected) << slider << " of page " << page;
                EXPECT_EQ(Caption(label), LabelText(page, expected)) << label << " of page " << page;
                continue;
            }
            // The moved page: the user's positions, its handler's labels, the
            // K label showing the K of the colour before the last change event
            // (a key's release notifies again, after the colour changed).
            if (slider != std::string(move.slider)) {
                EXPECT_EQ(Position(slider), before.at(slider)) << slider << " of the moved page";
            }
            const TColorRGB kOf = move.key != 0 ? colour : colourBefore;
            const QString text = slider == std::string("TrackBar8") ? QString::number(255 - Brightness(kOf))
                                                                    : LabelText(page, Position(slider));
            EXPECT_EQ(Caption(label), text) << label << " of the moved page";
        }
    }
    // The spectral pages: only the moved one changes.
    if (move.slider != std::string("TrackBar21")) {
        EXPECT_EQ(Position("TrackBar21"), wavelength);
        EXPECT_EQ(Caption("Label64"), wavelengthText);
    }
    if (move.slider != std::string("TrackBar22")) {
        EXPECT_EQ(Position("TrackBar22"), temperature);
        EXPECT_EQ(Caption("Label76"), temperatureText);
    }
}

std::string MoveName(const testing::TestParamInfo<PageMove>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryPage, ModelPagesTest, testing::ValuesIn(Moves), MoveName);

}  // namespace
