#pragma once
// TApplication: the application object. Title (used as the caption of
// message boxes), main form, message loop, and the display of exceptions that
// escape a handler: a critical message box captioned with the title, the
// message followed by a full stop, after which the loop carries on.
#include <exception>
#include <functional>
#include <QApplication>
#include <QMessageBox>
#include <QString>

class TForm;

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    QString Title() const { return title_; }
    void SetTitle(const QString& title);
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Shows the main form and runs the message loop until it closes.
    int Run();
    // Shows an exception the way the loop does.
    void ShowException(const std::exception& error);

    bool notify(QObject* receiver, QEvent* event) override;

    // Receives what a message box would show in place of the modal box, while
    // set (tests answer message boxes through it). An empty hook restores the box.
    using MessageBoxHook =
        std::function<void(QMessageBox::Icon icon, const QString& caption, const QString& text)>;
    static void SetMessageBoxHook(MessageBoxHook hook);

    // A modal message box captioned with the title, one OK button.
    void ShowMessageBox(QMessageBox::Icon icon, const QString& text);

private:
    QString title_;
    TForm* mainForm_ = nullptr;
};

// The application object while it exists, else null.
TApplication* Application();

// The simple message box: the text with an OK button, captioned with the
// application title.
void ShowMessage(const QString& text);

// The text shown for an exception: its message with a full stop added unless
// it already ends with one.
QString ExceptionText(const std::exception& error);
