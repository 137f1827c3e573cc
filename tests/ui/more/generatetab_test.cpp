// The "Generate" tab on a host of its own: nothing made while it is hidden,
// the colour followed once shown; a swatch clicked or chosen with Enter is
// taken as one step that Ctrl+Z takes back; the blend is color-mix()'s
// colours step by step; a refused second colour says why; a dropped or
// pasted one replaces the field; each section's buttons add its colours to
// a new palette (one undo step) or copy them.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include "colour/colourtext.h"
#include "colour/harmonies.h"
#include "palette/store.h"
#include "tests/ui/more/fakehost.h"
#include "tests/ui/ui_fixture.h"  // colours printed as (r, g, b)
#include "ui/colourtransfer.h"
#include "ui/more/generatetab.h"
#include "ui/more/morepanel.h"
#include "ui/more/panelsettings.h"
#include "ui/more/swatchlist.h"

namespace {

using tonegrid::TColorRGB;
using Section = TGenerateTab::Section;

// In hex this is #3366CC (51 = 0x33, 102 = 0x66, 204 = 0xCC), the form found in the palette names
// below.
const TColorRGB Blue{51, 102, 204};

// Drops the names but keeps order and duplicates, so that swatches and palettes compare whole with
// the bare colours the design functions return.
std::vector<TColorRGB> Rgbs(const std::vector<palette::Colour>& colours)
{
    std::vector<TColorRGB> rgbs;
    for (const palette::Colour& c : colours) rgbs.push_back(c.rgb);
    return rgbs;
}

std::string Hex(TColorRGB colour) { return tonegrid::colourtext::FormatHex(colour); }

// SetUp makes a fresh host and panel for each test and leaves the Generate tab hidden. A test
// calls Open() before it touches a control, since the controls do not exist until the tab is
// shown. The fixture never deletes panel_: it is made on the client area of the host's window and
// must not be used once host_ is gone.
class GenerateTabTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the host is made, so that data looked up through this variable falls in the
        // temporary folder. It holds for the whole process and is not put back; the next SetUp
        // points it elsewhere.
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
        host_ = std::make_unique<FakeHost>();
        panel_ = new TMorePanel(host_->Window().ClientArea(), *host_);
        panel_->setGeometry(0, 0, 855, 210);
        host_->Window().show();
        host_->Show(Blue);
        panel_->Refresh();
    }
    void TearDown() override { host_.reset(); }

    // The tab shown, as a click on it does.
    TGenerateTab& Open()
    {
        panel_->setCurrentWidget(panel_->Generate());
        QApplication::processEvents();
        return *panel_->Generate();
    }
    // A wrong name gives nullptr and a failure that prints it, but the test goes on, as a function
    // that returns a value cannot use ASSERT; a caller that uses the result then crashes after the
    // message.
    template <class T>
    T* Control(const char* name)
    {
        T* found = panel_->Generate()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // visualItemRect() answers in the viewport's coordinates, so the click goes to the viewport
    // and not to the list around it.
    void Click(TSwatchList& list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }

    QTemporaryDir data_;
    std::unique_ptr<FakeHost> host_;
    TMorePanel* panel_ = nullptr;
};

// The colour goes from Blue to sea while the tab is hidden. No widget may come of it, and the
// first showing must build from sea, not from the colour the panel was refreshed with.
TEST_F(GenerateTabTest, MakesNothingWhileHiddenAndCatchesUpWhenShown)
{
    const TColorRGB sea{46, 139, 87};
    host_->Show(sea);
    EXPECT_EQ(panel_->Generate()->widget(), nullptr);  // no controls yet
    TGenerateTab& tab = Open();
    ASSERT_NE(tab.widget(), nullptr);
    using tonegrid::design::Harmony;
    EXPECT_EQ(Rgbs(tab.Swatches(Section::Harmony)->Colours()),
              tonegrid::design::Harmonise(sea, Harmony::Complementary));
    host_->Show(Blue);
    EXPECT_EQ(Rgbs(tab.Swatches(Section::Harmony)->Colours()),
              tonegrid::design::Harmonise(Blue, Harmony::Complementary));
    EXPECT_EQ(Rgbs(tab.Swatches(Section::Scale)->Colours()),
              tonegrid::design::MakeScale(Blue, tonegrid::design::Scale::Tints, 5));
}

