#include "ui/editfield.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool IsUndoKey(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y) ||
           key.keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z);
}

class TRevert : public QObject {
public:
    TRevert(QLineEdit& field, std::function<QString()> shown)
        : QObject(&field), field_(field), shown_(std::move(shown))
    {
        field.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &field_) return false;
        // With nothing typed, the undo keys are the window's (a colour typed
        // and taken is taken back by Ctrl+Z, not its text).
        if (event->type() == QEvent::ShortcutOverride && IsUndoKey(*static_cast<QKeyEvent*>(event)))
            return field_.text() == shown_();
        const bool escape = event->type() == QEvent::KeyPress &&
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier;
        // A menu of the field's own opening takes the focus for a while: the
        // text stays for it (its "Paste" may go on typing).
        const bool left = event->type() == QEvent::FocusOut &&
                          static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
        if (escape || left) {
            if (const QString text = shown_(); field_.text() != text) field_.setText(text);
            field_.setCursorPosition(0);
            return escape;
        }
        return false;
    }

private:
    QLineEdit& field_;
    std::function<QString()> shown_;
};

}  // namespace

void RevertWhenLeft(QLineEdit& field, std::function<QString()> shown)
{
    new TRevert(field, std::move(shown));
}

bool EscapeEditsIn(const QWidget* focus)
{
    if (QApplication::activePopupWidget()) return true;
    // A list's name editor (a palette colour being renamed) is a line edit too.
    for (const QWidget* w = focus; w; w = w->parentWidget()) {
        if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QComboBox*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w))
            return true;
        if (w->isWindow()) break;
    }
    return false;
}
