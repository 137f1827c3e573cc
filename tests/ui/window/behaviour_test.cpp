// The colour behaviour of the window, driven through its sliders: one table
// of user moves and what the window shows after them.
#include <vector>
#include <QLocale>
#include "forms/controls.h"
#include "tests/ui/ui_fixture.h"

namespace {

using namespace tonegrid;

// The order is tied to the list of words in PrintTo, which is indexed by these values; a new kind
// also needs a case in Run.
enum class Move {
    To,  // one user action that leaves the slider at `value`
    Drag,  // press, move to `value`, release
    Key,  // the key `value` pressed on the slider
    Again,  // press and release without moving: a change event on unchanged positions
};

struct Step {
    Move move;
    const char* slider;
    // For Key this is a Qt key code and not a position; Again ignores it, so the table writes 0.
    int value;
};

// What one control shows: a slider its position ("TrackBar4.Tag" its Tag), a
// label its caption, a panel its colour as "(r, g, b)"; "Colour" is the
// colour of the RGB sliders.
struct Expect {
    const char* control;
    std::string shown;
};

// One row of the table. It starts from a fresh window, which is black, and says nothing about
// controls it leaves out of expected: those are not checked.
struct Behaviour {
    const char* name;
    std::vector<Step> steps;
    std::vector<Expect> expected;
};

// Moves the sliders one after the other, so the window passes through the colours between: from
// black, Rgb(250, 100, 100) shows (250, 0, 0) and (250, 100, 0) first. A slider that already
// stands at its value sends no change.
std::vector<Step> Rgb(int red, int green, int blue)
{
    return {{Move::To, "TrackBar1", red}, {Move::To, "TrackBar2", green}, {Move::To, "TrackBar3", blue}};
}

// Joins two sequences into one. The left one is taken as a copy, so the caller's vector stays as
// it was. A braced list cannot be an operand of +, which is why the table spells out
// std::vector<Step>{...} on the right.
std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Told from the other Rgb by its single argument: this one gives the text that Shown returns, not
// moves.
std::string Rgb(TColorRGB colour) { return ToString(colour); }

// The HSV page at value 50 gives a grey; red then set to 255 on the RGB page
// gives this saturation.
std::string SaturationAfterRed()
{
    // The value goes in the top byte, so this is hue 0, saturation 0, value 50.
    TColorRGB colour = HSVPercentToRGB(50u << 24);
    colour.red = 255;
    return std::to_string((RGBToHSVPercent(colour) >> 16) & 0xFF);
}

// Builds the rows the suite runs. GoogleTest calls it while it sets up the parameters, when no
// window exists yet, so an expected text may be worked out from the colour functions but must not
// be read from a control. Row names become test names and have to differ from each other.
std::vector<Behaviour> Behaviours()
{
    // The brightness rows show how a result is traced. (250, 100, 100) has the mean 150; moving
    // TrackBar4 to 160 adds 10 to each channel, red stops at 255, and (255, 110, 110) has the mean
    // 475 / 3, cut to 158. So the slider ends at 158, below where it was put. The black slider
    // mirrors this: it stands at 255 - 150 = 105, a move to 95 again adds 10 to each channel, and
    // it ends at 255 - 158 = 97.
    const std::string black = "(0, 0, 0)", red = "(255, 0, 0)", white = "(255, 255, 255)";
    // clang-format off
    return {
        {"RedTo255OnBlack",
         {{Move::To, "TrackBar1", 255}},
         {{"Colour", red},       {"Panel1", red},        {"Panel2", red},       {"Panel3", black},
          {"Panel4", black},     {"Panel5", red},        {"Panel6", red},       {"Panel7", black},
          {"Label4", "255"},     {"Label27", "255"},     {"Label5", "0"},       {"Label6", "0"},
          {"Label28", "0"},      {"Label29", "0"},       {"TrackBar4", "85"},   {"Label10", "85"},
          {"TrackBar4.Tag", "85"}}},
        {"MasterPushesRed",
         {{Move::Key, "TrackBar1", Qt::Key_End}},
         {{"TrackBar5", "0"},     {"TrackBar6", "255"},   {"TrackBar7", "255"},  {"TrackBar8", "170"},
          {"TrackBar9", "0"},     {"TrackBar10", "100"},  {"TrackBar11", "100"}, {"TrackBar18", "255"},
          {"TrackBar19", "0"},    {"TrackBar20", "0"},    {"TrackBar17", "298"}, {"TrackBar16", "-168"},
          {"TrackBar15", "500"},  {"TrackBar14", "639"},  {"TrackBar13", "329"}, {"TrackBar12", "212"},
          // ... and writes their value labels as their own handlers would.
          {"Label12", "0"},       {"Label13", "255"},     {"Label16", "255"},    {"Label17", "170"},
          {"Label22", "0"},       {"Label23", "100"},     {"Label26", "100"},    {"Label51", "255"},
          {"Label52", "0"},       {"Label53", "0"},       {"Label45", "0.298"},  {"Label46", "-0.168"},
          {"Label47", "0.5"},     {"Label39", "0.639"},   {"Label40", "0.329"},  {"Label41", "0.212"}}},
        {"MasterPushesGreenLuma", Rgb(0, 255, 0), {{"TrackBar17", "586"}}},
        {"MasterPushesWhite",
         Rgb(255, 255, 255),
         {{"TrackBar5", "0"},     {"TrackBar6", "0"},     {"TrackBar7", "0"},    {"TrackBar8", "0"},
          {"TrackBar4", "255"},   {"TrackBar9", "0"},     {"TrackBar10", "0"},   {"TrackBar11", "100"},
          {"TrackBar18", "255"},  {"TrackBar17", "1000"}, {"TrackBar16", "0"},   {"TrackBar15", "0"},
          {"TrackBar14", "322"},  {"TrackBar13", "338"},  {"TrackBar12", "1000"}}},
        {"MasterPushesBlack",
         {{Move::To, "TrackBar2", 40}, {Move::Key, "TrackBar2", Qt::Key_Home}},
         {{"Colour", black},      {"TrackBar5", "255"},   {"TrackBar6", "255"},  {"TrackBar7", "255"},
          {"TrackBar8", "255"},   {"TrackBar9", "0"},     {"TrackBar10", "0"},   {"TrackBar11", "0"},
          {"TrackBar18", "0"},    {"TrackBar19", "0"},    {"TrackBar20", "0"},   {"TrackBar17", "0"},
          {"TrackBar16", "0"},    {"TrackBar15", "0"},    {"TrackBar14", "0"},   {"TrackBar13", "0"},
          {"TrackBar12", "0"}}},
        // R'G'B' (22, 22, 73): B' - Y' summed left to right gives a Pb just
        // above 0.1 (computed as b - Y' it falls just below, and 99).
        {"MasterPushesPbOfATenth", Rgb(5, 5, 25),
         {{"TrackBar18", "22"}, {"TrackBar20", "73"}, {"TrackBar16", "100"}, {"Label46", "0.1"}}},
        {"GreyPushesNonLinear", Rgb(128, 128, 128),
         {{"TrackBar18", "180"}, {"TrackBar19", "180"}, {"TrackBar20", "180"}}},
        {"BrightnessStepClampsAndSnaps",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::To, "TrackBar4", 160}},
         {{"Colour", "(255, 110, 110)"}, {"TrackBar4", "158"}, {"Label10", "158"},
          {"TrackBar4.Tag", "158"}}},
        {"BrightnessDraggedStepClamps",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::Drag, "TrackBar4", 160}},
         {{"Colour", "(255, 110, 110)"}, {"TrackBar4", "158"}, {"TrackBar4.Tag", "158"}}},
        {"BrightnessTo0GivesBlack",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::To, "TrackBar4", 0}},
         {{"Colour", black}, {"TrackBar4", "0"}, {"Label10", "0"}}},
        {"BrightnessTo255GivesWhite",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::Key, "TrackBar4", Qt::Key_End}},
         {{"Colour", white}, {"TrackBar4", "255"}, {"Label10", "255"}}},
        {"BrightnessOneDownOnWhite",
         Rgb(255, 255, 255) + std::vector<Step>{{Move::Key, "TrackBar4", Qt::Key_Left}},
         {{"Colour", "(254, 254, 254)"}, {"TrackBar4", "254"}, {"TrackBar4.Tag", "254"}}},
        {"CyanTo0OnBlack",
         {{Move::To, "TrackBar5", 0}},
         {{"Colour", red}, {"Label12", "0"}, {"Label13", "255"}, {"Label16", "255"},
          // K of the black before the change.
          {"Label17", "255"}, {"TrackBar8", "255"}}},
        {"CyanKeyCatchesUpKOnRelease",
         // The key's release notifies again, as a drag's release does.
         {{Move::Key, "TrackBar5", Qt::Key_Home}},
         {{"Colour", red}, {"Label12", "0"}, {"Label17", "170"}, {"TrackBar8", "255"}}},
        {"CyanSecondEventCatchesUpK",
         {{Move::Key, "TrackBar5", Qt::Key_Home}, {Move::Again, "TrackBar5", 0}},
         {{"Colour", red}, {"Label12", "0"}, {"Label17", "170"}}},
        {"BlackSliderTo200OnBlack",
         {{Move::To, "TrackBar8", 200}},
         {{"Colour", "(55, 55, 55)"}, {"TrackBar5", "200"}, {"TrackBar6", "200"},
          {"TrackBar7", "200"}, {"TrackBar8", "200"}, {"TrackBar4", "55"}, {"Label12", "200"},
          {"Label17", "200"}}},
        {"BlackSliderTo0GivesWhite",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::Key, "TrackBar8", Qt::Key_Home}},
         {{"Colour", white}, {"TrackBar8", "0"}}},
        {"BlackSliderTo255GivesBlack",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::To, "TrackBar8", 255}},
         {{"Colour", black}, {"TrackBar8", "255"}, {"TrackBar4", "0"}}},
        {"BlackSliderStepClamps",
         Rgb(250, 100, 100) + std::vector<Step>{{Move::To, "TrackBar8", 95}},
         {{"Colour", "(255, 110, 110)"}, {"TrackBar8", "97"}, {"TrackBar4", "158"}}},
        {"HsvValue100Gives254",
         {{Move::Key, "TrackBar11", Qt::Key_End}},
         {{"Colour", "(254, 254, 254)"}, {"Label22", "0"}, {"Label23", "0"}, {"Label26", "100"}}},
        {"HsvFullRedGives254",
         {{Move::To, "TrackBar10", 100}, {Move::To, "TrackBar11", 100}},
         {{"Colour", "(254, 0, 0)"}, {"Label23", "100"}, {"Label26", "100"}}},
        {"HsvHue360IsHue0",
         {{Move::To, "TrackBar10", 100}, {Move::To, "TrackBar11", 100},
          {Move::Key, "TrackBar9", Qt::Key_End}},
         {{"Colour", "(254, 0, 0)"}, {"Label22", "360"}}},
        {"HsvSaturation0IgnoresHue",
         {{Move::To, "TrackBar11", 50}, {Move::To, "TrackBar9", 200}},
         {{"Colour", Rgb(HSVPercentToRGB(50u << 24))}, {"Label22", "200"}}},
        {"HsvAgainOnWhiteGives254",
         Rgb(255, 255, 255) + std::vector<Step>{{Move::Again, "TrackBar9", 0}},
         {{"Colour", "(254, 254, 254)"}, {"Label22", "0"}, {"Label23", "0"}, {"Label26", "100"}}},
        {"NonLinear128Gives66",
         {{Move::To, "TrackBar18", 128}, {Move::To, "TrackBar19", 128},
          {Move::To, "TrackBar20", 128}},
         {{"Colour", "(66, 66, 66)"}, {"Label51", "128"}, {"Label52", "128"}, {"Label53", "128"}}},
        {"LumaHalfGives65",
         {{Move::To, "TrackBar17", 500}},
         {{"Colour", "(65, 65, 65)"}, {"Label45", "0.5"}, {"Label46", "0"}, {"Label47", "0"}}},
        {"LumaFullGivesWhite",
         {{Move::Key, "TrackBar17", Qt::Key_End}},
         {{"Colour", white}, {"Label45", "1"}}},
        {"RedYPbPrAgainGives252",
         Rgb(255, 0, 0) + std::vector<Step>{{Move::Again, "TrackBar16", 0}},
         {{"Colour", "(252, 0, 0)"}, {"Label45", "0.298"}, {"Label46", "-0.168"},
          {"Label47", "0.5"}}},
        {"PbAndPrEnds",
         {{Move::Key, "TrackBar16", Qt::Key_Home}, {Move::Key, "TrackBar15", Qt::Key_End}},
         {{"Label46", "-0.5"}, {"Label47", "0.5"}, {"TrackBar16", "-500"}}},
        {"WhiteXyYAgainGives255_253_232",
         Rgb(255, 255, 255) + std::vector<Step>{{Move::Again, "TrackBar13", 0}},
         {{"Colour", "(255, 253, 232)"}, {"Label39", "0.322"}, {"Label40", "0.338"},
          {"Label41", "1"}}},
        {"XyYWithYAt0IsBlack",
         {{Move::To, "TrackBar14", 300}, {Move::To, "TrackBar12", 500}},
         {{"Colour", black}, {"Label39", "0.3"}, {"Label40", "0"}, {"Label41", "0.5"}}},
        {"XyYWithLuminance0IsBlack",
         Rgb(255, 255, 255) + std::vector<Step>{{Move::Key, "TrackBar12", Qt::Key_Home}},
         {{"Colour", black}, {"Label41", "0"}}},
        {"XyYEnds",
         {{Move::Key, "TrackBar14", Qt::Key_End}, {Move::To, "TrackBar13", 50}},
         {{"Label39", "1.5"}, {"Label40", "0.05"}}},
        {"Wavelength580IsYellow",
         {{Move::To, "TrackBar21", 580}},
         {{"Colour", "(255, 255, 0)"}, {"Label64", "580"}, {"Panel1", "(255, 255, 0)"},
          {"Label4", "255"}, {"Label5", "255"}, {"Label6", "0"}}},
        {"Wavelength510IsGreen", {{Move::To, "TrackBar21", 510}}, {{"Colour", "(0, 255, 0)"}}},
        {"WavelengthEnds",
         {{Move::Key, "TrackBar21", Qt::Key_End}},
         {{"Colour", "(76, 0, 0)"}, {"Label64", "780"}}},
        {"WavelengthBackToStart",
         {{Move::To, "TrackBar21", 400}, {Move::Key, "TrackBar21", Qt::Key_Home}},
         {{"Colour", "(76, 0, 76)"}, {"Label64", "380"}}},
        {"WavelengthDependsOnThePositionAlone",
         {{Move::To, "TrackBar21", 600}, {Move::To, "TrackBar1", 17}, {Move::To, "TrackBar21", 450},
          {Move::To, "TrackBar21", 600}},
         {{"Colour", Rgb(WavelengthToRGB(600, DefaultGamma))}}},
        {"TemperatureTo11000",
         {{Move::Key, "TrackBar22", Qt::Key_End}},
         {{"Label76", "11000"}, {"Colour", Rgb(BlackBodyToRGB(11000, DefaultGamma))}}},
        {"TemperatureBackTo1000",
         {{Move::Drag, "TrackBar22", 6500}, {Move::Key, "TrackBar22", Qt::Key_Home}},
         {{"Label76", "1000"}, {"Colour", Rgb(BlackBodyToRGB(1000, DefaultGamma))}}},
        {"TemperatureStep",
         {{Move::Key, "TrackBar22", Qt::Key_Right}},
         {{"Label76", "1001"}, {"Colour", Rgb(BlackBodyToRGB(1001, DefaultGamma))}}},
        {"RgbChangeKeepsTheSpectralSliders",
         {{Move::To, "TrackBar21", 500}, {Move::To, "TrackBar22", 5000}, {Move::To, "TrackBar1", 10}},
         {{"TrackBar21", "500"}, {"Label64", "500"}, {"TrackBar22", "5000"}, {"Label76", "5000"}}},
        {"HsvChangeBringsTheCmykPageAlong",
         // Red 200 puts saturation at 100; value 40 then gives (101, 0, 0).
         {{Move::To, "TrackBar1", 200}, {Move::To, "TrackBar11", 40}},
         {{"Colour", "(101, 0, 0)"}, {"TrackBar5", "154"}, {"TrackBar8", "222"},
          {"Label12", "154"}, {"Label17", "222"}, {"TrackBar10", "100"}, {"Label26", "40"}}},
        {"RgbChangeMovesSlidersAndLabels",
         {{Move::To, "TrackBar11", 50}, {Move::To, "TrackBar1", 255}},
         {{"Label26", "100"}, {"TrackBar11", "100"}, {"TrackBar10", SaturationAfterRed()},
          {"Label23", SaturationAfterRed()}}},
        {"GammaSliderCannotMove",
         {{Move::Key, "TrackBar23", Qt::Key_Right}, {Move::Key, "TrackBar23", Qt::Key_End}},
         {{"TrackBar23", "45"}, {"Label73", "0.45"}, {"Colour", black}}},
        {"HexLeadingZero", Rgb(15, 0, 0), {{"Label8", "#0F0000"}, {"Label19", "15"}}},
        {"HexTwoSmallChannels", Rgb(10, 11, 255), {{"Label8", "#0A0BFF"}}},
        {"HexUppercase", Rgb(171, 205, 239), {{"Label8", "#ABCDEF"}}},
        {"IntegerOfBlue", Rgb(0, 0, 255), {{"Label19", "16711680"}, {"Label8", "#0000FF"}}},
        {"IntegerOfRed", Rgb(255, 0, 0), {{"Label19", "255"}}},
        {"ReadoutsOfWhite",
         Rgb(255, 255, 255),
         {{"Label8", "#FFFFFF"}, {"Label19", "16777215"}, {"Label30", "255"}, {"Label31", "255"},
          {"Label32", "100"}, {"Label35", "255"}}},
        {"ReadoutsOfBlack",
         Rgb(255, 255, 255) + Rgb(0, 0, 0),
         {{"Label8", "#000000"}, {"Label19", "0"}, {"Label30", "0"}, {"Label31", "0"},
          {"Label32", "0"}, {"Label33", "0"}, {"Label34", "0"}, {"Label35", "0"},
          {"Label27", "0"}, {"Label28", "0"}, {"Label29", "0"}}},
        {"ReadoutsOfRed",
         Rgb(255, 0, 0),
         {{"Label30", "85"}, {"Label31", "54.213"}, {"Label32", "53.23288"},
          {"Label33", "173.06578"}, {"Label34", "33.1928"}, {"Label35", "76.245"}}},
        {"ReadoutsOfGreen",
         Rgb(0, 255, 0),
         {{"Label31", "182.376"}, {"Label32", "87.73703"}, {"Label33", "-86.24976"},
          {"Label34", "99.8892"}, {"Label35", "149.685"}}},
    };
    // clang-format on
}

