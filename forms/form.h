#pragma once
// TForm: a top-level window holding a client-area child where the controls
// live. It starts decorated by the window manager; a caption component may
// later take over the title bar (frameless, with a non-client area of the
// form's own around the client area).
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include "forms/events.h"
#include "forms/framesurface.h"
#include "forms/mdi.h"
#include "forms/nonclient.h"
#include "forms/rect.h"
#include "forms/windowposition.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
// The styles whose frame the user drags to resize the window, and the tool
// windows (a small caption).
inline bool IsSizeable(TFormBorderStyle style) { return style == bsSizeable || style == bsSizeToolWin; }
inline bool IsToolWindow(TFormBorderStyle style) { return style == bsToolWindow || style == bsSizeToolWin; }
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;  // a set of TBorderIcon bits
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poScreenCenter };

class QMenuBar;
class QMdiSubWindow;

class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // The client area: parent of every control of the form.
    QWidget* ClientArea() const { return client_; }

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption);
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    QIcon Icon() const { return windowIcon(); }
    void SetIcon(const QIcon& icon) { setWindowIcon(icon); }
    QFont Font() const { return font(); }
    void SetFont(const QFont& f) { setFont(f); }
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);

    // With KeyPreview on, OnKeyPress sees every key before the focused control.
    // It gets the key's character (27 for Esc, 13 for Enter, ...); the key goes
    // on to the control unchanged unless the handler sets it to 0.
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on);
    TKeyPressEvent OnKeyPress;
    // Called by TApplication for a key press on its way to `receiver`, a widget
    // of this form, before the widget sees it. False means swallowed.
    bool PreviewKeyPress(QObject* receiver, const QKeyEvent& event);

    // Closes the form; closing the main form ends the application. An MDI
    // child is freed when it closes.
    void Close() { close(); }
    void setVisible(bool visible) override;

    // All forms of the application, in the order of their creation.
    static const std::vector<TForm*>& Forms();

    // ---- MDI (forms/mdi.h) ----
    // An fsMDIForm form gets an MDI client area as its client; an fsMDIChild
    // form moves into the client area of a frame (its parent if that is an
    // MDI frame, else the main form, else the latest frame) and fails with
    // Exception when there is none.
    TMDIClient* MDIClient() const { return mdiClient_; }
    TMDIClient* MDIParent() const { return mdiParent_.data(); }
    bool IsMDIChild() const { return mdiChild_; }
    // The frame's active child (WM_MDIGETACTIVE), or null.
    TForm* ActiveMDIChild() const;
    void Cascade();
    void Tile();
    // An MDI frame's menu bar, made on first use, above the MDI client.
    QMenuBar* MenuBar();
    QMenuBar* ExistingMenuBar() const { return menuBar_; }
    // A screen point in the client coordinates of the window's parent: the
    // MDI client for a child, the screen for a top-level form.
    QPoint ScreenToParent(QPoint screenPoint) const;

    // ---- The non-client model (forms/nonclient.h, formnonclient.cpp) ----
    // The window style. Setting a style without WS_SYSMENU makes the form
    // frameless with a frame and caption strip of its own; setting one with
    // it gives the window manager's decoration back.
    std::uint32_t Style() const;
    void SetStyle(std::uint32_t style);
    bool OwnFrame() const { return ownFrame_; }
    // Messages (formmessages.cpp). Sends a message through the form's event
    // filters to the form (raises an exception a handler left); what no
    // filter takes, DefaultHandler does.
    void Perform(TMessage& message);
    std::intptr_t Perform(unsigned msg, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    // What the window system does with a message.
    void DefaultHandler(TMessage& message);
    // Queued messages, delivered in order from the event loop.
    void PostMessage(const TMessage& message);
    // Finds the first queued message numbered first..last; `remove` takes it out.
    bool PeekMessage(TMessage* found, unsigned first, unsigned last, bool remove);
    // The window rectangle in screen coordinates, frame included.
    TRect WindowRect() const;
    QPoint ClientToScreen(QPoint clientPoint) const;
    QPoint ScreenToClient(QPoint screenPoint) const;
    // The smallest size the user can give the window by sizing it.
    QSize MinimumTrackSize() const;
    // The hit-test code of a point in window coordinates.
    std::intptr_t NonClientHitTest(QPoint windowPoint) const;
    // A painter over the whole window (window coordinates) while the form
    // draws its own frame; null otherwise or after the window's destruction.
    // Releasing it shows what was drawn.
    class TWindowDC {
    public:
        explicit TWindowDC(TForm& form);
        ~TWindowDC();
        QPainter& Painter() { return painter_; }

    private:
        TForm& form_;
        QPainter painter_;
    };
    std::unique_ptr<TWindowDC> GetWindowDC();
    int OpenWindowDCs() const { return openDCs_; }
    // What the window shows in its own frame, as a whole-window image
    // (device pixels; the client area in the window colour).
    QImage WindowSurface() const;
    // Placement (formplacement.cpp). SetWindowPos with SWP_* flags: move (x, y in the parent's client
    // coordinates, see ScreenToParent), show, frame changed.
    void SetWindowPos(int x, int y, unsigned flags);
    bool IsIconic() const { return WindowState() == wsMinimized; }
    bool IsZoomed() const { return States() & Qt::WindowMaximized; }
    bool WindowDestroyed() const { return windowDestroyed_; }
    // Mouse capture: while a control holds it, client mouse messages go to
    // it; while the form holds it, they go through the form's filters.
    void SetCaptureControl(QWidget* control) { captureControl_ = control; }
    QWidget* CaptureControl() const { return captureControl_.data(); }
    void SetCapture() { captureForm_ = true; }
    void ReleaseCapture()
    {
        captureForm_ = false;
        captureControl_ = nullptr;
    }
    bool HasCapture() const { return captureForm_ || captureControl_; }
    // The window placement: the minimised position is remembered here.
    struct TWindowPlacement {
        unsigned Flags = 0;
        int ShowCmd = 0;
        QPoint MinPosition{-1, -1};
        QRect NormalPosition;
    };
    TWindowPlacement GetWindowPlacement() const;
    void SetWindowPlacement(const TWindowPlacement& placement);
    // Brings the window to the top and activates it.
    void BringToFront();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class TMDIClient;
    // MDI (formmdi.cpp).
    void MakeMDIClient();
    void AttachToMDIFrame();
    void ApplyMDIState(Qt::WindowStates old);
    // The window state: Qt's for a window; a child keeps its own, since Qt
    // forgets a child widget's state when its geometry changes.
    Qt::WindowStates States() const { return mdiChild_ ? mdiState_ : windowState(); }
    void SetStates(Qt::WindowStates states);
    void SendNCActivate(bool active);
    void BeginChildDrag(std::intptr_t hit, QPoint screenPoint);
    bool ContinueChildDrag(QMouseEvent* event);

    TMDIClient* mdiClient_ = nullptr;
    bool mdiChild_ = false;
    QPointer<TMDIClient> mdiParent_;
    QMdiSubWindow* host_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QRect mdiNormal_;  // a child's normal rectangle in the MDI client
    Qt::WindowStates mdiState_ = Qt::WindowNoState;
    // A child moved or sized with the mouse: the hit-test code of the press
    // (0: none), where it started and the rectangle then.
    std::intptr_t childDrag_ = 0;
    QPoint childDragStart_;
    QRect childDragRect_;

    // Non-client model (formnonclient.cpp).
    std::uint32_t BaseStyle() const;
    QMargins NonClientMargins() const;
    QPoint ClientOrigin() const;
    void SendNCPaint();
    void PaintDefaultFrame(QPainter& dc, bool active);
    void DispatchMouse(QMouseEvent* event, unsigned clientBase, unsigned ncBase);
    void DeliverPosted();  // formmessages.cpp
    void DestroyWindow();
    void DefaultSysCommand(std::intptr_t command);
    void TrackDefaultSystemMenu(QPoint screenPoint);
    // The keyboard move (false) or size (true) loop (formmovesize.cpp).
    void RunMoveSizeLoop(bool sizing);

    bool ownFrame_ = false;
    bool sysMenu_ = true;  // WS_SYSMENU in the style
    bool windowDestroyed_ = false;
    bool captureForm_ = false;
    QPointer<QWidget> captureControl_;
    TFrameSurface surface_;
    int openDCs_ = 0;
    std::deque<TMessage> posted_;
    QPoint minPosition_{-1, -1};
    TPlacementCheck placementCheck_;  // formplacement.cpp
    // A caption press waits for the pointer to move the drag distance before
    // the window moves, so that a double-click still arrives; then the
    // window follows the pointer from where it was at the press.
    bool movePending_ = false;
    bool moving_ = false;
    QPoint moveStart_;
    QPoint moveOrigin_;

    void ApplyWindowFlags();
    void ApplySizeLimits(const QSize& size);

    QWidget* client_ = nullptr;
    // The non-client area around the client area: none while the window
    // manager decorates the form; a frame and a caption strip of the form's
    // own once the title bar is self-drawn.
    QMargins nonClient_;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    TPosition position_ = poDesigned;
    bool keyPreview_ = false;
    bool centred_ = false;
};

// The active top-level form (GetActiveWindow), or null.
TForm* GetActiveWindow();
