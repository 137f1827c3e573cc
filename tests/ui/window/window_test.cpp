// The window as it opens, page selection, and closing by button and Esc.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include "forms/notebook.h"
#include "tests/ui/ui_fixture.h"

namespace {

using StartTest = WindowTest;
using FixtureTest = WindowTest;

// A control the window lacks fails the one test that names it, with the name,
// instead of crashing the run: Label74 is not in the layout, Label4 is no slider.
TEST_F(FixtureTest, AMissingControlFailsTheTestByName)
{
    // A plain try block stands in for EXPECT_THROW here because the text of the exception is
    // checked too, not only its type.
    try {
        (void)Caption("Label74");
        ADD_FAILURE() << "a missing label was found";
    } catch (const MissingControl& missing) {
        EXPECT_STREQ(missing.what(), "no control Label74");
    }
    EXPECT_THROW((void)Position("Label4"), MissingControl);
}

// No control is touched before the checks, so they describe the state a fresh window starts in.
// Two radio buttons are checked at once because each notebook has its own group: RadioButton1
// belongs to Notebook1 and RadioButton8 to Notebook2.
TEST_F(StartTest, OpensOnPagesRgbAndRgbPanels)
{
    EXPECT_TRUE(Find<TRadioButton>("RadioButton1")->Checked());
    EXPECT_TRUE(Find<TRadioButton>("RadioButton8")->Checked());
    for (const char* other :
         {"RadioButton2", "RadioButton3", "RadioButton4", "RadioButton5", "CIELU", "RadioButton6",
          "RadioButton7", "RadioButton9", "RadioButton10", "RadioButton11"})
        EXPECT_FALSE(Find<TRadioButton>(other)->Checked()) << other;
    EXPECT_EQ(Find<TNotebook>("Notebook1")->PageIndex(), 0);
    EXPECT_EQ(Find<TNotebook>("Notebook2")->PageIndex(), 0);
    EXPECT_DOUBLE_EQ(Form().SpectrumGamma, 1.0);
}

TEST_F(StartTest, ShowsBlackWithoutPushingToTheOtherPages)
{
    EXPECT_EQ(ToString(Colour()), "(0, 0, 0)");
    for (const char* panel : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7"})
        EXPECT_EQ(PanelColor(panel), 0) << panel;
    EXPECT_EQ(Position("TrackBar4"), 0);
    EXPECT_EQ(Slider("TrackBar4")->Tag(), 0);
    // The other model pages keep their layout positions: CMY(K) 255, the rest 0.
    for (const char* slider : {"TrackBar5", "TrackBar6", "TrackBar7", "TrackBar8"})
        EXPECT_EQ(Position(slider), 255) << slider;
    for (const char* slider :
         {"TrackBar9", "TrackBar10", "TrackBar11", "TrackBar18", "TrackBar19", "TrackBar20", "TrackBar17",
          "TrackBar16", "TrackBar15", "TrackBar14", "TrackBar13", "TrackBar12"})
        EXPECT_EQ(Position(slider), 0) << slider;
    EXPECT_EQ(Position("TrackBar21"), 380);
    EXPECT_EQ(Position("TrackBar22"), 1000);
    EXPECT_EQ(Position("TrackBar23"), 45);
}

TEST_F(StartTest, TemperatureScaleComesFromTheSlider)
{
    EXPECT_EQ(Caption("Label71"), "1000");
    EXPECT_EQ(Caption("Label75"), "11000");
    EXPECT_EQ(Caption("Label76"), "1000");
    // The wavelength page keeps its layout captions.
    EXPECT_EQ(Caption("Label64"), "380");
}

// Each radio button and the page it shows.
struct PageChoice {
    // Both names point to string literals, which live for the whole run, so a PageChoice can be
    // copied freely into the parameter list.
    const char* radio;
    const char* notebook;
    // Counted from 0: it is compared with PageIndex() and also passed to widget().
    int page;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PageChoice. Without it a failing case would show the struct as raw bytes.
void PrintTo(const PageChoice& choice, std::ostream* out)
{
    *out << choice.radio << " shows page " << choice.page << " of " << choice.notebook;
}

// The result becomes the last part of the test's name, as in
// EveryRadioButton/PageChoiceTest.ClickShowsItsPage/RadioButton5. GoogleTest needs it to be unique
// within the suite and made of letters, digits and underscores, so a radio button may appear in
// one row only.
std::string PageChoiceName(const testing::TestParamInfo<PageChoice>& info) { return info.param.radio; }

// WindowTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PageChoiceTest : public WindowTest, public testing::WithParamInterface<PageChoice> {};

TEST_P(PageChoiceTest, ClickShowsItsPage)
{
    const PageChoice& choice = GetParam();
    auto* radio = Find<TRadioButton>(choice.radio);
    auto* notebook = Find<TNotebook>(choice.notebook);
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    // Aims 8 pixels from the left edge at half height. Without a point QTest clicks the centre,
    // which in a wide radio button can lie beyond the part that reacts to the mouse.
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(notebook->PageIndex(), choice.page);
    // isVisible() also needs every parent to be shown, so this checks the page on screen and not
    // just the index.
    EXPECT_TRUE(notebook->widget(choice.page)->isVisible());
    // Exactly one radio button of the group is checked.
    int checked = 0;
    // The group is taken to be all radio buttons below the same parent. A sum of 0 or 2 would mean
    // that the click left the group without a choice or with two.
    for (auto* other : radio->parentWidget()->findChildren<TRadioButton*>())
        checked += other->Checked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
}

TEST_P(PageChoiceTest, CheckingFromCodeShowsItsPage)
{
    const PageChoice& choice = GetParam();
    Find<TRadioButton>(choice.radio)->SetChecked(true);
    EXPECT_EQ(Find<TNotebook>(choice.notebook)->PageIndex(), choice.page);
}

// Eight rows cover pages 0 to 7 of Notebook1 and four cover pages 0 to 3 of Notebook2. Each row
// runs both tests above, which makes 24 cases.
INSTANTIATE_TEST_SUITE_P(
    EveryRadioButton, PageChoiceTest,
    testing::Values(PageChoice{"RadioButton1", "Notebook1", 0}, PageChoice{"RadioButton2", "Notebook1", 1},
                    PageChoice{"RadioButton3", "Notebook1", 2},
                    // The button names do not follow the page order.
                    PageChoice{"RadioButton5", "Notebook1", 3}, PageChoice{"RadioButton4", "Notebook1", 4},
                    PageChoice{"CIELU", "Notebook1", 5}, PageChoice{"RadioButton6", "Notebook1", 6},
                    PageChoice{"RadioButton7", "Notebook1", 7}, PageChoice{"RadioButton8", "Notebook2", 0},
                    PageChoice{"RadioButton9", "Notebook2", 1}, PageChoice{"RadioButton10", "Notebook2", 2},
                    PageChoice{"RadioButton11", "Notebook2", 3}),
    PageChoiceName);

using PageTest = WindowTest;

TEST_F(PageTest, ClickOnTheCheckedButtonChangesNothing)
{
    Form().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form()));
    auto* notebook = Find<TNotebook>("Notebook1");
    auto* radio = Find<TRadioButton>("RadioButton3");
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    // The rest means nothing unless RadioButton3 is checked and its page shown, hence ASSERT.
    ASSERT_EQ(notebook->PageIndex(), 2);
    // Another page shown from code (the radio buttons do not follow it): a
    // click on the checked button must not bring its page back.
    notebook->SetPageIndex(5);
    // Created after the first click, so that the toggle of that click is not counted.
    QSignalSpy toggled(radio, &QAbstractButton::toggled);
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_EQ(notebook->PageIndex(), 5);
}

TEST_F(PageTest, ChangingPagesComputesNothing)
{
    MoveTo("TrackBar1", 200);
    // 255 - 100 gives the 155 of the colour.
    MoveTo("TrackBar5", 100);  // CMY(K) page: colour (155, 0, 0), label "100"
    const QString cyanLabel = Caption("Label12");
    const tonegrid::TColorRGB colour = Colour();
    // Leaves for another page of each notebook and then returns to the first, so a page that
    // recomputed the colour on being shown would give itself away below.
    Find<TRadioButton>("RadioButton2")->SetChecked(true);
    Find<TRadioButton>("RadioButton9")->SetChecked(true);
    Find<TRadioButton>("RadioButton1")->SetChecked(true);
    EXPECT_EQ(ToString(Colour()), ToString(colour));
    EXPECT_EQ(Caption("Label12"), cyanLabel);
    EXPECT_EQ(Position("TrackBar5"), 100);
}

// Closing.
class CloseTest : public WindowTest {
protected:
    // Keyboard focus exists only in an active window, so this must run before Focus. A failed
    // ASSERT returns from this helper alone, not from the test that called it.
    void ShowActive()
    {
        Form().show();
        Form().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }
    // Shows the page that holds `control` through its radio button, then
    // gives it the focus.
    void Focus(QWidget* control)
    {
        // Tries the radio buttons in turn and stops at the first that brings the control into
        // view. As a side effect the choice of page may differ afterwards, even for a control that
        // was visible from the start.
        for (auto* radio : Form().findChildren<TRadioButton*>()) {
            radio->SetChecked(true);
            if (control->isVisible()) break;
        }
        ASSERT_TRUE(control->isVisible());
        // A hidden widget would get the focus only once shown, which is why visibility is asserted
        // first.
        control->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }
};

TEST_F(CloseTest, CloseButtonClosesTheWindow)
{
    ShowActive();
    QTest::mouseClick(Find<TButton>("Button1"), Qt::LeftButton);
    EXPECT_FALSE(Form().isVisible());
}

TEST_F(CloseTest, OtherKeysReachTheFocusedControlAndLeaveTheWindowOpen)
{
    ShowActive();
    TTrackBar* red = Slider("TrackBar1");
    Focus(red);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(red->Position(), 2);
    EXPECT_EQ(Caption("Label4"), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(Form().isVisible());

    auto* radio = Find<TRadioButton>("RadioButton9");
    Focus(radio);
    // Space presses the focused button; the page expected is the one in the table row for
    // RadioButton9.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(radio->Checked());
    EXPECT_EQ(Find<TNotebook>("Notebook2")->PageIndex(), 1);
    EXPECT_TRUE(Form().isVisible());
}

class EscapeTest : public CloseTest, public testing::WithParamInterface<const char*> {};

TEST_P(EscapeTest, EscClosesTheWindowWhicheverControlHasTheFocus)
{
    ShowActive();
    // Looked up as QWidget because the names cover buttons, radio buttons and sliders alike.
    Focus(Find<QWidget>(GetParam()));
    // Sent to the focused control, not to the form, so the key has to take effect from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Form().isVisible());
}

std::string ControlName(const testing::TestParamInfo<const char*>& info) { return info.param; }

// 5 buttons, 12 radio buttons and 22 sliders: 39 cases, each with a window of its own.
INSTANTIATE_TEST_SUITE_P(EveryFocusableControl, EscapeTest,
                         testing::Values("Button1", "Button2", "Button3", "Button4", "Button5",
                                         "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton4",
                                         "RadioButton5", "CIELU", "RadioButton6", "RadioButton7",
                                         "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11",
                                         "TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "TrackBar5",
                                         "TrackBar6", "TrackBar7", "TrackBar8", "TrackBar9", "TrackBar10",
                                         "TrackBar11", "TrackBar12", "TrackBar13", "TrackBar14", "TrackBar15",
                                         "TrackBar16", "TrackBar17", "TrackBar18", "TrackBar19", "TrackBar20",
                                         "TrackBar21", "TrackBar22"),
                         ControlName);

using SizeTest = WindowTest;

TEST_F(SizeTest, CannotBeResizedOrMaximised)
{
    THBForm& form = Form();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QSize size = form.size();
    // Equal minimum and maximum sizes are what fix a Qt window's size; the resize() below is
    // clamped to them.
    EXPECT_EQ(form.minimumSize(), size);
    EXPECT_EQ(form.maximumSize(), size);
    // No maximise button, neither from the window manager nor on the own title bar.
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.BorderIcons() & biMaximize);
    form.resize(size + QSize(100, 50));
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(form.ClientWidth(), 855);
    EXPECT_EQ(form.ClientHeight(), 269);
}

}  // namespace
