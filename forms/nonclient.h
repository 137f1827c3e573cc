#pragma once
// The non-client model of a form. A form that draws its own frame turns what
// happens in its frame and title bar into messages that mirror the window
// system's: non-client paint and activation, the ten non-client mouse
// messages (a hit-test code and a screen point), client mouse messages while
// the mouse is captured, window commands (SC_*), menu commands and the
// window's destruction. Each is sent to the form as a TMessageEvent, so an
// event filter on the form sees it first (the hook); what the filter leaves
// alone the form handles as the system would.
#include <cstdint>
#include <QEvent>
#include <QPoint>
#include <QRegion>

// Message numbers.
inline constexpr unsigned WM_DESTROY = 0x0002;
inline constexpr unsigned WM_ACTIVATE = 0x0006;
inline constexpr unsigned WM_NCPAINT = 0x0085;
inline constexpr unsigned WM_NCACTIVATE = 0x0086;
inline constexpr unsigned WM_NCMOUSEMOVE = 0x00A0;
inline constexpr unsigned WM_NCLBUTTONDOWN = 0x00A1;
inline constexpr unsigned WM_NCLBUTTONUP = 0x00A2;
inline constexpr unsigned WM_NCLBUTTONDBLCLK = 0x00A3;
inline constexpr unsigned WM_NCRBUTTONDOWN = 0x00A4;
inline constexpr unsigned WM_NCRBUTTONUP = 0x00A5;
inline constexpr unsigned WM_NCRBUTTONDBLCLK = 0x00A6;
inline constexpr unsigned WM_NCMBUTTONDOWN = 0x00A7;
inline constexpr unsigned WM_NCMBUTTONUP = 0x00A8;
inline constexpr unsigned WM_NCMBUTTONDBLCLK = 0x00A9;
inline constexpr unsigned WM_COMMAND = 0x0111;
inline constexpr unsigned WM_SYSCOMMAND = 0x0112;
inline constexpr unsigned WM_MOUSEMOVE = 0x0200;
inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_LBUTTONUP = 0x0202;
inline constexpr unsigned WM_LBUTTONDBLCLK = 0x0203;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;
inline constexpr unsigned WM_RBUTTONUP = 0x0205;
inline constexpr unsigned WM_RBUTTONDBLCLK = 0x0206;
inline constexpr unsigned WM_MBUTTONDOWN = 0x0207;
inline constexpr unsigned WM_MBUTTONUP = 0x0208;
inline constexpr unsigned WM_MBUTTONDBLCLK = 0x0209;
// A client mouse message is the non-client one plus this.
inline constexpr unsigned NCToClientMouseOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
// The message of `button` in the family whose left-button message is
// `leftMessage` (WM_LBUTTONDOWN, WM_NCLBUTTONUP, ...): the right button's is
// 3 on, the middle button's 6 on.
inline unsigned ButtonMessage(unsigned leftMessage, Qt::MouseButton button)
{
    return leftMessage + (button == Qt::RightButton ? 3 : button == Qt::MiddleButton ? 6 : 0);
}

// WM_ACTIVATE states.
inline constexpr std::intptr_t WA_INACTIVE = 0;
inline constexpr std::intptr_t WA_ACTIVE = 1;

// Hit-test codes.
inline constexpr std::intptr_t HTNOWHERE = 0;
inline constexpr std::intptr_t HTCLIENT = 1;
inline constexpr std::intptr_t HTCAPTION = 2;
inline constexpr std::intptr_t HTSYSMENU = 3;
inline constexpr std::intptr_t HTLEFT = 10;
inline constexpr std::intptr_t HTRIGHT = 11;
inline constexpr std::intptr_t HTTOP = 12;
inline constexpr std::intptr_t HTTOPLEFT = 13;
inline constexpr std::intptr_t HTTOPRIGHT = 14;
inline constexpr std::intptr_t HTBOTTOM = 15;
inline constexpr std::intptr_t HTBOTTOMLEFT = 16;
inline constexpr std::intptr_t HTBOTTOMRIGHT = 17;
inline constexpr std::intptr_t HTBORDER = 18;

// Window commands.
inline constexpr std::intptr_t SC_SIZE = 0xF000;
inline constexpr std::intptr_t SC_MOVE = 0xF010;
inline constexpr std::intptr_t SC_MINIMIZE = 0xF020;
inline constexpr std::intptr_t SC_MAXIMIZE = 0xF030;
inline constexpr std::intptr_t SC_CLOSE = 0xF060;
inline constexpr std::intptr_t SC_KEYMENU = 0xF100;  // the window menu from the keyboard
inline constexpr std::intptr_t SC_RESTORE = 0xF120;
inline constexpr std::intptr_t SC_CONTEXTHELP = 0xF180;

// Window style bits (GWL_STYLE). A form whose style lacks WS_SYSMENU draws
// its own frame; with it the window manager decorates the window.
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_DLGFRAME = 0x00400000;
inline constexpr std::uint32_t WS_BORDER = 0x00800000;
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_MAXIMIZE = 0x01000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_MINIMIZE = 0x20000000;
inline constexpr std::uint32_t WS_POPUP = 0x80000000;

// SetWindowPos flags.
inline constexpr unsigned SWP_NOSIZE = 0x0001;
inline constexpr unsigned SWP_NOMOVE = 0x0002;
inline constexpr unsigned SWP_NOZORDER = 0x0004;
inline constexpr unsigned SWP_NOACTIVATE = 0x0010;
inline constexpr unsigned SWP_FRAMECHANGED = 0x0020;
inline constexpr unsigned SWP_SHOWWINDOW = 0x0040;

// One message. For WM_NCPAINT, WParam != 0 means Region (window
// coordinates) is the area to paint; WParam == 0 means the whole window.
struct TMessage {
    unsigned Msg = 0;
    std::intptr_t WParam = 0;
    std::intptr_t LParam = 0;
    std::intptr_t Result = 0;
    QRegion Region;
};

// A point packed as a message parameter: x in the low 16 bits, y in the next 16.
inline std::intptr_t PointToParam(QPoint p)
{
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(p.x()) & 0xFFFFu) |
                                      ((static_cast<std::uint32_t>(p.y()) & 0xFFFFu) << 16));
}
// The packed point back, each half read as a signed 16-bit value.
inline QPoint ParamToPoint(std::intptr_t param)
{
    const auto bits = static_cast<std::uint32_t>(param);
    return {static_cast<std::int16_t>(bits & 0xFFFFu), static_cast<std::int16_t>(bits >> 16)};
}

// The event that carries a message to a form and through its event filters.
class TMessageEvent : public QEvent {
public:
    explicit TMessageEvent(TMessage& message) : QEvent(EventType()), Message(message) {}
    static QEvent::Type EventType();
    TMessage& Message;
};

// Sends a message to `target` at once, through its event filters first (the
// hook); whoever handles it may set its Result.
void SendMessage(QObject* target, TMessage& message);
// The same for a message made on the spot; returns its Result.
std::intptr_t SendMessage(QObject* target, TMessage&& message);

// The message a filter sees, or null when the event is no message.
inline TMessage* MessageOf(QEvent* event)
{
    return event->type() == TMessageEvent::EventType() ? &static_cast<TMessageEvent*>(event)->Message
                                                       : nullptr;
}
