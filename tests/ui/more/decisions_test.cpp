// Decisions in the "More" panel: the contrast target the user chooses
// (kept for the next start), "Make it pass" aimed at it, the verdict in
// words, and the Vision tab's verdict for each deficiency.
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include "colour/contrast.h"
#include "colour/palettecheck.h"
#include "tests/support/qt_warnings.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourhistory.h"
#include "ui/colourtransfer.h"
#include "ui/more/contrasttab.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"
#include "palette/store.h"
#include "ui/more/palettecheckview.h"
#include "ui/more/palettetab.h"
#include "ui/more/panelsettings.h"
#include "ui/more/visiontab.h"
#include "ui/notice.h"
#include "ui/undolist.h"

namespace {

using tonegrid::TColorRGB;
using tonegrid::design::Target;

// Drives the real window as a user would: a test opens the panel, sets text and background
// colours, then reads the widgets back by object name.
class DecisionsTest : public WindowTest {
protected:
    // The panel is opened before it is dereferenced, so a test calls this ahead of any lookup of
    // the panel's widgets.
    TMorePanel& Opened()
    {
        Form().More->SetOpen(true);
        return *Form().More->Panel();
    }
    // Finds by type and object name together and gives null when either differs. The callers
    // dereference the result at once, so the names must match those set in the panel.
    template <typename W>
    W* Child(const char* name)
    {
        return Form().findChild<W*>(QLatin1String(name));
    }
    // Chooses a target as a user does: the combo's popup by keyboard.
    void Choose(Target target)
    {
        QComboBox* box = Child<QComboBox>("ContrastTarget");
        box->setFocus();
        // Home selects the first entry, then one Down is sent for each step of the enum's value.
        // This needs the combo to list the targets in enum order, starting from zero.
        QTest::keyClick(box, Qt::Key_Home);
        for (int i = 0; i < static_cast<int>(target); ++i) QTest::keyClick(box, Qt::Key_Down);
    }
    // The label holds two lines: the first judges the chosen target, the second puts in words what
    // WCAG and APCA allow.
    QString Verdict() { return Child<QLabel>("ContrastVerdict")->text(); }
};

TEST_F(DecisionsTest, MakeItPassReachesTheChosenTargetAndCtrlZTakesItBack)
{
    // Two WCAG targets and two APCA ones. The grey on navy is light text on a dark ground; the
    // other three are dark on light.
    const struct {
        Target target;
        TColorRGB text, background;
    } cases[] = {
        {Target::AaaNormal, {0x77, 0x77, 0x77}, {255, 255, 255}},
        {Target::AaLarge, {0xbb, 0xbb, 0xbb}, {255, 255, 255}},
        {Target::ApcaLc75, {0x88, 0x88, 0x88}, {0, 0, 0x80}},
        {Target::ApcaLc90, {0x33, 0x66, 0xcc}, {0xff, 0xff, 0xee}},
    };
    TContrastTab& tab = *Opened().Contrast();
    for (const auto& c : cases) {
        const tonegrid::design::TargetInfo& info = tonegrid::design::Info(c.target);
        SCOPED_TRACE(std::string(info.name));
        tab.SetBackground(c.background);
        SetColourOnRgbPage(c.text);
        Choose(c.target);
        // Confirms that the key presses landed on the intended entry before anything is judged
        // against it.
        ASSERT_EQ(tab.Target(), c.target);
        // The pair has to start below the target, or the button would have nothing to change and
        // the case would prove nothing.
        ASSERT_FALSE(tonegrid::design::Reaches(c.target, c.text, c.background));
        EXPECT_TRUE(Verdict().startsWith(QStringLiteral("\u2717 Below "))) << Verdict().toStdString();
        Child<QPushButton>("MakeItPass")->click();
        const TColorRGB passing = Colour();
        // The minimum is an Lc value for APCA targets and a ratio for WCAG ones. APCA gives light
        // text on dark a negative Lc, so its size is compared, not its sign.
        if (info.apca)
            EXPECT_GE(std::fabs(tonegrid::contrast::ApcaLc(passing, c.background)), info.minimum);
        else
            EXPECT_GE(tonegrid::contrast::ContrastRatio(passing, c.background), info.minimum);
        EXPECT_TRUE(Verdict().startsWith(QStringLiteral("\u2713 Reaches "))) << Verdict().toStdString();
        EXPECT_FALSE(Child<QPushButton>("MakeItPass")->isEnabled());
        // A single undo must bring back the exact starting colour, so the whole adjustment has to
        // count as one step.
        tab.UndoAction()->trigger();
        EXPECT_EQ(Colour(), c.text);
    }
}

TEST_F(DecisionsTest, ATargetNoLightnessReachesIsSaidAndChangesNothing)
{
    TContrastTab& tab = *Opened().Contrast();
    // On mid grey neither black (4.68:1) nor white (4.48:1) reaches 7:1.
    tab.SetBackground({0x77, 0x77, 0x77});
    SetColourOnRgbPage({0x70, 0x20, 0x20});
    Choose(Target::AaaNormal);
    // A click on a disabled button does nothing, so the notice expected below also shows that the
    // button stays enabled while the target is missed.
    Child<QPushButton>("MakeItPass")->click();
    EXPECT_EQ(Colour(), (TColorRGB{0x70, 0x20, 0x20}));
    EXPECT_EQ(
        Form().ColourTransfer->Notice()->Text(),
        QStringLiteral("No lightness of this colour reaches WCAG AAA, normal text (7:1) on this background"));
}

TEST_F(DecisionsTest, TheVerdictSaysWhatWcagAndApcaAllow)
{
    // The expected text is the second line only, which does not depend on the chosen target. For
    // example, 0x77 grey on white is 4.48:1: under the 4.5 for body text but over the 3 for large
    // text.
    const struct {
        TColorRGB text, background;
        const char* verdict;
    } cases[] = {
        // Passes AA, yet APCA finds it too weak to read.
        {{0x88, 0x88, 0x88},
         {0, 0, 0x80},
         "Readable as body text (AA). APCA: too weak to read; only for short spot text."},
        {{0x77, 0x77, 0x77},
         {255, 255, 255},
         "Too weak for body text; fine for large headings. APCA: too weak for body text; fine for other "
         "content text."},
        {{0, 0, 0},
         {255, 255, 255},
         "Readable as body text (AAA). APCA: fine for body text, even at length."},
        {{0xcc, 0xcc, 0xcc}, {255, 255, 255}, "Too weak for any text. APCA: too weak for any text."},
    };
    TContrastTab& tab = *Opened().Contrast();
    for (const auto& c : cases) {
        tab.SetBackground(c.background);
        SetColourOnRgbPage(c.text);
        const QStringList lines = Verdict().split(QLatin1Char('\n'));
        // Checked with ASSERT because the next line indexes the second entry.
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[1], QString::fromUtf8(c.verdict));
    }
    // Every explanation is a tooltip where the figures are.
    EXPECT_TRUE(
        Child<QLabel>("ContrastRatio")->toolTip().startsWith(QStringLiteral("WCAG, the Web Content")));
    EXPECT_TRUE(Child<QLabel>("MarkAaaNormal")->toolTip().startsWith(QStringLiteral("AA is the level")));
    EXPECT_TRUE(Child<QLabel>("ApcaLc")->toolTip().startsWith(QStringLiteral("APCA, the Accessible")));
}

