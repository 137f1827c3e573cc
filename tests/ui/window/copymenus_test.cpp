// The copy menus of the value labels, the readouts and the colour panels,
// opened by a context-menu event and answered as soon as they are shown.
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include "tests/ui/ui_fixture.h"
#include "tests/support/qt_warnings.h"
#include "ui/window/copymenus.h"

namespace {

using tonegrid::TColorRGB;

// One item of a menu as the user sees it.
struct MenuItem {
    std::string text;
    std::string shortcut;  // as shown beside the item; "" for none
    // Compares text and shortcut together, which lets the tests match whole menus as vectors,
    // order included.
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

// GoogleTest finds this by argument lookup and uses it in failure messages, where an item reads
// like "Paste" [Ctrl+V].
void PrintTo(const MenuItem& item, std::ostream* out)
{
    *out << '"' << item.text << '"';
    if (!item.shortcut.empty()) *out << " [" << item.shortcut << ']';
}

// What the menus shown during one right-click offered, and whether the
// item asked for was chosen.
struct MenuSeen {
    // Counts every menu shown, while items keeps only the entries of the latest one.
    int shown = 0;
    std::vector<MenuItem> items;
    // Set only after the item was found and triggered; it stays false when no text matched.
    bool chosen = false;
};

// Notes the items of the next menu shown, then chooses the item `choose`
// (or none) and closes the menu, from the menu's own loop.
class MenuAnswer : public QObject {
public:
    // Installed on the application, the filter sees events for objects that do not exist yet,
    // which is needed because the menu may be created only during the right-click.
    explicit MenuAnswer(std::string choose) : choose_(std::move(choose)) { qApp->installEventFilter(this); }
    ~MenuAnswer() override { qApp->removeEventFilter(this); }

