// The "More" button and panel: the button beside the classic controls, the
// window growing and shrinking, the rows of "Spaces", the pass marks and
// "Make it pass" of "Contrast", the swatches of "Vision", and the settings
// that bring the panel back at the next start.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <optional>
#include <QDropEvent>
#include <QFocusEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include "colour/colourtext.h"
#include "colour/contrast.h"
#include "colour/vision.h"
#include "tests/support/qt_warnings.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourtransfer.h"
#include "ui/more/contrasttab.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"
#include "ui/notice.h"
#include "ui/more/panelsettings.h"
#include "ui/more/spacestab.h"
#include "ui/more/swatch.h"
#include "ui/more/visiontab.h"
#include "ui/undolist.h"

namespace {

using tonegrid::colourtext::TextForm;
using tonegrid::TColorRGB;

// Drives the whole window: More() is the window's own switch, and the tabs are reached through the
// panel it makes, so a colour set on the RGB page has to travel to them as a user's change does.
class MorePanelTest : public WindowTest {
protected:
    TMoreSwitch& More() { return *Form().More; }
    // Opens before it asks for the panel, since Panel() is null until the first opening.
    TMorePanel& Opened()
    {
        More().SetOpen(true);
        return *More().Panel();
    }
    // Selecting the old text first makes the typing replace it; Return is what hands the text in.
    void Enter(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
};

TEST_F(MorePanelTest, ButtonSitsWithItsNeighboursAndThePanelWaitsUntilOpened)
{
    TButton* button = More().Button();
    EXPECT_EQ(button->parentWidget(), Form().ClientArea());
    EXPECT_EQ(button->Caption(), QStringLiteral("More \u25BE"));
    EXPECT_EQ(button->height(), Form().Button3->height());
    EXPECT_EQ(button->font(), Form().Button3->font());
    EXPECT_EQ(button->x() + button->width(), Form().Button1->x() + Form().Button1->width());
    EXPECT_TRUE(button->Hint().contains(QStringLiteral("Ctrl+M"))) << button->Hint().toStdString();
    // Free space: it covers no control of the classic window, on any page
    // (page books and their pages are only containers).
    for (QWidget* other : Form().ClientArea()->findChildren<QWidget*>()) {
        if (other == button || other->width() == 0 || qobject_cast<TNotebook*>(other) ||
            qobject_cast<TNotebook*>(other->parentWidget()))
            continue;
        // A control may sit deep in a page, so its place is mapped to the client area; the
        // button's geometry is already in those coordinates, as it is a direct child.
        const QRect place(other->mapTo(Form().ClientArea(), QPoint(0, 0)), other->size());
        EXPECT_FALSE(place.intersects(button->geometry())) << other->objectName().toStdString();
    }
    // Last of the window's controls in the tab order.
    QWidget* widget = Form().Button5;
    // The focus chain is a ring, so one lap from Button5 ends there again. Widgets without an
    // object name are left out, and the two positions are compared in the order of that lap.
    QStringList seen;
    do {
        if (!widget->objectName().isEmpty()) seen << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != Form().Button5);
    EXPECT_GT(seen.indexOf(QStringLiteral("MoreButton")), seen.indexOf(QStringLiteral("RadioButton11")));
    // Nothing of the panel exists before it is opened.
    EXPECT_EQ(More().Panel(), nullptr);
    EXPECT_EQ(Form().findChild<TMorePanel*>(), nullptr);
}

TEST_F(MorePanelTest, OpeningGrowsTheWindowDownwardAndClosingShrinksIt)
{
    const QRect close = Form().Button1->geometry();
    const int height = Form().ClientHeight();
    More().Button()->click();
    ASSERT_TRUE(More().IsOpen());
    EXPECT_EQ(Form().ClientHeight(), height + MorePanelHeight);
    EXPECT_EQ(Form().ClientWidth(), 855);
    EXPECT_EQ(More().Panel()->geometry(), QRect(0, height, 855, MorePanelHeight));
    // Asked relative to the window, because isVisible() is false for anything in a window that is
    // not shown itself.
    EXPECT_TRUE(More().Panel()->isVisibleTo(&Form()));
    EXPECT_EQ(Form().Button1->geometry(), close);
    EXPECT_EQ(More().Button()->Caption(), QStringLiteral("Less \u25B4"));

    // Closing goes by the action where opening went by the button: both must work on one state.
    // The panel is then hidden and not destroyed, as Panel() is still used after it.
    More().ToggleAction()->trigger();  // Ctrl+M
    EXPECT_FALSE(More().IsOpen());
    EXPECT_EQ(Form().ClientHeight(), height);
    EXPECT_FALSE(More().Panel()->isVisibleTo(&Form()));
    EXPECT_EQ(More().Button()->Caption(), QStringLiteral("More \u25BE"));
}

// Qt's offscreen platform says so when a shown window changes its fixed size.
void ExpectOffscreenResizeNote(std::optional<ExpectQtWarning>& note)
{
    // Built in the caller's optional, the expectation lasts to the end of the caller's scope and
    // not just of this function; on other platforms it stays empty. Call this before the window is
    // shown and resized.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        note.emplace("does not support propagateSizeHints");
}

TEST_F(MorePanelTest, ShortcutOpensThePanelFromTheSliders)
{
    std::optional<ExpectQtWarning> note;
    ExpectOffscreenResizeNote(note);
    Form().show();
    QApplication::setActiveWindow(&Form());
    // Shortcuts and keyboard focus need an active window, so the test waits for that before it
    // sends a key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    Form().TrackBar1->setFocus();
    QTest::keyClick(Form().TrackBar1, Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(More().IsOpen());
    // Neither opening nor a colour change takes the focus from the slider.
    SetColourOnRgbPage({10, 200, 30});
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Form().TrackBar1);
}

TEST(KeptOnScreen, MovesUpOnlyAsFarAsTheWindowOverhangs)
{
    const QRect area(0, 0, 1280, 800);
    struct Row {
        QRect frame;
        QPoint expected;
    };
    // Frames give x, y, width and height. The third ends at 400 + 510 = 910, which is 110 below
    // the area, so y goes from 400 to 290; the second ends at exactly 800 and stays. The fourth
    // would need y = -100 to show its bottom, but the top edge is not pushed out of the area.
    const Row rows[] = {
        {{100, 100, 861, 510}, {100, 100}},  // fits
        {{100, 290, 861, 510}, {100, 290}},  // touches the bottom
        {{100, 400, 861, 510}, {100, 290}},  // overhangs by 110
        {{100, 0, 861, 900}, {100, 0}},  // taller than the screen: top kept
    };
    for (const Row& row : rows) EXPECT_EQ(KeptOnScreen(row.frame, area), row.expected) << row.frame.y();
}

// ---- Spaces

TEST_F(MorePanelTest, EveryRowReadsBackAsTheColourAndFollowsIt)
{
    TSpacesTab& spaces = *Opened().Spaces();
    // A plain colour, a pure primary, black and a grey, the last two without a hue of their own. A
    // row's text must hold enough digits to come back as exactly the same red, green and blue.
    for (const TColorRGB colour :
         {TColorRGB{51, 102, 204}, TColorRGB{255, 0, 0}, TColorRGB{0, 0, 0}, TColorRGB{119, 119, 119}}) {
        SetColourOnRgbPage(colour);
        for (const TSpaceRow& row : SpaceRows) {
            const QString text = spaces.Field(row.form)->text();
            const tonegrid::colourtext::ParseResult read =
                tonegrid::colourtext::ParseColour(text.toStdString());
            ASSERT_TRUE(read) << text.toStdString();
            EXPECT_EQ(read.color, colour) << row.label << ": " << text.toStdString();
            // Hex and display-p3 have their openings given outright; for the others the label
            // loses its last character, so one written lab() is looked for as "lab(".
            EXPECT_TRUE(text.startsWith(row.form == TextForm::Hex ? QStringLiteral("#")
                                        : row.form == TextForm::DisplayP3
                                            ? QStringLiteral("color(display-p3 ")
                                            : QLatin1String(row.label).chopped(1)))
                << text.toStdString();
        }
    }
    EXPECT_EQ(spaces.Field(TextForm::Hex)->text(), QStringLiteral("#777777"));
    EXPECT_EQ(spaces.Field(TextForm::Rgb)->text(), QStringLiteral("rgb(119 119 119)"));
}

TEST_F(MorePanelTest, ARowTakesAColourAsAPasteDoes)
{
    TSpacesTab& spaces = *Opened().Spaces();
    QLineEdit* oklch = spaces.Field(TextForm::Oklch);
    Enter(oklch, QStringLiteral("oklch(62% 0.19 260)"));
    const tonegrid::colourtext::ParseResult expected =
        tonegrid::colourtext::ParseColour("oklch(62% 0.19 260)");
    EXPECT_EQ(Colour(), expected.color);
    EXPECT_EQ(Caption("Label8"), QString::fromStdString(tonegrid::colourtext::FormatHex(expected.color)));
    // The row shows the colour as it now is.
    EXPECT_EQ(oklch->text(), SpaceText(expected.color, TextForm::Oklch));

    // A colour outside sRGB is taken gamut-mapped and the notice says so.
    Enter(spaces.Field(TextForm::Lab), QStringLiteral("lab(50 120 -120)"));
    EXPECT_EQ(Colour(), tonegrid::colourtext::ParseColour("lab(50 120 -120)").color);
    EXPECT_TRUE(Form().ColourTransfer->Notice()->Text().startsWith(QStringLiteral("Outside sRGB")));

    // A text that is no colour changes nothing, stays for mending, and the
    // window's notice says why.
    const TColorRGB before = Colour();
    Enter(spaces.Field(TextForm::Hsl), QStringLiteral("hsl(1 2 3"));
    EXPECT_EQ(Colour(), before);
    EXPECT_EQ(spaces.Field(TextForm::Hsl)->text(), QStringLiteral("hsl(1 2 3"));
    EXPECT_TRUE(
        Form().ColourTransfer->Notice()->Text().startsWith(QStringLiteral("Not a colour: \"hsl(1 2 3\"")));
}

TEST_F(MorePanelTest, CopyButtonAndMenuCopyTheRow)
{
    TSpacesTab& spaces = *Opened().Spaces();
    SetColourOnRgbPage({51, 102, 204});
    QApplication::clipboard()->clear();
    Form().findChild<QToolButton*>(QStringLiteral("CopyHwb"))->click();
    // White is the smallest part, 51 / 255 = 20%; black is what the largest lacks, 1 - 204 / 255 =
    // 20%; the hue is 240 + 60 * (51 - 102) / 153 = 220.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hwb(220 20% 20%)"));

    QMenu menu;
    spaces.FillMenu(menu, TextForm::Lab);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 6);
    EXPECT_EQ(items[0]->text(), QStringLiteral("Copy lab()"));
    EXPECT_TRUE(items[1]->isSeparator());
    // Compared as pointers: paste, undo and redo in this menu are the window's own actions, so
    // their enabled state and effect are the same here as elsewhere in the window.
    EXPECT_EQ(items[2], Form().ColourTransfer->PasteAction());
    EXPECT_EQ(items[4], Form().UndoList->Action());
    EXPECT_EQ(items[5], Form().UndoList->RedoAction());
    items[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), spaces.Field(TextForm::Lab)->text());
}

