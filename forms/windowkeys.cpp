/*
 * Maps a key press to a window command by exact modifier match.
 */
#include "forms/windowkeys.h"
#include <QKeyEvent>
#include "forms/nonclient.h"

std::intptr_t WindowCommandOfKey(const QKeyEvent& event)
{
    // Masking drops the keypad flag; Alt+Shift+F4 keeps Shift and so gives 0.
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers != Qt::AltModifier) return 0;
    switch (event.key()) {
    case Qt::Key_F4: return SC_CLOSE;
    case Qt::Key_Space: return SC_KEYMENU;
    default: return 0;
    }
}