    MenuSeen seen;

protected:
    // Reacts only to the show event of a QMenu and returns false in each case, so the menu still
    // receives its event and opens normally.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::Show) return false;
        ++seen.shown;
        seen.items.clear();
        QAction* choice = nullptr;
        for (QAction* action : menu->actions()) {
            // Separators are left out, so the expected lists name only real items.
            if (action->isSeparator()) continue;
            // An action can have a shortcut and still hide it in context menus, so both conditions
            // must hold before it counts as shown.
            const bool shortcutShown =
                action->isShortcutVisibleInContextMenu() && !action->shortcut().isEmpty();
            seen.items.push_back(
                {action->text().toStdString(),
                 shortcutShown ? action->shortcut().toString().toStdString() : std::string()});
            // With an empty choose_ no item that has a text matches, and the menu is merely read
            // and closed.
            if (action->text().toStdString() == choose_) choice = action;
        }
        // Queued because the menu is still in the middle of being shown; the call runs once its
        // event loop turns. Passing the menu as context drops the call if the menu is destroyed
        // first. The captured this has no such cover, so the answer must live until the call has
        // run.
        QMetaObject::invokeMethod(
            menu,
            [this, menu, choice] {
                // Closed before the action is triggered, so the action's work starts with the menu
                // already dismissed.
                menu->close();
                if (choice) {
                    choice->trigger();
                    seen.chosen = true;
                }
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    std::string choose_;
};

class CopyMenuTest : public WindowTest {
protected:
    // A member and not a local in SetUp, so it lasts through the test body as well.
    AcceptOffscreenNotes offscreenNotes_;

    void SetUp() override
    {
        WindowTest::SetUp();
        Form().show();
        QApplication::setActiveWindow(&Form());
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no menu is tried on an
        // inactive window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
        // Three different components, so a swapped order would change the copied text.
        Form().TakeColour({51, 102, 204});
        // A text no copy test expects, so an item that copied nothing is caught.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    // Right-click on `control`; the menu's item `choose` is chosen.
    MenuSeen OpenMenu(const char* control, const std::string& choose)
    {
        auto* widget = Form().findChild<QWidget*>(QString::fromLatin1(control));
        EXPECT_NE(widget, nullptr) << control;
        // An unknown control is already reported above; the empty result then shows no menu and
        // nothing chosen.
        if (!widget) return {};
        // Must be in place before the event is sent. sendEvent returns only after the event is
        // handled, and the menu's own loop runs inside it, so seen is filled by the time it is
        // returned.
        MenuAnswer answer(choose);
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        return answer.seen;
    }
};

// The shortcut text of a standard key (the first of its key sequences).
std::string Keys(QKeySequence::StandardKey key) { return QKeySequence(key).toString().toStdString(); }

// ---- what each menu offers ----

TEST_F(CopyMenuTest, ValueLabelsOfTheModelPagesOfferCopyAndPaste)
{
    // Asked from Qt and not written out, since the standard keys differ between platforms.
    const std::string paste = Keys(QKeySequence::Paste);
    for (const char* label :
         {"Label4",  "Label5",  "Label6",  "Label10", "Label12", "Label13", "Label16", "Label17",
          "Label22", "Label23", "Label26", "Label51", "Label52", "Label53", "Label73", "Label45",
          "Label46", "Label47", "Label39", "Label40", "Label41", "Label64", "Label76"}) {
        // The empty choice triggers nothing, so the colour and clipboard stay as they were for the
        // next label.
        const MenuSeen menu = OpenMenu(label, "");
        EXPECT_EQ(menu.shown, 1) << label;
        EXPECT_EQ(menu.items, (std::vector<MenuItem>{{"Copy", ""}, {"Paste", paste}})) << label;
    }
}

TEST_F(CopyMenuTest, ReadoutsOfTheParametersPageAlsoOfferTheWholeTable)
{
    Form().RadioButton9->SetChecked(true);  // the "Parameters" page
    const std::string paste = Keys(QKeySequence::Paste);
    for (const char* label : {"Label27", "Label28", "Label29", "Label30", "Label31", "Label32", "Label33",
                              "Label34", "Label35", "Label8", "Label19"}) {
        const MenuSeen menu = OpenMenu(label, "");
        EXPECT_EQ(menu.shown, 1) << label;
        EXPECT_EQ(menu.items,
                  (std::vector<MenuItem>{{"Copy", ""}, {"Copy all values", ""}, {"Paste", paste}}))
            << label;
    }
}

TEST_F(CopyMenuTest, PanelsOfferTheirColourInThreeFormsThePanelOfTheColourWithCtrlCAndPicking)
{
    const std::string copy = Keys(QKeySequence::Copy);
    const std::string paste = Keys(QKeySequence::Paste);
    // Written out because this is a fixed key sequence, not one of the platform's standard keys.
    const MenuItem pick{"Pick from screen", "Ctrl+Shift+P"};
    EXPECT_EQ(
        OpenMenu("Panel1", "").items,
        (std::vector<MenuItem>{
            {"Copy as hex", copy}, {"Copy as rgb()", ""}, {"Copy as hsl()", ""}, {"Paste", paste}, pick}));
    // Only the hex entry differs from Panel1: here it must show no shortcut, so the copy key is
    // displayed on one panel alone.
    for (const char* panel : {"Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7"})
        EXPECT_EQ(
            OpenMenu(panel, "").items,
            (std::vector<MenuItem>{
                {"Copy as hex", ""}, {"Copy as rgb()", ""}, {"Copy as hsl()", ""}, {"Paste", paste}, pick}))
            << panel;
}

TEST_F(CopyMenuTest, NameLabelsButtonsAndSlidersHaveNoCopyMenu)
{
    // Qt passes an ignored context-menu event on to the parent widgets, so a count of 0 also means
    // that no parent opened a menu in the control's place.
    for (const char* control : {"Label1", "Label54", "Label7", "Label71", "TrackBar1", "Button5"})
        EXPECT_EQ(OpenMenu(control, "").shown, 0) << control;
}

// ---- what each item copies ----

struct CopyCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits
    // only.
    const char* name;
    const char* control;
    const char* item;
    const char* expected;  // null: the control's own caption
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.control << " / " << c.item; }

// Joins the fixture's window and menu helper with one CopyCase per run.
class CopyItem : public CopyMenuTest, public testing::WithParamInterface<CopyCase> {};

// The expected texts can be checked by hand for (51, 102, 204). The integer is 51 + 102 * 256 +
// 204 * 65536 = 13395507. For hsl, the largest and smallest components add up to 255 of 510, so
// lightness is 50%; their difference of 153 over 255 gives 60%, and the hue is 60 * (4 - 51/153) =
// 220.
TEST_P(CopyItem, PutsItsTextOnTheClipboard)
{
    const CopyCase& c = GetParam();
    const MenuSeen menu = OpenMenu(c.control, c.item);
    // Stops here if the item was missing, as the clipboard would then still hold the text from
    // SetUp.
    ASSERT_TRUE(menu.chosen);
    const QString expected = c.expected ? QString::fromUtf8(c.expected) : Caption(c.control);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_EQ(ToString(Colour()), "(51, 102, 204)") << "copying leaves the colour alone";
}

// The colour is (51, 102, 204): Panel2 shows (51, 0, 0), Panel7 (0, 102, 204).
INSTANTIATE_TEST_SUITE_P(Items, CopyItem,
                         testing::Values(CopyCase{"RedValue", "Label4", "Copy", "51"},
                                         CopyCase{"BrightnessValue", "Label10", "Copy", "119"},
                                         CopyCase{"CyanValue", "Label12", "Copy", "204"},
                                         CopyCase{"TemperatureValue", "Label76", "Copy", "1000"},
                                         CopyCase{"HexReadout", "Label8", "Copy", "#3366CC"},
                                         CopyCase{"IntegerReadout", "Label19", "Copy", "13395507"},
                                         CopyCase{"LuminanceReadout", "Label31", "Copy", nullptr},
                                         CopyCase{"Panel1Hex", "Panel1", "Copy as hex", "#3366CC"},
                                         CopyCase{"Panel1Rgb", "Panel1", "Copy as rgb()", "rgb(51 102 204)"},
                                         CopyCase{"Panel1Hsl", "Panel1", "Copy as hsl()", "hsl(220 60% 50%)"},
                                         CopyCase{"Panel2Hex", "Panel2", "Copy as hex", "#330000"},
                                         CopyCase{"Panel2Hsl", "Panel2", "Copy as hsl()", "hsl(0 100% 10%)"},
                                         CopyCase{"Panel7Rgb", "Panel7", "Copy as rgb()", "rgb(0 102 204)"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CopyMenuTest, CopyAllValuesGivesOneNameTabValueLinePerRow)
{
    ASSERT_TRUE(OpenMenu("Label33", "Copy all values").chosen);
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"RGB red:", "Label27"},         {"RGB green:", "Label28"},      {"RGB blue:", "Label29"},
        {"Brightness (Br):", "Label30"}, {"Luminance (Y):", "Label31"},  {"Lightness (L*):", "Label32"},
        {"CIELUV u*:", "Label33"},       {"CIELUV v*:", "Label34"},      {"Luma (Y'):", "Label35"},
        {"HTML hex:", "Label8"},         {"24-bit Integer:", "Label19"},
    };
    // Guards the indexing below, and also rules out a line feed after the last row, which would
    // add a twelfth, empty line.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(rows.size()))
        << QGuiApplication::clipboard()->text().toStdString();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(lines[i], QString::fromLatin1(rows[i].first) + QLatin1Char('\t') + Caption(rows[i].second));
    // The loop compares the table with the captions, so an error shared by both would pass; these
    // fixed values for the first and the last two rows would catch it.
    EXPECT_EQ(lines[0], QStringLiteral("RGB red:\t51"));
    EXPECT_EQ(lines[9], QStringLiteral("HTML hex:\t#3366CC"));
    EXPECT_EQ(lines[10], QStringLiteral("24-bit Integer:\t13395507"));
    EXPECT_EQ(ParameterTable(Form()), QGuiApplication::clipboard()->text());
}

TEST_F(CopyMenuTest, PasteFromAMenuTakesTheClipboardColour)
{
    // Components 10 and 11 need a leading zero in hex, so the label check below also covers the
    // padding: 0A, 0B, FF.
    QGuiApplication::clipboard()->setText(QStringLiteral("rgb(10 11 255)"));
    // Opened on a panel other than Panel1, yet all three components of the window's colour must be
    // replaced.
    ASSERT_TRUE(OpenMenu("Panel3", "Paste").chosen);
    EXPECT_EQ(ToString(Colour()), "(10, 11, 255)");
    EXPECT_EQ(Caption("Label8"), QStringLiteral("#0A0BFF"));
}

}  // namespace
