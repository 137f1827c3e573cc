// The window menu (at the icon, at a right click) and the window and menu
// commands, with the MDI child's system-menu style around them.
#include "caption/marsCap.h"
#include "caption/menustate.h"
#include "forms/applicationfilter.h"
#include "forms/systime.h"
#include "forms/windowmenu.h"
#include "forms/windowsystem.h"

std::unique_ptr<TMouseHook> TMarsCaption::MenuHookHandle;
bool TMarsCaption::MenuDoubleClicked = false;

void TMarsCaption::OpenIconMenu()
{
    iconClickTick_ = GetTickCount();
    QPointer<TMarsCaption> alive(this);
    ShowIconMenu();
    if (!alive) return;
    // A second click on the icon only closed the menu: drop its press.
    TMessage queued;
    if (form_->PeekMessage(&queued, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, false)) {
        const TRect now = form_->WindowRect();
        if (PtInRect(iconRect_, ParamToPoint(queued.LParam) - QPoint(now.Left, now.Top)))
            form_->PeekMessage(nullptr, WM_NCLBUTTONDOWN, WM_NCLBUTTONDOWN, true);
    }
}

void TMarsCaption::ShowIconMenu()
{
    if (iconRect_.IsEmpty()) return;
    TWindowMenu& menu = PrepareSystemMenu();
    const TRect w = form_->WindowRect();
    const int x = w.Left + frameY_, y = w.Top + frameX_;
    TrackPopupMenu(menu, QPoint(x, y + captionHeight_), TRect{x, y, x + 1, y + captionHeight_}, *form_);
}

TWindowMenu& TMarsCaption::PrepareSystemMenu()
{
    TWindowMenu& menu = GetSystemMenu(*form_);
    for (std::intptr_t c : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MAXIMIZE, SC_MINIMIZE})
        menu.EnableMenuItem(c, MF_BYCOMMAND | MF_ENABLED);
    menu.SetMenuDefaultItem(SC_CLOSE);
    const TWindowMenuStates s = WindowMenuStates(
        form_->IsZoomed(), form_->IsIconic(), form_->FormStyle() == fsMDIChild, shownIcons_,
        maximizeButton_ && maximizeButton_->Enabled(), minimizeButton_ && minimizeButton_->Enabled());
    menu.SetMenuDefaultItem(s.Default);
    const std::pair<std::intptr_t, bool> items[] = {{SC_RESTORE, s.Restore},
                                                    {SC_MOVE, s.Move},
                                                    {SC_SIZE, s.Size},
                                                    {SC_MINIMIZE, s.Minimize},
                                                    {SC_MAXIMIZE, s.Maximize}};
    for (const auto& [command, enabled] : items)
        if (!enabled) menu.EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    // Only the compositor moves or sizes a window it places, and only while
    // a button is held: by the caption and the frame's edges, not the keys.
    if (CompositorPlacesWindows() && form_->FormStyle() != fsMDIChild)
        for (std::intptr_t command : {SC_MOVE, SC_SIZE})
            menu.EnableMenuItem(command, MF_BYCOMMAND | MF_GRAYED);
    return menu;
}

bool TMarsCaption::MenuCommand(TMessage& m)
{
    const QPoint cursor = GetCursorPos();
    const std::intptr_t pos = PointToParam(cursor);
    // An MDI frame hands the command to its active child while that child is
    // minimised or maximised, unless the pointer is on the frame's own strip.
    TForm* target = form_;
    if (TForm* child = form_->FormStyle() == fsMDIForm ? form_->ActiveMDIChild() : nullptr;
        child && child->WindowState() != wsNormal) {
        const TRect w = form_->WindowRect();
        if (!PtInRect(captionRect_, cursor - QPoint(w.Left, w.Top))) target = child;
    }
    switch (m.WParam) {
    case SC_SIZE:
    case SC_MOVE:
    case SC_MINIMIZE:
    case SC_MAXIMIZE:
    case SC_CLOSE:
    case SC_RESTORE: target->Perform(WM_SYSCOMMAND, m.WParam, pos); return true;
    default: return false;
    }
}

bool TMarsCaption::SysCommand(TMessage& m)
{
    // The window menu from the keyboard opens where the icon opens it.
    if ((m.WParam & 0xFFF0) == SC_KEYMENU) {
        ShowIconMenu();
        return true;
    }
    if (form_->FormStyle() != fsMDIChild) return false;
    const std::intptr_t command = m.WParam;
    if (command == SC_MAXIMIZE || (command == SC_RESTORE && form_->IsIconic())) RestoreSysMenuStyle();
    const bool minimisingMaximised = command == SC_MINIMIZE && form_->IsZoomed();
    CallDefault(m);
    if (minimisingMaximised) StripSysMenuStyle();
    if (command == SC_RESTORE && !form_->IsZoomed()) StripSysMenuStyle();
    return true;
}

void TMarsCaption::RestoreSysMenuStyle()
{
    const TForm::TWindowPlacement placement = form_->GetWindowPlacement();
    if (!Designing()) form_->SetStyle(savedStyle_);
    form_->SetWindowPlacement(placement);
}

void TMarsCaption::StripSysMenuStyle()
{
    const TForm::TWindowPlacement placement = form_->GetWindowPlacement();
    if (!Designing()) form_->SetStyle(savedStyle_ & ~WS_SYSMENU);
    form_->SetWindowPlacement(placement);
}

void TMarsCaption::MenuMouseHook(unsigned message)
{
    if (message == WM_LBUTTONDBLCLK) MenuDoubleClicked = true;
}
