// Construction, properties, the hook's paint and activation messages, and
// destruction of the gradient caption.
#include <QPointer>
#include "captionfixture.h"
#include "forms/exception.h"

namespace {

// A plain test without the fixture, as no form is needed: the constructor must throw for an object
// of another class and for null alike.
TEST(CaptionConstruction, OwnerMustBeAForm)
{
    QObject notAForm;
    // The cast gives both list elements the same type; a bare nullptr would stop the compiler from
    // deducing the list's type.
    for (QObject* owner : {&notAForm, static_cast<QObject*>(nullptr)}) {
        try {
            TMarsCaption caption(owner);
            FAIL() << "constructed without a form as owner";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "The MarsCaption's owner must be a Form!");
        }
    }
    // The refused caption must not stay behind as a child of the object it was given.
    EXPECT_TRUE(notAForm.children().isEmpty());
}

TEST_F(CaptionTest, TakesTheTitleBarAndKeepsTheClientArea)
{
    // The form starts without a caption, so its style and client area can be recorded before the
    // caption changes them.
    Make(bsSingle, biSystemMenu | biMinimize, false);
    const QRect clientOnScreen(form_->ClientArea()->mapToGlobal(QPoint(0, 0)), form_->ClientArea()->size());
    EXPECT_FALSE(form_->OwnFrame());
    EXPECT_TRUE(form_->Style() & WS_SYSMENU);

    // The form given as owner also destroys the caption, so the fixture holds a plain pointer and
    // the test deletes nothing.
    caption_ = new TMarsCaption(form_.get());
    EXPECT_TRUE(form_->OwnFrame());
    EXPECT_FALSE(form_->Style() & WS_SYSMENU);
    // The system menu bit leaves the form's style but is remembered here, and destroying the
    // caption puts it back.
    EXPECT_TRUE(caption_->SavedStyle() & WS_SYSMENU);
    EXPECT_EQ(caption_->FormIcons(), biSystemMenu | biMinimize);
    EXPECT_EQ(form_->ClientArea()->size(), clientOnScreen.size());
    EXPECT_EQ(form_->ClientArea()->pos(), QPoint(3, 3 + 19));  // dialog frame, caption
    // The window grows around an unchanged client area: two frame sides of 3 make 6, and the
    // caption adds 19 in height. A client of 200 x 100 thus gives a window of 206 x 125.
    EXPECT_EQ(form_->size(), clientOnScreen.size() + QSize(6, 6 + 19));

    // Defaults before any setting, fonts from the form's.
    EXPECT_EQ(caption_->ActiveBeginColor(), clNavy);
    EXPECT_EQ(caption_->ActiveEndColor(), 0xFF0000);
    EXPECT_EQ(caption_->ActiveFontColor(), clWhite);
    EXPECT_EQ(caption_->InactiveBeginColor(), clGray);
    EXPECT_EQ(caption_->InactiveEndColor(), 0xC0C0C0);
    EXPECT_EQ(caption_->InactiveFontColor(), 0xC0C0C0);
    EXPECT_TRUE(caption_->ApplicationName().isEmpty());
    EXPECT_EQ(caption_->NumColors(), 64);
    EXPECT_FALSE(caption_->AutoSize());
    EXPECT_TRUE(caption_->ApplicationNameFont().bold());
    EXPECT_FALSE(caption_->CaptionFont().bold());
    EXPECT_EQ(caption_->CaptionFont().family(), form_->Font().family());

    // Four buttons, parented to the form, hidden until laid out.
    const TCaptionButtonKind kinds[] = {bkClose, bkMinimize, bkMaximize, bkHelp};
    // In the same order as kinds, since the loop compares the two arrays by index.
    TMarsCaptionSystemButton* buttons[] = {caption_->CloseButton(), caption_->MinimizeButton(),
                                           caption_->MaximizeButton(), caption_->HelpButton()};
    for (int k = 0; k < 4; ++k) {
        // An assertion that ends the test, because the next checks dereference the pointer.
        ASSERT_NE(buttons[k], nullptr);
        EXPECT_EQ(buttons[k]->Kind(), kinds[k]);
        EXPECT_EQ(buttons[k]->parentWidget(), form_.get());
        EXPECT_EQ(buttons[k]->geometry().size(), QSize(0, 0));
    }
    // Visible is the button's own flag and independent of its size: close is already visible while
    // its geometry is still empty. Help is off, as the form's icons do not include it.
    EXPECT_FALSE(caption_->HelpButton()->Visible());
    EXPECT_TRUE(caption_->CloseButton()->Visible());
}

