#pragma once
// A Qt warning or critical message printed while a test runs fails that test,
// unless the test declared it expected:
//
//     ExpectQtWarning expected("does not support");
//     ... code that makes Qt print a message containing that text ...
//
// While the guard lives, messages containing its text are accepted; when it
// ends, the test fails if no such message came.
#include <string>

class ExpectQtWarning {
public:
    explicit ExpectQtWarning(std::string substring);
    ~ExpectQtWarning();
    ExpectQtWarning(const ExpectQtWarning&) = delete;
    ExpectQtWarning& operator=(const ExpectQtWarning&) = delete;

    // How many matching messages came so far.
    int Count() const { return count_; }

    // Used by the message handler.
    bool Matches(const std::string& message) const;
    void Seen() { ++count_; }

private:
    std::string substring_;
    int count_ = 0;
};

// The offscreen platform has no window manager: it notes that it cannot
// raise a window, grab the keyboard for a popup menu or pass size limits on.
// While a guard lives, those notes are no failures (none need come); every
// other Qt warning still fails the test.
class AcceptOffscreenNotes {
public:
    AcceptOffscreenNotes();
    ~AcceptOffscreenNotes();
    AcceptOffscreenNotes(const AcceptOffscreenNotes&) = delete;
    AcceptOffscreenNotes& operator=(const AcceptOffscreenNotes&) = delete;
};

// Installs the Qt message handler that enforces the rule above.
void InstallQtWarningHandler();
