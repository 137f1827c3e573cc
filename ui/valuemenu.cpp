/*
 * Builds the copy items of a value's menu and runs such a menu modally at a context-menu event,
 * leaving its contents to the caller's `fill`.
 */
#include "ui/valuemenu.h"

#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QMenu>

void AddValueCopyItems(QMenu& menu, const std::function<void()>& one, const std::function<void()>& all)
{
    //: Context menu item of a value: copies the value.
    menu.addAction(QCoreApplication::translate("TValueMenu", "Copy"), &menu, one);
    if (all) menu.addAction(QCoreApplication::translate("TValueMenu", "Copy all values"), &menu, all);
}

bool ExecCopyMenu(QWidget& parent, QObject* watched, QEvent* event,
                  const std::function<bool(QMenu&, QWidget*)>& fill)
{
    // Both casts below rely on these two checks.
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType()) return false;
    QMenu menu(&parent);
    menu.setObjectName(QStringLiteral("CopyMenu"));
    if (!fill(menu, static_cast<QWidget*>(watched))) return false;
    // Blocks until the menu closes, so the local menu outlives the handlers its items run.
    menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
    return true;
}