// Writes the row's name and moves into a failure message, as in "RedTo255OnBlack: move TrackBar1
// 255;". A key shows as its number, so Qt::Key_End reads 16777233.
void PrintTo(const Behaviour& behaviour, std::ostream* out)
{
    static const char* const moves[] = {"move", "drag", "key", "again"};
    *out << behaviour.name << ":";
    for (const Step& step : behaviour.steps)
        *out << " " << moves[static_cast<int>(step.move)] << " " << step.slider << " " << step.value << ";";
}

// Makes the row's name the last part of the test's name, so one row can be run alone with a
// filter. GoogleTest accepts only letters, digits and underscores here, and no name twice.
std::string BehaviourName(const testing::TestParamInfo<Behaviour>& info) { return info.param.name; }

// Gives each row a window of its own: GoogleTest makes a new fixture object, with its own SetUp
// and TearDown, for every parameter.
class BehaviourTest : public WindowTest, public testing::WithParamInterface<Behaviour> {
protected:
    void Run(const Step& step)
    {
        // There is no default, so a compiler that checks switches over enums can warn of a kind
        // left out.
        switch (step.move) {
        case Move::To: MoveTo(step.slider, step.value); break;
        case Move::Drag: DragTo(step.slider, step.value); break;
        case Move::Key: Key(step.slider, step.value); break;
        case Move::Again: Renotify(step.slider); break;
        }
    }

