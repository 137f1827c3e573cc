#include "forms/form.h"

#include <algorithm>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QScreen>
#include <QWindow>
#include "forms/application.h"
#include "forms/mdi.h"
#include "forms/windowsystem.h"

namespace {

std::vector<TForm*>& Registry()
{
    static std::vector<TForm*> forms;
    return forms;
}

// Characters of keys whose event may carry no text on some platforms.
struct KeyCharacter {
    int key;
    char character;
};
constexpr KeyCharacter kKeyCharacters[] = {
    {Qt::Key_Escape, 27},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Backspace, 8},
};

// The character a key press types, or 0 when it types none (arrows, F-keys).
char KeyPressCharacter(const QKeyEvent& event)
{
    const QString text = event.text();
    if (text.size() == 1 && text.at(0).unicode() < 256) return static_cast<char>(text.at(0).unicode());
    if (text.isEmpty())
        for (const KeyCharacter& k : kKeyCharacters)
            if (k.key == event.key()) return k.character;
    return 0;
}

}  // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window)
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setGeometry(rect().marginsRemoved(nonClient_));
    ApplyWindowFlags();
    Registry().push_back(this);
}

TForm::~TForm()
{
    DestroyWindow();
    if (mdiParent_) mdiParent_->Detach(this);
    std::erase(Registry(), this);
}

const std::vector<TForm*>& TForm::Forms() { return Registry(); }

TForm* GetActiveWindow() { return qobject_cast<TForm*>(QApplication::activeWindow()); }

void TForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == borderStyle_) return;
    borderStyle_ = style;
    ApplyWindowFlags();
    ApplySizeLimits(size());
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (icons == borderIcons_) return;
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style)
{
    // A frame or a child stays what it was made.
    if (style == formStyle_ || mdiClient_ || mdiChild_) return;
    if (style == fsMDIChild) AttachToMDIFrame();
    formStyle_ = style;
    if (style == fsMDIForm) MakeMDIClient();
    ApplyWindowFlags();
}

TWindowState TForm::WindowState() const
{
    const Qt::WindowStates state = States();
    if (state & Qt::WindowMinimized) return wsMinimized;
    if (state & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    static constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                                  Qt::WindowMaximized};
    SetStates(kStates[state]);
}

int TForm::ClientWidth() const { return width() - nonClient_.left() - nonClient_.right(); }

int TForm::ClientHeight() const { return height() - nonClient_.top() - nonClient_.bottom(); }

void TForm::SetClientSize(int width, int height)
{
    const QSize outer = QSize(width, height).grownBy(nonClient_);
    ApplySizeLimits(outer);
    if (host_) host_->resize(outer);
    resize(outer);
    client_->setGeometry(QRect(QPoint(0, 0), outer).marginsRemoved(nonClient_));
}

void TForm::SetKeyPreview(bool on) { keyPreview_ = on; }

bool TForm::PreviewKeyPress(QObject* receiver, const QKeyEvent& event)
{
    Q_UNUSED(receiver);
    if (!keyPreview_ || !OnKeyPress) return true;
    char key = KeyPressCharacter(event);
    if (key == 0) return true;
    RunHandler([&] { OnKeyPress(this, key); });
    return key != 0;
}

void TForm::showEvent(QShowEvent* event)
{
    // The compositor places a window where only it can (on Wayland).
    if (position_ == poScreenCenter && !centred_ && !CompositorPlacesWindows()) {
        centred_ = true;
        if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
            // Centred, but a window larger than the screen keeps its
            // top-left corner (its icon and menu) on the screen.
            const QRect area = s->availableGeometry();
            const QSize outer = frameGeometry().size();
            move(std::max(area.x(), area.x() + (area.width() - outer.width()) / 2),
                 std::max(area.y(), area.y() + (area.height() - outer.height()) / 2));
        }
    }
    QWidget::showEvent(event);
}

void TForm::resizeEvent(QResizeEvent* event)
{
    client_->setGeometry(rect().marginsRemoved(nonClient_));
    QWidget::resizeEvent(event);
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // Closing the main form ends the application, whatever else is open.
    if (event->isAccepted() && Application() && Application()->MainForm() == this) QCoreApplication::quit();
}

// A form that the user may not resize keeps its size fixed; the window
// manager then offers neither resizing nor maximising.
void TForm::ApplySizeLimits(const QSize& size)
{
    if (mdiChild_) return;  // the MDI client sets a child's size
    if (IsSizeable(borderStyle_)) {
        // A frame of its own is sized by the window manager within these.
        setMinimumSize(ownFrame_ ? MinimumTrackSize() : QSize(0, 0));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size);
    }
}

void TForm::ApplyWindowFlags()
{
    if (mdiChild_) return;  // a child of the MDI client, no window of its own
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    switch (borderStyle_) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog: flags |= Qt::Dialog; break;
    case bsToolWindow:
    case bsSizeToolWin: flags |= Qt::Tool; break;
    case bsSingle:
    case bsSizeable: break;
    }
    if (borderStyle_ != bsNone) flags |= Qt::WindowTitleHint;
    if (!IsSizeable(borderStyle_)) flags |= Qt::MSWindowsFixedSizeDialogHint;
    // Without the system menu the title bar has no buttons at all.
    if (borderIcons_ & biSystemMenu) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if (borderIcons_ & biMaximize) flags |= Qt::WindowMaximizeButtonHint;
        if (borderIcons_ & biHelp) flags |= Qt::WindowContextHelpButtonHint;
    }
    if (formStyle_ == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    // A form without the system-menu style draws its own frame: the window
    // manager gets no decoration hint but "none".
    if (ownFrame_)
        flags = (flags & (Qt::WindowType_Mask | Qt::WindowStaysOnTopHint)) | Qt::FramelessWindowHint;

    if (flags == windowFlags()) return;
    const bool visible = isVisible();
    setWindowFlags(flags);  // hides a shown window
    if (visible) show();
}
