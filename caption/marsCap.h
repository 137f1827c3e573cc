#pragma once
// TMarsCaption: a non-visual component that takes over its form's title bar.
// It hooks the form (an event filter that sees the form's non-client
// messages), removes the system-menu style so that the form draws its own
// frame, and paints the caption strip as a gradient of solid bands with the
// form's icon, an application name and the caption text, and its own caption
// buttons. It answers the title bar's mouse: buttons, the window menu at the
// icon or at a right click, double-clicks, and a minimised window's press,
// drag and menu.
//
// TMarsCaptionSystemButton: one of the four caption buttons (close,
// minimise/restore, maximise/restore, help). A control of the form with empty
// client bounds; it keeps its own rectangle in window coordinates, draws
// itself with the caption-button frames, tracks a left press and, released
// over it, sends its window command to the form.
//
// To assistive technology each caption button is a push button named by the
// command it sends now ("Minimize", "Restore", ...) with a press action, and
// the icon a menu button (IconButton) that opens the window menu below it.
#include <cstdint>
#include <functional>
#include <memory>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QString>
#include "caption/captionlayout.h"
#include "forms/color.h"
#include "forms/component.h"
#include "forms/form.h"
#include "forms/nonclient.h"
#include "forms/rect.h"
#include "forms/speedbutton.h"

class TMarsCaption;
class TMouseHook;
class TWindowMenu;

class TMarsCaptionSystemButton : public TSpeedButton {
    Q_OBJECT
public:
    explicit TMarsCaptionSystemButton(TMarsCaption* owner);

    TForm* Form() const { return form_; }
    bool Down() const { return down_; }
    bool Tracking() const { return tracking_; }
    TCaptionButtonKind Kind() const { return kind_; }
    void SetKind(TCaptionButtonKind kind);
    int BtnLeft() const { return btnLeft_; }
    int BtnTop() const { return btnTop_; }
    int BtnWidth() const { return btnWidth_; }
    int BtnHeight() const { return btnHeight_; }
    void SetBtnLeft(int value) { btnLeft_ = value; }
    void SetBtnTop(int value) { btnTop_ = value; }
    void SetBtnWidth(int value) { btnWidth_ = value; }
    void SetBtnHeight(int value) { btnHeight_ = value; }
    // The button's rectangle in window coordinates.
    TRect ButtonRect() const { return {btnLeft_, btnTop_, btnLeft_ + btnWidth_, btnTop_ + btnHeight_}; }

    // Draws the button into a painter whose origin is the window's corner.
    void DrawButton(QPainter& dc);
    // Sends the button's window command to the form.
    virtual void PerformAction();
    // Whether the cursor is over the button's hit area now.
    bool CursorInside() const;
    // The name of the command the button sends now ("Minimize", "Restore", ...).
    QString Caption() const override;

protected:
    void MouseDown(Qt::MouseButton button, int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp(Qt::MouseButton button, int x, int y) override;
    void Paint() override;

private:
    void Step(int event);

    TForm* form_ = nullptr;
    bool down_ = false;
    bool tracking_ = false;
    TCaptionButtonKind kind_ = bkClose;
    int btnLeft_ = 0, btnTop_ = 0, btnWidth_ = 0, btnHeight_ = 0;
};

class TMarsCaption : public TComponent {
    Q_OBJECT
public:
    // Fails with Exception unless `owner` is a form.
    explicit TMarsCaption(QObject* owner, int componentState = 0);
    ~TMarsCaption() override;
    void Loaded() override;

    // Published properties. A write of a different value stores it and
    // refreshes the frame; the font writes copy the font and always refresh.
    TColor ActiveBeginColor() const { return activeBeginColor_; }
    void SetActiveBeginColor(TColor value);
    TColor ActiveEndColor() const { return activeEndColor_; }
    void SetActiveEndColor(TColor value);
    TColor ActiveFontColor() const { return activeFontColor_; }
    void SetActiveFontColor(TColor value);
    TColor InactiveBeginColor() const { return inactiveBeginColor_; }
    void SetInactiveBeginColor(TColor value);
    TColor InactiveEndColor() const { return inactiveEndColor_; }
    void SetInactiveEndColor(TColor value);
    TColor InactiveFontColor() const { return inactiveFontColor_; }
    void SetInactiveFontColor(TColor value);
    QString ApplicationName() const { return applicationName_; }
    void SetApplicationName(const QString& value);
    // The owned fonts; changing them in place does not refresh.
    QFont& ApplicationNameFont() { return applicationNameFont_; }
    void SetApplicationNameFont(const QFont& font);
    QFont& CaptionFont() { return captionFont_; }
    void SetCaptionFont(const QFont& font);
    int NumColors() const { return numColors_; }
    void SetNumColors(int value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);

