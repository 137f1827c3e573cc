// The colour history and the palettes in the window: which of the user's
// actions settle a colour, the "Palette" tab's history strip and palettes
// (pin, rename, remove, delete and Ctrl+Z), import and export, and a store
// that is not read before it is needed.
#include <functional>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include "colour/colourtext.h"
#include "palette/formats.h"
#include "palette/store.h"
#include "tests/ui/colour_dialog_answer.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourhistory.h"
#include "ui/colourtransfer.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"
#include "ui/notice.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/swatchlist.h"
#include "ui/undolist.h"

namespace {

using tonegrid::TColorRGB;

class PaletteTabTest : public WindowTest {
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        Form().History->SetQuietTime(QuietTime);
    }
    TColourHistory& History() { return *Form().History; }
    palette::Store& Store() { return History().Store(); }
    std::vector<TColorRGB> Settled()
    {
        return History().StoreRead() ? Store().History() : std::vector<TColorRGB>{};
    }
    TPaletteTab& Tab()
    {
        Form().More->SetOpen(true);
        TMorePanel& panel = *Form().More->Panel();
        panel.setCurrentWidget(panel.Palette());
        return *panel.Palette();
    }
    // What the strip says, swatch by swatch.
    static QStringList Said(const TSwatchList& list)
    {
        QStringList said;
        for (int i = 0; i < list.count(); ++i) said << list.item(i)->data(Qt::AccessibleTextRole).toString();
        return said;
    }
    static QString Hex(TColorRGB c) { return QString::fromStdString(tonegrid::colourtext::FormatHex(c)); }
    // Lets the queued look at a released slider run.
    static void Settle() { QCoreApplication::processEvents(); }

    // Short for the tests, yet long beside the time a key press takes here.
    static constexpr int QuietTime = 250;
};

// The place of position `value` on a slider's groove, for a click or a drag.
QPoint PlaceOf(TTrackBar& slider, int value)
{
    const int span = slider.width() - 20;
    return {10 + span * (value - slider.Min()) / (slider.Max() - slider.Min()), slider.height() / 2};
}

// ---- What settles a colour

struct SettleRow {
    const char* name;
    // Does something to the window; returns whether it should settle.
    std::function<bool(PaletteTabTest&, THBForm&)> act;
};

class SettleTest : public PaletteTabTest, public testing::WithParamInterface<SettleRow> {};

TEST_P(SettleTest, TheColourAfterTheActionLeadsTheHistoryOrNothingIsSettled)
{
    THBForm& form = Form();
    const bool settles = GetParam().act(*this, form);
    Settle();
    if (settles) {
        ASSERT_EQ(Settled().size(), 1u);
        EXPECT_EQ(Settled().front(), Colour());
        EXPECT_NE(Colour(), (TColorRGB{0, 0, 0}));
    } else {
        EXPECT_TRUE(Settled().empty());
    }
}

