/*
 * Moves or sizes a rectangle by keyboard and pointer in a nested event loop. Run() installs the
 * loop as an application event filter, grabs input and processes events until eventFilter() calls
 * Finish(). Arrow keys and pointer moves both become a delta that goes through Apply() and then
 * Update(), which places the window. rect_ is the current rectangle, while target_.Rect stays the
 * starting one that a cancel restores.
 */
#include "forms/movesizeloop.h"
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include "forms/windowsystem.h"

namespace {

struct TKeyStep {
    int Key;
    QPoint Delta;
    int Edge;  // the edge the key points at
};
constexpr TKeyStep KeySteps[] = {
    {Qt::Key_Left, {-1, 0}, TMoveSizeLoop::Left},
    {Qt::Key_Right, {1, 0}, TMoveSizeLoop::Right},
    {Qt::Key_Up, {0, -1}, TMoveSizeLoop::Top},
    {Qt::Key_Down, {0, 1}, TMoveSizeLoop::Bottom},
};

const TKeyStep* StepOf(int key)
{
    for (const TKeyStep& s : KeySteps)
        if (s.Key == key) return &s;
    return nullptr;
}

constexpr int Horizontal = TMoveSizeLoop::Left | TMoveSizeLoop::Right;
constexpr int Vertical = TMoveSizeLoop::Top | TMoveSizeLoop::Bottom;

}  // namespace

// An axis without an edge takes the key's edge; an axis that has one keeps it. From NoEdge, the
// left key gives 1 (picked), up then gives 1 | 2 = 3 (picked), and right leaves 3, so it sizes by
// moving the left edge to the right.
int TMoveSizeLoop::EdgesAfterKey(int edges, int key, bool* picked)
{
    const TKeyStep* step = StepOf(key);
    *picked = false;
    if (!step) return edges;
    const int axis = (step->Edge & Horizontal) ? Horizontal : Vertical;
    if (!(edges & axis)) {
        *picked = true;
        return edges | step->Edge;
    }
    return edges;
}

QRect TMoveSizeLoop::Apply(QRect r, bool move, int edges, QPoint delta, QSize minimum)
{
    if (move) return r.translated(delta);
    // QRect::right() is left + width - 1, hence the ones. With left 0, right 99 and a minimum
    // width of 40, a delta of 80 gives min(80, 60) = 60, and 60 to 99 is 40 pixels. The opposite
    // edge never moves.
    if (edges & Left) r.setLeft(std::min(r.left() + delta.x(), r.right() + 1 - minimum.width()));
    if (edges & Right) r.setRight(std::max(r.right() + delta.x(), r.left() - 1 + minimum.width()));
    if (edges & Top) r.setTop(std::min(r.top() + delta.y(), r.bottom() + 1 - minimum.height()));
    if (edges & Bottom) r.setBottom(std::max(r.bottom() + delta.y(), r.top() - 1 + minimum.height()));
    return r;
}

// target_ refers to the caller's object, which outlives the loop because Run() returns only after
// the loop has ended.
TMoveSizeLoop::TMoveSizeLoop(bool size, const TMoveSizeTarget& target)
    : size_(size), target_(target), rect_(target.Rect)
{
}

QPoint TMoveSizeLoop::Grip() const
{
    const QRect& r = rect_;
    // In the parent's coordinates. When sizing, an axis with no edge picked yet uses the middle.
    if (!size_) return {r.center().x(), r.top() + target_.GripY};
    const int x = (edges_ & Left) ? r.left() : (edges_ & Right) ? r.right() : r.center().x();
    const int y = (edges_ & Top) ? r.top() : (edges_ & Bottom) ? r.bottom() : r.center().y();
    return {x, y};
}

void TMoveSizeLoop::WarpToGrip()
{
    // Where the compositor places the pointer it stays put; the next pointer
    // move then counts from wherever it is.
    if (CompositorPlacesWindows()) {
        pointerKnown_ = false;
        return;
    }
    // pointer_ takes the new position first, so the mouse move caused by the warp has a zero delta
    // and moves nothing.
    pointer_ = target_.ToScreen(Grip());
    QCursor::setPos(pointer_);
}

void TMoveSizeLoop::Update(QRect r)
{
    // Keep applies to moves only. If the result equals rect_, Place is not called.
    if (!size_ && target_.Keep) r = target_.Keep(r);
    if (r == rect_) return;
    rect_ = r;
    target_.Place(rect_);
}

void TMoveSizeLoop::Finish(bool accepted)
{
    accepted_ = accepted;
    running_ = false;
    if (!accepted) {
        // The starting rectangle is placed directly, without passing through Keep.
        rect_ = target_.Rect;
        target_.Place(rect_);
        if (!CompositorPlacesWindows()) QCursor::setPos(startPointer_);
    }
}

bool TMoveSizeLoop::eventFilter(QObject* watched, QEvent* event)
{
    // After Finish(), events still being processed go on to their receivers until Run() removes
    // the filter.
    if (!running_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Finish(true);
        else if (key == Qt::Key_Escape)
            Finish(false);
        else if (const TKeyStep* step = StepOf(key)) {
            bool picked = false;
            if (size_) edges_ = EdgesAfterKey(edges_, key, &picked);
            // A key that picks an edge changes no size; it only brings the pointer to that edge.
            // When moving, `picked` stays false and each arrow counts, the left one as {-8, 0}.
            if (!picked) Update(Apply(rect_, !size_, edges_, step->Delta * Step, target_.Minimum));
            WarpToGrip();
        }
        return true;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // With the pointer unknown, the first move only records its position. When sizing, moves
        // also do no more than that until a key has picked an edge.
        const QPoint delta = pointerKnown_ ? at - pointer_ : QPoint();
        pointer_ = at;
        pointerKnown_ = true;
        if (!delta.isNull() && (!size_ || edges_ != NoEdge))
            Update(Apply(rect_, !size_, edges_, delta, target_.Minimum));
        return true;
    }
    case QEvent::MouseButtonPress:
    // The second of two quick presses arrives as a double click, so it must end the loop as well.
    case QEvent::MouseButtonDblClick:
        Finish(static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton);
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

bool TMoveSizeLoop::Run(bool size, const TMoveSizeTarget& target, QWidget& grabber)
{
    TMoveSizeLoop loop(size, target);
    // Read before WarpToGrip() moves the pointer, as a cancel puts it back here.
    loop.startPointer_ = QCursor::pos();
    // An event may destroy the grabber; the pointer then turns null, which ends the loop and skips
    // the releases.
    QPointer<QWidget> alive(&grabber);
    // Input goes to the loop while it runs; the grabs and the filter go on
    // every way out.
    struct TGrabs {
        TMoveSizeLoop& Loop;
        QPointer<QWidget>& Grabber;
        TGrabs(TMoveSizeLoop& loop, QPointer<QWidget>& grabber) : Loop(loop), Grabber(grabber)
        {
            qApp->installEventFilter(&Loop);
            Grabber->grabKeyboard();
            Grabber->grabMouse();
        }
        ~TGrabs()
        {
            if (Grabber) {
                Grabber->releaseMouse();
                Grabber->releaseKeyboard();
            }
            qApp->removeEventFilter(&Loop);
        }
    } grabs(loop, alive);
    loop.WarpToGrip();
    QEventLoop events;
    while (loop.running_ && alive) events.processEvents(QEventLoop::WaitForMoreEvents);
    return loop.accepted_;
}