// A refused text stays while the row has the focus; leaving it or Esc shows
// the colour again, and Copy copies the colour's text, never the refused one.
TEST_F(MorePanelTest, ARefusedRowComesBackWhenLeftAndCopyCopiesTheColour)
{
    TSpacesTab& spaces = *Opened().Spaces();
    SetColourOnRgbPage({51, 102, 204});
    QLineEdit* oklch = spaces.Field(TextForm::Oklch);
    const QString shown = oklch->text();
    Enter(oklch, QStringLiteral("oklch(foo)"));
    EXPECT_EQ(oklch->text(), QStringLiteral("oklch(foo)"));
    QApplication::clipboard()->clear();
    // click() does not move the focus, so the refused text is still in the row while the copy is
    // made.
    Form().findChild<QToolButton*>(QStringLiteral("CopyOklch"))->click();
    EXPECT_EQ(QApplication::clipboard()->text(), shown);

    QFocusEvent left(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(oklch, &left);
    EXPECT_EQ(oklch->text(), shown);

    // Typed, not entered, then Esc.
    QLineEdit* hex = spaces.Field(TextForm::Hex);
    hex->setFocus();
    hex->selectAll();
    // Typing alone must take nothing, even though four hex digits already make a colour in CSS;
    // the last check is that the colour has not moved.
    QTest::keyClicks(hex, QStringLiteral("#ff00"));
    EXPECT_EQ(hex->text(), QStringLiteral("#ff00"));
    QTest::keyClick(hex, Qt::Key_Escape);
    EXPECT_EQ(hex->text(), SpaceText({51, 102, 204}, TextForm::Hex));
    EXPECT_EQ(Colour(), (TColorRGB{51, 102, 204}));
}

TEST_F(MorePanelTest, TooltipsSayWhichLightnessIsWhich)
{
    TSpacesTab& spaces = *Opened().Spaces();
    for (const TSpaceRow& row : SpaceRows)
        EXPECT_TRUE(spaces.Field(row.form)->toolTip().contains(QStringLiteral("sRGB"))) << row.label;
    // The Lab row has a lightness of its own beside the one on the "Parameters" page, so its
    // tooltip must name the other and say which model that one belongs to.
    const QString lab = spaces.Field(TextForm::Lab)->toolTip();
    EXPECT_TRUE(lab.contains(QStringLiteral("\"Parameters\" page's Lightness (L*)"))) << lab.toStdString();
    EXPECT_TRUE(lab.contains(QStringLiteral("window's own model"))) << lab.toStdString();
}

// ---- Contrast

struct MarkRow {
    const char* name;
    TColorRGB text, background;
    const char* ratio;
    // Filled by position in the rows below, so the order counts. WCAG asks 4.5:1 for AA normal
    // text, 3:1 for AA large, 7:1 for AAA normal, 4.5:1 for AAA large and 3:1 for non-text, so one
    // ratio settles the five.
    bool aaNormal, aaLarge, aaaNormal, aaaLarge, nonText;
};

class PassMarksTest : public MorePanelTest, public testing::WithParamInterface<MarkRow> {};

TEST_P(PassMarksTest, RatioAndMarksAsWcagReadsThem)
{
    const MarkRow& row = GetParam();
    TContrastTab& tab = *Opened().Contrast();
    tab.SetBackground(row.background);
    SetColourOnRgbPage(row.text);
    auto text = [&](const char* name) { return Form().findChild<QLabel*>(QLatin1String(name))->text(); };
    EXPECT_EQ(text("ContrastRatio"), QLatin1String(row.ratio));
    EXPECT_EQ(text("MarkAaNormal"), MarkText(row.aaNormal));
    EXPECT_EQ(text("MarkAaLarge"), MarkText(row.aaLarge));
    EXPECT_EQ(text("MarkAaaNormal"), MarkText(row.aaaNormal));
    EXPECT_EQ(text("MarkAaaLarge"), MarkText(row.aaaLarge));
    EXPECT_EQ(text("MarkNonText"), MarkText(row.nonText));
    EXPECT_EQ(Form().findChild<QPushButton*>(QStringLiteral("MakeItPass"))->isEnabled(), !row.aaNormal);
    // "Copy all values" of a figure's menu: each figure named as the tab names it.
    const QStringList table = tab.FiguresTable().split(QLatin1Char('\n'));
    // One line for the ratio, five for the marks and one for APCA; in the lines checked, a tab
    // parts name and value. MarkRow holds no APCA figure, so there the name alone is compared.
    ASSERT_EQ(table.size(), 7);
    EXPECT_EQ(table[0], QStringLiteral("WCAG 2.2 contrast ratio\t") + QLatin1String(row.ratio));
    EXPECT_EQ(table[1], QStringLiteral("AA normal text (4.5:1)\t") + MarkText(row.aaNormal));
    EXPECT_EQ(table[5], QStringLiteral("Non-text (AA) (3:1)\t") + MarkText(row.nonText));
    EXPECT_TRUE(table[6].startsWith(QStringLiteral("APCA Lc\t")));
}

// Greys 119 and 118 on white lie on either side of 4.5, at 4.47 and 4.54, so one step flips both
// AA normal and AAA large. Equal colours give 1:1, the lowest ratio, and black on white 21:1, the
// highest. White on blue has the lighter colour as the text: (1 + 0.05) / (0.0722 + 0.05) = 8.59,
// with the lighter on top either way.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PassMarksTest,
    testing::Values(
        MarkRow{"GreyOnWhite", {119, 119, 119}, {255, 255, 255}, "4.47:1", false, true, false, false, true},
        MarkRow{"DarkerGrey", {118, 118, 118}, {255, 255, 255}, "4.54:1", true, true, false, true, true},
        MarkRow{"BlackOnWhite", {0, 0, 0}, {255, 255, 255}, "21.00:1", true, true, true, true, true},
        MarkRow{"SameColour", {200, 10, 10}, {200, 10, 10}, "1.00:1", false, false, false, false, false},
        MarkRow{"WhiteOnBlue", {255, 255, 255}, {0, 0, 255}, "8.59:1", true, true, true, true, true}),
    [](const testing::TestParamInfo<MarkRow>& info) { return std::string(info.param.name); });