const SettleRow SettleRows[] = {
    {"SliderDraggedAndReleased",
     [](PaletteTabTest&, THBForm& form) {
         TTrackBar& red = *form.TrackBar1;
         const QPoint thumb = PlaceOf(red, red.Position());
         QTest::mousePress(&red, Qt::LeftButton, {}, thumb);
         for (int value : {40, 80, 120}) {
             QMouseEvent move(QEvent::MouseMove, PlaceOf(red, value), red.mapToGlobal(PlaceOf(red, value)),
                              Qt::NoButton, Qt::LeftButton, {});
             QApplication::sendEvent(&red, &move);
         }
         QCoreApplication::processEvents();
         // Each step of the drag shows; none is kept.
         EXPECT_GT(red.Position(), 0);
         EXPECT_FALSE(form.History->StoreRead());
         QTest::mouseRelease(&red, Qt::LeftButton, {}, PlaceOf(red, 120));
         return true;
     }},
    {"SliderKeysOnceQuiet",
     [](PaletteTabTest& test, THBForm& form) {
         for (int i = 0; i < 3; ++i) QTest::keyClick(form.TrackBar3, Qt::Key_Right);
         QCoreApplication::processEvents();
         EXPECT_TRUE(test.Settled().empty()) << "settled before the keys were quiet";
         EXPECT_TRUE(QTest::qWaitFor([&] { return !test.Settled().empty(); }, 2000));
         return true;
     }},
    {"SliderWheelOnceQuiet",
     [](PaletteTabTest& test, THBForm& form) {
         TTrackBar& green = *form.TrackBar2;
         QWheelEvent wheel(PlaceOf(green, 0), green.mapToGlobal(PlaceOf(green, 0)), {}, {0, 120},
                           Qt::NoButton, {}, Qt::NoScrollPhase, false);
         QApplication::sendEvent(&green, &wheel);
         EXPECT_TRUE(QTest::qWaitFor([&] { return !test.Settled().empty(); }, 2000));
         return true;
     }},
    {"SliderClickedWithoutChange",
     [](PaletteTabTest&, THBForm& form) {
         QTest::mouseClick(form.TrackBar1, Qt::LeftButton, {}, PlaceOf(*form.TrackBar1, 0));
         return false;
     }},
    {"Paste",
     [](PaletteTabTest&, THBForm& form) {
         QGuiApplication::clipboard()->setText(QStringLiteral("#3366cc"));
         form.ColourTransfer->PasteAction()->trigger();
         return true;
     }},
    {"ColourDialog",
     [](PaletteTabTest&, THBForm& form) {
         const ColourDialogAnswer answer = ColourDialogAnswer::Confirm(QColor(10, 200, 30));
         form.Button4->click();
         return true;
     }},
    {"ColourDialogCancelled",
     [](PaletteTabTest&, THBForm& form) {
         const ColourDialogAnswer answer = ColourDialogAnswer::Cancel(QColor(10, 200, 30));
         form.Button4->click();
         return false;
     }},
    {"SpacesEntry",
     [](PaletteTabTest&, THBForm& form) {
         form.More->SetOpen(true);
         QLineEdit* field = form.More->Panel()->Spaces()->Field(tonegrid::colourtext::TextForm::Hsl);
         field->setText(QStringLiteral("hsl(120 50% 40%)"));
         QTest::keyClick(field, Qt::Key_Return);
         return true;
     }},
    {"CommandLineColour",
     [](PaletteTabTest&, THBForm& form) {
         form.ShowColor({1, 2, 3});
         return false;
     }},
};