TEST_F(GenerateTabTest, SwatchTakenByClickOrEnterIsOneStepUndoTakesBack)
{
    TGenerateTab& tab = Open();
    Control<QComboBox>("HarmonyChoice")->setCurrentIndex(2);  // triadic
    const std::vector<TColorRGB> triadic =
        tonegrid::design::Harmonise(Blue, tonegrid::design::Harmony::Triadic);
    ASSERT_EQ(Rgbs(tab.Swatches(Section::Harmony)->Colours()), triadic);
    Click(*tab.Swatches(Section::Harmony), 1);
    EXPECT_EQ(host_->taken, std::vector<TColorRGB>{triadic[1]});
    // One step back must be enough to reach Blue. The host notes the undone colour as taken too,
    // so its list now holds triadic[1] and Blue, and Enter below makes it three.
    host_->Undo().Undo();
    EXPECT_EQ(host_->CurrentColour(), Blue);

    // The design-system scale by keyboard: its 900 swatch.
    Control<QComboBox>("ScaleChoice")->setCurrentIndex(3);
    TSwatchList& scale = *tab.Swatches(Section::Scale);
    ASSERT_EQ(scale.count(), 11);
    EXPECT_EQ(scale.item(9)->text(), QStringLiteral("900"));
    scale.setFocus();
    // Making a row current must take nothing yet; if it did, the list of taken colours would hold
    // four entries, not three.
    scale.setCurrentRow(9);
    QTest::keyClick(&scale, Qt::Key_Return);
    ASSERT_EQ(host_->taken.size(), 3u);  // the click, its undo, Enter
    EXPECT_EQ(host_->taken.back(), tonegrid::design::SystemScale(Blue)[9]);
}

// The settings file names the tab shown by the key at its index.
TEST_F(GenerateTabTest, EachTabGoesByItsSettingsKey)
{
    // Equal lengths are asserted first, as the loop uses the tab's index in MoreTabKeys. A title
    // must equal its key once the ampersand of its shortcut letter is gone and the letters are
    // lower case, so a tab that is added, moved or retitled needs its key changed with it.
    ASSERT_EQ(panel_->count(), int(MoreTabKeys.size()));
    for (int i = 0; i < panel_->count(); ++i)
        EXPECT_EQ(panel_->tabText(i).remove(QLatin1Char('&')).toLower(),
                  QLatin1String(MoreTabKeys[std::size_t(i)]));
    EXPECT_EQ(panel_->indexOf(panel_->Generate()), panel_->count() - 1);
}

