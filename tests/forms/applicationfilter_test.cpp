// The application filter and the mouse hook on it: which message a hook
// reports for which event and receiver, and a filter that watches every
// event while it lives, takes none and stops watching when it goes.
#include <memory>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include "forms/applicationfilter.h"
#include "forms/nonclient.h"

namespace {

QMouseEvent Mouse(QEvent::Type type, Qt::MouseButton button)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    return QMouseEvent(type, QPointF(1, 1), QPointF(1, 1), button, held, Qt::NoModifier);
}

struct HookRow {
    const char* Name;
    QEvent::Type Type;
    Qt::MouseButton Button;
    bool OnWindow;  // the receiver is a window, else a widget inside one
    unsigned Expected;
};

const HookRow HookRows[] = {
    {"LeftPress", QEvent::MouseButtonPress, Qt::LeftButton, true, WM_LBUTTONDOWN},
    {"RightRelease", QEvent::MouseButtonRelease, Qt::RightButton, true, WM_RBUTTONUP},
    {"MiddleDoubleClick", QEvent::MouseButtonDblClick, Qt::MiddleButton, true, WM_MBUTTONDBLCLK},
    {"RightDoubleClick", QEvent::MouseButtonDblClick, Qt::RightButton, true, WM_RBUTTONDBLCLK},
    {"PressOnAWidgetInsideIsNotCountedAgain", QEvent::MouseButtonPress, Qt::LeftButton, false, 0},
    {"MoveOnAWindow", QEvent::MouseMove, Qt::NoButton, true, WM_MOUSEMOVE},
    {"MoveOnAWidgetInside", QEvent::MouseMove, Qt::NoButton, false, WM_MOUSEMOVE},
};

TEST(MouseHookTest, MessageOfEachEvent)
{
    QWidget window;
    auto* inside = new QWidget(&window);
    for (const HookRow& row : HookRows) {
        const QMouseEvent event = Mouse(row.Type, row.Button);
        EXPECT_EQ(HookedMouseMessage(row.OnWindow ? &window : inside, &event), row.Expected) << row.Name;
    }
    const QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    EXPECT_EQ(HookedMouseMessage(&window, &key), 0u) << "a key is no mouse message";
}

TEST(ApplicationFilterTest, WatchesWhileItLivesAndTakesNothing)
{
    // The receiver records what reaches it; the filter what it watched.
    struct TReceiver : QWidget {
        std::vector<unsigned> Reached;
        void mousePressEvent(QMouseEvent* e) override { Reached.push_back(e->button()); }
    } receiver;
    std::vector<unsigned> hooked;
    auto hook = std::make_unique<TMouseHook>([&](unsigned message) { hooked.push_back(message); });
    QMouseEvent right = Mouse(QEvent::MouseButtonPress, Qt::RightButton);
    QCoreApplication::sendEvent(&receiver, &right);
    EXPECT_EQ(hooked, std::vector<unsigned>{WM_RBUTTONDOWN});
    EXPECT_EQ(receiver.Reached, std::vector<unsigned>{Qt::RightButton});

    hook.reset();
    QMouseEvent left = Mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    QCoreApplication::sendEvent(&receiver, &left);
    EXPECT_EQ(hooked, std::vector<unsigned>{WM_RBUTTONDOWN}) << "no hook after its end";
    EXPECT_EQ(receiver.Reached, (std::vector<unsigned>{Qt::RightButton, Qt::LeftButton}));
}

}  // namespace