INSTANTIATE_TEST_SUITE_P(Actions, SettleTest, testing::ValuesIn(SettleRows),
                         [](const testing::TestParamInfo<SettleRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(PaletteTabTest, TheStoreIsReadOnlyWhenFirstNeeded)
{
    Form().ShowColor({9, 9, 9});
    Form().More->SetOpen(true);  // on "Spaces"
    QCoreApplication::processEvents();
    EXPECT_FALSE(History().StoreRead());
    EXPECT_TRUE(QDir(DataFolder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    // A look at the palettes reads it, and it lives in the data folder.
    Tab();
    EXPECT_TRUE(History().StoreRead());
    EXPECT_EQ(Store().Folder(), DataFolder() + QStringLiteral("/huebench"));
}

// ---- The history strip

TEST_F(PaletteTabTest, TheStripShowsTheLatestFirstAndAClickedSwatchMovesToTheFront)
{
    const TColorRGB a{200, 0, 0}, b{0, 200, 0}, c{0, 0, 200};
    for (const TColorRGB colour : {a, b, c}) Form().TakeColour(colour);
    TSwatchList& strip = *Tab().HistoryStrip();
    EXPECT_EQ(Said(strip), (QStringList{Hex(c), Hex(b), Hex(a)}));
    // A colour taken again moves to the front, not in twice.
    Form().TakeColour(a);
    EXPECT_EQ(Said(strip), (QStringList{Hex(a), Hex(c), Hex(b)}));
    // A click on the last swatch takes its colour and brings it forward.
    strip.show();
    const QRect last = strip.visualItemRect(strip.item(2));
    QTest::mouseClick(strip.viewport(), Qt::LeftButton, {}, last.center());
    EXPECT_EQ(Colour(), b);
    EXPECT_EQ(Said(strip), (QStringList{Hex(b), Hex(a), Hex(c)}));
    // "Remove" from its menu takes a colour out; "Clear history" asks first.
    QMenu menu;
    Tab().FillHistoryMenu(menu, 1);
    QStringList items;
    for (QAction* action : menu.actions()) items << action->text();
    EXPECT_TRUE(items.contains(QStringLiteral("Copy as oklch()"))) << items.join(',').toStdString();
    for (QAction* action : menu.actions())
        if (action->text() == QStringLiteral("&Remove")) action->trigger();
    EXPECT_EQ(Said(strip), (QStringList{Hex(b), Hex(c)}));
    QStringList asked;
    Tab().Confirm = [&](const QString& question) {
        asked << question;
        return false;
    };
    Tab().ClearHistory();
    EXPECT_EQ(strip.count(), 2);
    Tab().Confirm = [&](const QString&) { return true; };
    Tab().ClearHistory();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(strip.count(), 0);
    EXPECT_TRUE(Store().History().empty());
}

TEST_F(PaletteTabTest, AnotherWindowsChangesShowWhenTheWindowIsActivated)
{
    TPaletteTab& tab = Tab();
    Form().TakeColour({10, 20, 30});
    // A second window (its own store on the same folder) adds a palette.
    palette::Store other(Store().Folder());
    other.NewPalette("From the other window", {{"Rust", {183, 65, 14}}});
    other.Settle({183, 65, 14});
    EXPECT_EQ(tab.PaletteChoice()->count(), 0);
    Form().show();
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return tab.PaletteChoice()->count() == 1; }, 2000));
    EXPECT_EQ(tab.PaletteChoice()->currentText(), QStringLiteral("From the other window"));
    EXPECT_EQ(Said(*tab.HistoryStrip()), (QStringList{QStringLiteral("#B7410E"), QStringLiteral("#0A141E")}));
    EXPECT_EQ(Said(*tab.PaletteList()), (QStringList{QStringLiteral("#B7410E Rust")}));
}

// ---- Palettes

TEST_F(PaletteTabTest, PinNameRemoveAndDeleteWithCtrlZBringingBack)
{
    TPaletteTab& tab = Tab();
    const TColorRGB sea{0x2e, 0x8b, 0x57}, sand{0xc2, 0xb2, 0x80};
    Form().TakeColour(sand);
    Form().TakeColour(sea);
    // Pinning makes the first palette and puts the colour in it.
    QMenu menu;
    tab.FillHistoryMenu(menu, 0);
    menu.findChild<QAction*>(QStringLiteral("PinToPalette"))->trigger();
    ASSERT_EQ(Store().Palettes().size(), 1u);
    const std::string id = Store().Palettes().front().id;
    EXPECT_EQ(tab.PaletteChoice()->currentText(), QStringLiteral("My colours"));
    // Ctrl+D adds the window's colour.
    QAction* add = History().AddAction();
    EXPECT_EQ(add->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
    EXPECT_TRUE(add->toolTip().contains(QStringLiteral("Ctrl+D")));
    Form().TakeColour(sand);
    add->trigger();
    ASSERT_EQ(Store().Palettes().front().colours.size(), 2u);
    EXPECT_EQ(Form().ColourTransfer->Notice()->Text(), QStringLiteral("Added #C2B280 to \"My colours\""));

    // Renamed in place: the editor starts from the name, Enter keeps it.
    TSwatchList& list = *tab.PaletteList();
    list.show();
    list.EditName(0);
    auto* editor = list.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QString());
    editor->setText(QStringLiteral("Sea green"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Store().Palettes().front().colours[0].name.empty(); }, 2000));
    EXPECT_EQ(Store().Palettes().front().colours[0], (palette::Colour{"Sea green", sea}));
    EXPECT_EQ(Said(list), (QStringList{Hex(sea) + QStringLiteral(" Sea green"), Hex(sand)}));
    EXPECT_EQ(list.item(0)->text(), Hex(sea) + QStringLiteral(" Sea green"));

    // Removing a colour, then deleting the palette; Ctrl+Z takes back the
    // latest first, and "Make it pass" shares the same keys.
    const palette::Palette before = Store().Palettes().front();
    tab.RemoveColour(0);
    EXPECT_EQ(Store().Palettes().front().colours.size(), 1u);
    tab.DeletePalette();
    EXPECT_TRUE(Store().Palettes().empty());
    EXPECT_TRUE(Form().ColourTransfer->Notice()->Text().contains(QStringLiteral("Ctrl+Z")))
        << Form().ColourTransfer->Notice()->Text().toStdString();
    QAction* undo = Form().UndoList->Action();
    EXPECT_TRUE(undo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    undo->trigger();
    ASSERT_EQ(Store().Palettes().size(), 1u);
    EXPECT_EQ(Store().Palettes().front().name, before.name);
    EXPECT_EQ(Store().Palettes().front().id, before.id);
    EXPECT_EQ(tab.PaletteChoice()->currentText(), QString::fromStdString(before.name));
    undo->trigger();  // the removed colour, back in its place in the restored palette
    EXPECT_EQ(Store().Palettes().front().colours, before.colours);
    // Then the steps before, latest first: the rename.
    EXPECT_EQ(undo->text(), QStringLiteral("Undo rename ") + Hex(sea));
}

TEST_F(PaletteTabTest, OneUndoActionForTheWholeWindow)
{
    Form().More->SetOpen(true);
    Tab();
    int undoKeys = 0;
    for (QAction* action : Form().findChildren<QAction*>())
        if (action->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z))) ++undoKeys;
    EXPECT_EQ(undoKeys, 1);
}

