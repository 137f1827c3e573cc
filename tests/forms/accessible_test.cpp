// The platform's controls to assistive technology, read through Qt's own
// accessibility interfaces as the AT-SPI bridge reads them.
#include <cmath>
#include <limits>
#include <memory>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/livestatus.h"
#include "forms/notebook.h"
#include "forms/speedbutton.h"
#include "forms/trackbar.h"
#include "tests/support/accessible_helpers.h"

namespace {

// Counts the times a widget is shown: Qt reports each to assistive
// technology as the object showing (offscreen, Qt's accessibility is off and
// sends no events to look at).
class ShowCounter : public QObject {
public:
    // Counting starts at construction, so a show that happened before it is missed. The counter
    // has to be created before the first show that a test wants to count.
    explicit ShowCounter(QWidget* widget) { widget->installEventFilter(this); }
    int shown = 0;

protected:
    // Returning false lets the event go on to the widget, so counting does not change how the
    // widget behaves.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) ++shown;
        return false;
    }
};

class AccessibleTest : public testing::Test {
protected:
    // Builds the form but does not show it; tests that need visible widgets call show themselves.
    // A derived SetUp has to call this one first, because Client() goes through form_.
    void SetUp() override
    {
        form_ = std::make_unique<TForm>();
        form_->SetCaption(QStringLiteral("A form"));
        form_->SetClientSize(400, 200);
    }
    QWidget* Client() { return form_->ClientArea(); }

    // Owned here and rebuilt for each test, as the test framework makes a new fixture object every
    // time. The controls are held by raw pointer, and no test deletes one.
    std::unique_ptr<TForm> form_;
};

TEST_F(AccessibleTest, FormIsAWindowNamedByItsCaption)
{
    QAccessibleInterface* iface = Iface(form_.get());
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name), "A form");
    // The interface obtained before the renaming is asked again, so the name has to follow the
    // caption and not be a copy taken when the interface was created.
    form_->SetCaption(QStringLiteral("Renamed"));
    EXPECT_EQ(iface->text(QAccessible::Name), "Renamed");
}

// ---- the slider ----

class AccessibleTrackBarTest : public AccessibleTest {
protected:
    void SetUp() override
    {
        AccessibleTest::SetUp();
        name_ = new TLabel(Client());
        name_->SetCaption(QStringLiteral("Pb"));
        slider_ = new TTrackBar(Client());
        value_ = new TLabel(Client());
        // With the scale below, positions -500 to 500 stand for -0.5 to 0.5: one step is 0.001.
        slider_->SetRange(-500, 500);
        slider_->SetValueScale(0.001);
        slider_->SetValueLabel(value_);
        name_->SetFocusControl(slider_);
        // Counts each change report and writes the scaled position into the value label, so
        // position 30 gives the caption "0.03". Tests that count reports set changes_ back to 0
        // first.
        slider_->OnChange = [this](QObject*) {
            ++changes_;
            value_->SetCaption(QString::number(slider_->Position() * 0.001));
        };
    }
    QAccessibleValueInterface* Value() { return Iface(slider_)->valueInterface(); }

    TLabel* name_ = nullptr;
    TTrackBar* slider_ = nullptr;
    TLabel* value_ = nullptr;
    int changes_ = 0;
};

TEST_F(AccessibleTrackBarTest, NamedAndLabelledByItsLabelAndControlsItsValueLabel)
{
    QAccessibleInterface* iface = Iface(slider_);
    EXPECT_EQ(iface->role(), QAccessible::Slider);
    EXPECT_EQ(iface->text(QAccessible::Name), "Pb");
    EXPECT_TRUE(Related(iface, name_, QAccessible::Label));
    EXPECT_TRUE(Related(iface, value_, QAccessible::Controlled));
    EXPECT_TRUE(Related(Iface(name_), slider_, QAccessible::Labelled));
    // A given accessible name wins over the label's caption; the relation stays.
    slider_->setAccessibleName(QStringLiteral("Blue difference"));
    EXPECT_EQ(iface->text(QAccessible::Name), "Blue difference");
    EXPECT_TRUE(Related(iface, name_, QAccessible::Label));
}

