// The window commands' keys, where they reach the program (no window manager
// took them): Alt+F4 closes the form the focus is in, Alt+Space opens its
// window menu; the same keys with another modifier, or without Alt, go to the
// focused control as before.
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include "forms/application.h"
#include "forms/form.h"
#include "forms/nonclient.h"
#include "forms/windowkeys.h"
#include "forms/windowmenu.h"
#include "tests/support/qt_warnings.h"

namespace {

// Tests the keys at two levels: a table gives hand-built events straight to WindowCommandOfKey,
// then a fixture sends key clicks to a line edit in a shown form and looks at the form's
// visibility, the menu hook and the edit's text. Each fixture test gets a fresh form, and the hook
// is cleared after it.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    // 0 means the key is no window command, as for F4 without Alt or with Ctrl added.
    std::intptr_t command;
};

TEST(WindowKeysTest, CommandOfEachKey)
{
    const KeyCase cases[] = {
        {"Alt+F4", Qt::Key_F4, Qt::AltModifier, SC_CLOSE},
        {"Alt+Space", Qt::Key_Space, Qt::AltModifier, SC_KEYMENU},
        {"Alt+F4 on the keypad's modifier too", Qt::Key_F4, Qt::AltModifier | Qt::KeypadModifier, SC_CLOSE},
        {"F4", Qt::Key_F4, Qt::NoModifier, 0},
        {"Space", Qt::Key_Space, Qt::NoModifier, 0},
        {"Ctrl+F4 (an MDI child's)", Qt::Key_F4, Qt::ControlModifier, 0},
        {"Ctrl+Alt+F4", Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier, 0},
        {"Shift+Alt+Space", Qt::Key_Space, Qt::ShiftModifier | Qt::AltModifier, 0},
        {"Alt+F5", Qt::Key_F5, Qt::AltModifier, 0},
    };
    for (const KeyCase& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(WindowCommandOfKey(event), c.command) << c.name;
    }
}

class WindowKeysOnFormTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Application(), nullptr);
        form = new TForm;
        // Closing must only hide the form: the Alt+F4 test still asks isVisible() afterwards, and
        // TearDown deletes it.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        edit = new QLineEdit(form->ClientArea());
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        form->activateWindow();
        edit->setFocus();
    }
    void TearDown() override
    {
        // The hook is static and may hold a lambda that captured a finished test's locals by
        // reference, so it must not outlive the test.
        TWindowMenu::OnShown = nullptr;
        // Still null if SetUp stopped at its first assertion; deleting null does nothing.
        delete form;
    }

    AcceptOffscreenNotes offscreen;  // the menu's keyboard grab, raising the window
    TForm* form = nullptr;
    QLineEdit* edit = nullptr;
};

TEST_F(WindowKeysOnFormTest, AltF4FromAControlClosesTheForm)
{
    QTest::keyClick(edit, Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowKeysOnFormTest, AltSpaceOpensTheWindowMenuAndTheControlGetsNoSpace)
{
    bool shown = false;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        shown = true;
        menu.Dismiss();
    };
    QTest::keyClick(edit, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(form->isVisible());
    // Empty text shows that the key press was not also typed into the edit.
    EXPECT_EQ(edit->text(), QString());
}

TEST_F(WindowKeysOnFormTest, OtherKeysReachTheControl)
{
    // Differs from the closing key only by Ctrl, so a form still visible shows that the extra
    // modifier counts.
    QTest::keyClick(edit, Qt::Key_F4, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Space);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral(" "));
}

}  // namespace