// Each palette row shows its swatch, the whole hex code and the whole name
// at the panel's width, with and without a scroll bar.
TEST_F(PaletteTabTest, PaletteRowsShowTheWholeHexAndName)
{
    TPaletteTab& tab = Tab();
    Form().show();
    const std::string id =
        Store().NewPalette("Brand", {{"", {0x2c, 0xa0, 0x2c}}, {"Brand primary green", {1, 2, 3}}});
    History().ChoosePalette(id);
    TSwatchList& list = *tab.PaletteList();
    for (const int more : {0, 60}) {
        for (int i = 0; i < more; ++i) Store().AddColour(id, {"Sea " + std::to_string(i), {10, 20, 30}});
        QTest::qWait(50);  // the list lays its items out later
        ASSERT_GE(list.count(), 2);
        EXPECT_EQ(list.item(0)->text(), QStringLiteral("#2CA02C"));
        EXPECT_EQ(list.item(1)->text(), QStringLiteral("#010203 Brand primary green"));
        for (int row : {0, 1}) {
            const QRect cell = list.visualItemRect(list.item(row));
            EXPECT_GE(cell.width(),
                      list.iconSize().width() + list.fontMetrics().horizontalAdvance(list.item(row)->text()))
                << "row " << row << " with " << list.count() << " colours, grid " << list.gridSize().width();
            EXPECT_LE(cell.right(), list.viewport()->width());
        }
    }
    EXPECT_TRUE(list.verticalScrollBar()->isVisible() || list.horizontalScrollBar()->isVisible());
}

TEST_F(PaletteTabTest, NewRenameAndChooseAPalette)
{
    TPaletteTab& tab = Tab();
    std::vector<QString> answers{QStringLiteral("Warm"), QStringLiteral("Cool"), QStringLiteral("Cold")};
    tab.AskName = [&](const QString&, const QString&, const QString&) -> std::optional<QString> {
        QString answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    tab.NewPalette();
    tab.NewPalette();
    EXPECT_EQ(tab.PaletteChoice()->currentText(), QStringLiteral("Cool"));
    tab.RenamePalette();
    EXPECT_EQ(tab.PaletteChoice()->currentText(), QStringLiteral("Cold"));
    // The colour goes to the palette chosen in the box.
    tab.PaletteChoice()->setCurrentIndex(0);
    emit tab.PaletteChoice()->activated(0);
    Form().TakeColour({1, 2, 3});
    History().AddAction()->trigger();
    ASSERT_EQ(Store().Palettes().size(), 2u);
    EXPECT_EQ(Store().Palettes()[0].name, "Warm");
    EXPECT_EQ(Store().Palettes()[0].colours.size(), 1u);
    EXPECT_EQ(Store().Palettes()[1].name, "Cold");
    EXPECT_TRUE(Store().Palettes()[1].colours.empty());
    // A cancelled question changes nothing.
    tab.AskName = [](const QString&, const QString&, const QString&) { return std::optional<QString>(); };
    tab.NewPalette();
    EXPECT_EQ(Store().Palettes().size(), 2u);
}

// ---- Import and export

TEST_F(PaletteTabTest, ABadFileImportsNothingAndSaysWhereAGoodOneComesBackWhole)
{
    TPaletteTab& tab = Tab();
    const QString bad = DataFolder() + QStringLiteral("/broken.gpl");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIMP Palette\nName: Broken\n  0   0 255 Blue\n300 0 0 Red\n");
    }
    tab.Import(bad);
    EXPECT_TRUE(Store().Palettes().empty());
    const QString told = Form().ColourTransfer->Notice()->Text();
    EXPECT_TRUE(told.contains(QStringLiteral("broken.gpl")) && told.contains(QStringLiteral("line 4")))
        << told.toStdString();

    // Export, then import: a new palette with the same colours and names.
    Form().TakeColour({0x11, 0x22, 0x33});
    History().AddAction()->trigger();
    Store().RenameColour(Store().Palettes().front().id, 0, "Deep blue");
    const QString path = DataFolder() + QStringLiteral("/out.gpl");
    tab.Export(path);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_TRUE(bytes.startsWith("GIMP Palette")) << bytes.toStdString();
    tab.Import(path);
    ASSERT_EQ(Store().Palettes().size(), 2u);
    EXPECT_EQ(Store().Palettes()[1].colours, Store().Palettes()[0].colours);
    EXPECT_EQ(tab.PaletteChoice()->currentIndex(), 1);
}

}  // namespace
