/*
 * Gives each test a main-form MDI frame that exists from set-up to tear-down. Children made by
 * NewChild have the frame as their owner, so freeing it ends them too.
 */
#include "tests/support/mdi_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include "forms/application.h"

void MDIFrameTest::SetUp()
{
    frame_ = std::make_unique<TForm>();
    frame_->SetCaption(QStringLiteral("Frame"));
    frame_->SetFormStyle(fsMDIForm);
    frame_->SetClientSize(client_.width(), client_.height());
    frame_->move(place_);
    Application()->SetMainForm(frame_.get());
}

void MDIFrameTest::TearDown()
{
    Application()->SetMainForm(nullptr);
    frame_.reset();
    // Objects left to deleteLater are deleted here; with no event loop running between tests, they
    // would otherwise outlive the test that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void MDIFrameTest::ShowFrame()
{
    frame_->show();
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
}

TForm* MDIFrameTest::NewChild(const QString& caption, QSize client, TBorderIcons icons)
{
    auto* child = new TForm(frame_.get());
    child->SetCaption(caption);
    child->SetBorderIcons(icons);
    child->SetFormStyle(fsMDIChild);
    child->SetClientSize(client.width(), client.height());
    return child;
}
