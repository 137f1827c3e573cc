// An MDI application whose frame and children paint their title bars with
// the gradient caption (TMarsCaption). Start from here to use the caption in
// an MDI program of your own.
//
// How the pieces fit:
// - The frame is a TForm with FormStyle fsMDIForm: it gets an MDI client
//   area as its client, with its menu bar (TForm::MenuBar) above it.
// - A child is a TForm created with the frame as parent and FormStyle
//   fsMDIChild: that moves it into the frame's client area. It has a frame
//   and a title bar of its own, so a caption component takes it over exactly
//   as it does a top-level form: `new TMarsCaption(child)`.
// - The frame knows its active child (ActiveMDIChild) and arranges its
//   children (Cascade, Tile). A maximised child shows its icon and caption
//   buttons in the frame's menu bar; a minimised one is a caption bar in the
//   client area that can be dragged, clicked for its window menu, and
//   double-clicked in that menu to restore it. While a child is maximised,
//   the child activated (a new one, Ctrl+F6, the next after a close) takes
//   the maximised state over. The client scrolls to children beyond it.
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include "caption/marsCap.h"
#include "forms/application.h"
#include "forms/form.h"

namespace {

// The caption colours (TColor: red in the low byte, then green, then blue).
// Active and inactive differ clearly, so the active child is easy to see.
constexpr TColor ActiveBegin = 0x800000;  // navy (0, 0, 128)
constexpr TColor ActiveEnd = 0xFFC000;  // sky blue (0, 192, 255)
constexpr TColor InactiveBegin = 0x404070;  // brown grey (112, 64, 64)
constexpr TColor InactiveEnd = 0xAAAAC8;  // pale (200, 170, 170)
constexpr TColor InactiveText = 0xE0E0E0;

// Gives a form a gradient caption in the example's colours. The form owns
// the component and frees it with itself.
TMarsCaption* AddCaption(TForm* form)
{
    auto* caption = new TMarsCaption(form);
    caption->SetActiveBeginColor(ActiveBegin);
    caption->SetActiveEndColor(ActiveEnd);
    caption->SetInactiveBeginColor(InactiveBegin);
    caption->SetInactiveEndColor(InactiveEnd);
    caption->SetInactiveFontColor(InactiveText);
    return caption;
}

// A new child in `frame`: a sizeable document window with a caption.
// `maximisable` decides whether its maximise button works (without
// biMaximize the button is shown disabled beside minimise).
TForm* NewChild(TForm* frame, int number, bool maximisable)
{
    auto* child = new TForm(frame);
    child->setObjectName(QStringLiteral("Child%1").arg(number));
    child->SetCaption(QStringLiteral("Document %1").arg(number));
    child->SetBorderStyle(bsSizeable);
    child->SetBorderIcons(biSystemMenu | biMinimize | (maximisable ? biMaximize : 0));
    child->SetFormStyle(fsMDIChild);  // now it lives in the frame's client area
    child->SetClientSize(300, 160);
    auto* text = new QLabel(QStringLiteral("Document %1\n%2")
                                .arg(number)
                                .arg(maximisable ? QStringLiteral("with a maximise button")
                                                 : QStringLiteral("without maximising")),
                            child->ClientArea());
    text->move(12, 12);
    AddCaption(child);
    child->show();  // a child shown becomes the active child
    return child;
}

// The frame's Window menu: new child, cascade, tile, close the active child.
void AddWindowMenu(TForm* frame)
{
    QMenu* menu = frame->MenuBar()->addMenu(QStringLiteral("&Window"));
    menu->setObjectName(QStringLiteral("FrameWindowMenu"));
    auto add = [&](const QString& text, const QKeySequence& keys, auto&& action) {
        QAction* item = menu->addAction(text);
        item->setShortcut(keys);
        QObject::connect(item, &QAction::triggered, frame, action);
    };
    add(QStringLiteral("&New child"), QKeySequence(Qt::CTRL | Qt::Key_N), [frame] {
        static int next = 3;
        NewChild(frame, next++, true);
    });
    add(QStringLiteral("&Cascade"), QKeySequence(), [frame] { frame->Cascade(); });
    add(QStringLiteral("&Tile"), QKeySequence(), [frame] { frame->Tile(); });
    menu->addSeparator();
    // Closing goes through the child's window command, so that its caption
    // sees it as it sees its close button.
    add(QStringLiteral("C&lose child"), QKeySequence(Qt::CTRL | Qt::Key_F4), [frame] {
        if (TForm* child = frame->ActiveMDIChild()) child->Perform(WM_SYSCOMMAND, SC_CLOSE);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    app.SetTitle(QStringLiteral("MDI example"));
    // Huebench's icon for the frame, the children and the window manager;
    // without one, the captions would show the toolkit's own logo.
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/mdi_example/icon-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    // The frame: an MDI form with a menu bar and a gradient caption.
    TForm frame;
    frame.setObjectName(QStringLiteral("MDIFrame"));
    frame.SetCaption(QStringLiteral("MDI example"));
    frame.SetBorderStyle(bsSizeable);
    frame.SetFormStyle(fsMDIForm);
    AddWindowMenu(&frame);
    frame.SetClientSize(720, 480);
    frame.move(40, 40);
    AddCaption(&frame)->SetApplicationName(QStringLiteral("Huebench "));
    app.SetMainForm(&frame);

    // Two children to start with, cascaded; the second stays active.
    NewChild(&frame, 1, true);
    NewChild(&frame, 2, false);
    frame.show();
    frame.Cascade();
    return app.Run();
}
