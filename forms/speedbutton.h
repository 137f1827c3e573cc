#pragma once
// TSpeedButton: the flat button of the form library, a graphic control. It
// gets mouse messages (WM_LBUTTONDOWN, WM_MOUSEMOVE, ...) through Perform;
// a left press captures the mouse for its form, so that the form routes the
// following moves and the release to it, and the release ends the capture.
// Visible and Enabled are its own flags, whatever its parent shows.
// It has no bounds of its own (its owner draws it): WindowBounds is where it
// shows in its window, for assistive technology (forms/accessible.h).
#include <QRect>
#include <QString>
#include <QWidget>
#include "forms/events.h"
#include "forms/nonclient.h"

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

    // Its name to assistive technology; a button whose name follows a state
    // computes it.
    virtual QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    // Where the button shows, in its window's coordinates; empty for nowhere.
    QRect WindowBounds() const { return windowBounds_; }
    void SetWindowBounds(const QRect& bounds) { windowBounds_ = bounds; }
    // A button that opens a menu.
    bool MenuButton() const { return menuButton_; }
    void SetMenuButton(bool on) { menuButton_ = on; }

    // Delivers a message to the button at once.
    void Perform(TMessage& message);
    TNotifyEvent OnClick;
    // Calls OnClick.
    virtual void Click();

protected:
    virtual void MouseDown(Qt::MouseButton button, int x, int y);
    virtual void MouseMove(int x, int y);
    virtual void MouseUp(Qt::MouseButton button, int x, int y);
    virtual void Paint();
    bool event(QEvent* event) override;

private:
    QObject* owner_;
    bool visible_ = true;
    bool enabled_ = true;
    bool menuButton_ = false;
    QString caption_;
    QRect windowBounds_;
};
