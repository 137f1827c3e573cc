#pragma once
// A slider to assistive technology: a slider named as its label names it
// (Qt's buddy rule, or its accessible name), whose value interface speaks in
// the units its value label shows: position × ValueScale(), with the step,
// minimum and maximum scaled alike. Its value text is the value label's
// caption. Setting the value from assistive technology moves the slider as a
// user's key would, raising OnChange.
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

class TTrackBar;

class TAccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleTrackBar(TTrackBar* slider);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    TTrackBar* Slider() const;
};
