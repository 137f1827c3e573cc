#pragma once
// TUndoList: the window's one "Undo" (Ctrl+Z, window-wide). Whatever can be
// taken back ("Make it pass", a deleted palette, a colour removed from a
// palette) pushes a step; Ctrl+Z takes back the latest. One action for all,
// so that no two shortcuts of the same keys make each other ambiguous.
#include <functional>
#include <vector>
#include <QObject>
#include <QString>

class QAction;
class QWidget;

class TUndoList : public QObject {
    Q_OBJECT
public:
    // Adds the action to `window`, which owns the object.
    explicit TUndoList(QWidget& window);

    // The action: disabled while there is nothing to take back; its text
    // names the latest step ("Undo delete palette "Sea"").
    QAction* Action() const { return action_; }
    // A step: `what` says what it takes back, `undo` does it.
    void Push(const QString& what, std::function<void()> undo);
    // Takes back the latest step, if any.
    void Undo();
    bool Empty() const { return steps_.empty(); }

private:
    void Update();

    struct Step {
        QString what;
        std::function<void()> undo;
    };
    QAction* action_;
    std::vector<Step> steps_;
};
