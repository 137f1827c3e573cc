// Long seeded sequences of user moves over every slider, checking after each
// move what must always hold (among it: every model page shows the current
// colour, and its value labels read what its sliders say); and a second
// change event on unchanged positions, which changes nothing but the K label
// of the CMY(K) page.
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <QTest>
#include "forms/floattostr.h"
#include "tests/ui/ui_fixture.h"

namespace {

using namespace tonegrid;

const char* const AllSliders[] = {"TrackBar1",  "TrackBar2",  "TrackBar3",  "TrackBar4",  "TrackBar5",
                                  "TrackBar6",  "TrackBar7",  "TrackBar8",  "TrackBar9",  "TrackBar10",
                                  "TrackBar11", "TrackBar12", "TrackBar13", "TrackBar14", "TrackBar15",
                                  "TrackBar16", "TrackBar17", "TrackBar18", "TrackBar19", "TrackBar20",
                                  "TrackBar21", "TrackBar22", "TrackBar23"};

// The sliders of each model page other than RGB.
const std::map<std::string, std::vector<std::string>> PageOf = {
    {"CMYK", {"TrackBar5", "TrackBar6", "TrackBar7", "TrackBar8"}},
    {"HSV", {"TrackBar9", "TrackBar10", "TrackBar11"}},
    {"NLRGB", {"TrackBar18", "TrackBar19", "TrackBar20"}},
    {"YPbPr", {"TrackBar17", "TrackBar16", "TrackBar15"}},
    {"xyY", {"TrackBar14", "TrackBar13", "TrackBar12"}},
};

std::size_t IndexOf(std::string_view slider)
{
    std::size_t i = 0;
    while (AllSliders[i] != slider) ++i;
    return i;
}

// Sliders whose change runs the RGB master.
bool ThroughMaster(const std::string& slider)
{
    return slider == "TrackBar1" || slider == "TrackBar2" || slider == "TrackBar3" || slider == "TrackBar4" ||
           slider == "TrackBar8";
}

std::string PageOfSlider(const std::string& slider)
{
    for (const auto& [page, sliders] : PageOf)
        for (const std::string& s : sliders)
            if (s == slider) return page;
    return {};
}

QString Hex(TColorRGB c) { return QString::asprintf("#%02X%02X%02X", c.red, c.green, c.blue); }

class SequenceTest : public WindowTest {
protected:
    struct Move {
        std::string slider;
        int kind;  // 0 key, 1 move to, 2 drag to, 3 again
        int value;  // key or position
        std::string Describe() const
        {
            static const char* const kinds[] = {"key", "move to", "drag to", "again"};
            std::ostringstream out;
            out << kinds[kind] << " " << slider;
            if (kind == 0) out << " key 0x" << std::hex << value;
            if (kind == 1 || kind == 2) out << " position " << value;
            return out.str();
        }
    };

    Move RandomMove(std::mt19937& random)
    {
        static const int keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        Move move;
        move.slider = AllSliders[std::uniform_int_distribution<int>(0, 22)(random)];
        move.kind = std::uniform_int_distribution<int>(0, 9)(random);
        move.kind = move.kind < 4 ? 0 : move.kind < 7 ? 1 : move.kind < 9 ? 2 : 3;
        if (move.kind == 0) move.value = keys[std::uniform_int_distribution<int>(0, 7)(random)];
        if (move.kind == 1 || move.kind == 2) {
            TTrackBar* bar = Slider(move.slider);
            move.value = std::uniform_int_distribution<int>(bar->Min(), bar->Max())(random);
        }
        return move;
    }

    // Runs a move; true when it raised a change event: the slider's value
    // changed by the user (the first change of a move is the user's; the
    // handler may then set it again), or the release of a key or a drag.
    bool Run(const Move& move)
    {
        const std::string& slider = move.slider;
        TTrackBar* bar = Slider(slider);
        bool valueChanged = false;
        const QMetaObject::Connection watch =
            QObject::connect(bar, &QAbstractSlider::valueChanged, [&valueChanged] { valueChanged = true; });
        switch (move.kind) {
        case 0: Key(slider, move.value); break;
        case 1: MoveTo(slider, move.value); break;
        case 2: DragTo(slider, move.value); break;
        default: Renotify(slider); break;
        }
        QObject::disconnect(watch);
        return bar->isEnabled() && (valueChanged || move.kind != 1);
    }

    using Positions = std::array<int, std::size(AllSliders)>;

    Positions PositionsNow()
    {
        Positions positions{};
        for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = Slider(AllSliders[i])->Position();
        return positions;
    }

