#pragma once
// An MDI frame for the widget tests: a form of style fsMDIForm with the
// client size and place its test gives, the application's main form while
// the test runs, and children made in it. SetUp makes the frame without
// showing it; TearDown frees it with its children.
#include <memory>
#include <QPoint>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include "forms/form.h"
#include "forms/mdi.h"

class MDIFrameTest : public testing::Test {
protected:
    MDIFrameTest(QSize client, QPoint place) : client_(client), place_(place) {}

    void SetUp() override;
    void TearDown() override;

    // Shows the frame and waits until it is the active window.
    void ShowFrame();
    // A child of the frame with a client area of the given size, not yet shown.
    TForm* NewChild(const QString& caption, QSize client,
                    TBorderIcons icons = biSystemMenu | biMinimize | biMaximize);
    TMDIClient* Client() const { return frame_->MDIClient(); }

    std::unique_ptr<TForm> frame_;

private:
    QSize client_;
    QPoint place_;
};
