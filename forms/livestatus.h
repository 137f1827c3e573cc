#pragma once
// TLiveStatus: a status message for screen readers alone. It is never drawn
// (no size, never put on the screen) but belongs to its window's
// accessibility tree as a notification whose name is the latest message.
// Announce() sets the message and shows the object anew: assistive
// technology gets a name change and a "showing" state change, which screen
// readers (Orca) speak for a notification. Qt before 6.8 has no announcement
// event; this is the portable stand-in.
#include <QString>
#include <QWidget>

class TLiveStatus : public QWidget {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Notification")
public:
    explicit TLiveStatus(QWidget* parent);

    void Announce(const QString& message);
    QString Message() const { return accessibleName(); }
};
