#pragma once
// A fresh main window per test, found and driven through its controls the
// way a user drives them: key presses on a slider, a move of the slider to a
// position (as a click on the track or the wheel does), or a drag with press,
// move and release.
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <QHash>
#include <QString>
#include "colour/tonegrid.h"
#include "platform/controls.h"
#include "platform/trackbar.h"
#include "ui/hbform.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    THBForm& Form() { return *form_; }

    // A control by its layout name; fails the test when it is missing.
    // (Found once, then kept: the long sequence tests look controls up often.)
    template <class T>
    T* Find(const QString& name)
    {
        QWidget*& found = found_[name];
        if (found == nullptr) found = form_->findChild<QWidget*>(name);
        T* control = qobject_cast<T*>(found);
        EXPECT_NE(control, nullptr) << "no control " << name.toStdString();
        return control;
    }
    TTrackBar* Slider(const QString& name) { return Find<TTrackBar>(name); }
    QString Caption(const QString& label) { return Find<TLabel>(label)->Caption(); }
    int Position(const QString& slider) { return Slider(slider)->Position(); }
    TColor PanelColor(const QString& panel) { return Find<TPanel>(panel)->Color(); }

    // The colour held by the RGB sliders.
    tonegrid::TColorRGB Colour();

    // One user action that ends with the slider at `position` (one change
    // event, or none when it already stands there).
    void MoveTo(const QString& slider, int position);
    // A drag: press, move to `position`, release (the release notifies again).
    void DragTo(const QString& slider, int position);
    // A key press on the slider.
    void Key(const QString& slider, int key);
    // Press and release without moving: one change event on unchanged positions.
    void Renotify(const QString& slider);

    // Sets the colour on the RGB page, one slider after the other.
    void SetColourOnRgbPage(tonegrid::TColorRGB colour);

private:
    std::unique_ptr<THBForm> form_;
    QHash<QString, QWidget*> found_;
};

// Printable colour for failure messages.
std::string ToString(tonegrid::TColorRGB colour);
