#include "ui/undolist.h"
#include "ui/windowaction.h"

#include <QAction>
#include <QWidget>

TUndoList::TUndoList(QWidget& window) : QObject(&window)
{
    setObjectName(QStringLiteral("UndoList"));
    action_ = AddWindowAction(window, QStringLiteral("UndoAction"), QStringLiteral("Undo"),
                              QKeySequence::keyBindings(QKeySequence::Undo));
    connect(action_, &QAction::triggered, this, &TUndoList::Undo);
    Update();
}

void TUndoList::Push(const QString& what, std::function<void()> undo)
{
    steps_.push_back({what, std::move(undo)});
    Update();
}

void TUndoList::Undo()
{
    if (steps_.empty()) return;
    // Taken off first: a step may push again (or clear) while it runs.
    const Step step = std::move(steps_.back());
    steps_.pop_back();
    Update();
    step.undo();
}

void TUndoList::Update()
{
    action_->setEnabled(!steps_.empty());
    action_->setText(steps_.empty() ? QStringLiteral("Undo") : QStringLiteral("Undo ") + steps_.back().what);
}