TEST_F(MorePanelTest, MakeItPassPassesInOneClickAndCtrlZTakesItBack)
{
    TContrastTab& tab = *Opened().Contrast();
    // On the white background the tab starts with, this grey gives 4.47:1 and just fails. Setting
    // it on the RGB page leaves the undo action disabled, so the step undone below is the
    // button's.
    SetColourOnRgbPage({119, 119, 119});
    EXPECT_FALSE(tab.UndoAction()->isEnabled());
    Form().findChild<QPushButton*>(QStringLiteral("MakeItPass"))->click();
    const TColorRGB passing = Colour();
    EXPECT_NE(passing, (TColorRGB{119, 119, 119}));
    EXPECT_TRUE(
        tonegrid::contrast::Passes(tonegrid::contrast::ContrastRatio(passing, TColorRGB{255, 255, 255}),
                                   tonegrid::contrast::Mark::AaNormalText));
    EXPECT_EQ(Form().findChild<QLabel*>(QStringLiteral("MarkAaNormal"))->text(), MarkText(true));
    // The whole window shows it, as a colour from the dialog.
    EXPECT_EQ(Caption("Label8"), QString::fromStdString(tonegrid::colourtext::FormatHex(passing)));
    ASSERT_TRUE(tab.UndoAction()->isEnabled());
    EXPECT_TRUE(tab.UndoAction()->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    tab.UndoAction()->trigger();
    EXPECT_EQ(Colour(), (TColorRGB{119, 119, 119}));
    EXPECT_EQ(Caption("Label8"), QStringLiteral("#777777"));
    // The one click made one step: a single undo brings the grey back and leaves nothing more to
    // undo.
    EXPECT_FALSE(tab.UndoAction()->isEnabled());
}

TEST_F(MorePanelTest, BackgroundFromItsFieldFromADropAndBySwap)
{
    TMorePanel& panel = Opened();
    TContrastTab& tab = *panel.Contrast();
    SetColourOnRgbPage({255, 255, 0});
    auto* field = Form().findChild<QLineEdit*>(QStringLiteral("BackgroundField"));
    EXPECT_EQ(field->text(), QStringLiteral("#FFFFFF"));
    Enter(field, QStringLiteral("navy"));
    EXPECT_EQ(tab.Background(), (TColorRGB{0, 0, 128}));
    EXPECT_EQ(Colour(), (TColorRGB{255, 255, 0}));  // the colour itself stays
    EXPECT_EQ(Form().findChild<QLabel*>(QStringLiteral("ContrastRatio"))->text(),
              QString::fromStdString(tonegrid::contrast::RatioText(
                  tonegrid::contrast::ContrastRatio(TColorRGB{255, 255, 0}, TColorRGB{0, 0, 128}))));
    // The vision swatches follow the background.
    EXPECT_EQ(panel.Vision()->Swatch(tonegrid::vision::Deficiency::Tritan)->BackgroundColour(),
              tonegrid::vision::Simulate(TColorRGB{0, 0, 128}, tonegrid::vision::Deficiency::Tritan, 1.0));

    Enter(field, QStringLiteral("#12345"));
    EXPECT_EQ(tab.Background(), (TColorRGB{0, 0, 128}));
    EXPECT_TRUE(Form().ColourTransfer->Notice()->Text().startsWith(QStringLiteral("Not a colour")));

    // A drop on the sample sets the background, not the colour.
    QWidget* sample = Form().findChild<QWidget*>(QStringLiteral("ContrastSample"));
    // Lives on the stack and is merely pointed at by both events, so it must outlive them. It
    // carries plain text, so the sample has to parse what is dropped.
    QMimeData data;
    data.setText(QStringLiteral("rgb(10 20 30)"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sample, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(sample, &drop);
    EXPECT_EQ(tab.Background(), (TColorRGB{10, 20, 30}));
    EXPECT_EQ(Colour(), (TColorRGB{255, 255, 0}));

    // The two colours differ and both are checked, since a swap that wrote one over the other
    // first would leave the same colour on both sides.
    Form().findChild<QPushButton*>(QStringLiteral("SwapButton"))->click();
    EXPECT_EQ(Colour(), (TColorRGB{10, 20, 30}));
    EXPECT_EQ(tab.Background(), (TColorRGB{255, 255, 0}));
}

// ---- Vision

TEST_F(MorePanelTest, SwatchesShowTheSimulatedColoursAtTheChosenSeverity)
{
    std::optional<ExpectQtWarning> note;
    ExpectOffscreenResizeNote(note);
    Form().show();
    TVisionTab& tab = *Opened().Vision();
    const TColorRGB colour{51, 102, 204};
    SetColourOnRgbPage(colour);
    // Percent on the slider, 0 to 1 for Simulate(): 40 becomes 0.4. Zero comes last so that the
    // check after the loop finds the slider there.
    for (const int severity : {100, 40, 0}) {
        tab.Severity()->setValue(severity);
        for (const tonegrid::vision::DeficiencyInfo& info : tonegrid::vision::Deficiencies) {
            TSwatch* swatch = tab.Swatch(info.deficiency);
            const TColorRGB seen = tonegrid::vision::Simulate(colour, info.deficiency, severity / 100.0);
            // The band's pixels are the simulated colour.
            const QImage picture = swatch->grab().toImage();
            EXPECT_EQ(picture.pixelColor(swatch->width() / 2, 5), QColor(seen.red, seen.green, seen.blue))
                << info.name << " at " << severity;
            EXPECT_EQ(swatch->TextColour(), seen);
            EXPECT_TRUE(swatch->accessibleName().contains(
                QString::fromStdString(tonegrid::colourtext::FormatHex(seen))));
        }
    }
    EXPECT_EQ(tab.Swatch(tonegrid::vision::Deficiency::Deutan)->TextColour(), colour);  // severity 0
    EXPECT_TRUE(Form()
                    .findChild<QLabel*>(QStringLiteral("NearestNames"))
                    ->text()
                    .contains(QStringLiteral("royalblue")));
}

// ---- Focus and names

TEST_F(MorePanelTest, EveryNewControlHasANameAndTakesTheFocusByKeyboard)
{
    TMorePanel& panel = Opened();
    for (int tab = 0; tab < panel.count(); ++tab) {
        // The page is made current first: widgets on the other pages are not visible to the panel,
        // and the loop would skip them unchecked.
        panel.setCurrentIndex(tab);
        for (QWidget* widget : panel.widget(tab)->findChildren<QWidget*>()) {
            if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&panel)) continue;
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus)
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
            // Asked as a screen reader would, through the accessible interface, which can also
            // take the name from a button's text or a label tied to the field; accessibleName()
            // would give just what was set outright.
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
        }
    }
    EXPECT_FALSE(More().Button()->accessibleName().isEmpty());
}