TEST_F(AccessibleTrackBarTest, ValueIsScaledAsTheLabelShowsIt)
{
    slider_->SetPosition(-2);
    // Written directly, so the text expected below does not depend on whether SetPosition calls
    // OnChange.
    value_->SetCaption(QStringLiteral("-0.002"));
    QAccessibleValueInterface* value = Value();
    ASSERT_NE(value, nullptr);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), -0.002);
    // The limits are scaled like the value: -500 * 0.001 = -0.5, and a single step of one position
    // becomes 0.001.
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -0.5);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.001);
    EXPECT_EQ(Iface(slider_)->text(QAccessible::Value), "-0.002");
}

TEST_F(AccessibleTrackBarTest, UnscaledWithoutValueLabelSpeaksThePosition)
{
    // A second slider, without the scale and value label the fixture gives to slider_. The number
    // is then the bare position, the spoken text is that number, and no controlled object is
    // reported.
    auto* plain = new TTrackBar(Client());
    plain->SetRange(0, 255);
    plain->SetPosition(51);
    QAccessibleInterface* iface = Iface(plain);
    EXPECT_DOUBLE_EQ(iface->valueInterface()->currentValue().toDouble(), 51.0);
    EXPECT_EQ(iface->text(QAccessible::Value), "51");
    EXPECT_TRUE(iface->relations(QAccessible::Controlled).isEmpty());
}

TEST_F(AccessibleTrackBarTest, SettingTheValueMovesTheSliderAsAUserDoes)
{
    struct Case {
        double value;
        int position;  // rounded to the nearest step, clamped to the range
    };
    // Dividing by the scale gives the position: 0.0304 is 30.4 steps and rounds to 30, 0.0306 is
    // 30.6 and rounds to 31, while 9.0 would be 9000 and stops at 500. From the second case on,
    // each target differs from the position before it, so every request is a real move.
    for (const Case& c :
         {Case{-0.002, -2}, Case{0.0304, 30}, Case{0.0306, 31}, Case{9.0, 500}, Case{-9.0, -500}}) {
        changes_ = 0;
        Value()->setCurrentValue(c.value);
        EXPECT_EQ(slider_->Position(), c.position) << c.value;
        // The move and the end of the interaction, as for a key.
        EXPECT_EQ(changes_, 2) << c.value;
    }
    // Left by the last case: OnChange turned position -500 into -0.5. This check relies on the
    // order of the cases.
    EXPECT_EQ(value_->Caption(), "-0.5");
}

TEST_F(AccessibleTrackBarTest, SettingANonNumberOrADisabledSliderDoesNothing)
{
    slider_->SetPosition(7);
    Value()->setCurrentValue(std::numeric_limits<double>::quiet_NaN());
    Value()->setCurrentValue(QStringLiteral("not a number"));  // reads as 0
    EXPECT_EQ(slider_->Position(), 0);
    slider_->SetPosition(7);
    // Cleared after SetPosition, so a report from that call is not counted. The value 0.1 would
    // mean position 100, so a request that got through would show in the position as well as in
    // the count.
    changes_ = 0;
    slider_->setEnabled(false);
    Value()->setCurrentValue(0.1);
    EXPECT_EQ(slider_->Position(), 7);
    EXPECT_EQ(changes_, 0);
}

// ---- the speed button ----

class AccessibleSpeedButtonTest : public AccessibleTest {
protected:
    void SetUp() override
    {
        AccessibleTest::SetUp();
        button_ = new TSpeedButton(form_.get());
        // The button sits on the form itself and not on the client area, so its bounds are in the
        // form's coordinates.
        button_->SetParent(form_.get());
        button_->SetCaption(QStringLiteral("Minimize"));
        button_->SetWindowBounds(QRect(300, 5, 16, 14));
        button_->OnClick = [this](QObject*) { ++clicks_; };
        // Moved away from the screen's origin so that form and screen coordinates differ; a
        // rectangle reported in the form's own coordinates would then fail the comparison.
        form_->move(100, 80);
        form_->show();
    }

    TSpeedButton* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(AccessibleSpeedButtonTest, PushButtonNamedByItsCaptionWhereItIsDrawn)
{
    QAccessibleInterface* iface = Iface(button_);
    EXPECT_EQ(iface->role(), QAccessible::PushButton);
    EXPECT_EQ(iface->text(QAccessible::Name), "Minimize");
    EXPECT_EQ(iface->rect(), QRect(form_->mapToGlobal(QPoint(300, 5)), QSize(16, 14)));
    EXPECT_FALSE(iface->state().disabled);
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_EQ(iface->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});

