/*
 * Chooses the accessibility interface Qt gets for a widget. The factory tries the slider, the
 * speed button and the top-level form by class name, then a role declared in the class's
 * meta-object; a null answer leaves the choice to Qt.
 */
#include "forms/accessible.h"

#include <QAccessibleWidget>
#include <QMetaEnum>
#include "forms/accessiblespeedbutton.h"
#include "forms/accessibletrackbar.h"
#include "forms/form.h"
#include "forms/speedbutton.h"
#include "forms/trackbar.h"

namespace {

// The role a class declares for itself, when it declares one.
bool DeclaredRole(const QMetaObject& meta, QAccessible::Role& role)
{
    const int index = meta.indexOfClassInfo("AccessibleRole");
    if (index < 0) return false;
    bool ok = false;
    // A key that QAccessible::Role lacks clears ok, and the caller's role is then left untouched.
    const int value = QMetaEnum::fromType<QAccessible::Role>().keyToValue(meta.classInfo(index).value(), &ok);
    if (ok) role = static_cast<QAccessible::Role>(value);
    return ok;
}

// Qt asks for each class of an object from the most derived up; the first
// interface given is used.
QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TTrackBar"))
        return new TAccessibleTrackBar(static_cast<TTrackBar*>(widget));
    if (className == QLatin1String("TSpeedButton"))
        return new TAccessibleSpeedButton(static_cast<TSpeedButton*>(widget));
    // A form inside another widget is not a window, so it falls through to the declared role.
    if (className == QLatin1String("TForm") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    // The name asked for may be a base class of the object, so the search climbs to that class
    // before reading its role.
    const QMetaObject* meta = object->metaObject();
    while (meta && className != QLatin1String(meta->className())) meta = meta->superClass();
    if (QAccessible::Role role; meta && DeclaredRole(*meta, role)) return new QAccessibleWidget(widget, role);
    return nullptr;
}

}  // namespace

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