    void RefreshFrame();
    bool IsCaptionActive() const;
    void UpdateLayout();
    void PaintCaption(bool active);
    void DrawGradient(QPainter& dc, bool active);
    void DrawCaptionIcon(QPainter& dc);
    void DrawCaptionTexts(QPainter& dc, bool active);
    // The hooked window procedure: true when the message was handled here
    // (consumed, or passed on to CallDefault within); false leaves it to the
    // form's own handling.
    bool CaptionWndProc(TMessage& message);
    void CallDefault(TMessage& message);
    TMarsCaptionSystemButton* FindButtonAt(QPoint windowPoint) const;
    TWindowMenu& PrepareSystemMenu();
    void RestoreSysMenuStyle();
    void StripSysMenuStyle();

    // State, as the latest layout and mouse handling left it.
    TForm* Form() const { return form_; }
    std::uint32_t SavedStyle() const { return savedStyle_; }
    TBorderIcons FormIcons() const { return formIcons_; }
    TMarsCaptionSystemButton* CloseButton() const { return closeButton_.data(); }
    TMarsCaptionSystemButton* MinimizeButton() const { return minimizeButton_.data(); }
    TMarsCaptionSystemButton* MaximizeButton() const { return maximizeButton_.data(); }
    TMarsCaptionSystemButton* HelpButton() const { return helpButton_.data(); }
    // The icon to assistive technology: a menu button that opens the window
    // menu below the icon.
    TSpeedButton* IconButton() const { return iconButton_.data(); }
    // Opens the window menu below the icon, as a click on the icon does but
    // with no click after it to be taken for a double-click.
    void ShowIconMenu();
    const TRect& CaptionRect() const { return captionRect_; }
    const TRect& IconRect() const { return iconRect_; }
    const TRect& ButtonsRect() const { return buttonsRect_; }
    const TRect& TextRect() const { return textRect_; }
    TFormBorderStyle LayoutBorderStyle() const { return layoutBorderStyle_; }
    TBorderIcons ShownIcons() const { return shownIcons_; }
    int FrameX() const { return frameX_; }
    int FrameY() const { return frameY_; }
    int CaptionHeight() const { return captionHeight_; }
    bool RightClickPending() const { return rightClickPending_; }
    std::uint32_t IconClickTick() const { return iconClickTick_; }
    bool IconPressPending() const { return iconPressPending_; }
    bool IconDragging() const { return iconDragging_; }
    QPoint PressPoint() const { return pressPoint_; }
    QPoint LastDragPoint() const { return lastDragPoint_; }

    // The steps of a paint, each announced to PaintStepProbe first: tests
    // throw from the probe to check that every step cleans up.
    enum class TPaintStep { Band, Icon, NameMeasure, NameText, CaptionText, Button, Copy };
    static std::function<void(TPaintStep)> PaintStepProbe;
    static void Probe(TPaintStep step)
    {
        if (PaintStepProbe) PaintStepProbe(step);
    }

    // Shared by all captions while the menu of a minimised window is open.
    static std::unique_ptr<TMouseHook> MenuHookHandle;
    static bool MenuDoubleClicked;
    static void MenuMouseHook(unsigned message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool NonClientMouse(TMessage& m);
    void OpenIconMenu();
    void MinimisedPress(QPoint p);
    bool MinimisedMouseMove(TMessage& m);
    bool MinimisedButtonUp(TMessage& m);
    bool MenuCommand(TMessage& m);
    bool SysCommand(TMessage& m);
    void FreeButtons();
    template <class T>
    void Write(T& field, const T& value);

    std::uint32_t savedStyle_ = 0;
    TBorderIcons formIcons_ = 0;
    TForm* form_ = nullptr;
    bool hooked_ = false;
    TColor activeBeginColor_ = clNavy;
    TColor activeEndColor_ = 0xFF0000;  // clBlue
    TColor inactiveBeginColor_ = clGray;
    TColor inactiveEndColor_ = 0xC0C0C0;  // clSilver
    TColor activeFontColor_ = clWhite;
    TColor inactiveFontColor_ = 0xC0C0C0;  // clSilver
    QString applicationName_;
    QFont applicationNameFont_;
    QFont captionFont_;
    bool autoSize_ = false;
    int numColors_ = 64;
    QPointer<TMarsCaptionSystemButton> closeButton_, minimizeButton_, maximizeButton_, helpButton_;
    QPointer<TSpeedButton> iconButton_;
    TRect captionRect_, iconRect_, buttonsRect_, textRect_;
    TFormBorderStyle layoutBorderStyle_ = bsNone;
    TBorderIcons shownIcons_ = 0;
    int frameX_ = 0, frameY_ = 0;
    int captionHeight_ = 0;
    bool rightClickPending_ = false;
    std::uint32_t iconClickTick_ = 0;
    bool iconPressPending_ = false, iconDragging_ = false;
    QPoint pressPoint_;
    QPoint lastDragPoint_;
};
