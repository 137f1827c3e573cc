#pragma once
// Message boxes in tests. By default a message box shown during a test fails
// it (a modal box would block the test). A CaptureMessageBoxes guard records
// the boxes instead, for the test to inspect; the default returns with the
// guard's end.
#include <vector>
#include <QMessageBox>
#include <QString>

struct ShownMessageBox {
    QMessageBox::Icon icon;
    QString caption;
    QString text;
};

class CaptureMessageBoxes {
public:
    CaptureMessageBoxes();
    ~CaptureMessageBoxes();
    CaptureMessageBoxes(const CaptureMessageBoxes&) = delete;
    CaptureMessageBoxes& operator=(const CaptureMessageBoxes&) = delete;

    const std::vector<ShownMessageBox>& Shown() const { return shown_; }

private:
    std::vector<ShownMessageBox> shown_;
};

// Makes every message box fail the running test (the default).
void FailOnMessageBoxes();
