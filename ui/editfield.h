#pragma once
// Entry fields of the "More" panel that show a value of the window (a
// Spaces row, the contrast background): what the user types there stays
// only while the field has the focus. Esc puts the shown value back, as
// does leaving the field; Enter is the field's own business. While the
// field shows its value unchanged, the undo keys are the window's.
#include <functional>
#include <QString>

class QLineEdit;
class QWidget;

// `shown` gives the text the field shows when nothing is being typed.
void RevertWhenLeft(QLineEdit& field, std::function<QString()> shown);

// Whether Esc belongs to what has the focus (an entry field, a list's
// editor, a popup) rather than closing the window.
bool EscapeEditsIn(const QWidget* focus);