// Tab goes through the enabled controls in reading order, each with a name.
TEST_F(GenerateTabTest, TabReachesEveryControlInReadingOrder)
{
    // Tab passes over disabled controls. The two choices below enable the spread and the hue
    // method; without them both names would be absent from the walk.
    Open();
    Control<QComboBox>("HarmonyChoice")->setCurrentIndex(1);  // analogous: its spread is enabled
    Control<QComboBox>("BlendSpace")->setCurrentText(QStringLiteral("oklch"));  // the hue method too
    const QStringList expected{"HarmonyChoice",     "HarmonySpread",   "HarmonyAddPalette", "HarmonyCopyCss",
                               "HarmonyCopyTokens", "HarmonySwatches", "ScaleChoice",       "ScaleSteps",
                               "ScaleAddPalette",   "ScaleCopyCss",    "ScaleCopyTokens",   "ScaleSwatches",
                               "BlendTo",           "BlendPick",       "BlendSteps",        "BlendAddPalette",
                               "BlendCopyCss",      "BlendCopyTokens", "BlendSpace",        "BlendHue",
                               "BlendSwatches"};
    Control<QComboBox>("HarmonyChoice")->setFocus();
    QStringList visited;
    // The walk is bounded by the expected list of 21 stops, so a control that keeps the focus
    // makes the lists differ instead of hanging the test.
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        // A spin box's field stands for the spin box.
        while (at->objectName().isEmpty() || at->objectName().startsWith(QLatin1String("qt_")))
            at = at->parentWidget();
        visited << at->objectName();
        EXPECT_FALSE(at->accessibleName().isEmpty()) << at->objectName().toStdString();
        // The key goes to the widget that holds the focus, which for a spin box is the field
        // inside it and not the named parent found above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

struct BlendRow {
    const char* name;
    const char* to;
    const char* space;
    const char* hue;  // "" for a space without one
    int steps;
};

// GoogleTest finds this through the argument's type, so it has to stay in BlendRow's namespace; a
// failing row is then shown by name and not as raw bytes.
void PrintTo(const BlendRow& row, std::ostream* out) { *out << row.name; }

class GenerateBlendTest : public GenerateTabTest, public testing::WithParamInterface<BlendRow> {};

// Steps whose percentages are exact in decimal, so that the color-mix()
// text says the same amount as the tab mixes.
TEST_P(GenerateBlendTest, EachStepIsColorMixOfTheTwoColours)
{
    const BlendRow& row = GetParam();
    TGenerateTab& tab = Open();
    Control<QLineEdit>("BlendTo")->setText(QLatin1String(row.to));
    Control<QSpinBox>("BlendSteps")->setValue(row.steps);
    Control<QComboBox>("BlendSpace")->setCurrentText(QLatin1String(row.space));
    // Follows the space, because the space decides whether the hue choice is enabled; a row with
    // an empty hue expects it disabled.
    if (*row.hue) Control<QComboBox>("BlendHue")->setCurrentText(QLatin1String(row.hue));
    EXPECT_EQ(Control<QComboBox>("BlendHue")->isEnabled(), *row.hue != '\0');
    const std::vector<TColorRGB> shown = Rgbs(tab.Swatches(Section::Blend)->Colours());
    ASSERT_EQ(shown.size(), std::size_t(row.steps));
    std::string method = std::string("in ") + row.space;
    if (*row.hue) method += std::string(" ") + row.hue + " hue";
    for (int i = 0; i < row.steps; ++i) {
        // The share of the second colour, from 0 at the first step to 100 at the last: five steps
        // give 0, 25, 50, 75 and 100, nine go up by 12.5. Four would put 33.333333 in the text, no
        // longer the amount mixed. The divisor needs a row to have at least two steps.
        const double percent = 100.0 * i / (row.steps - 1);
        const std::string mix =
            "color-mix(" + method + ", " + Hex(Blue) + ", " + row.to + " " + std::to_string(percent) + "%)";
        const tonegrid::colourtext::ParseResult read = tonegrid::colourtext::ParseColour(mix);
        ASSERT_TRUE(read) << mix << ": " << read.Message();
        EXPECT_EQ(shown[std::size_t(i)], read.color) << mix;
    }
    EXPECT_TRUE(Control<QLabel>("BlendNote")->text().isEmpty());
}

// The row names become part of the test names, so they must differ and may hold just letters,
// digits and underscores. The row with two steps shows the two end colours alone.
INSTANTIATE_TEST_SUITE_P(
    Mixes, GenerateBlendTest,
    testing::Values(BlendRow{"OklabToWhite", "white", "oklab", "", 5},
                    BlendRow{"OklchLongerToRed", "red", "oklch", "longer", 3},
                    BlendRow{"HslDecreasing", "oklch(70% 0.1 120)", "hsl", "decreasing", 9},
                    BlendRow{"LinearTwoSteps", "#000", "srgb-linear", "", 2},
                    BlendRow{"OutsideSrgb", "color(display-p3 0 1 0)", "lab", "", 5}),
    [](const testing::TestParamInfo<BlendRow>& info) { return std::string(info.param.name); });

// The tab starts with a second colour that gives a blend, so this also shows that the old swatches
// go when a text is refused. The text lacks its third value and the closing bracket.
TEST_F(GenerateTabTest, RefusedSecondColourSaysWhyAndShowsNoBlend)
{
    TGenerateTab& tab = Open();
    Control<QLineEdit>("BlendTo")->setText(QStringLiteral("rgb(1 2"));
    EXPECT_TRUE(tab.Set(Section::Blend).steps.empty());
    EXPECT_EQ(tab.Swatches(Section::Blend)->count(), 0);
    const QString note = Control<QLabel>("BlendNote")->text();
    EXPECT_TRUE(note.startsWith(QStringLiteral("Not a colour"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("character"))) << note.toStdString();
    Control<QPushButton>("BlendAddPalette")->click();  // nothing to add
    EXPECT_TRUE(host_->History().Store().Palettes().empty());
}

TEST_F(GenerateTabTest, SecondColourComesWholeByDropAndPaste)
{
    Open();
    QLineEdit& field = *Control<QLineEdit>("BlendTo");
    // No drag runs here that would own the data, so the test does; both events merely point at it
    // and it must outlive them.
    std::unique_ptr<QMimeData> dragged(ColourMimeData({255, 0, 0}));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    EXPECT_EQ(field.text(), QStringLiteral("#FF0000"));

    // Full saturation at 25% lightness gives green 0.5, that is 127.5 of 255, rounded to 128 =
    // 0x80, hence #008000. The spaces around the text must not matter.
    QApplication::clipboard()->setText(QStringLiteral("  hsl(120 100% 25%) "));
    field.setFocus();
    field.setCursorPosition(3);  // a paste in the middle replaces the whole text all the same
    QTest::keySequence(&field, QKeySequence::Paste);
    EXPECT_EQ(field.text(), QStringLiteral("#008000"));
}

TEST_F(GenerateTabTest, AddAllMakesOneNamedPaletteInOneUndoStep)
{
    TGenerateTab& tab = Open();
    Control<QComboBox>("HarmonyChoice")->setCurrentIndex(2);
    Control<QPushButton>("HarmonyAddPalette")->click();
    // A reference to the store's own list, not a copy, so the checks after the undo and after the
    // second button read it as it then is.
    const std::vector<palette::Palette>& palettes = host_->History().Store().Palettes();
    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_EQ(palettes[0].name, "Triadic #3366CC");
    EXPECT_EQ(host_->History().ChosenPalette(), palettes[0].id);
    const std::vector<TColorRGB> triadic =
        tonegrid::design::Harmonise(Blue, tonegrid::design::Harmony::Triadic);
    EXPECT_EQ(Rgbs(palettes[0].colours), triadic);
    EXPECT_EQ(palettes[0].colours[1].name, "triadic-2");
    // Were the palette and its colours separate steps, one undo would leave a palette behind.
    host_->Undo().Undo();
    EXPECT_TRUE(host_->History().Store().Palettes().empty());
    EXPECT_EQ(host_->taken, std::vector<TColorRGB>{});  // the colour was not touched

    // The scale's own button makes the scale's palette.
    Control<QComboBox>("ScaleChoice")->setCurrentIndex(3);
    Control<QPushButton>("ScaleAddPalette")->click();
    ASSERT_EQ(palettes.size(), 1u);
    EXPECT_EQ(palettes[0].name, "Design scale #3366CC");
    EXPECT_EQ(palettes[0].colours.front().name, "primary-50");
    EXPECT_EQ(Rgbs(palettes[0].colours), Rgbs(tab.Swatches(Section::Scale)->Colours()));
}

// Each section's copy buttons copy that section's swatches.
TEST_F(GenerateTabTest, EachSectionCopiesItsOwnSwatches)
{
    TGenerateTab& tab = Open();
    Control<QComboBox>("HarmonyChoice")->setCurrentIndex(3);  // split-complementary
    Control<QComboBox>("ScaleChoice")->setCurrentIndex(1);  // shades
    // The second part begins the object names of the section's buttons; the third is the prefix
    // its CSS variables carry under the choices made above.
    for (const auto& [section, object, group] :
         {std::tuple{Section::Harmony, "Harmony", "split-complementary"},
          std::tuple{Section::Scale, "Scale", "shade"}, std::tuple{Section::Blend, "Blend", "blend"}}) {
        const std::vector<palette::Colour>& swatches = tab.Swatches(section)->Colours();
        ASSERT_FALSE(swatches.empty()) << object;
        Control<QPushButton>((std::string(object) + "CopyCss").c_str())->click();
        Control<QPushButton>((std::string(object) + "CopyTokens").c_str())->click();
        // The host's list of copies grows through the loop, so this round's texts are found from
        // the end: CSS last but one, tokens last, in the order of the clicks.
        ASSERT_GE(host_->copied.size(), 2u);
        const std::string css = host_->copied[host_->copied.size() - 2].toStdString();
        const std::string tokens = host_->copied.back().toStdString();
        for (const palette::Colour& swatch : swatches) {
            const std::string line =
                "  --" + std::string(group) + "-" + swatch.name + ": " + Hex(swatch.rgb) + ";";
            EXPECT_NE(css.find(line), std::string::npos) << line << " not in\n" << css;
            EXPECT_NE(QString::fromStdString(tokens).indexOf(QString::fromStdString(Hex(swatch.rgb)), 0,
                                                             Qt::CaseInsensitive),
                      -1)
                << Hex(swatch.rgb) << " not in\n"
                << tokens;
        }
    }
}

}  // namespace
