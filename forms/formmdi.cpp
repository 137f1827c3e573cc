// The MDI side of TForm: a frame's client area and menu bar, and a child's
// life in the frame's MDI client (forms/mdi.h): its host, its window
// states, its activation, and moving and sizing it with the mouse, which the
// window manager does for a top-level form.
#include <algorithm>
#include <QApplication>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>
#include "forms/application.h"
#include "forms/exception.h"
#include "forms/form.h"
#include "forms/mdi.h"
#include "forms/sysmetrics.h"
#include "forms/windowsystem.h"

void TForm::MakeMDIClient()
{
    auto* column = new QVBoxLayout(client_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    mdiClient_ = new TMDIClient(this);
    column->addWidget(mdiClient_);
}

QMenuBar* TForm::MenuBar()
{
    if (menuBar_) return menuBar_;
    menuBar_ = new QMenuBar(client_);
    menuBar_->setObjectName(QStringLiteral("MenuBar"));
    menuBar_->setNativeMenuBar(false);
    if (auto* column = qobject_cast<QBoxLayout*>(client_->layout())) {
        column->insertWidget(0, menuBar_);
    } else {
        column = new QVBoxLayout(client_);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(menuBar_);
        column->addStretch();
    }
    return menuBar_;
}

TForm* TForm::ActiveMDIChild() const { return mdiClient_ ? mdiClient_->ActiveChild() : nullptr; }

void TForm::Cascade()
{
    if (mdiClient_) mdiClient_->Cascade();
}

void TForm::Tile()
{
    if (mdiClient_) mdiClient_->Tile();
}

void TForm::AttachToMDIFrame()
{
    TForm* frame = nullptr;
    if (auto* parent = qobject_cast<TForm*>(parentWidget()); parent && parent->mdiClient_)
        frame = parent;
    else if (TForm* main = Application() ? Application()->MainForm() : nullptr; main && main->mdiClient_)
        frame = main;
    else
        for (TForm* f : Forms())
            if (f->mdiClient_) frame = f;
    if (!frame) throw Exception("Cannot create form. No MDI forms are currently active");

    mdiChild_ = true;
    mdiParent_ = frame->mdiClient_;
    ownFrame_ = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The client area keeps its size inside the child's own frame.
    const QSize client = size();
    nonClient_ = NonClientMargins();
    resize(client.grownBy(nonClient_));
    host_ = mdiParent_->Host(this);
    client_->setGeometry(rect().marginsRemoved(nonClient_));
    setMouseTracking(true);
    // A child is freed when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!host_) return;
    host_->setVisible(visible);
    if (!mdiParent_) return;
    if (visible)
        mdiParent_->Activate(this);
    else
        mdiParent_->ChildHidden(this);
}

void TForm::ApplyMDIState(Qt::WindowStates old)
{
    nonClient_ = NonClientMargins();
    client_->setVisible(!IsIconic());
    if (mdiParent_) mdiParent_->Place(this, old);
    client_->setGeometry(rect().marginsRemoved(nonClient_));
}

void TForm::SetStates(Qt::WindowStates states)
{
    if (!mdiChild_) {
        setWindowState(states);
        return;
    }
    states &= Qt::WindowMinimized | Qt::WindowMaximized;
    if (states == mdiState_) return;
    const Qt::WindowStates old = mdiState_;
    mdiState_ = states;
    ApplyMDIState(old);
    SendNCPaint();
}

void TForm::SendNCActivate(bool active)
{
    if (!ownFrame_ || windowDestroyed_) return;
    SendMessage(this, {WM_NCACTIVATE, active ? 1 : 0, 0, 0, {}});
}

QPoint TForm::ScreenToParent(QPoint screenPoint) const
{
    if (host_ && host_->parentWidget()) return host_->parentWidget()->mapFromGlobal(screenPoint);
    return screenPoint;
}

// ---- a child moved or sized with the mouse ----

namespace {
enum TEdge { Left = 1, Top = 2, Right = 4, Bottom = 8, Move = 16 };
struct THitEdges {
    std::intptr_t Code;
    int Edges;
};
constexpr THitEdges HitEdges[] = {
    {HTCAPTION, Move},
    {HTLEFT, Left},
    {HTRIGHT, Right},
    {HTTOP, Top},
    {HTBOTTOM, Bottom},
    {HTTOPLEFT, Top | Left},
    {HTTOPRIGHT, Top | Right},
    {HTBOTTOMLEFT, Bottom | Left},
    {HTBOTTOMRIGHT, Bottom | Right},
};
int EdgesOf(std::intptr_t hit)
{
    for (const THitEdges& e : HitEdges)
        if (e.Code == hit) return e.Edges;
    return 0;
}
}  // namespace

void TForm::BeginChildDrag(std::intptr_t hit, QPoint screenPoint)
{
    if (!host_ || !EdgesOf(hit)) return;
    childDrag_ = hit;
    childDragStart_ = screenPoint;
    childDragRect_ = host_->geometry();
}

bool TForm::ContinueChildDrag(QMouseEvent* event)
{
    if (!childDrag_ || !host_) return false;
    if (!(event->buttons() & Qt::LeftButton)) {
        childDrag_ = 0;
        return false;
    }
    const int edges = EdgesOf(childDrag_);
    QPoint pointer = MouseScreenPoint(*this, *event);
    QWidget* area = host_->parentWidget();
    // A caption drag keeps the grabbed point inside the client area (the
    // pointer counts as held at its edge), and the caption's top below the
    // client's top edge, so the caption can always be grabbed again.
    if ((edges & Move) && area) {
        const QPoint local = area->mapFromGlobal(pointer);
        const QRect inside = area->rect();
        pointer = area->mapToGlobal(QPoint(std::clamp(local.x(), inside.left(), inside.right()),
                                           std::clamp(local.y(), inside.top(), inside.bottom())));
    }
    const QPoint d = pointer - childDragStart_;
    QRect r = childDragRect_;
    if (edges & Move) {
        r.translate(d);
        if (r.top() < 0) r.moveTop(0);
    }
    // Sizing keeps at least the frame and the caption strip with its icon,
    // its buttons and a little of its title.
    const QSize least = MinimumTrackSize();
    const int minWidth = least.width() - 1, minHeight = least.height() - 1;
    if (edges & Left) r.setLeft(std::min(r.left() + d.x(), r.right() - minWidth));
    if (edges & Right) r.setRight(std::max(r.right() + d.x(), r.left() + minWidth));
    if (edges & Top) r.setTop(std::min(r.top() + d.y(), r.bottom() - minHeight));
    if (edges & Bottom) r.setBottom(std::max(r.bottom() + d.y(), r.top() + minHeight));
    host_->setGeometry(r);
    resize(r.size());
    event->accept();
    return true;
}
