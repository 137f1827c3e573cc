// The application object: exceptions escaping a handler are shown in a
// message box captioned with the title, and the program goes on; Qt warnings
// fail the test that printed them unless it expects them.
#include <stdexcept>
#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include "forms/application.h"
#include "forms/controls.h"
#include "forms/exception.h"
#include "forms/form.h"
#include "forms/trackbar.h"
#include "tests/support/message_boxes.h"
#include "tests/support/qt_warnings.h"

namespace {

// Checks how exceptions leaving a handler, a Qt event or the message loop end up as message boxes,
// and how Qt warnings become test failures. Input or events are sent to real widgets, and the
// boxes captured meanwhile are compared with the expected icon, caption and text. The loop tests
// post queued calls before Run(), so the posted work happens inside the loop. The title belongs to
// the one shared application object, so both fixtures set it in SetUp and clear it again in
// TearDown.
class ExceptionDisplayTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Application(), nullptr);
        Application()->SetTitle(QStringLiteral("Huebench"));
        window.resize(200, 100);
        button = new TButton(&window);
        button->setGeometry(10, 10, 80, 25);
        bar = new TTrackBar(&window);
        bar->setGeometry(10, 50, 150, 24);
        bar->SetRange(0, 255);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { Application()->SetTitle(QString()); }

    // Declared before the window, so it is built first and destroyed last, and capturing covers
    // the window's whole life.
    CaptureMessageBoxes boxes;
    QWidget window;
    // Both controls are children of the window, which deletes them.
    TButton* button = nullptr;
    TTrackBar* bar = nullptr;
};

TEST_F(ExceptionDisplayTest, ExceptionInAClickHandlerIsShownAndTheWindowGoesOn)
{
    int clicks = 0;
    button->OnClick = [&](QObject*) {
        // Only the first click throws, so the second one can prove that the handler is still
        // called.
        if (++clicks == 1) throw Exception("Cannot copy the hex code");
    };
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes.Shown()[0].caption, QStringLiteral("Huebench"));
    EXPECT_EQ(boxes.Shown()[0].text, QStringLiteral("Cannot copy the hex code."));

    // The same button and the rest of the window still work.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    int changes = 0;
    bar->OnChange = [&](QObject*) { ++changes; };
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    // A key click is a press and a release. The press steps the position from 0 to 1 and notifies,
    // and the release notifies once more, which makes two.
    EXPECT_EQ(changes, 2) << "the step, and the key's release";
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

TEST_F(ExceptionDisplayTest, ExceptionInASliderHandlerKeepsTheNewPosition)
{
    // A standard exception here, not the library's own Exception, as both kinds must be shown.
    bar->OnChange = [](QObject*) { throw std::runtime_error("Value out of range"); };
    bar->setFocus();
    // Press and release are sent apart so that the boxes can be counted between them.
    QTest::keyPress(bar, Qt::Key_Right);
    EXPECT_EQ(bar->Position(), 1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QStringLiteral("Value out of range."));
    // The key's release notifies again; its exception is shown as well.
    QTest::keyRelease(bar, Qt::Key_Right);
    EXPECT_EQ(bar->Position(), 1);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

// An exception thrown by an event handler of a Qt object (not a form event).
class ThrowingObject : public QObject {
protected:
    bool event(QEvent* event) override
    {
        // Thrown before the base class sees the event; other event types are handled as usual.
        if (event->type() == QEvent::User) throw Exception("Broken object");
        return QObject::event(event);
    }
};

TEST_F(ExceptionDisplayTest, ExceptionOutOfAnyEventIsShown)
{
    ThrowingObject object;
    QEvent event(QEvent::User);
    // The handler threw instead of returning a result, so the event counts as not handled.
    // Delivery is synchronous, so the box is already recorded here.
    EXPECT_FALSE(QApplication::sendEvent(&object, &event));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, QStringLiteral("Broken object."));
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct TextCase {
    const char* name;
    const char* message;
    const char* shown;
};

// GoogleTest finds this by argument type and uses it to print a failing case readably.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name << " \"" << c.message << '"'; }

class ExceptionTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ExceptionTextTest, MessageEndsWithOneFullStop)
{
    // toStdString() gives UTF-8, so the non-ASCII case matches only if its literal is UTF-8 too.
    EXPECT_EQ(ExceptionText(Exception(GetParam().message)).toStdString(), GetParam().shown)
        << "message \"" << GetParam().message << '"';
}

