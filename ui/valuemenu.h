#pragma once
// The copy menu of a value shown in words (a model page's value label, a
// readout, a figure of the "More" panel): its items, and its opening at a
// context-menu event. The window's menus (window/copymenus.h) and the
// panel's share them.
#include <functional>

class QEvent;
class QMenu;
class QObject;
class QWidget;

// The items of a value's copy menu: "Copy" (`one`) and, when `all` is
// given, "Copy all values" (`all`).
void AddValueCopyItems(QMenu& menu, const std::function<void()>& one, const std::function<void()>& all = {});

// At a context-menu event on a widget: opens a copy menu ("CopyMenu") over
// `parent`, filled by `fill` (false: the widget has none). Returns whether
// the event was taken.
bool ExecCopyMenu(QWidget& parent, QObject* watched, QEvent* event,
                  const std::function<bool(QMenu&, QWidget*)>& fill);