    // Turns what a control shows into the text the table expects. A row does not say which class
    // its control has, so slider, label and panel are tried in turn with findChild; Find would
    // throw at the first wrong class.
    std::string Shown(const std::string& control)
    {
        // This name and the next belong to no control, so they are taken before the lookups, which
        // would find nothing and report them missing.
        if (control == "Colour") return ToString(Colour());
        if (control == "TrackBar4.Tag") return std::to_string(Slider("TrackBar4")->Tag());
        const QString name = QString::fromStdString(control);
        if (auto* slider = Form().findChild<TTrackBar*>(name)) return std::to_string(slider->Position());
        if (auto* label = Form().findChild<TLabel*>(name)) return label->Caption().toStdString();
        if (auto* panel = Form().findChild<TPanel*>(name)) {
            // Red is the low byte and blue the third: yellow is 0x00FFFF and comes out as "(255,
            // 255, 0)".
            const auto packed = static_cast<std::uint32_t>(panel->Color());
            return ToString({static_cast<std::uint8_t>(packed & 0xFF),
                             static_cast<std::uint8_t>((packed >> 8) & 0xFF),
                             static_cast<std::uint8_t>((packed >> 16) & 0xFF)});
        }
        // Marks the test as failed but goes on, so one misspelt name does not hide the row's other
        // results.
        ADD_FAILURE() << "no control " << control;
        return {};
    }
};