// ---- Settings

TEST(PanelSettings, RoundTripAndDefaults)
{
    QTemporaryDir folder;
    // Neither the folder "sub" nor the file exists yet: the reads that follow must give defaults,
    // and the first write must make the folder.
    const QString path = folder.filePath(QStringLiteral("sub/huebench.conf"));
    EXPECT_FALSE(ReadPanelSettings(path).open);
    EXPECT_EQ(ReadPanelSettings(path).tab, 0);
    for (int tab = 0; tab < 3; ++tab)
        for (const bool open : {true, false}) {
            // The fields go by position: open, tab, one left empty, and the background. An empty
            // background must come back as none and not as black.
            WritePanelSettings({open, tab, {}, {}}, path);
            const TPanelSettings read = ReadPanelSettings(path);
            EXPECT_EQ(read.open, open);
            EXPECT_EQ(read.tab, tab);
            EXPECT_FALSE(read.background);
        }
    // The contrast background is kept with them.
    WritePanelSettings({true, 1, {}, TColorRGB{0x33, 0x66, 0xcc}}, path);
    EXPECT_EQ(ReadPanelSettings(path).background, (TColorRGB{0x33, 0x66, 0xcc}));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Written by hand over the old file: a tab word that reads as index 0 must not cost the panel
    // its open state.
    file.write("[More]\nopen=true\ntab=palettes\n");
    file.close();
    EXPECT_TRUE(ReadPanelSettings(path).open);
    EXPECT_EQ(ReadPanelSettings(path).tab, 0);
}