    // What holds after every move; empty when it does, else what failed.
    std::string Check(const Move& move, bool fired, const Positions& before)
    {
        std::ostringstream failed;
        // (Messages are built only for what failed: this runs 100 000 times.)
        auto expect = [&](bool ok, const char* what) {
            if (!ok) failed << what << "; ";
        };
        auto caption = [&](const char* label, const QString& shown) {
            const QString actual = Caption(label);
            if (actual != shown)
                failed << label << " reads " << actual.toStdString() << ", expected " << shown.toStdString()
                       << "; ";
        };
        auto position = [&](const std::string& slider, int expected) {
            const int actual = Slider(slider)->Position();
            if (actual != expected) failed << slider << " at " << actual << ", expected " << expected << "; ";
        };

        const TColorRGB c = Colour();
        const std::uint8_t none = 0;
        const std::pair<const char*, TColorRGB> panels[] = {{"Panel1", c},
                                                            {"Panel2", {c.red, none, none}},
                                                            {"Panel3", {none, c.green, none}},
                                                            {"Panel4", {none, none, c.blue}},
                                                            {"Panel5", {c.red, c.green, none}},
                                                            {"Panel6", {c.red, none, c.blue}},
                                                            {"Panel7", {none, c.green, c.blue}}};
        for (const auto& [panel, colour] : panels)
            if (static_cast<std::uint32_t>(PanelColor(panel)) != RGBToColor(colour))
                failed << panel << " does not show its mixture; ";

        caption("Label4", QString::number(c.red));
        caption("Label5", QString::number(c.green));
        caption("Label6", QString::number(c.blue));
        caption("Label27", QString::number(c.red));
        caption("Label28", QString::number(c.green));
        caption("Label29", QString::number(c.blue));
        position("TrackBar4", Brightness(c));
        expect(Slider("TrackBar4")->Tag() == Brightness(c), "TrackBar4's Tag is not its position");
        caption("Label10", QString::number(Brightness(c)));

        caption("Label8", Hex(c));
        caption("Label19", QString::number(RGBToColor(c)));
        caption("Label30", QString::number(Brightness(c)));
        caption("Label31", FloatToStr(Luminance(c)));
        caption("Label32", FloatToStr(TruncateTo(5, Lightness(c))));
        const TColorTriple luv = RGBToLuv(c);
        caption("Label33", FloatToStr(TruncateTo(5, luv.second)));
        caption("Label34", FloatToStr(TruncateTo(5, luv.third)));
        caption("Label35", FloatToStr(Luma(RGBToNLRGB(c))));

        // Sliders that never move but by the user.
        position("TrackBar23", 45);
        caption("Label73", QStringLiteral("0.45"));
        const std::string moved = move.slider;
        if (moved != "TrackBar21") position("TrackBar21", before[IndexOf("TrackBar21")]);
        if (moved != "TrackBar22") position("TrackBar22", before[IndexOf("TrackBar22")]);

        // Keys and moves that leave the slider where it stood raise no event.
        if (!fired) {
            for (std::size_t i = 0; i < before.size(); ++i) position(AllSliders[i], before[i]);
            return failed.str();
        }

        // Every model page but the one being moved shows the new colour as the
        // master would set it; the moved page keeps the user's positions.
        const std::string page = PageOfSlider(moved);
        const std::string kept = ThroughMaster(moved) ? std::string() : page;
        for (const auto& [other, positions] : MasterPositions(c)) {
            for (const auto& [slider, expected] : positions) {
                if (other != kept)
                    position(slider, expected);
                else if (slider != moved)
                    position(slider, before[IndexOf(slider)]);
            }
        }

        // Every page's value labels read what its sliders say; the K label
        // alone, right after a change of C, M or Y, shows the K of the colour
        // before that change event (the page's handler writes it so, and the
        // page being moved is not set from the new colour). The release of a
        // key or a drag, and a repeated event, come after the colour changed.
        const auto at = [&](const char* slider) { return Slider(slider)->Position(); };
        caption("Label12", QString::number(at("TrackBar5")));
        caption("Label13", QString::number(at("TrackBar6")));
        caption("Label16", QString::number(at("TrackBar7")));
        if (kept == "CMYK") {
            const TColorRGB previous{static_cast<std::uint8_t>(before[IndexOf("TrackBar1")]),
                                     static_cast<std::uint8_t>(before[IndexOf("TrackBar2")]),
                                     static_cast<std::uint8_t>(before[IndexOf("TrackBar3")])};
            const bool lastEventAfterTheChange = move.kind != 1;
            caption("Label17", QString::number(255 - Brightness(lastEventAfterTheChange ? c : previous)));
        } else {
            caption("Label17", QString::number(at("TrackBar8")));
        }
        caption("Label22", QString::number(at("TrackBar9")));
        caption("Label23", QString::number(at("TrackBar10")));
        caption("Label26", QString::number(at("TrackBar11")));
        caption("Label51", QString::number(at("TrackBar18")));
        caption("Label52", QString::number(at("TrackBar19")));
        caption("Label53", QString::number(at("TrackBar20")));
        caption("Label45", Thousandths(at("TrackBar17")));
        caption("Label46", Thousandths(at("TrackBar16")));
        caption("Label47", Thousandths(at("TrackBar15")));
        caption("Label39", Thousandths(at("TrackBar14")));
        caption("Label40", Thousandths(at("TrackBar13")));
        caption("Label41", Thousandths(at("TrackBar12")));

        // The moved page's colour.
        if (moved == "TrackBar21") {
            caption("Label64", QString::number(at("TrackBar21")));
            expect(c == WavelengthToRGB(at("TrackBar21"), DefaultGamma), "not the wavelength's colour");
        } else if (moved == "TrackBar22") {
            caption("Label76", QString::number(at("TrackBar22")));
            expect(c == BlackBodyToRGB(at("TrackBar22"), DefaultGamma), "not the temperature's colour");
        } else if (page == "HSV") {
            const std::uint32_t hsv = static_cast<std::uint32_t>(at("TrackBar9")) |
                                      static_cast<std::uint32_t>(at("TrackBar10")) << 16 |
                                      static_cast<std::uint32_t>(at("TrackBar11")) << 24;
            expect(c == HSVPercentToRGB(hsv), "not the HSV page's colour");
        } else if (page == "NLRGB") {
            const TColorRGB nl{static_cast<std::uint8_t>(at("TrackBar18")),
                               static_cast<std::uint8_t>(at("TrackBar19")),
                               static_cast<std::uint8_t>(at("TrackBar20"))};
            expect(c == NLRGBToRGB(nl), "not the R'G'B' page's colour");
        } else if (page == "CMYK" && moved != "TrackBar8") {
            expect(c == TColorRGB{static_cast<std::uint8_t>(255 - at("TrackBar5")),
                                  static_cast<std::uint8_t>(255 - at("TrackBar6")),
                                  static_cast<std::uint8_t>(255 - at("TrackBar7"))},
                   "not the CMY page's colour");
        }
        return failed.str();
    }
};

unsigned SeedFromEnvironment()
{
    const QByteArray seed = qgetenv("HUEBENCH_SEQUENCE_SEED");
    return seed.isEmpty() ? 20261215u : static_cast<unsigned>(seed.toULong());
}

TEST_F(SequenceTest, HundredThousandRandomMovesKeepTheWindowConsistent)
{
    const unsigned seed = SeedFromEnvironment();
    RecordProperty("seed", static_cast<int>(seed));
    std::mt19937 random(seed);
    constexpr int Moves = 100000;
    for (int i = 0; i < Moves; ++i) {
        const Move move = RandomMove(random);
        const Positions before = PositionsNow();
        const bool fired = Run(move);
        const std::string failed = Check(move, fired, before);
        if (!failed.empty()) {
            FAIL() << "seed " << seed << " (HUEBENCH_SEQUENCE_SEED), move " << i << ": " << move.Describe()
                   << ", colour " << ToString(Colour()) << ": " << failed;
        }
    }
}

// Everything the window shows that a handler may write.
std::map<std::string, std::string> Snapshot(THBForm& form)
{
    std::map<std::string, std::string> state;
    for (auto* slider : form.findChildren<TTrackBar*>())
        state[slider->objectName().toStdString()] =
            std::to_string(slider->Position()) + " tag " + std::to_string(slider->Tag());
    for (auto* label : form.findChildren<TLabel*>())
        state[label->objectName().toStdString()] = label->Caption().toStdString();
    for (auto* panel : form.findChildren<TPanel*>())
        state[panel->objectName().toStdString()] = std::to_string(panel->Color());
    return state;
}

class AgainTest : public WindowTest, public testing::WithParamInterface<const char*> {};

TEST_P(AgainTest, SecondEventOnUnchangedPositionsChangesNothingButTheKLabel)
{
    const std::string_view slider = GetParam();
    std::mt19937 random(7);
    // A few different starting states: a colour set on the RGB page, then a
    // move of the slider under test away from where it stands.
    for (int round = 0; round < 8; ++round) {
        std::uniform_int_distribution<int> byte(0, 255);
        SetColourOnRgbPage({static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                            static_cast<std::uint8_t>(byte(random))});
        TTrackBar* bar = Slider(slider);
        MoveTo(slider, std::uniform_int_distribution<int>(bar->Min(), bar->Max())(random));
        const auto before = Snapshot(Form());
        Renotify(slider);
        auto after = Snapshot(Form());
        after["Label17"] = before.at("Label17");
        for (const auto& [name, shown] : before)
            EXPECT_EQ(after.at(name), shown) << name << " changed, round " << round;
    }
}

std::string SliderName(const testing::TestParamInfo<const char*>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(EveryHandler, AgainTest,
                         testing::Values("TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "TrackBar5",
                                         "TrackBar6", "TrackBar7", "TrackBar8", "TrackBar9", "TrackBar10",
                                         "TrackBar11", "TrackBar12", "TrackBar13", "TrackBar14", "TrackBar15",
                                         "TrackBar16", "TrackBar17", "TrackBar18", "TrackBar19", "TrackBar20",
                                         "TrackBar21", "TrackBar22"),
                         SliderName);

TEST_F(WindowTest, SecondCmyEventMakesTheKLabelCatchUp)
{
    SetColourOnRgbPage({10, 20, 30});
    MoveTo("TrackBar6", 0);  // colour before: K 235
    EXPECT_EQ(Caption("Label17"), "235");
    Renotify("TrackBar6");
    EXPECT_EQ(Caption("Label17"), QString::number(255 - Brightness(Colour())));
}

}  // namespace
