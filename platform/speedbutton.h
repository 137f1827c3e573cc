#pragma once
// TSpeedButton: the flat button of the form library, a graphic control. It
// gets mouse messages (WM_LBUTTONDOWN, WM_MOUSEMOVE, ...) through Perform;
// a left press captures the mouse for its form, so that the form routes the
// following moves and the release to it, and the release ends the capture.
// Visible and Enabled are its own flags, whatever its parent shows.
#include <QWidget>
#include "platform/events.h"
#include "platform/nonclient.h"

class TForm;

class TSpeedButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpeedButton(QObject* owner);
    QObject* Owner() const { return owner_; }
    // The form (parent) whose window the button belongs to.
    void SetParent(QWidget* parent);
    TForm* ParentForm() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Delivers a message to the button at once.
    void Perform(TMessage& message);
    TNotifyEvent OnClick;

protected:
    virtual void MouseDown(Qt::MouseButton button, int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseUp(Qt::MouseButton button, int x, int y);
    virtual void Paint();
    // Calls OnClick.
    virtual void Click();
    bool event(QEvent* event) override;

private:
    QObject* owner_;
    bool visible_ = true;
    bool enabled_ = true;
};
