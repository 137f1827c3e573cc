/*
 * Sets up the application object and passes every event through notify, where window command keys
 * and key preview come before normal delivery. Exceptions from handlers are caught there and shown
 * through ShowMessageBox, which a hook can take over. The free functions reach the object through
 * one global pointer.
 */
#include "forms/application.h"

#include <QFont>
#include <QKeyEvent>
#include "forms/accessible.h"
#include "forms/events.h"
#include "forms/form.h"
#include "forms/windowkeys.h"

namespace {
TApplication* g_application = nullptr;

TApplication::MessageBoxHook& Hook()
{
    // A static inside the function is ready at first use, so a hook can be set before the
    // application object exists.
    static TApplication::MessageBoxHook hook;
    return hook;
}
}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // The layout's font; Liberation Sans has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // The controls' interfaces for assistive technology, before any control is made.
    InstallAccessibleFactory();
    g_application = this;
}

TApplication::~TApplication() { g_application = nullptr; }

void TApplication::SetTitle(const QString& title) { title_ = title; }

int TApplication::Run()
{
    // Without a main form the loop still runs.
    if (mainForm_) mainForm_->show();
    return exec();
}

void TApplication::SetMessageBoxHook(MessageBoxHook hook) { Hook() = std::move(hook); }

void TApplication::ShowMessageBox(QMessageBox::Icon icon, const QString& text)
{
    if (Hook()) {
        Hook()(icon, title_, text);
        return;
    }
    QMessageBox box(icon, title_, text, QMessageBox::Ok, activeWindow());
    box.exec();
}

void TApplication::ShowException(const std::exception& error)
{
    ShowMessageBox(QMessageBox::Critical, ExceptionText(error));
}

// Exceptions must not travel through Qt's event loop, so each delivery is wrapped here. Only those
// derived from std::exception are caught, and the event then counts as not handled.
bool TApplication::notify(QObject* receiver, QEvent* event)
{
    bool result = false;
    try {
        // A form with key preview sees a key press before the widget it is for.
        if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
            if (auto* form = qobject_cast<TForm*>(static_cast<QWidget*>(receiver)->window())) {
                // The window commands' keys, where no window manager took them.
                if (const std::intptr_t command = WindowCommandOfKey(*static_cast<QKeyEvent*>(event))) {
                    // A key that stands for a window command ends here: neither the preview nor
                    // the widget sees it.
                    form->Perform(WM_SYSCOMMAND, command, 0);
                    RaisePendingException();
                    return true;
                }
                const bool passOn = form->PreviewKeyPress(receiver, *static_cast<QKeyEvent*>(event));
                // Called inside the try after each dispatch, so whatever it throws reaches the
                // handler below.
                RaisePendingException();
                if (!passOn) return true;
            }
        }
        result = QApplication::notify(receiver, event);
        RaisePendingException();
    } catch (const std::exception& error) {
        ShowException(error);
    }
    return result;
}

TApplication* Application() { return g_application; }

void ShowMessage(const QString& text)
{
    // Before the application object is made or after it is gone, a plain box without a title is
    // used.
    if (TApplication* app = Application()) {
        app->ShowMessageBox(QMessageBox::NoIcon, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.exec();
}

QString ExceptionText(const std::exception& error)
{
    QString text = QString::fromUtf8(error.what());
    // An empty message stays empty instead of becoming a lone full stop; "Disk full" becomes "Disk
    // full."
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.'))) text += QLatin1Char('.');
    return text;
}
