// The window's one undo history: every settled colour change and every
// palette edit is one step, in order; Ctrl+Z takes them back latest first and
// the redo keys do them again, each time to exactly the state that was.
#include <functional>
#include <string>
#include <vector>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include "colour/colourtext.h"
#include "palette/store.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourhistory.h"
#include "ui/colourtransfer.h"
#include "ui/more/morepanel.h"
#include "ui/more/moreswitch.h"
#include "ui/more/palettetab.h"
#include "ui/more/spacestab.h"
#include "ui/more/swatchlist.h"
#include "ui/undolist.h"

namespace {

using tonegrid::TColorRGB;

// What an undo step may change: the window's colour and the palettes.
struct State {
    TColorRGB colour;
    std::vector<palette::Palette> palettes;
    bool operator==(const State&) const = default;
};

void PrintTo(const State& state, std::ostream* out)
{
    *out << tonegrid::colourtext::FormatHex(state.colour) << " with " << state.palettes.size()
         << " palette(s):";
    // Each palette shows its name and its number of colours, so states that differ only in a
    // colour's name or in the colours' order print alike.
    for (const palette::Palette& p : state.palettes) *out << " " << p.name << "(" << p.colours.size() << ")";
}

class UndoHistoryTest : public WindowTest {
public:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The slider keys action below waits for its step to appear, so the quiet time is kept
        // short.
        Form().History->SetQuietTime(100);
        Form().More->SetOpen(true);
        // Answers in place of a user: NewPalette gets its name at once, and the undo texts below
        // count on "Sea".
        Tab().AskName = [](const QString&, const QString&, const QString&) {
            return std::optional<QString>(QStringLiteral("Sea"));
        };
    }
    TMorePanel& Panel() { return *Form().More->Panel(); }
    TPaletteTab& Tab() { return *Panel().Palette(); }
    TUndoList& Undo() { return *Form().UndoList; }
    // The state holds copies, so a saved one stays as it was while later actions edit the
    // palettes.
    State Now() { return {Colour(), Form().History->Store().Palettes()}; }

