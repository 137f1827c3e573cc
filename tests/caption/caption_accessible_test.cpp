// The title bar to assistive technology: each caption button a push button
// named by the command it sends now, where it is drawn, enabled as drawn and
// pressable; the icon a menu button that opens the window menu.
#include <QAccessible>
#include <QCoreApplication>
#include "captionfixture.h"
#include "tests/support/accessible_helpers.h"

namespace {

class CaptionAccessibleTest : public CaptionTest {
protected:
    QString Name(QObject* object) { return Iface(object)->text(QAccessible::Name); }
    // Runs an action as an AT-SPI client does, then lets it run.
    void Act(QObject* object, const QString& action)
    {
        Iface(object)->actionInterface()->doAction(action);
        QCoreApplication::processEvents();
    }
    QRect OnScreen(const TRect& r) const { return {Screen({r.Left, r.Top}), QSize(r.Width(), r.Height())}; }
};

TEST_F(CaptionAccessibleTest, MainWindowShowsItsButtonsAndIconAsTheWindowsChildren)
{
    MakeMain();
    struct Row {
        TSpeedButton* button;
        const char* name;
        QAccessible::Role role;
        bool enabled;
        bool shown;
    };
    const Row rows[] = {
        {caption_->CloseButton(), "Close", QAccessible::PushButton, true, true},
        {caption_->MinimizeButton(), "Minimize", QAccessible::PushButton, true, true},
        // Drawn grayed: the window has no maximise icon.
        {caption_->MaximizeButton(), "Maximize", QAccessible::PushButton, false, true},
        {caption_->HelpButton(), "Help", QAccessible::PushButton, true, false},
        {caption_->IconButton(), "Window menu", QAccessible::ButtonMenu, true, true},
    };
    QAccessibleInterface* window = Iface(form_.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Huebench 2 / Color coordinates");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QAccessibleInterface* iface = Iface(row.button);
        EXPECT_EQ(iface->text(QAccessible::Name), row.name);
        EXPECT_EQ(iface->role(), row.role);
        EXPECT_EQ(!iface->state().disabled, row.enabled);
        EXPECT_EQ(!iface->state().invisible, row.shown);
        EXPECT_EQ(iface->parent()->object(), form_.get());
        EXPECT_GE(window->indexOfChild(iface), 0);
    }
    for (TMarsCaptionSystemButton* b : {caption_->CloseButton(), caption_->MinimizeButton()})
        EXPECT_EQ(Iface(b)->rect(), OnScreen(b->ButtonRect())) << Name(b).toStdString();
    EXPECT_EQ(Iface(caption_->IconButton())->rect(), OnScreen(caption_->IconRect()));
}

TEST_F(CaptionAccessibleTest, ButtonNamesFollowTheWindowState)
{
    Make(bsSizeable, biSystemMenu | biMinimize | biMaximize);
    EXPECT_EQ(Name(caption_->MaximizeButton()), "Maximize");
    form_->SetWindowState(wsMaximized);
    EXPECT_EQ(Name(caption_->MaximizeButton()), "Restore");
    EXPECT_EQ(Name(caption_->MinimizeButton()), "Minimize");
    form_->SetWindowState(wsMinimized);
    EXPECT_EQ(Name(caption_->MinimizeButton()), "Restore");
}

TEST_F(CaptionAccessibleTest, PressSendsTheButtonsCommand)
{
    MakeMain();
    Act(caption_->MinimizeButton(), QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form_->IsIconic());
    Act(caption_->MinimizeButton(), QAccessibleActionInterface::pressAction());  // now Restore
    EXPECT_FALSE(form_->IsIconic());
    // The grayed maximise button does nothing.
    Act(caption_->MaximizeButton(), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form_->IsZoomed());
    Act(caption_->CloseButton(), QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(CaptionAccessibleTest, IconOpensTheWindowMenuBelowIt)
{
    MakeMain();
    int shown = 0;
    QPoint at;
    bool closeEnabled = false;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        ++shown;
        at = menu.LastPosition();
        closeEnabled = menu.ItemEnabled(SC_CLOSE);
        menu.Dismiss();
    };
    for (const QString& action :
         {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()})
        Act(caption_->IconButton(), action);
    EXPECT_EQ(shown, 2);
    // Where a click on the icon opens it, with the window's items.
    EXPECT_EQ(at, Origin() + QPoint(3, 3 + 18));
    EXPECT_TRUE(closeEnabled);
    // No click opened it: a release on the strip now is no double-click
    // that closes the window.
    EXPECT_EQ(caption_->IconClickTick(), 0u);
    Send(WM_NCLBUTTONUP, Centre(caption_->IconRect()));
    EXPECT_TRUE(form_->isVisible());
}

TEST_F(CaptionAccessibleTest, WindowWithoutIconOffersNoMenuButton)
{
    Make(bsToolWindow, biSystemMenu);
    ASSERT_TRUE(caption_->IconRect().IsEmpty());
    EXPECT_TRUE(Iface(caption_->IconButton())->state().invisible);
    int shown = 0;
    TWindowMenu::OnShown = [&](TWindowMenu& menu) {
        ++shown;
        menu.Dismiss();
    };
    Act(caption_->IconButton(), QAccessibleActionInterface::showMenuAction());
    EXPECT_EQ(shown, 0);
}

}  // namespace