// The contrast background is kept with the panel's settings: read at the
// start, written when it changes.
TEST_F(MorePanelTest, TheContrastBackgroundIsKeptForTheNextStart)
{
    // Saved as closed, so Restore() makes no panel and the background has to be held until
    // Opened() builds the tab.
    ASSERT_TRUE(WritePanelSettings({false, 1, {}, TColorRGB{0, 0, 128}}));
    More().Restore(ReadPanelSettings());
    TContrastTab& tab = *Opened().Contrast();
    EXPECT_EQ(tab.Background(), (TColorRGB{0, 0, 128}));
    // The change alone must write the file; neither the panel is closed nor the window ended
    // before the reading.
    tab.SetBackground({1, 2, 3});
    EXPECT_EQ(ReadPanelSettings().background, (TColorRGB{1, 2, 3}));
}

// A file QSettings cannot read is moved aside, never overwritten by the next
// write, and the reading says where it went.
TEST(PanelSettings, UnreadableFileIsKeptAsideAndReported)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("huebench.conf"));
    // The section header lacks its closing bracket, which QSettings reports as a format error.
    const QByteArray damaged = "[More\nopen=true\n";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    const TPanelSettings read = ReadPanelSettings(path);
    EXPECT_FALSE(read.open);
    EXPECT_TRUE(read.note.contains(QStringLiteral("could not be read"))) << read.note.toStdString();
    EXPECT_FALSE(QFile::exists(path));
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("huebench.conf.damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(read.note.contains(aside.front()));
    // This write makes a new file at the old path. The bytes kept aside must be unchanged after
    // it, and the new file must read back.
    WritePanelSettings({true, 1, {}, {}}, path);
    QFile kept(folder.filePath(aside.front()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), damaged);
    EXPECT_EQ(ReadPanelSettings(path).tab, 1);
}