    // The same interface is read after each change, so state and rectangle have to be taken from
    // the button at the time of the call.
    button_->SetEnabled(false);
    EXPECT_TRUE(iface->state().disabled);
    button_->SetVisible(false);
    EXPECT_TRUE(iface->state().invisible);
    button_->SetWindowBounds({});
    EXPECT_TRUE(iface->rect().isEmpty());
}

TEST_F(AccessibleSpeedButtonTest, PressRunsFromTheEventLoopAndOnlyWhenEnabled)
{
    QAccessibleActionInterface* actions = Iface(button_)->actionInterface();
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks_, 0);  // not yet: the caller gets its answer first
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks_, 1);

    actions->doAction(QAccessibleActionInterface::showMenuAction());  // not offered
    // Neither request may add a click: the first action is not among those of a plain button, and
    // the second comes while the button is disabled. The count stays at the 1 from the earlier
    // press.
    button_->SetEnabled(false);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks_, 1);

    // Disabled between the request and its turn in the loop.
    button_->SetEnabled(true);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The button was enabled when the press was requested, so an unchanged count shows that the
    // enabled state is looked at again when the queued press runs.
    button_->SetEnabled(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks_, 1);
}

TEST_F(AccessibleSpeedButtonTest, MenuButtonOffersItsMenu)
{
    button_->SetMenuButton(true);
    QAccessibleInterface* iface = Iface(button_);
    EXPECT_EQ(iface->role(), QAccessible::ButtonMenu);
    EXPECT_TRUE(iface->state().hasPopup);
    iface->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    QCoreApplication::processEvents();
    // On a menu button the menu action ends in the same OnClick as a press, and the event loop has
    // to run before the click is counted.
    EXPECT_EQ(clicks_, 1);
}

// ---- roles of the plain controls, names of pages ----

TEST_F(AccessibleTest, ControlsDeclareTheirRoles)
{
    struct Case {
        QWidget* widget;
        QAccessible::Role role;
    };
    const Case cases[] = {
        {new TPanel(Client()), QAccessible::Pane},
        {new TBevel(Client()), QAccessible::Separator},
        {new TImage(Client()), QAccessible::Graphic},
        {new TLiveStatus(Client()), QAccessible::Notification},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Iface(c.widget)->role(), c.role) << c.widget->metaObject()->className();
}

TEST_F(AccessibleTest, NotebookPagesAreNamed)
{
    auto* book = new TNotebook(Client());
    book->AddPage(QStringLiteral("RGB"));
    book->AddPage(QStringLiteral("HSV"));
    // Pages are indexed in the order they were added, and each takes its accessible name from the
    // title given to AddPage.
    EXPECT_EQ(Iface(book->widget(0))->text(QAccessible::Name), "RGB");
    EXPECT_EQ(Iface(book->widget(1))->text(QAccessible::Name), "HSV");
}

// ---- the live status ----

TEST_F(AccessibleTest, LiveStatusAnnouncesEachMessageAndIsNeverDrawn)
{
    // A child counts as visible only while its parents are shown, so without this the status would
    // stay invisible even after an announcement.
    form_->show();
    auto* status = new TLiveStatus(Client());
    QAccessibleInterface* iface = Iface(status);
    EXPECT_TRUE(iface->state().invisible);  // nothing said yet

    // Created before the first Announce so that the show it causes is counted.
    ShowCounter counter(status);
    status->Announce(QStringLiteral("Copied #3366CC"));
    EXPECT_EQ(status->Message(), "Copied #3366CC");
    EXPECT_EQ(iface->text(QAccessible::Name), "Copied #3366CC");
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_EQ(counter.shown, 1);
    // The same message again is announced again.
    status->Announce(QStringLiteral("Copied #3366CC"));
    // Qt sends no show event to a widget that is already visible, so a second one means the status
    // was hidden and shown again, even though the text did not change.
    EXPECT_EQ(counter.shown, 2);

    // With this attribute Qt treats the widget as shown without putting it on the screen. The
    // empty size keeps it from taking up room, and the focus policy keeps the keyboard from
    // stopping on it.
    EXPECT_TRUE(status->testAttribute(Qt::WA_DontShowOnScreen));
    EXPECT_TRUE(status->size().isEmpty());
    EXPECT_EQ(status->focusPolicy(), Qt::NoFocus);
}

}  // namespace