TEST_P(BehaviourTest, WindowShowsTheExpectedState)
{
    const Behaviour& behaviour = GetParam();
    // All moves come first, so the expectations describe the final state only; a state between two
    // moves needs a row of its own.
    for (const Step& step : behaviour.steps) Run(step);
    // EXPECT and not ASSERT, so a row lists all its differences at once.
    for (const Expect& expect : behaviour.expected)
        EXPECT_EQ(Shown(expect.control), expect.shown) << expect.control;
}

INSTANTIATE_TEST_SUITE_P(Behaviours, BehaviourTest, testing::ValuesIn(Behaviours()), BehaviourName);

using PushTest = WindowTest;

// Tells cutting toward zero from other ways of making a whole number: -123.7 cuts to -123, while
// rounding down or to the nearest gives -124.
TEST_F(PushTest, NegativeColourDifferenceTruncatesTowardZero)
{
    // A colour whose Pb lies between -0.124 and -0.123: the slider shows -123.
    bool found = false;
    // Red and blue go through 52 values each with green at 128, at most 2704 colours. Both loops
    // test found, so the search ends with the first hit.
    for (int red = 0; red < 256 && !found; red += 5)
        for (int blue = 0; blue < 256 && !found; blue += 5) {
            const TColorRGB colour{static_cast<std::uint8_t>(red), 128, static_cast<std::uint8_t>(blue)};
            // Pb is worked out in thousandths from the non-linear colour, as MasterPositions does.
            // The product is taken in long double, so that it is less likely to be rounded to a
            // whole number before the bounds are tested.
            const long double pb = 1000.0L * RGBToYPbPr(RGBToNLRGB(colour)).second;
            // Both bounds are open: at exactly -123 or -124 cutting and rounding agree, and the
            // test would prove nothing.
            if (pb > -124.0L && pb < -123.0L) {
                found = true;
                SetColourOnRgbPage(colour);
                EXPECT_EQ(Position("TrackBar16"), -123) << ToString(colour);
            }
        }
    // Without this the test would pass with nothing checked if no colour fell between the bounds.
    ASSERT_TRUE(found);
}

