#pragma once
// A colour dialog answered from its own modal loop (see ColourDialogAnswer).
#include <optional>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QEvent>
#include <QGuiApplication>
#include "tests/support/qt_warnings.h"

// Answers the colour dialog as soon as it is shown. It notes the colour the
// dialog opened on, then, from the dialog's own modal loop, moves to `pick`
// and confirms, or (without a pick) moves to `browse` and cancels, as a user
// who looked around and changed their mind.
class ColourDialogAnswer : public QObject {
public:
    static ColourDialogAnswer Confirm(QColor pick) { return ColourDialogAnswer(pick, {}); }
    static ColourDialogAnswer Cancel(QColor browse) { return ColourDialogAnswer({}, browse); }
    ~ColourDialogAnswer() override { qApp->removeEventFilter(this); }

    int shown = 0;
    QColor openedOn;
    bool modal = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QColorDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            ++shown;
            openedOn = dialog->currentColor();
            modal = dialog->isModal();
            QMetaObject::invokeMethod(
                dialog,
                [dialog, pick = pick_, browse = browse_] {
                    dialog->setCurrentColor(pick ? *pick : browse);
                    if (pick)
                        dialog->accept();
                    else
                        dialog->reject();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    ColourDialogAnswer(std::optional<QColor> pick, QColor browse) : pick_(pick), browse_(browse)
    {
        qApp->installEventFilter(this);
        // Qt's offscreen platform says so whenever a dialog is shown.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            offscreenNote_.emplace("does not support propagateSizeHints");
    }

    std::optional<QColor> pick_;
    QColor browse_;
    std::optional<ExpectQtWarning> offscreenNote_;
};
