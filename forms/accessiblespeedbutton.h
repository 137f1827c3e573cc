#pragma once
// A speed button to assistive technology: a push button (a menu button when
// it opens a menu) named by its caption, placed where its owner draws it,
// enabled and shown after its own flags, with a press action (and, for a
// menu button, a show-menu action). The action runs from the event loop, so
// that a modal loop it opens does not hold up the caller's reply.
#include <QAccessibleWidget>

class TSpeedButton;

class TAccessibleSpeedButton : public QAccessibleWidget {
public:
    explicit TAccessibleSpeedButton(TSpeedButton* button);

    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    TSpeedButton* Button() const;
};