TEST_F(CaptionTest, DesignModeKeepsTheSystemMenuAndLaysOutSizeable)
{
    Make(bsSingle, biSystemMenu | biMinimize, false);
    // In design mode the caption leaves the form's style and frame alone, the opposite of the
    // run-time case above.
    caption_ = new TMarsCaption(form_.get(), csDesigning);
    EXPECT_TRUE(form_->Style() & WS_SYSMENU);
    EXPECT_FALSE(form_->OwnFrame());
    caption_->UpdateLayout();
    // The form itself is bsSingle; the layout takes the sizeable border in its place, hence a
    // frame of 4 instead of the 3 of a single border.
    EXPECT_EQ(caption_->LayoutBorderStyle(), bsSizeable);
    EXPECT_EQ(caption_->FrameX(), 4);
}

// A write of a new value refreshes the frame (one paint), an equal value
// does nothing; font writes always refresh.
TEST_F(CaptionTest, PropertyWritesRefreshOnlyOnChange)
{
    // The form is made before the probe is set, so paints made while it is being built are not
    // counted.
    MakeMain();
    int paints = 0;
    TMarsCaption::PaintStepProbe = [&](TMarsCaption::TPaintStep step) {
        // One paint reports several kinds of step; counting Copy alone makes the number of paints
        // readable from the counter.
        if (step == TMarsCaption::TPaintStep::Copy) ++paints;
    };
    // Same writes back the value read at that moment, so the table need not know the current
    // settings; Different must be a value that the property does not have yet.
    struct Write {
        const char* Name;
        std::function<void()> Same, Different;
    };
    TMarsCaption& c = *caption_;
    const Write writes[] = {
        {"ActiveBeginColor", [&] { c.SetActiveBeginColor(c.ActiveBeginColor()); },
         [&] { c.SetActiveBeginColor(clRed); }},
        {"ActiveEndColor", [&] { c.SetActiveEndColor(c.ActiveEndColor()); },
         [&] { c.SetActiveEndColor(clRed); }},
        {"ActiveFontColor", [&] { c.SetActiveFontColor(c.ActiveFontColor()); },
         [&] { c.SetActiveFontColor(clRed); }},
        {"InactiveBeginColor", [&] { c.SetInactiveBeginColor(c.InactiveBeginColor()); },
         [&] { c.SetInactiveBeginColor(clRed); }},
        {"InactiveEndColor", [&] { c.SetInactiveEndColor(c.InactiveEndColor()); },
         [&] { c.SetInactiveEndColor(clRed); }},
        {"InactiveFontColor", [&] { c.SetInactiveFontColor(c.InactiveFontColor()); },
         [&] { c.SetInactiveFontColor(clRed); }},
        {"ApplicationName", [&] { c.SetApplicationName(QString(c.ApplicationName())); },
         [&] { c.SetApplicationName(" KVO "); }},
        {"NumColors", [&] { c.SetNumColors(c.NumColors()); }, [&] { c.SetNumColors(-5); }},
        {"AutoSize", [&] { c.SetAutoSize(c.AutoSize()); }, [&] { c.SetAutoSize(true); }},
    };
    // All rows work on one caption and the changes stay, so the counter is cleared for each row.
    // Same runs before Different and again for the next property, each time against the values
    // then in force.
    for (const Write& w : writes) {
        paints = 0;
        w.Same();
        EXPECT_EQ(paints, 0) << w.Name << " equal value";
        w.Different();
        EXPECT_EQ(paints, 1) << w.Name << " new value";
    }
    // The number of colours is stored as given, even a negative one: the setter does not clamp it.
    EXPECT_EQ(c.NumColors(), -5);

    paints = 0;
    QFont font = c.CaptionFont();
    c.SetCaptionFont(font);
    c.SetApplicationNameFont(c.ApplicationNameFont());
    // Both fonts were written with their current values and still cost a paint each, because the
    // font setters do not compare.
    EXPECT_EQ(paints, 2);
    c.CaptionFont().setItalic(true);  // in place: no refresh
    EXPECT_EQ(paints, 2);
    // The change made in place is read back, so the getter hands out the caption's own font and
    // not a copy.
    EXPECT_TRUE(c.CaptionFont().italic());
}

