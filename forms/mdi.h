#pragma once
// The MDI client: the client area of an MDI frame (a form with fsMDIForm) on
// Qt's QMdiArea. Each child form (fsMDIChild) sits in a frameless
// QMdiSubWindow that only hosts it: the child fills it and draws its own
// frame and caption strip, with the same non-client messages as a top-level
// form. The area keeps the stacking order; the client keeps the active child
// (WM_MDIGETACTIVE), places each child by its window state (normal;
// minimised to a caption bar along the bottom edge; maximised filling the
// client, its frame outside), cascades and tiles, and shows a maximised
// child's icon and caption buttons in the frame's menu bar while that child
// has the system-menu style.
//
// Qt's own minimised and maximised sub-window states are not used: Qt hides
// a minimised sub-window's contents and draws its own title bar, while here
// the child's bar is the child itself.
#include <functional>
#include <memory>
#include <vector>
#include <QMdiArea>
#include <QPointer>

class QMdiSubWindow;
class TApplicationFilter;
class TForm;
class TMDIMenuControls;

// Cascade: `count` rectangles, each `step` right of and below the one
// before, starting again at the corner when the next would leave `area`.
std::vector<QRect> CascadeRects(int count, QSize area, int step);
// Tile: `count` rectangles filling `area` in a grid of ceil(sqrt(count))
// columns; the last column takes the rows left over.
std::vector<QRect> TileRects(int count, QSize area);
// Where the next minimised bar goes: the first place along the bottom edge
// of `area`, left to right and then rows upwards, that overlaps none of
// `taken`.
QPoint IconSlot(QSize area, QSize bar, const std::vector<QRect>& taken);

class TMDIClient : public QMdiArea {
    Q_OBJECT
public:
    explicit TMDIClient(TForm* frame);
    ~TMDIClient() override;

    TForm* Frame() const { return frame_; }
    // The active child (WM_MDIGETACTIVE): it stays the active child while the
    // frame is inactive.
    TForm* ActiveChild() const { return active_.data(); }
    // The children, in stacking order (bottom first).
    std::vector<TForm*> Children() const;
    // Activates a child (WM_MDIACTIVATE): brings it to the top; the child
    // that was active paints itself inactive and this one active when the
    // frame is active. While the child that was active is maximised, this
    // one is maximised and that one restored (a new child shown included);
    // closing a maximised child maximises the one activated after it.
    void Activate(TForm* child);
    // The next child (WM_MDINEXT, Ctrl+F6): the one right below the active
    // child comes to the top and the active one goes to the bottom, so that
    // repeating it visits every child; the previous one (Ctrl+Shift+F6) is
    // the bottom child brought to the top.
    void ActivateNext(bool previous = false);
    // Arranges the children that are not minimised (a maximised child is
    // restored first, through its window command).
    void Cascade();
    void Tile();
    // The size of a minimised child's bar.
    static QSize IconicSize();
    // The icon and buttons shown in the frame's menu bar, or null.
    TMDIMenuControls* MenuControls() const { return menuControls_.get(); }

private:
    friend class TForm;
    QMdiSubWindow* Host(TForm* child);
    void Detach(TForm* child);
    void ChildHidden(TForm* child);
    void Place(TForm* child, Qt::WindowStates old);
    void UpdateMenuControls();
    void UpdateScrollBars();
    void ActivateTopmost(TForm* except);
    // Gives `child` the maximised state another child had (null: nothing).
    void Maximise(TForm* child);
    void Fit(TForm* child);
    void Watch(QObject* watched, QEvent* event);
    void Arrange(const std::function<std::vector<QRect>(int, QSize)>& rects);

    TForm* frame_;
    QPointer<TForm> active_;
    std::vector<TForm*> children_;
    std::unique_ptr<TMDIMenuControls> menuControls_;
    bool closing_ = false;
    // Sees every event of the application: presses in a child activate it.
    std::unique_ptr<TApplicationFilter> watcher_;
};
