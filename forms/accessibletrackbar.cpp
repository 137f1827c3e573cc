/*
 * Translates between the slider's integer positions and the scaled values that assistive
 * technology reads and sets. Reads multiply by the scale; a write divides by it, rounds, and keeps
 * the result in the slider's range.
 */
#include "forms/accessibletrackbar.h"

#include <algorithm>
#include <cmath>
#include <QLabel>
#include "forms/trackbar.h"

TAccessibleTrackBar::TAccessibleTrackBar(TTrackBar* slider) : QAccessibleWidget(slider, QAccessible::Slider)
{
}

TTrackBar* TAccessibleTrackBar::Slider() const { return static_cast<TTrackBar*>(widget()); }

QString TAccessibleTrackBar::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        if (const QLabel* label = Slider()->ValueLabel()) return label->text();
        // Without a value label the scaled number itself serves as the text.
        return QString::number(currentValue().toDouble());
    }
    return QAccessibleWidget::text(t);
}

// The name label (by Qt's buddy rule) labels the slider; the slider controls
// its value label.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
TAccessibleTrackBar::relations(QAccessible::Relation match) const
{
    auto found = QAccessibleWidget::relations(match);
    if (match & QAccessible::Controlled) {
        if (QLabel* label = Slider()->ValueLabel())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label))
                found.append({iface, QAccessible::Controlled});
    }
    return found;
}

void* TAccessibleTrackBar::interface_cast(QAccessible::InterfaceType t)
{
    // The cast to the value interface must come before the conversion to void*, because that base
    // sits at a different address from the first one.
    if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant TAccessibleTrackBar::currentValue() const { return Slider()->Position() * Slider()->ValueScale(); }

void TAccessibleTrackBar::setCurrentValue(const QVariant& value)
{
    TTrackBar* slider = Slider();
    if (!slider->isEnabled()) return;
    // With a scale of 0.1, setting 2.34 gives 23.4, which rounds to position 23 and reads back as
    // 2.3.
    const double position = std::round(value.toDouble() / slider->ValueScale());
    // A scale of 0 makes the quotient infinite or NaN. This must precede the clamp, which would
    // turn infinity into an end of the range.
    if (!std::isfinite(position)) return;
    // Clamped as a double, since casting a number too large for int is undefined.
    slider->MoveByUser(static_cast<int>(std::clamp<double>(position, slider->Min(), slider->Max())));
}

QVariant TAccessibleTrackBar::maximumValue() const { return Slider()->Max() * Slider()->ValueScale(); }

QVariant TAccessibleTrackBar::minimumValue() const { return Slider()->Min() * Slider()->ValueScale(); }

QVariant TAccessibleTrackBar::minimumStepSize() const
{
    return Slider()->LineSize() * Slider()->ValueScale();
}
