#pragma once
// TUndoList: the window's one linear undo history. Every settled colour
// change and every palette edit pushes a step that knows how to take itself
// back and do itself again; Ctrl+Z (window-wide) takes back the latest,
// Ctrl+Shift+Z and Ctrl+Y do again what was taken back, in order. A new
// step after some were taken back forgets those. One action each for the
// whole window, so that no two shortcuts of the same keys make each other
// ambiguous.
#include <functional>
#include <vector>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

class TUndoList : public QObject {
    Q_OBJECT
public:
    // Adds the actions to `window`, which owns the object.
    explicit TUndoList(QWidget& window);

    // The actions: disabled while there is nothing to take back (or to do
    // again); their texts name the step ("Undo delete palette "Sea"",
    // "Redo colour #767676").
    QAction* Action() const { return undo_; }
    QAction* RedoAction() const { return redo_; }
    // A step: `what` says what it is, `undo` takes it back, `redo` does it
    // again. Ignored while a step is being taken back or done again (what
    // that does is no new step).
    void Push(const QString& what, std::function<void()> undo, std::function<void()> redo);
    void Undo();
    void Redo();
    bool Empty() const { return done_.empty(); }
    // Whether a step is being taken back or done again right now.
    bool Replaying() const { return replaying_; }

signals:
    // Before a step is taken back or done again: whatever waits to become a
    // step (slider keys not yet quiet) becomes one now.
    void Settling();

private:
    struct Step {
        QString what;
        std::function<void()> undo;
        std::function<void()> redo;
    };
    void Replay(std::vector<Step>& from, std::vector<Step>& to, bool undo);
    void Update();

    QAction* undo_;
    QAction* redo_;
    std::vector<Step> done_;
    std::vector<Step> undone_;
    bool replaying_ = false;
};