TEST_F(CaptionTest, DeactivationPaintsInactiveAndIsNotPassedOn)
{
    MakeMain();
    // Equal begin and end colours make each gradient flat, so a single pixel tells which state was
    // painted: red for active, green for inactive.
    caption_->SetActiveBeginColor(clRed);
    caption_->SetActiveEndColor(clRed);
    caption_->SetInactiveBeginColor(clGreen);
    caption_->SetInactiveEndColor(clGreen);
    // Bottom is exclusive, so Bottom - 1 is the last row of the strip.
    const int y = caption_->CaptionRect().Bottom - 1, x = caption_->CaptionRect().Left + 40;

    // The result starts at 0, so the 1 expected below must have been set while the message was
    // handled.
    TMessage activate{WM_NCACTIVATE, 1, 0, 0, {}};
    form_->Perform(activate);
    EXPECT_EQ(activate.Result, 1);
    EXPECT_EQ(Packed(Surface().pixel(x, y)), std::uint32_t(clRed));

    TMessage deactivate{WM_NCACTIVATE, 0, 0, 0, {}};
    form_->Perform(deactivate);
    // Deactivation is answered with 1 too; for this message a result of 0 would mean that the
    // change is refused.
    EXPECT_EQ(deactivate.Result, 1);
    EXPECT_EQ(Packed(Surface().pixel(x, y)), std::uint32_t(clGreen));

    // WM_ACTIVATE alone must bring the active colours back; the test sends no WM_NCACTIVATE with
    // it.
    form_->Perform(WM_ACTIVATE, WA_ACTIVE);
    EXPECT_EQ(Packed(Surface().pixel(x, y)), std::uint32_t(clRed));
}

// WM_NCPAINT: the strip is ours; the system's frame painting around it still
// runs, but never over the strip.
TEST_F(CaptionTest, NonClientPaintLeavesTheStripToTheCaption)
{
    MakeMain();
    // All four colours are red, so the strip is red whether the form counts as active or not, and
    // red outside the strip would show that the caption painted too far.
    caption_->SetActiveBeginColor(clRed);
    caption_->SetActiveEndColor(clRed);
    caption_->SetInactiveBeginColor(clRed);
    caption_->SetInactiveEndColor(clRed);
    form_->Perform(WM_NCPAINT, 1);
    const QImage s = Surface();
    const TRect c = caption_->CaptionRect();
    // This row and the next one below it lie on either side of the strip's exclusive bottom edge:
    // the first must be red, the second the face colour.
    EXPECT_EQ(Packed(s.pixel(c.Left + 30, c.Bottom - 1)), std::uint32_t(clRed));
    // The line below the strip and the frame come from the frame painting.
    EXPECT_EQ(Packed(s.pixel(c.Left + 30, c.Bottom)), ColorToRGB(clBtnFace));
    EXPECT_NE(Packed(s.pixel(0, 40)), std::uint32_t(clRed));
}

// A form without border has no strip: nothing is painted and the frame
// painting is not restricted.
TEST_F(CaptionTest, BorderlessFormPaintsNothing)
{
    Make(bsNone, biSystemMenu | biMinimize | biMaximize);
    int paints = 0;
    // Counts all steps, not just Copy, so that even a paint begun and then abandoned would be
    // noticed.
    TMarsCaption::PaintStepProbe = [&](TMarsCaption::TPaintStep) { ++paints; };
    // A message object of its own, because the region it carries is read after the call.
    TMessage paint{WM_NCPAINT, 0, 0, 0, {}};
    form_->Perform(paint);
    EXPECT_EQ(paints, 0);
    EXPECT_TRUE(caption_->CaptionRect().IsEmpty());
    // With an empty strip nothing is cut out, and the region covers the whole window.
    EXPECT_EQ(paint.Region, QRegion(0, 0, form_->width(), form_->height()));
    EXPECT_EQ(form_->ClientArea()->pos(), QPoint(0, 0));
}

