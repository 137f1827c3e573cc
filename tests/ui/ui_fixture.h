#pragma once
// A fresh main window per test, found and driven through its controls the
// way a user drives them: key presses on a slider, a move of the slider to a
// position (as a click on the track or the wheel does), or a drag with press,
// move and release.
#include <map>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include "colour/tonegrid.h"
#include "forms/controls.h"
#include "forms/trackbar.h"
#include "ui/window/hbform.h"

// Thrown when a test names a control the window lacks (or one of another
// class). GoogleTest catches it and fails that one test with the message
// "no control NAME", where a null pointer would crash the whole run.
class MissingControl : public std::runtime_error {
public:
    explicit MissingControl(std::string_view name) : std::runtime_error("no control " + std::string(name)) {}
};

// Each test's window keeps its history and palettes in a data folder of its
// own (XDG_DATA_HOME), made before the window and removed after it.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    THBForm& Form() { return *form_; }
    // The test's XDG data folder.
    QString DataFolder() const { return data_->path(); }

    // A control by its layout name; throws MissingControl, which fails the
    // test, when it is missing or of another class.
    // (Found once, then kept: the long sequence tests look controls up often.)
    template <class T>
    T* Find(std::string_view name)
    {
        QWidget*& found = found_[std::string(name)];
        if (found == nullptr) found = form_->findChild<QWidget*>(QString::fromUtf8(name.data(), name.size()));
        T* control = qobject_cast<T*>(found);
        if (control == nullptr) throw MissingControl(name);
        return control;
    }
    TTrackBar* Slider(std::string_view name) { return Find<TTrackBar>(name); }
    QString Caption(std::string_view label) { return Find<TLabel>(label)->Caption(); }
    int Position(std::string_view slider) { return Slider(slider)->Position(); }
    TColor PanelColor(std::string_view panel) { return Find<TPanel>(panel)->Color(); }

    // The colour held by the RGB sliders.
    tonegrid::TColorRGB Colour();

    // One user action that ends with the slider at `position` (one change
    // event, or none when it already stands there).
    void MoveTo(std::string_view slider, int position);
    // A drag: press, move to `position`, release (the release notifies again).
    void DragTo(std::string_view slider, int position);
    // A key press on the slider.
    void Key(std::string_view slider, int key);
    // Press and release without moving: one change event on unchanged positions.
    void Renotify(std::string_view slider);

    // Sets the colour on the RGB page, one slider after the other.
    void SetColourOnRgbPage(tonegrid::TColorRGB colour);

private:
    std::unique_ptr<QTemporaryDir> data_;
    std::unique_ptr<THBForm> form_;
    std::unordered_map<std::string, QWidget*> found_;
};

// The slider positions the RGB master gives the five model pages for a
// colour, by page ("CMYK", "HSV", "NLRGB", "YPbPr", "xyY") and slider name.
std::map<std::string, std::map<std::string, int>> MasterPositions(tonegrid::TColorRGB colour);

// The value label of each model-page slider.
extern const std::map<std::string, std::string> ValueLabelOf;

// A whole number of thousandths as exact decimal text in the user's locale:
// 50 -> "0.05", -500 -> "-0.5", 0 -> "0".
QString Thousandths(int position);

// Printable colour for failure messages.
std::string ToString(tonegrid::TColorRGB colour);

namespace tonegrid {
// GoogleTest prints a colour parameter as "(r, g, b)".
void PrintTo(const TColorRGB& colour, std::ostream* out);
}  // namespace tonegrid