TEST(PanelSettings, UnwritableFileIsReported)
{
    QTemporaryDir folder;
    // A file where the settings folder should be: nothing can be written below it.
    QFile blocker(folder.filePath(QStringLiteral("Huebench")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(
        WritePanelSettings({true, 2, {}, {}}, folder.filePath(QStringLiteral("Huebench/huebench.conf"))));
    // The same settings go through in a plain folder, so the refusal above comes from the blocked
    // path and not from them.
    EXPECT_TRUE(WritePanelSettings({true, 2, {}, {}}, folder.filePath(QStringLiteral("huebench.conf"))));
}

TEST_F(MorePanelTest, TheNextWindowOpensAsThisOneWasLeft)
{
    // The settings file is in the tests' own XDG config folder.
    ASSERT_FALSE(qEnvironmentVariable("XDG_CONFIG_HOME").isEmpty());
    // Asserted and not just expected: if the path lay elsewhere, the test would stop here before
    // it changed settings outside the tests' folder.
    ASSERT_TRUE(PanelSettingsPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    // The open state and the chosen tab must be in the file at once, as this window stays open
    // while the next one reads.
    Opened().setCurrentIndex(2);
    {
        THBForm next;
        next.More->Restore(ReadPanelSettings());
        ASSERT_TRUE(next.More->IsOpen());
        EXPECT_EQ(next.More->Panel()->currentIndex(), 2);
        EXPECT_EQ(next.ClientHeight(), 269 + MorePanelHeight);
    }
    More().SetOpen(false);
    THBForm closed;
    closed.More->Restore(ReadPanelSettings());
    EXPECT_FALSE(closed.More->IsOpen());
    // A panel saved as closed must not be made and hidden, but not made at all.
    EXPECT_EQ(closed.More->Panel(), nullptr);
    EXPECT_EQ(closed.ClientHeight(), 269);
}

}  // namespace
