#pragma once
// A maximised MDI child's controls in its frame's menu bar: the child's icon
// at the left, which opens the child's window menu, and its minimise,
// restore and close buttons at the right, each sending its window command
// (WM_SYSCOMMAND) to the child through the child's hooks.
#include <QAbstractButton>
#include <QPointer>
#include <QToolButton>

class QMenuBar;
class TForm;

// A caption button drawn with the caption-button frames.
class TMDICaptionButton : public QAbstractButton {
    Q_OBJECT
public:
    TMDICaptionButton(unsigned glyph, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    unsigned glyph_;
};

class TMDIMenuControls {
public:
    explicit TMDIMenuControls(QMenuBar* bar);
    ~TMDIMenuControls();
    // Shows the controls of `child` in the menu bar, or takes them out (null).
    void Show(TForm* child);
    TForm* Child() const { return child_.data(); }
    QToolButton* IconButton() const { return icon_.data(); }
    QWidget* Buttons() const { return buttons_.data(); }
    // Opens the child's window menu below the icon; the chosen item goes to
    // the child as a window command.
    void OpenChildMenu();

private:
    void Command(std::intptr_t command);

    QPointer<QMenuBar> bar_;
    QPointer<QToolButton> icon_;
    QPointer<QWidget> buttons_;
    QPointer<TForm> child_;
};
