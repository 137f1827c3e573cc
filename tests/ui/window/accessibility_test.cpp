// The main window to a screen reader, read through Qt's accessibility
// interfaces as the AT-SPI bridge reads them: every slider named after its
// label with its value as the label shows it, the colour panels named by
// their colours, the copies announced, and the names that stand in for
// captions a screen reader cannot use.
#include <cmath>
#include <string>
#include <gtest/gtest.h>
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include "forms/livestatus.h"
#include "forms/floattostr.h"
#include "tests/ui/ui_fixture.h"
#include "tests/support/accessible_helpers.h"
#include "ui/colourtransfer.h"
#include "ui/window/copymenus.h"
#include "ui/notice.h"

namespace {

// Every slider: its name to a screen reader, its name and value labels, and
// its range and step in the units of the value label.
struct SliderRow {
    const char* slider;
    const char* name;
    const char* nameLabel;
    const char* valueLabel;
    double min, max, step;
};

const SliderRow Sliders[] = {
    {"TrackBar1", "Red", "Label1", "Label4", 0, 255, 1},
    {"TrackBar2", "Green", "Label2", "Label5", 0, 255, 1},
    {"TrackBar3", "Blue", "Label3", "Label6", 0, 255, 1},
    {"TrackBar4", "Brightness", "Label9", "Label10", 0, 255, 1},
    {"TrackBar5", "Cyan", "Label11", "Label12", 0, 255, 1},
    {"TrackBar6", "Magenta", "Label14", "Label13", 0, 255, 1},
    {"TrackBar7", "Yellow", "Label15", "Label16", 0, 255, 1},
    {"TrackBar8", "Black", "Label18", "Label17", 0, 255, 1},
    {"TrackBar9", "Hue", "Label21", "Label22", 0, 360, 1},
    {"TrackBar10", "Saturation", "Label24", "Label23", 0, 100, 1},
    {"TrackBar11", "Value", "Label25", "Label26", 0, 100, 1},
    {"TrackBar18", "R'", "Label50", "Label51", 0, 255, 1},
    {"TrackBar19", "G'", "Label49", "Label52", 0, 255, 1},
    {"TrackBar20", "B'", "Label48", "Label53", 0, 255, 1},
    {"TrackBar23", "Gamma", "Label72", "Label73", 0.01, 3, 0.01},
    {"TrackBar17", "Y", "Label42", "Label45", 0, 1, 0.001},
    {"TrackBar16", "Pb", "Label43", "Label46", -0.5, 0.5, 0.001},
    {"TrackBar15", "Pr", "Label44", "Label47", -0.5, 0.5, 0.001},
    {"TrackBar14", "CIE x", "Label36", "Label39", 0, 1.5, 0.001},
    {"TrackBar13", "CIE y", "Label37", "Label40", 0, 1.5, 0.001},
    {"TrackBar12", "CIE Y", "Label38", "Label41", 0, 1.5, 0.001},
    {"TrackBar21", "Sun radiation wavelength in nanometres", "Label63", "Label64", 380, 780, 1},
    {"TrackBar22", "Temperature of black body in kelvins", "Label70", "Label76", 1000, 11000, 1},
};

class AccessibilityTest : public WindowTest {
protected:
    // Each slider's value as a screen reader reads it against its label.
    void ExpectValuesAsShown(const std::string& when)
    {
        for (const SliderRow& row : Sliders) {
            QAccessibleInterface* iface = Iface(Slider(row.slider));
            const double value = iface->valueInterface()->currentValue().toDouble();
            EXPECT_EQ(FloatToStr(value), Caption(row.valueLabel)) << row.slider << " " << when;
            EXPECT_EQ(iface->text(QAccessible::Value), Caption(row.valueLabel)) << row.slider << " " << when;
        }
    }
};

TEST_F(AccessibilityTest, EverySliderIsNamedAndRelatedToItsLabels)
{
    int sliders = 0;
    for (const SliderRow& row : Sliders) {
        SCOPED_TRACE(row.slider);
        QAccessibleInterface* iface = Iface(Slider(row.slider));
        EXPECT_EQ(iface->role(), QAccessible::Slider);
        EXPECT_EQ(iface->text(QAccessible::Name), row.name);
        EXPECT_TRUE(Related(iface, Find<TLabel>(row.nameLabel), QAccessible::Label));
        EXPECT_TRUE(Related(iface, Find<TLabel>(row.valueLabel), QAccessible::Controlled));
        QAccessibleValueInterface* value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_NEAR(value->minimumValue().toDouble(), row.min, 1e-12);
        EXPECT_NEAR(value->maximumValue().toDouble(), row.max, 1e-12);
        EXPECT_NEAR(value->minimumStepSize().toDouble(), row.step, 1e-12);
        ++sliders;
    }
    // The table holds every slider of the window.
    EXPECT_EQ(Form().findChildren<TTrackBar*>().size(), sliders);
}

TEST_F(AccessibilityTest, ValuesReadAsTheirLabelsShowThem)
{
    ExpectValuesAsShown("at the start");
    for (const tonegrid::TColorRGB colour :
         {tonegrid::TColorRGB{51, 102, 204}, tonegrid::TColorRGB{255, 255, 255}, tonegrid::TColorRGB{1, 2, 3},
          tonegrid::TColorRGB{200, 17, 90}}) {
        SetColourOnRgbPage(colour);
        ExpectValuesAsShown("for " + ToString(colour));
    }
    // Each model page moved by the user, the others following.
    const std::pair<const char*, int> moves[] = {
        {"TrackBar16", -2},  {"TrackBar15", 123}, {"TrackBar17", 640}, {"TrackBar13", 329},
        {"TrackBar14", 312}, {"TrackBar5", 40},   {"TrackBar8", 30},   {"TrackBar9", 200},
        {"TrackBar19", 77},  {"TrackBar4", 180},  {"TrackBar21", 555}, {"TrackBar22", 6500},
    };
    for (const auto& [slider, position] : moves) {
        MoveTo(slider, position);
        ExpectValuesAsShown(std::string("after moving ") + slider);
    }
}

TEST_F(AccessibilityTest, ValueSetByAScreenReaderActsAsTheUsersMove)
{
    TTrackBar* luma = Slider("TrackBar17");
    TTrackBar* pb = Slider("TrackBar16");
    Iface(luma)->valueInterface()->setCurrentValue(0.5);
    Iface(pb)->valueInterface()->setCurrentValue(-0.002);
    EXPECT_EQ(pb->Position(), -2);
    EXPECT_EQ(Caption("Label46"), FloatToStr(-0.002));
    // The same colour as the user's own moves give.
    const tonegrid::TColorRGB set = Colour();
    SetColourOnRgbPage({0, 0, 0});
    MoveTo("TrackBar17", 500);
    MoveTo("TrackBar16", -2);
    EXPECT_EQ(ToString(Colour()), ToString(set));
    // The fixed gamma does not move.
    Iface(Slider("TrackBar23"))->valueInterface()->setCurrentValue(1.0);
    EXPECT_EQ(Position("TrackBar23"), 45);
}

TEST_F(AccessibilityTest, ColourPanelsAreNamedByTheirColours)
{
    const std::pair<const char*, const char*> panels[] = {
        {"Panel1", "RGB colour #3366CC"}, {"Panel2", "R colour #330000"},  {"Panel3", "G colour #006600"},
        {"Panel4", "B colour #0000CC"},   {"Panel5", "RG colour #336600"}, {"Panel6", "RB colour #3300CC"},
        {"Panel7", "GB colour #0066CC"},
    };
    EXPECT_EQ(Iface(Find<TPanel>("Panel1"))->text(QAccessible::Name), "RGB colour #000000");
    Form().TakeColour({51, 102, 204});
    for (const auto& [panel, name] : panels)
        EXPECT_EQ(Iface(Find<TPanel>(panel))->text(QAccessible::Name), name) << panel;
    // A colour set on another page renames them too.
    MoveTo("TrackBar9", 120);
    MoveTo("TrackBar10", 100);
    MoveTo("TrackBar11", 100);
    EXPECT_NE(Caption("Label8"), "#3366CC");
    EXPECT_EQ(Iface(Find<TPanel>("Panel1"))->text(QAccessible::Name), "RGB colour " + Caption("Label8"));
}

TEST_F(AccessibilityTest, CopiesAreAnnounced)
{
    Form().TakeColour({51, 102, 204});
    TLiveStatus* status = Form().CopyStatus;
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(Iface(status)->role(), QAccessible::Notification);

    Form().Button5->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#3366CC");
    EXPECT_EQ(Iface(status)->text(QAccessible::Name), "Copied #3366CC");

    // The copy menus' items say what they copied; a table is "all values".
    struct Case {
        const char* control;
        const char* item;
        const char* announced;
    };
    const Case cases[] = {
        {"Panel1", "Copy as rgb()", "Copied rgb(51 102 204)"},
        {"Label46", "Copy", nullptr},
        {"Label8", "Copy all values", "Copied all values"},
    };
    for (const Case& c : cases) {
        QMenu menu;
        ASSERT_TRUE(Form().CopyMenus->Fill(menu, Find<QWidget>(c.control))) << c.control;
        QAction* item = nullptr;
        for (QAction* action : menu.actions())
            if (action->text() == QString::fromLatin1(c.item)) item = action;
        ASSERT_NE(item, nullptr) << c.item;
        item->trigger();
        const QString expected =
            c.announced ? QString::fromLatin1(c.announced) : "Copied " + Caption(c.control);
        EXPECT_EQ(Iface(status)->text(QAccessible::Name), expected) << c.control;
    }
}

TEST_F(AccessibilityTest, RefusalNoticeIsANotificationNamedByItsText)
{
    Form().show();
    TNotice* notice = Form().ColourTransfer->Notice();
    EXPECT_EQ(Iface(notice)->role(), QAccessible::Notification);
    QGuiApplication::clipboard()->setText(QStringLiteral("no colour"));
    Form().ColourTransfer->Paste();
    ASSERT_TRUE(notice->isVisible());
    EXPECT_FALSE(notice->Text().isEmpty());
    EXPECT_EQ(Iface(notice)->text(QAccessible::Name), notice->Text());
}

TEST_F(AccessibilityTest, NamesStandInWhereCaptionsSayNothing)
{
    // The display group keeps its caption and is named by what it chooses.
    EXPECT_EQ(Form().GroupBox2->Caption(), "GroupBox2");
    EXPECT_EQ(Iface(Form().GroupBox2)->text(QAccessible::Name), "Display");
    // The colour dialog button keeps its hint as tooltip; a screen reader
    // hears what it opens here.
    EXPECT_EQ(Form().Button4->Hint(), "Opens standard Windows color-selection dialog");
    const QString description = Iface(Form().Button4)->text(QAccessible::Description);
    EXPECT_FALSE(description.contains(QStringLiteral("Windows")));
    EXPECT_TRUE(description.contains(QStringLiteral("Qt colour-selection dialog")));
    // Pictures and pages are named.
    for (TImage* image : {Form().Image1, Form().Image2, Form().Image3, Form().Image4})
        EXPECT_FALSE(Iface(image)->text(QAccessible::Name).isEmpty()) << image->objectName().toStdString();
    EXPECT_EQ(Iface(Form().Notebook1->widget(4))->text(QAccessible::Name), "YcbCr");
}

TEST_F(AccessibilityTest, EveryControlThatTakesTheFocusOrShowsSomethingHasAName)
{
    for (QWidget* widget : Form().ClientArea()->findChildren<QWidget*>()) {
        if (qobject_cast<TBevel*>(widget) || widget == Form().CopyStatus ||
            widget == Form().ColourTransfer->Notice())
            continue;
        // The page books are containers; their pages carry the names.
        if (qobject_cast<TNotebook*>(widget)) continue;
        if (widget->parentWidget() && qobject_cast<TNotebook*>(widget->parentWidget()->parentWidget()) &&
            widget->metaObject() == &QWidget::staticMetaObject)
            continue;
        const QString name = Iface(widget)->text(QAccessible::Name);
        EXPECT_FALSE(name.trimmed().isEmpty())
            << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
    }
}

}  // namespace
