#pragma once
// TComponent: a non-visual part owned by a form (or another object). Its
// owner frees it; a form frees its components when its window is destroyed,
// while the form is still whole.
#include <QObject>

enum TComponentStateFlag { csDesigning = 1 };

class TComponent : public QObject {
    Q_OBJECT
public:
    explicit TComponent(QObject* owner, int state = 0) : QObject(owner), state_(state) {}
    QObject* Owner() const { return parent(); }
    int ComponentState() const { return state_; }
    bool Designing() const { return state_ & csDesigning; }
    // Called once the form description has been applied to the component.
    virtual void Loaded() {}

private:
    int state_;
};