TEST_F(CaptionTest, DestructionRestoresStyleAndDecoration)
{
    MakeMain();
    const QSize client = form_->ClientArea()->size();
    // QPointer becomes null when its object is destroyed, so the button's end can be checked
    // without touching freed memory.
    QPointer<TMarsCaptionSystemButton> close = caption_->CloseButton();
    delete caption_;
    // The member belongs to the fixture and must not keep pointing at the deleted caption.
    caption_ = nullptr;
    EXPECT_TRUE(form_->Style() & WS_SYSMENU);
    EXPECT_FALSE(form_->OwnFrame());
    EXPECT_EQ(form_->ClientArea()->pos(), QPoint(0, 0));
    // The client area moves back to the corner at its old size: the window gives up the room for
    // frame and caption, and the client does not grow into it.
    EXPECT_EQ(form_->ClientArea()->size(), client);
    EXPECT_TRUE(close.isNull());
    EXPECT_TRUE(form_->isVisible());
    EXPECT_EQ(form_->GetWindowDC(), nullptr);  // no frame of its own to paint
}

// The window's destruction frees the buttons first (WM_DESTROY), then the
// form's components go while the form is still whole.
TEST_F(CaptionTest, WindowDestructionFreesButtonsThenTheCaption)
{
    MakeMain();
    // The guards are taken while the caption still exists; after the reset the fixture's plain
    // pointer could not tell whether it was freed.
    QPointer<TMarsCaption> caption = caption_;
    QPointer<TMarsCaptionSystemButton> buttons[] = {caption_->CloseButton(), caption_->MinimizeButton(),
                                                    caption_->MaximizeButton(), caption_->HelpButton()};
    form_.reset();
    EXPECT_TRUE(caption.isNull());
    for (const auto& b : buttons) EXPECT_TRUE(b.isNull());
}

// Creating and destroying the caption again and again on one form: each time
// the hook is installed and removed, the style taken and given back.
TEST_F(CaptionTest, ThousandLifecyclesOnOneForm)
{
    Make(bsSingle, biSystemMenu | biMinimize, false);
    const QSize client = form_->ClientArea()->size();
    const QPoint clientOnScreen = form_->ClientArea()->mapToGlobal(QPoint(0, 0));
    // The count before any caption exists is the baseline for the leak check at the end of each
    // round.
    const int children = form_->children().size();
    int paints = 0;
    TMarsCaption::PaintStepProbe = [&](TMarsCaption::TPaintStep step) {
        if (step == TMarsCaption::TPaintStep::Copy) ++paints;
    };
    for (int i = 0; i < 1000; ++i) {
        auto* caption = new TMarsCaption(form_.get());
        // Assertions that end the test are used throughout the loop, so a failure names its first
        // iteration instead of repeating up to a thousand times.
        ASSERT_FALSE(form_->Style() & WS_SYSMENU) << "iteration " << i;
        // Hooked: a deactivation is answered by the caption, which paints.
        paints = 0;
        TMessage deactivate{WM_NCACTIVATE, 0, 0, 0, {}};
        form_->Perform(deactivate);
        // The counter was cleared just before the message, so this is the one paint that answers
        // it; paints during construction do not count.
        ASSERT_EQ(paints, 1) << "iteration " << i;
        delete caption;
        ASSERT_TRUE(form_->Style() & WS_SYSMENU) << "iteration " << i;
        ASSERT_FALSE(form_->OwnFrame()) << "iteration " << i;
        ASSERT_EQ(form_->ClientArea()->size(), client) << "iteration " << i;
        // Unhooked: nobody paints a caption any more.
        paints = 0;
        // The two messages that make a hooked caption paint are sent again, now with no caption to
        // answer them.
        form_->Perform(WM_NCACTIVATE, 0);
        form_->Perform(WM_NCPAINT, 0);
        ASSERT_EQ(paints, 0) << "iteration " << i;
        // The buttons are children of the form, so a round that left its four behind would raise
        // the count by 4 and fail at once.
        ASSERT_EQ(form_->children().size(), children) << "iteration " << i;
    }
    Q_UNUSED(clientOnScreen);
}

}  // namespace
