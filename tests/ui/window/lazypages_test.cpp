// Pages built when first shown: a window that builds its pages late must, once
// they are open, read exactly as one that built them all at start, whatever
// happened to the colour in between.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <gtest/gtest.h>
#include "forms/controls.h"
#include "forms/image.h"
#include "forms/notebook.h"
#include "forms/trackbar.h"
#include "ui/window/hbform.h"
#include "ui/window/layout.h"

namespace {

using tonegrid::TColorRGB;
using TReading = std::map<std::string, std::string>;

std::string Name(const QObject* object) { return object->objectName().toStdString(); }

std::string AccessibleText(QWidget* widget, QAccessible::Text text)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(text).toStdString() : "(none)";
}

bool TakesTabFocus(const QWidget* widget)
{
    return widget && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

// The layout's controls that take the focus by Tab, in focus-chain order.
std::string TabOrder(THBForm& form)
{
    std::set<std::string> layoutNames;
    for (const TControlDesc& desc : ControlLayout()) layoutNames.insert(desc.name);
    std::string order;
    for (QWidget* widget = form.nextInFocusChain(); widget != &form; widget = widget->nextInFocusChain())
        if (TakesTabFocus(widget) && layoutNames.contains(Name(widget))) order += Name(widget) + " ";
    return order;
}

// The same controls in the layout table's order, which is the tab order of a
// window built whole at once.
std::string TableOrder(THBForm& form)
{
    std::string order;
    for (const TControlDesc& desc : ControlLayout())
        if (TakesTabFocus(form.findChild<QWidget*>(QLatin1String(desc.name))))
            order += std::string(desc.name) + " ";
    return order;
}

// Everything the window shows or tells a screen reader, by control and
// property: slider positions and enabled state, label captions and buddies,
// panel colours, picture pixels, geometry and visibility, accessible names
// and values, and the tab order of the controls that take the focus.
TReading Read(THBForm& form)
{
    TReading reading;
    for (QWidget* widget : form.ClientArea()->findChildren<QWidget*>()) {
        const std::string name = Name(widget);
        if (name.empty()) continue;
        const QRect box = widget->geometry();
        reading[name + ".geometry"] = std::to_string(box.x()) + "," + std::to_string(box.y()) + " " +
                                      std::to_string(box.width()) + "x" + std::to_string(box.height());
        reading[name + ".visible"] = widget->isVisibleTo(&form) ? "yes" : "no";
        reading[name + ".name"] = AccessibleText(widget, QAccessible::Name);
        reading[name + ".value"] = AccessibleText(widget, QAccessible::Value);
    }
    for (const TTrackBar* slider : form.findChildren<TTrackBar*>()) {
        reading[Name(slider) + ".position"] = std::to_string(slider->Position());
        reading[Name(slider) + ".enabled"] = slider->isEnabled() ? "yes" : "no";
    }
    for (const TLabel* label : form.findChildren<TLabel*>()) {
        reading[Name(label) + ".caption"] = label->Caption().toStdString();
        reading[Name(label) + ".buddy"] = label->buddy() ? Name(label->buddy()) : "";
    }
    for (const TPanel* panel : form.findChildren<TPanel*>())
        reading[Name(panel) + ".colour"] = std::to_string(panel->Color());
    for (TImage* image : form.findChildren<TImage*>()) {
        const QImage& bitmap = image->Canvas().Bitmap();
        const QByteArray bits(reinterpret_cast<const char*>(bitmap.constBits()), bitmap.sizeInBytes());
        reading[Name(image) + ".pixels"] =
            QCryptographicHash::hash(bits, QCryptographicHash::Sha1).toHex().toStdString();
    }
    reading["tab order"] = TabOrder(form);
    return reading;
}

// The readings that differ, "key: lazy, eager" each.
std::vector<std::string> Differences(const TReading& lazy, const TReading& eager)
{
    std::vector<std::string> differences;
    for (const auto& [key, value] : eager) {
        const auto found = lazy.find(key);
        const std::string shown = found == lazy.end() ? "(missing)" : found->second;
        if (shown != value) differences.push_back(key + ": " + shown + ", eager " + value);
    }
    for (const auto& [key, value] : lazy)
        if (!eager.contains(key)) differences.push_back(key + ": only in the lazy window");
    return differences;
}

// The radio buttons of the page books' later pages, in the order of the pages.
std::vector<TRadioButton*> LaterPageButtons(THBForm& form)
{
    return {form.RadioButton2, form.RadioButton3, form.RadioButton5, form.RadioButton4,  form.CIELU,
            form.RadioButton6, form.RadioButton7, form.RadioButton9, form.RadioButton10, form.RadioButton11};
}

void SetRGB(THBForm& form, TColorRGB colour)
{
    form.TrackBar1->SetPosition(colour.red);
    form.TrackBar2->SetPosition(colour.green);
    form.TrackBar3->SetPosition(colour.blue);
    form.RGBTrackBarChange(form.TrackBar1);
}

// What happens to both windows before every page is opened. A step may open
// a page first (a click on its radio button) and use its controls.
struct Story {
    const char* name;
    std::function<void(THBForm&)> happen;
};

const Story Stories[] = {
    {"NothingHappens", [](THBForm&) {}},
    {"ColourOnTheRgbPage",
     [](THBForm& form) {
         SetRGB(form, {200, 30, 90});
     }},
    {"BrightnessThenAnotherColour",
     [](THBForm& form) {
         SetRGB(form, {10, 140, 250});
         form.TrackBar4->SetPosition(60);
         form.RGBBrightnessTrackBarChange(form.TrackBar4);
         form.TakeColour({51, 102, 204});
     }},
    {"HsvPageOpenedAndMovedKeepsItsOwnPositions",
     [](THBForm& form) {
         SetRGB(form, {120, 60, 30});
         form.RadioButton3->SetChecked(true);
         form.TrackBar10->SetPosition(35);
         form.HSVTrackBarsChange(form.TrackBar10);
     }},
    {"CmykPageLagsBehindAColourSetOnIt",
     [](THBForm& form) {
         form.RadioButton2->SetChecked(true);
         form.TrackBar6->SetPosition(10);
         form.CMYKTrackBarsChange(form.TrackBar6);
         form.RadioButton1->SetChecked(true);
     }},
    {"TemperaturePageSetsTheColour",
     [](THBForm& form) {
         form.RadioButton7->SetChecked(true);
         form.TrackBar22->SetPosition(6500);
         form.TrackBar22Change(form.TrackBar22);
     }},
    {"ParametersPageOpenedBetweenTwoColours",
     [](THBForm& form) {
         SetRGB(form, {1, 2, 3});
         form.RadioButton9->SetChecked(true);
         form.RadioButton8->SetChecked(true);
         SetRGB(form, {250, 251, 252});
     }},
};

class LazyPages : public testing::TestWithParam<Story> {};

TEST_P(LazyPages, EveryPageOpenedLateReadsAsInAWindowBuiltWhole)
{
    THBForm eager;
    eager.BuildAllPages();
    THBForm lazy;
    GetParam().happen(eager);
    GetParam().happen(lazy);

    for (THBForm* form : {&eager, &lazy})
        for (TRadioButton* button : LaterPageButtons(*form)) button->SetChecked(true);
    EXPECT_EQ(Differences(Read(lazy), Read(eager)), std::vector<std::string>{});
    EXPECT_EQ(TabOrder(lazy), TableOrder(lazy));

    // And back on the start pages.
    for (THBForm* form : {&eager, &lazy}) {
        form->RadioButton1->SetChecked(true);
        form->RadioButton8->SetChecked(true);
    }
    EXPECT_EQ(Differences(Read(lazy), Read(eager)), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Stories, LazyPages, testing::ValuesIn(Stories),
                         [](const testing::TestParamInfo<Story>& info) { return info.param.name; });

TEST(LazyPagesStart, OnlyTheFirstPagesAreBuiltUntilAnotherIsShown)
{
    THBForm form;
    EXPECT_NE(form.TrackBar1, nullptr);
    EXPECT_NE(form.Panel1, nullptr);
    EXPECT_EQ(form.TrackBar5, nullptr) << "CMY(K) page";
    EXPECT_EQ(form.Label8, nullptr) << "Parameters page";
    EXPECT_EQ(form.Image1, nullptr) << "Temp page";
    EXPECT_EQ(form.Image3, nullptr) << "HSV Circle page";

    form.RadioButton2->SetChecked(true);
    ASSERT_NE(form.TrackBar5, nullptr);
    EXPECT_TRUE(form.TrackBar5->isVisibleTo(&form));
    EXPECT_EQ(form.Notebook1->currentWidget(), form.TrackBar5->parentWidget());
    EXPECT_EQ(form.TrackBar9, nullptr) << "the HSV page stays unbuilt";
}

TEST(LazyPagesStart, CopyHexCodeBeforeTheParametersPageWasShown)
{
    THBForm form;
    SetRGB(form, {0x33, 0x66, 0xCC});
    form.Button5->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#3366CC"));
}

}  // namespace