    // Drags with mouse events, unlike DragTo, so the slider itself has to turn points into
    // positions.
    void Drag(TTrackBar& slider, int to)
    {
        // The handle's centre is taken to run from 10 pixels inside one end to 10 inside the
        // other: on a slider 275 wide with range 0 to 255, value 200 lies at x = 210. Min and Max
        // must differ.
        const auto place = [&](int value) {
            const int span = slider.width() - 20;
            return QPoint(10 + span * (value - slider.Min()) / (slider.Max() - slider.Min()),
                          slider.height() / 2);
        };
        QTest::mousePress(&slider, Qt::LeftButton, {}, place(slider.Position()));
        for (int step = 1; step <= 4; ++step) {
            // The position is read again at each step, so a step covers a share of what is left:
            // from 0 to 200, if the slider follows exactly, it goes to 50, 125, 181 and 200. The
            // fourth share is the whole rest, so the drag ends at the target.
            const QPoint at = place(slider.Position() + (to - slider.Position()) * step / 4);
            // A move has no button of its own; the left one is given as held.
            QMouseEvent move(QEvent::MouseMove, at, slider.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(&slider, &move);
        }
        QTest::mouseRelease(&slider, Qt::LeftButton, {}, place(to));
        QCoreApplication::processEvents();
    }
};

struct Action {
    const char* name;
    std::function<void(UndoHistoryTest&, THBForm&)> act;
    const char* undoText;  // the undo action's text after it
};

// Plays every action once and keeps the state after each step, then walks the undo list back to
// the start and forward to the end. The actions share one window and their order matters: the
// palette actions work on "Sea", which "new palette" makes and the last action deletes.
TEST_F(UndoHistoryTest, EveryStepIsTakenBackInOrderAndDoneAgain)
{
    THBForm& form = Form();
    const std::vector<Action> actions = {
        {"paste",
         [](UndoHistoryTest&, THBForm& f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("#777777"));
             f.ColourTransfer->PasteAction()->trigger();
         },
         "Undo colour #777777"},
        {"make it pass",
         [](UndoHistoryTest&, THBForm& f) {
             f.findChild<QPushButton*>(QStringLiteral("MakeItPass"))->click();
         },
         "Undo \"Make it pass\""},
        {"typed colour",
         [](UndoHistoryTest&, THBForm& f) {
             QLineEdit* field = f.More->Panel()->Spaces()->Field(tonegrid::colourtext::TextForm::Hex);
             field->setText(QStringLiteral("rebeccapurple"));
             QTest::keyClick(field, Qt::Key_Return);
         },
         "Undo colour #663399"},
        {"slider drag", [](UndoHistoryTest& t, THBForm& f) { t.Drag(*f.TrackBar1, 200); }, nullptr},
        {"slider keys",
         [](UndoHistoryTest& t, THBForm& f) {
             // The three presses must settle into one step, since the loop below counts one state
             // for this action. A changed undo text tells that the step has come.
             const QString before = t.Undo().Action()->text();
             for (int i = 0; i < 3; ++i) QTest::keyClick(f.TrackBar3, Qt::Key_Left);
             EXPECT_TRUE(QTest::qWaitFor([&] { return t.Undo().Action()->text() != before; }, 3000));
         },
         nullptr},
        {"new palette", [](UndoHistoryTest& t, THBForm&) { t.Tab().NewPalette(); },
         "Undo new palette \"Sea\""},
        {"Ctrl+D", [](UndoHistoryTest&, THBForm& f) { f.History->AddAction()->trigger(); }, nullptr},
        {"pasted and added",
         [](UndoHistoryTest&, THBForm& f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("#00ff00"));
             f.ColourTransfer->PasteAction()->trigger();
             // Together with Ctrl+D before it, this gives the palette the two colours that the
             // move from 1 to 0 needs.
             f.History->AddAction()->trigger();
         },
         "Undo add #00FF00"},
        {"rename colour",
         [](UndoHistoryTest& t, THBForm&) { emit t.Tab().PaletteList()->Renamed(0, QStringLiteral("Deep")); },
         nullptr},
        {"move colour", [](UndoHistoryTest& t, THBForm&) { emit t.Tab().PaletteList()->Moved(1, 0); },
         nullptr},
        {"remove colour", [](UndoHistoryTest& t, THBForm&) { t.Tab().RemoveColour(0); }, nullptr},
        {"delete palette", [](UndoHistoryTest& t, THBForm&) { t.Tab().DeletePalette(); },
         "Undo delete palette \"Sea\""},
    };
    // "pasted and added" is two steps: the paste, then the addition.
    std::vector<State> states{Now()};
    for (const Action& action : actions) {
        const std::size_t before = states.size();
        action.act(*this, form);
        QCoreApplication::processEvents();
        // The paste is a step of its own, so the state between is written by hand: green, with the
        // palettes untouched.
        if (std::string(action.name) == "pasted and added")
            states.push_back({TColorRGB{0, 255, 0}, states.back().palettes});
        states.push_back(Now());
        EXPECT_NE(states.back(), states[before - 1]) << action.name << " changed nothing";
        if (action.undoText) {
            EXPECT_EQ(Undo().Action()->text(), QLatin1String(action.undoText)) << action.name;
        }
        // A new step leaves nothing to redo.
        EXPECT_FALSE(Undo().RedoAction()->isEnabled()) << action.name;
    }
    // Twelve actions make 13 steps, and with the start 14 states.
    ASSERT_EQ(states.size(), actions.size() + 2);

    // Back, latest first, through every state; then forward again.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_TRUE(Undo().Action()->isEnabled()) << "at step " << i;
        Undo().Action()->trigger();
        EXPECT_EQ(Now(), states[i - 1]) << "undo to step " << i - 1;
    }
    // Nothing may be left here: an action that recorded an extra step would show.
    EXPECT_FALSE(Undo().Action()->isEnabled());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_TRUE(Undo().RedoAction()->isEnabled()) << "at step " << i;
        Undo().RedoAction()->trigger();
        EXPECT_EQ(Now(), states[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(Undo().RedoAction()->isEnabled());
}

TEST_F(UndoHistoryTest, ANewStepAfterUndoForgetsWhatWasTakenBackAndKeysAreTheStandardOnes)
{
    Form().TakeColour({0x77, 0x77, 0x77});
    Form().TakeColour({0x66, 0x33, 0x99});
    Form().TakeColour({1, 2, 3});
    Undo().Undo();
    Undo().Undo();
    EXPECT_EQ(Colour(), (TColorRGB{0x77, 0x77, 0x77}));
    // Redo offers the step taken back last, #663399, not the newest colour.
    EXPECT_EQ(Undo().RedoAction()->text(), QStringLiteral("Redo colour #663399"));
    Form().TakeColour({9, 9, 9});
    EXPECT_FALSE(Undo().RedoAction()->isEnabled());
    // Taking back (9, 9, 9) leads to #777777, the colour it replaced, not to a forgotten one.
    Undo().Undo();
    EXPECT_EQ(Colour(), (TColorRGB{0x77, 0x77, 0x77}));
    Undo().Undo();
    EXPECT_EQ(Colour(), (TColorRGB{0, 0, 0}));

    EXPECT_EQ(Undo().Action()->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    // The lists compare in order, so Ctrl+Shift+Z has to stay the first redo key.
    EXPECT_EQ(Undo().RedoAction()->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));
}

}  // namespace
