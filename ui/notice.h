#pragma once
// TNotice: a short message shown over the window for a few seconds, without
// taking the focus or the mouse, then hidden again. Used where the window
// refuses something the user brought in (a text that is not a colour).
// To screen readers it is a notification named by its text, announced each
// time it is shown.
#include <QFrame>
#include <QString>
#include <QTimer>

class TNotice : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Notification")
public:
    // `area` is the rectangle (in the parent's coordinates) the notice sits
    // at the bottom of, as wide as the area.
    TNotice(QWidget* parent, QRect area);

    // Shows `text` (plain text) and hides it after Duration(); a new text
    // replaces the one shown and starts the time again.
    void Show(const QString& text);
    QString Text() const { return text_; }

    int Duration() const { return timer_.interval(); }
    void SetDuration(int milliseconds) { timer_.setInterval(milliseconds); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect area_;
    QString text_;
    QTimer timer_;
};
