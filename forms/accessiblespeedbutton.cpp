/*
 * Answers assistive technology from the speed button's own state at the moment of each query, so
 * nothing is cached here. Names, roles and actions follow its caption and menu flag, and a press
 * is queued rather than run at once.
 */
#include "forms/accessiblespeedbutton.h"

#include <QMetaObject>
#include <QPointer>
#include "forms/speedbutton.h"

TAccessibleSpeedButton::TAccessibleSpeedButton(TSpeedButton* button)
    : QAccessibleWidget(button, QAccessible::PushButton)
{
}

TSpeedButton* TAccessibleSpeedButton::Button() const { return static_cast<TSpeedButton*>(widget()); }

QString TAccessibleSpeedButton::text(QAccessible::Text t) const
{
    // An accessible name set on the widget takes precedence over the caption.
    if (t == QAccessible::Name && Button()->accessibleName().isEmpty()) return Button()->Caption();
    return QAccessibleWidget::text(t);
}

QAccessible::Role TAccessibleSpeedButton::role() const
{
    return Button()->MenuButton() ? QAccessible::ButtonMenu : QAccessible::PushButton;
}

QAccessible::State TAccessibleSpeedButton::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.disabled = !Button()->Enabled();
    // Both tests are needed: Qt's isVisible is also false while a parent is hidden.
    s.invisible = !Button()->Visible() || !Button()->isVisible();
    s.focusable = false;
    s.hasPopup = Button()->MenuButton();
    return s;
}

// The button's rectangle in its window's coordinates, on the screen.
QRect TAccessibleSpeedButton::rect() const
{
    const QRect bounds = Button()->WindowBounds();
    const QWidget* window = Button()->window();
    if (!window || bounds.isEmpty()) return {};
    return bounds.translated(window->mapToGlobal(QPoint(0, 0)));
}

QStringList TAccessibleSpeedButton::actionNames() const
{
    if (Button()->MenuButton()) return {showMenuAction(), pressAction()};
    return {pressAction()};
}

void TAccessibleSpeedButton::doAction(const QString& actionName)
{
    // Names not offered by actionNames are ignored, so show-menu does nothing on a plain button.
    if (!actionNames().contains(actionName) || !Button()->Enabled() || !Button()->Visible()) return;
    // The button may be deleted or disabled before the queued call runs, so the call holds a
    // guarded pointer and checks again.
    QPointer<TSpeedButton> button = Button();
    QMetaObject::invokeMethod(
        button,
        [button] {
            if (button && button->Enabled()) button->Click();
        },
        Qt::QueuedConnection);
}

QStringList TAccessibleSpeedButton::keyBindingsForAction(const QString&) const { return {}; }
