// The gradient caption component: construction and destruction (hooking the
// form, creating the caption buttons, stripping the system-menu style and
// giving both back), Loaded, and the published properties. The geometry, the
// bands, the buttons' rules and the window menu's states are pure functions of
// their own files; the painting, the title bar's mouse and the window menu
// live in marsCapPaint.cpp, marsCapMouse.cpp and marsCapMenu.cpp.
#include "caption/marsCap.h"
#include "forms/application.h"
#include "forms/exception.h"

// ---- TMarsCaption: construction and destruction ----

TMarsCaption::TMarsCaption(QObject* owner, int componentState) : TComponent(owner, componentState)
{
    form_ = qobject_cast<TForm*>(owner);
    if (!form_) throw Exception("The MarsCaption's owner must be a Form!");
    formIcons_ = form_->BorderIcons();

    closeButton_ = new TMarsCaptionSystemButton(this);
    minimizeButton_ = new TMarsCaptionSystemButton(this);
    minimizeButton_->SetKind(bkMinimize);
    maximizeButton_ = new TMarsCaptionSystemButton(this);
    maximizeButton_->SetKind(bkMaximize);
    helpButton_ = new TMarsCaptionSystemButton(this);
    helpButton_->SetKind(bkHelp);
    const char* names[] = {"CloseButton", "MinimizeButton", "MaximizeButton", "HelpButton"};
    int i = 0;
    for (auto* b :
         {closeButton_.data(), minimizeButton_.data(), maximizeButton_.data(), helpButton_.data()}) {
        b->setObjectName(QString::fromLatin1(names[i++]));
        b->SetParent(form_);
    }
    iconButton_ = new TSpeedButton(this);
    iconButton_->setObjectName(QStringLiteral("IconButton"));
    //: Accessible name of the caption's icon button, which opens the window menu.
    iconButton_->SetCaption(tr("Window menu"));
    iconButton_->SetMenuButton(true);
    iconButton_->SetVisible(false);
    iconButton_->OnClick = [this](QObject*) { ShowIconMenu(); };
    iconButton_->SetParent(form_);

    form_->installEventFilter(this);
    hooked_ = true;

    applicationNameFont_ = form_->Font();
    captionFont_ = form_->Font();
    for (QFont* f : {&applicationNameFont_, &captionFont_}) {
        f->setItalic(false);
        f->setUnderline(false);
        f->setStrikeOut(false);
    }
    captionFont_.setBold(false);
    applicationNameFont_.setBold(true);

    savedStyle_ = form_->Style();
    if (!Designing()) form_->SetStyle(savedStyle_ & ~WS_SYSMENU);

    UpdateLayout();
    // A hidden form's strip is painted when the form is shown; painting it
    // now would only be painted over.
    if (form_->isVisible()) PaintCaption(IsCaptionActive());
    rightClickPending_ = false;
    iconClickTick_ = 0;
}

TMarsCaption::~TMarsCaption()
{
    if (hooked_) form_->removeEventFilter(this);
    form_->SetStyle(savedStyle_);
    form_->SetWindowPos(0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    FreeButtons();
}

void TMarsCaption::FreeButtons()
{
    for (auto* b : {&closeButton_, &minimizeButton_, &maximizeButton_, &helpButton_}) {
        if (form_->CaptureControl() == b->data()) form_->ReleaseCapture();
        delete b->data();
        *b = nullptr;
    }
    delete iconButton_.data();
    iconButton_ = nullptr;
}

void TMarsCaption::Loaded()
{
    TComponent::Loaded();
    if (form_->FormStyle() != fsMDIChild) return;
    int count = 0;
    TForm* frame = nullptr;
    for (TForm* f : TForm::Forms()) {
        if (f->FormStyle() == fsMDIForm) {
            ++count;
            frame = f;
        } else if (f->FormStyle() == fsMDIChild && f->WindowState() == wsMaximized) {
            ++count;
        }
    }
    if (count >= 2 && frame) frame->PostMessage({WM_NCPAINT, 0, 0, 0, {}});
    form_->PostMessage({WM_NCPAINT, 0, 0, 0, {}});
}

// ---- properties ----

template <class T>
void TMarsCaption::Write(T& field, const T& value)
{
    if (field == value) return;
    field = value;
    RefreshFrame();
}

void TMarsCaption::SetActiveBeginColor(TColor value) { Write(activeBeginColor_, value); }
void TMarsCaption::SetActiveEndColor(TColor value) { Write(activeEndColor_, value); }
void TMarsCaption::SetActiveFontColor(TColor value) { Write(activeFontColor_, value); }
void TMarsCaption::SetInactiveBeginColor(TColor value) { Write(inactiveBeginColor_, value); }
void TMarsCaption::SetInactiveEndColor(TColor value) { Write(inactiveEndColor_, value); }
void TMarsCaption::SetInactiveFontColor(TColor value) { Write(inactiveFontColor_, value); }
void TMarsCaption::SetApplicationName(const QString& value) { Write(applicationName_, value); }
void TMarsCaption::SetNumColors(int value) { Write(numColors_, value); }
void TMarsCaption::SetAutoSize(bool value) { Write(autoSize_, value); }

void TMarsCaption::SetApplicationNameFont(const QFont& font)
{
    applicationNameFont_ = font;
    RefreshFrame();
}

void TMarsCaption::SetCaptionFont(const QFont& font)
{
    captionFont_ = font;
    RefreshFrame();
}

void TMarsCaption::RefreshFrame()
{
    form_->SetWindowPos(0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

bool TMarsCaption::IsCaptionActive() const
{
    if (GetActiveWindow() == form_) return true;
    if (form_->FormStyle() != fsMDIChild) return false;
    // An MDI child: the main form's active child while the main form is the
    // active window.
    TForm* main = Application() ? Application()->MainForm() : nullptr;
    return main && main->ActiveMDIChild() == form_ && !main->WindowDestroyed() && GetActiveWindow() == main;
}
