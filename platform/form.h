#pragma once
// TForm: a top-level window holding a client-area child where the controls
// live. It starts decorated by the window manager; a caption component may
// later take over the title bar (frameless, with a non-client area of the
// form's own around the client area).
#include <QFont>
#include <QIcon>
#include <QMargins>
#include <QWidget>
#include "platform/events.h"

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;   // a set of TBorderIcon bits
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition { poDesigned, poScreenCenter };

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

    // Closes the form; closing the main form ends the application.
    void Close() { close(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyWindowFlags();
    void ApplySizeLimits(const QSize& size);
    bool Resizable() const;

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