TEST_F(DecisionsTest, TheTargetIsKeptForTheNextStart)
{
    // Stands in for an earlier session: the settings are stored first, and Restore then applies
    // them before the panel is opened.
    ASSERT_TRUE(WritePanelSettings({false, 1, {}, {}, Target::ApcaLc60}));
    Form().More->Restore(ReadPanelSettings());
    TContrastTab& tab = *Opened().Contrast();
    EXPECT_EQ(tab.Target(), Target::ApcaLc60);
    EXPECT_EQ(Child<QComboBox>("ContrastTarget")->currentText(), QStringLiteral("APCA Lc 60 (content text)"));
    Choose(Target::AaaLarge);
    // Read back with the panel still open, so the choice has to be stored as it is made, not on
    // closing.
    EXPECT_EQ(ReadPanelSettings().target, Target::AaaLarge);
}

TEST_F(DecisionsTest, VisionSaysWhetherTheTextStaysReadable)
{
    TMorePanel& panel = Opened();
    panel.Contrast()->SetBackground({0x5a, 0x8a, 0x00});
    SetColourOnRgbPage({0xd6, 0x27, 0x28});  // red on green: two olives for deutan vision
    TVisionTab& vision = *panel.Vision();
    EXPECT_EQ(vision.Verdict(tonegrid::vision::Deficiency::Deutan)->text(),
              QStringLiteral("\u2717 Hard to tell apart"));
    // The tooltip gives the measure behind the verdict: the two colours as seen with the
    // deficiency lie closer than this difference.
    EXPECT_TRUE(vision.Verdict(tonegrid::vision::Deficiency::Deutan)
                    ->toolTip()
                    .contains(QStringLiteral("below \u0394EOK 0.05")));
    // The same pair must not fail for tritan vision, which shows that each deficiency is judged on
    // its own.
    EXPECT_NE(vision.Verdict(tonegrid::vision::Deficiency::Tritan)->text(),
              QStringLiteral("\u2717 Hard to tell apart"));
    panel.Contrast()->SetBackground({255, 255, 255});
    SetColourOnRgbPage({0, 0, 0});
    // Black and white differ in lightness, which no colour deficiency removes, so each checked one
    // must call the pair readable.
    for (const tonegrid::vision::Deficiency d : tonegrid::design::CheckedDeficiencies)
        EXPECT_EQ(vision.Verdict(d)->text(), QStringLiteral("\u2713 Readable"));
    // At no severity every verdict is normal vision's.
    vision.Severity()->setValue(0);
    // The pair that failed for deutan vision above is set again, so the severity is the only thing
    // that differs.
    panel.Contrast()->SetBackground({0x5a, 0x8a, 0x00});
    SetColourOnRgbPage({0xd6, 0x27, 0x28});
    EXPECT_NE(vision.Verdict(tonegrid::vision::Deficiency::Deutan)->text(),
              QStringLiteral("\u2717 Hard to tell apart"));
}

