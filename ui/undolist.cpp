/*
 * Keeps the undo history as two stacks, done_ and undone_, with the latest step at the back of
 * each. Push adds to the first and empties the second, while Undo and Redo both go through Replay,
 * which runs a step and moves it across. Each change ends in Update, which sets the two actions
 * from the stack tops.
 */
#include "ui/undolist.h"
#include "ui/windowaction.h"

#include <QAction>
#include <QScopedValueRollback>
#include <QWidget>

TUndoList::TUndoList(QWidget& window) : QObject(&window)
{
    setObjectName(QStringLiteral("UndoList"));
    undo_ = AddWindowAction(window, QStringLiteral("UndoAction"), tr("Undo"),
                            {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo_ =
        AddWindowAction(window, QStringLiteral("RedoAction"), tr("Redo"),
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(undo_, &QAction::triggered, this, &TUndoList::Undo);
    connect(redo_, &QAction::triggered, this, &TUndoList::Redo);
    Update();
}

void TUndoList::Push(const QString& what, std::function<void()> undo, std::function<void()> redo)
{
    if (replaying_) return;
    done_.push_back({what, std::move(undo), std::move(redo)});
    undone_.clear();
    Update();
}

void TUndoList::Undo() { Replay(done_, undone_, true); }
void TUndoList::Redo() { Replay(undone_, done_, false); }

void TUndoList::Replay(std::vector<Step>& from, std::vector<Step>& to, bool undo)
{
    // Emitted before the empty check and while replaying_ is still false, so a listener's Push
    // counts: an undo then takes back that new step, and a redo finds undone_ emptied.
    emit Settling();
    if (from.empty()) return;
    Step step = std::move(from.back());
    from.pop_back();
    {
        // Without this flag, a step that pushes while it runs would clear undone_.
        const QScopedValueRollback<bool> replaying(replaying_, true);
        (undo ? step.undo : step.redo)();
    }
    to.push_back(std::move(step));
    Update();
}

void TUndoList::Update()
{
    undo_->setEnabled(!done_.empty());
    //: Undo with the step it undoes, e.g. "Undo colour #FF0000".
    undo_->setText(done_.empty() ? tr("Undo") : tr("Undo %1").arg(done_.back().what));
    redo_->setEnabled(!undone_.empty());
    redo_->setText(undone_.empty() ? tr("Redo") : tr("Redo %1").arg(undone_.back().what));
}
