/*
 * Switches the application's one message box hook between failing the test and recording into a
 * guard.
 */
#include "tests/support/message_boxes.h"

#include <gtest/gtest.h>
#include "forms/application.h"

void FailOnMessageBoxes()
{
    TApplication::SetMessageBoxHook([](QMessageBox::Icon, const QString& caption, const QString& text) {
        ADD_FAILURE() << "unexpected message box \"" << caption.toStdString() << "\": " << text.toStdString();
    });
}

CaptureMessageBoxes::CaptureMessageBoxes()
{
    TApplication::SetMessageBoxHook(
        [this](QMessageBox::Icon icon, const QString& caption, const QString& text) {
            shown_.push_back({icon, caption, text});
        });
}

// Puts the failing hook back, not the one found at construction, so an inner guard's end also
// stops an outer one's recording.
CaptureMessageBoxes::~CaptureMessageBoxes() { FailOnMessageBoxes(); }