TEST_F(DecisionsTest, ThePaletteCheckShowsTheGridAndTheRedGreenConflict)
{
    TMorePanel& panel = Opened();
    TColourHistory& history = *Form().History;
    // The order matters: the indexes 0 red, 1 green, 2 black and 3 white serve as both rows and
    // columns of the grid below. The last two have no name.
    const std::string id = history.Store().NewPalette(
        "Brand",
        {{"Red", {0xd6, 0x27, 0x28}}, {"Green", {0x5a, 0x8a, 0x00}}, {"", {0, 0, 0}}, {"", {255, 255, 255}}});
    history.ChoosePalette(id);
    // Set before the click, because the dialog takes its starting target from this tab. It is also
    // the 7:1 that the count further down uses.
    panel.Contrast()->SetTarget(Target::AaaNormal);
    panel.setCurrentWidget(panel.Palette());
    QPushButton* check = Child<QPushButton>("CheckPalette");
    ASSERT_TRUE(check->isEnabled());
    const AcceptOffscreenNotes offscreen;  // the dialog shows with no window manager
    check->click();
    auto* view = Form().window()->findChild<TPaletteCheckView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Target(), Target::AaaNormal);  // the contrast tab's
    QTableWidget& grid = *view->Grid();
    ASSERT_EQ(grid.rowCount(), 4);
    ASSERT_EQ(grid.columnCount(), 4);
    // Row: text, column: background, with a sample in those colours.
    const QTableWidgetItem& blackOnWhite = *grid.item(2, 3);
    EXPECT_EQ(blackOnWhite.text(), QStringLiteral("\u2713 21.00:1\nLc 106.0"));
    const QImage sample = blackOnWhite.icon().pixmap(QSize(30, 22)).toImage();
    // The corner lies outside the letters, so it shows the plain background colour.
    EXPECT_EQ(sample.pixelColor(0, 0), QColor(255, 255, 255));
    int inked = 0;  // pixels of the black "Aa"
    for (int y = 0; y < sample.height(); ++y)
        for (int x = 0; x < sample.width(); ++x) inked += sample.pixelColor(x, y) == QColor(0, 0, 0) ? 1 : 0;
    // Only pure black pixels are counted, not the blended edges of the letters, so a low bound
    // proves that text was drawn without depending on the font.
    EXPECT_GT(inked, 10);
    EXPECT_TRUE(grid.item(0, 1)->text().startsWith(QStringLiteral("\u2717 ")));  // red on green
    // The diagonal pairs a colour with itself, so it holds a dash instead of a verdict.
    EXPECT_EQ(grid.item(1, 1)->text(), QStringLiteral("\u2014"));
    EXPECT_EQ(grid.verticalHeaderItem(0)->text(), QStringLiteral("#D62728 Red"));
    // The pairs that reach 7:1, counted apart from the view.
    int reaching = 0;
    const std::vector<TColorRGB> colours{{0xd6, 0x27, 0x28}, {0x5a, 0x8a, 0x00}, {0, 0, 0}, {255, 255, 255}};
    // Skipping the diagonal leaves 4 x 4 - 4 = 12 ordered pairs. Contrast is the same both ways,
    // so a passing pair counts twice; here only black with white passes, giving 2.
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j)
            if (i != j && tonegrid::contrast::ContrastRatio(colours[i], colours[j]) >= 7) ++reaching;
    EXPECT_TRUE(view->Summary()->text().startsWith(
        QStringLiteral("%1 of 12 ordered pairs reach the target").arg(reaching)))
        << view->Summary()->text().toStdString();
    // The red/green pair is listed for deutan vision, with both colours.
    QStringList conflicts;
    for (int i = 0; i < view->Conflicts()->count(); ++i) conflicts << view->Conflicts()->item(i)->text();
    // Exactly one entry: a conflict is listed once, in palette order, although the grid shows the
    // pair in both directions.
    EXPECT_TRUE(conflicts.filter(QStringLiteral("Deutan: #D62728 Red and #5A8A00 Green")).size() == 1)
        << conflicts.join(QLatin1Char('|')).toStdString();
    // Another target marks the cells anew.
    view->SetTarget(Target::AaLarge);
    // The cell is fetched again after the change of target. White on red misses 7:1 but passes the
    // 3:1 for large text, so its mark has to turn.
    EXPECT_TRUE(grid.item(3, 0)->text().startsWith(QStringLiteral("\u2713 ")));  // white on red, 4.6:1
    view->close();
}

}  // namespace
