#pragma once
// The window menu of a form: Restore, Move, Size, Minimize, Maximize and
// Close, each enabled or grayed, one default item shown in bold. Tracking it
// is modal; the chosen item's command is handed back to the caller, who
// posts it to the form as a menu command (WM_COMMAND). A press outside the
// open menu (a double-click's second press included) closes it and is
// reported, so that the window under it can get that press as a queued
// message afterwards; the release that ends that press is held back and
// handed to whoever asks for it (RouteRelease), so that it follows the press.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <QObject>
#include <QPoint>
#include <QString>
#include "forms/rect.h"

class QAction;
class QMenu;
class QWidget;
class TForm;

inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned TPM_VERTICAL = 0x0040;

class TWindowMenu : public QObject {
    Q_OBJECT
public:
    explicit TWindowMenu(QObject* parent = nullptr);
    ~TWindowMenu() override;

    void EnableMenuItem(std::intptr_t command, unsigned flags);
    void SetMenuDefaultItem(std::intptr_t command);
    bool ItemEnabled(std::intptr_t command) const;
    QString ItemText(std::intptr_t command) const;
    // Close shows the key that closes the window: Alt+F4, or Ctrl+F4 for an
    // MDI child.
    void SetChildWindow(bool child);
    std::intptr_t DefaultItem() const { return default_; }
    bool IsOpen() const { return open_; }
    QMenu* Menu() const { return menu_.get(); }

    // A mouse press that closed the menu from outside it (screen point).
    struct TOutsidePress {
        Qt::MouseButton Button;
        QPoint ScreenPoint;
    };
    // Shows the menu with its top-left corner at screen point `at`, avoiding
    // `exclude` where the screen allows, and returns when it closes: the
    // chosen command, or 0. `outside` receives a press that closed it.
    std::intptr_t Track(QPoint at, const TRect& exclude, std::optional<TOutsidePress>* outside = nullptr);
    // Where a menu of `size` opens when asked for at `at` on a screen whose
    // available area is `screen`: below `at` when it fits, else above the
    // excluded rectangle (or, without one, above `at`); never off the area.
    static QPoint MenuPosition(QPoint at, QSize size, const TRect& exclude, const QRect& screen);
    // The release of the press that closed the latest menu from outside goes
    // to `route` (screen point) instead of a window: at once if it has come
    // already, else when it comes. Without a route it is dropped.
    void RouteRelease(std::function<void(Qt::MouseButton, QPoint)> route);
    // Where the latest Track asked for the menu (screen coordinates).
    QPoint LastPosition() const { return lastPosition_; }

    // While open: choose an item (as a click on it would) or close the menu.
    void Choose(std::intptr_t command);
    void Dismiss();

    // Called once the menu is shown and its loop runs, with the menu; tests
    // answer the menu from here.
    static std::function<void(TWindowMenu&)> OnShown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QMenu> menu_;
    std::map<std::intptr_t, QAction*> items_;
    std::intptr_t default_ = 0;
    std::intptr_t chosen_ = 0;
    bool open_ = false;
    QPoint lastPosition_;
    std::optional<TOutsidePress> outside_;
    // The release awaited after an outside press, and where it goes.
    Qt::MouseButton awaitedRelease_ = Qt::NoButton;
    std::optional<TOutsidePress> heldRelease_;
    std::function<void(Qt::MouseButton, QPoint)> route_;
    void AwaitRelease(Qt::MouseButton button);
    void StopAwaitingRelease();
};

// The window menu of a window, made on first use and kept with the window;
// its Close item shows the key that closes this window.
TWindowMenu& GetSystemMenu(QWidget& window);

// Tracks the menu for `owner` (whose mouse capture the menu takes): a chosen
// item is posted to it as WM_COMMAND, and a press outside the menu on its
// frame or title bar is posted as the non-client press it would have been,
// followed by its release as the form's own mouse release at that point.
void TrackPopupMenu(TWindowMenu& menu, QPoint at, const TRect& exclude, TForm& owner);