// Only a full stop at the end prevents another: "Invalid value!" becomes "Invalid value!.", while
// an empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, ExceptionTextTest,
                         testing::Values(TextCase{"Plain", "Invalid value", "Invalid value."},
                                         TextCase{"EndsWithFullStop", "Invalid value.", "Invalid value."},
                                         TextCase{"EndsWithOtherMark", "Invalid value!", "Invalid value!."},
                                         TextCase{"Empty", "", ""},
                                         TextCase{"NonAscii", "Ungültiger Wert", "Ungültiger Wert."}),
                         [](const testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST(ApplicationTest, LayoutFontResolvesToAMetricCompatibleSans)
{
    // QFontInfo tells which font was really matched, whereas QFont would only repeat the requested
    // family.
    const QFontInfo resolved(QFont(QStringLiteral("MS Sans Serif")));
    EXPECT_EQ(resolved.family().toStdString(), "Liberation Sans");
}

// ---- the message loop ----

class RunTest : public testing::Test {
protected:
    void SetUp() override
    {
        Application()->SetTitle(QStringLiteral("Huebench"));
        other.resize(100, 100);
        other.show();  // the main form is not the last window
        // Ends a loop that would otherwise never end.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            ADD_FAILURE() << "the message loop did not end";
            QCoreApplication::exit(1);
        });
        watchdog.start(10000);
    }
    void TearDown() override
    {
        // The form is a fixture member and dies after TearDown, so the application must let go of
        // it first.
        Application()->SetMainForm(nullptr);
        Application()->SetTitle(QString());
    }

    CaptureMessageBoxes boxes;
    TForm form;
    QWidget other;
    QTimer watchdog;
};

TEST_F(RunTest, ClosingTheMainFormEndsTheLoop)
{
    Application()->SetMainForm(&form);
    // Queued so that the close happens once Run() is processing events; a direct call would close
    // the form before the loop began.
    QMetaObject::invokeMethod(
        &form, [this] { form.Close(); }, Qt::QueuedConnection);
    // With the other window still open, only the main form's close ends it.
    EXPECT_EQ(Application()->Run(), 0);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(RunTest, ExceptionInTheLoopIsShownAndTheLoopGoesOn)
{
    Application()->SetMainForm(&form);
    bool ranAfter = false;
    // Queued calls to one receiver run in the order they were posted, so the exception is thrown
    // before the closing call below runs.
    QMetaObject::invokeMethod(
        &form, [] { throw Exception("Lost the colour"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &form,
        [&] {
            // Read before Close() hides the form, so true means both that the loop went on and
            // that the form was still open.
            ranAfter = form.isVisible();
            form.Close();
        },
        Qt::QueuedConnection);
    EXPECT_EQ(Application()->Run(), 0);
    EXPECT_TRUE(ranAfter);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, QStringLiteral("Huebench"));
    EXPECT_EQ(boxes.Shown()[0].text, QStringLiteral("Lost the colour."));
}

// ---- the Qt-warning rule of the test programs ----

TEST(QtWarningTest, UnexpectedWarningFailsTheTest)
{
    // The macro passes if its statement causes exactly one non-fatal failure containing the given
    // text, and keeps that failure from failing this test.
    EXPECT_NONFATAL_FAILURE(qWarning("QWidget::setLayout: something went wrong"), "something went wrong");
    EXPECT_NONFATAL_FAILURE(qCritical("a critical message"), "a critical message");
}

TEST(QtWarningTest, ExpectedWarningIsAccepted)
{
    // Part of the message is enough for a match, and the expectation holds until the end of the
    // scope.
    ExpectQtWarning expected("went wrong");
    qWarning("QWidget::setLayout: something went wrong");
    EXPECT_EQ(expected.Count(), 1);
}

TEST(QtWarningTest, ExpectedWarningThatNeverComesFailsTheTest)
{
    // The braces end the expectation's life inside the checked statement. The failure comes when
    // it is destroyed, so with a longer life it would escape the macro and fail this test.
    EXPECT_NONFATAL_FAILURE({ ExpectQtWarning expected("never printed"); }, "never printed");
}

TEST(QtWarningTest, ExpectationCoversOnlyMatchingWarnings)
{
    ExpectQtWarning expected("expected one");
    qWarning("the expected one");
    // The expectation above is still alive, but its text does not occur in this warning, so the
    // warning fails as usual.
    EXPECT_NONFATAL_FAILURE(qWarning("another one"), "another one");
}

}  // namespace
