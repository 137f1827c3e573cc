#pragma once
// The main window to assistive technology (screen readers through AT-SPI):
// what the window shows, said in words. Nothing here changes what is drawn.
#include <QString>

class QWidget;
class THBForm;

// Names every slider after its label (the label becomes its labelled-by
// relation, the value label its value text, the value scaled as the label
// shows it), and names the pictures, the display group and the colour
// dialog button's hint for screen readers. Called once, after the layout.
void DescribeControls(THBForm& form);
// The same for the sliders and pictures of `page`, a page built later.
void DescribeControls(THBForm& form, const QWidget* page);

// Names each colour panel by what it shows: its caption, "colour" and the
// colour's hex code ("RGB colour #3366CC"). Called whenever the colour changes.
void NameColourPanels(THBForm& form);

// What a copy command announces: "Copied " and what was copied.
QString CopiedMessage(const QString& what);
