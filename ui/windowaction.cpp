/*
 * Creates shortcut actions for a window and words tooltips that show the shortcut.
 */
#include "ui/windowaction.h"

#include <QAction>
#include <QWidget>

QAction* AddWindowAction(QWidget& window, const QString& name, const QString& text,
                         const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, &window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // Being the action's parent only gives ownership; the shortcut works once the action is added
    // to a widget.
    window.addAction(action);
    return action;
}

QString WithShortcut(const QString& what, const QAction& action)
{
    // Only the first of several shortcuts is shown; an action without any gives empty brackets.
    return QStringLiteral("%1 (%2)").arg(what, action.shortcut().toString(QKeySequence::NativeText));
}
