#pragma once
// The keyboard move and size loops of a window (SC_MOVE, SC_SIZE from its
// window menu): arrow keys move the window, or size it at the edges they
// pick, in steps; the pointer follows the grip (the caption's middle, or the
// edge or corner being sized) and moving the pointer moves or sizes too.
// Enter or a left click accepts; Esc or a right click puts the window back
// where it was and the pointer where it was.
#include <functional>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// What the loop works on: the window's rectangle in its parent's
// coordinates and how to put it somewhere.
struct TMoveSizeTarget {
    QRect Rect;  // at the start
    std::function<void(const QRect&)> Place;  // puts the window there
    std::function<QPoint(QPoint)> ToScreen;  // parent -> screen coordinates
    QSize Minimum;  // the smallest size
    int GripY = 0;  // the caption's middle, below the top
    std::function<QRect(const QRect&)> Keep;  // keeps a moved window reachable (optional)
};

class TMoveSizeLoop : public QObject {
    Q_OBJECT
public:
    enum TEdge { NoEdge = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    // Pixels an arrow key moves or sizes by.
    static constexpr int Step = 8;

    // Runs the loop until it is accepted (true) or cancelled (false). The
    // keyboard and the mouse go to `grabber` meanwhile.
    static bool Run(bool size, const TMoveSizeTarget& target, QWidget& grabber);

    // The sizing edges after an arrow key: the first key picks the edge it
    // points at, a key across that edge adds the edge it points at (a
    // corner); `picked` tells whether the key picked an edge (else it sizes).
    static int EdgesAfterKey(int edges, int key, bool* picked);
    // `r` moved (edges 0 with `move`) or sized at `edges` by `delta`, never
    // smaller than `minimum`.
    static QRect Apply(QRect r, bool move, int edges, QPoint delta, QSize minimum);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TMoveSizeLoop(bool size, const TMoveSizeTarget& target);
    QPoint Grip() const;
    void Update(QRect r);
    void WarpToGrip();
    void Finish(bool accepted);

    bool size_;
    const TMoveSizeTarget& target_;
    QRect rect_;
    int edges_ = NoEdge;
    QPoint pointer_;  // the pointer as the loop last saw it (screen)
    bool pointerKnown_ = true;  // false until a pointer move where the pointer cannot be warped
    QPoint startPointer_;
    bool running_ = true;
    bool accepted_ = false;
};
