// The form: border style and icons, client size, centring, key preview.
#include <vector>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>
#include "forms/form.h"
#include "forms/trackbar.h"

namespace {

// Sets up real forms and reads the outcome back through Qt as window flags, size limits, frame
// position and window state. The tests of the window itself each build their own form and set
// border, size and position before showing it. The key tests share a fixture with an edit and a
// track bar on the client area. There a key passes through the form's OnKeyPress, which records it
// and may change it, before the control gets it, so the tests compare the recorded keys with what
// the control did.
TEST(FormTest, SingleBorderIsFixedSizeWithoutMaximise)
{
    TForm form;
    form.SetBorderStyle(bsSingle);
    form.SetBorderIcons(biSystemMenu | biMinimize);
    form.SetClientSize(855, 269);
    EXPECT_EQ(form.ClientWidth(), 855);
    EXPECT_EQ(form.ClientHeight(), 269);
    EXPECT_EQ(form.ClientArea()->size(), QSize(855, 269));
    // Equal minimum and maximum sizes are what stops the user from resizing a Qt window.
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_EQ(form.maximumSize(), form.size());
    const Qt::WindowFlags flags = form.windowFlags();
    // biMaximize is missing from the icons set above, so its button must be missing too.
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::MSWindowsFixedSizeDialogHint);
}

TEST(FormTest, SizeableBorderKeepsResizingAndMaximise)
{
    TForm form;
    form.SetBorderStyle(bsSingle);
    // Fixes the size first, so that the change to bsSizeable has limits to remove.
    form.SetClientSize(300, 200);
    form.SetBorderStyle(bsSizeable);
    // These are Qt's own defaults, meaning no limit in either direction.
    EXPECT_EQ(form.minimumSize(), QSize(0, 0));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    form.resize(400, 250);
    EXPECT_EQ(form.ClientWidth(), 400);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Checked only after showing, because Qt holds back the resize event of a hidden widget until
    // then.
    EXPECT_EQ(form.ClientArea()->size(), QSize(400, 250)) << "the client area follows the form";
}

TEST(FormTest, ScreenCentreOnFirstShow)
{
    TForm form;
    form.SetBorderStyle(bsSingle);
    form.SetClientSize(300, 200);
    form.SetPosition(poScreenCenter);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect area = form.screen()->availableGeometry();
    const QPoint centre = form.frameGeometry().center();
    // One pixel of tolerance, as halving an odd size rounds.
    EXPECT_NEAR(centre.x(), area.center().x(), 1);
    EXPECT_NEAR(centre.y(), area.center().y(), 1);
}

// A window larger than the screen stays centred where it can, but its
// top-left corner never leaves the screen's available area.
TEST(FormTest, ScreenCentreKeepsALargeWindowsCornerOnTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Too wide, too tall, and both; a zero marks the direction that still fits.
    for (const QSize extra : {QSize(300, 0), QSize(0, 200), QSize(300, 200)}) {
        TForm form;
        form.SetBorderStyle(bsSingle);
        // Starts at half the screen, then the next two lines enlarge only the directions with an
        // extra. On an area 800 wide, an extra of 300 gives 400 + 300 = 700 here and 800 + 300 =
        // 1100 after that.
        form.SetClientSize(area.width() / 2 + extra.width(), area.height() / 2 + extra.height());
        if (extra.width()) form.SetClientSize(area.width() + extra.width(), form.ClientHeight());
        if (extra.height()) form.SetClientSize(form.ClientWidth(), area.height() + extra.height());
        form.SetPosition(poScreenCenter);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        // The corner the frame would have if it were centred in both directions.
        const QPoint centred = area.center() - QPoint(frame.width() / 2, frame.height() / 2);
        // A direction that is too large must start exactly at the area's edge, while the other
        // stays centred within a pixel.
        EXPECT_NEAR(frame.left(), extra.width() ? area.left() : centred.x(), extra.width() ? 0 : 1);
        EXPECT_NEAR(frame.top(), extra.height() ? area.top() : centred.y(), extra.height() ? 0 : 1);
    }
}

TEST(FormTest, WindowStateFollowsQt)
{
    TForm form;
    form.SetWindowState(wsMinimized);
    EXPECT_EQ(form.WindowState(), wsMinimized);
    EXPECT_TRUE(form.windowState() & Qt::WindowMinimized);
    form.SetWindowState(wsNormal);
    EXPECT_EQ(form.WindowState(), wsNormal);
}

class KeyPreviewTest : public testing::Test {
protected:
    void SetUp() override
    {
        form.SetClientSize(300, 120);
        edit = new QLineEdit(form.ClientArea());
        edit->setGeometry(10, 10, 200, 24);
        bar = new TTrackBar(form.ClientArea());
        bar->setGeometry(10, 50, 200, 24);
        form.SetKeyPreview(true);
        // The key comes by reference, so the handler can change what the control receives.
        form.OnKeyPress = [this](QObject* sender, char& key) {
            EXPECT_EQ(sender, &form);
            // Recorded before the key may be set to zero, so swallowed keys are listed as well.
            keys.push_back(key);
            // 27 is the character code of Escape.
            if (key == 27) form.Close();
            if (key == 'x') key = 0;  // swallowed
        };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // Keys sent to the window itself go to the focused control, which must be the edit.
        edit->setFocus();
    }

    TForm form;
    QLineEdit* edit = nullptr;
    TTrackBar* bar = nullptr;
    std::vector<char> keys;
};

TEST_F(KeyPreviewTest, EscFromAFocusedControlReachesTheFormFirst)
{
    ASSERT_TRUE(form.isVisible());
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(keys, std::vector<char>{27});
    EXPECT_FALSE(form.isVisible()) << "the handler's close did not happen";
}

TEST_F(KeyPreviewTest, KeysThroughTheWindowAreSeenOnce)
{
    // Sent to the native window instead of the edit, so Qt passes the key on to the focused
    // control. The form must not report it at both stages.
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    QTest::keyClick(form.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(keys, (std::vector<char>{'a', 27}));
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
}

TEST_F(KeyPreviewTest, OtherKeysReachTheControlUnchanged)
{
    QTest::keyClicks(edit, QStringLiteral("ab1"));
    EXPECT_EQ(keys, (std::vector<char>{'a', 'b', '1'}));
    EXPECT_EQ(edit->text(), QStringLiteral("ab1"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(KeyPreviewTest, KeySetToZeroIsSwallowed)
{
    QTest::keyClicks(edit, QStringLiteral("axb"));
    // The form saw all three keys, but the 'x' it set to zero never reached the edit.
    EXPECT_EQ(keys, (std::vector<char>{'a', 'x', 'b'}));
    EXPECT_EQ(edit->text(), QStringLiteral("ab"));
}

TEST_F(KeyPreviewTest, KeysThatTypeNoCharacterGoStraightToTheControl)
{
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    // An arrow key has no character to hand to OnKeyPress, yet the bar still moves from 0 to 1.
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(bar->Position(), 1);
}

TEST_F(KeyPreviewTest, WithoutKeyPreviewTheFormSeesNothing)
{
    // The handler stays assigned, so only the switch keeps it from running and Escape from closing
    // the form.
    form.SetKeyPreview(false);
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(keys.empty());
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