// Equal channels should give a Pb and Pr of zero. Floating-point sums may leave a tiny rest of
// either sign, and cutting toward zero takes it away, where rounding down would turn a small
// negative rest into -1.
TEST_F(PushTest, GreysPutTheColourDifferencesAtZero)
{
    for (int grey : {1, 77, 128, 200, 254, 255}) {
        // The sliders move one at a time, so the differences may leave zero on the way and must
        // come back to it.
        SetColourOnRgbPage({static_cast<std::uint8_t>(grey), static_cast<std::uint8_t>(grey),
                            static_cast<std::uint8_t>(grey)});
        EXPECT_EQ(Position("TrackBar16"), 0) << grey;
        EXPECT_EQ(Position("TrackBar15"), 0) << grey;
    }
}

// Runs the window under a locale whose decimal separator is a comma. The default locale belongs to
// the whole process, so it has to be put back, or later tests in the same run would read commas
// too.
class CommaLocaleTest : public WindowTest {
protected:
    void SetUp() override
    {
        // Set before the window is built, so that labels written during its construction use the
        // comma as well.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        // The window goes first, so that it lives under one locale from start to end.
        WindowTest::TearDown();
        QLocale::setDefault(saved_);
    }

private:
    // A QLocale built without arguments takes the default of that moment. This member is made with
    // the fixture object, before SetUp changes the default, so it holds the locale to go back to.
    QLocale saved_;
};

TEST_F(CommaLocaleTest, RealValuesShowAComma)
{
    // The same colour as in the row ReadoutsOfRed, whose texts are "54.213", "53.23288" and
    // "76.245": only the separator differs.
    SetColourOnRgbPage({255, 0, 0});
    EXPECT_EQ(Caption("Label31"), "54,213");
    EXPECT_EQ(Caption("Label32"), "53,23288");
    EXPECT_EQ(Caption("Label35"), "76,245");
    MoveTo("TrackBar17", 500);
    EXPECT_EQ(Caption("Label45"), "0,5");
    // The far end of the slider, 1500 thousandths, which puts a whole part other than 0 before the
    // comma.
    MoveTo("TrackBar14", 1500);
    EXPECT_EQ(Caption("Label39"), "1,5");
    // Whole numbers have no separator.
    EXPECT_EQ(Caption("Label19"), "255");
}

}  // namespace
