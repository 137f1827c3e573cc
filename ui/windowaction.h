#pragma once
// Window-wide commands: an action whose shortcut works anywhere in its
// window and is shown beside the command in context menus.
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

// Makes the action `name` with `text` and `keys`, owned by `window` and added to it.
QAction* AddWindowAction(QWidget& window, const QString& name, const QString& text,
                         const QList<QKeySequence>& keys);
// "<what> (<the action's shortcut>)", for a tooltip.
QString WithShortcut(const QString& what, const QAction& action);
