// Radio buttons, the page book, panels, labels and system colours.
#include <map>
#include <vector>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>
#include "forms/controls.h"
#include "forms/exception.h"
#include "forms/notebook.h"
#include "tests/support/message_boxes.h"

namespace {

// ---- radio buttons ----

class RadioButtonTest : public testing::Test {
protected:
    // Builds three radio buttons under one parent and a fourth directly under the window, so
    // exclusivity can be checked both within a group and across parents.
    void SetUp() override
    {
        window.resize(300, 200);
        group = new QWidget(&window);
        group->setGeometry(0, 0, 150, 200);
        for (int i = 0; i < 3; ++i) {
            auto* radio = new TRadioButton(group);
            radio->SetCaption(QStringLiteral("Choice %1").arg(i));
            radio->setGeometry(10, 10 + 30 * i, 120, 20);
            // The button pointer is captured by value because the loop variable is gone when the
            // handler runs. The list is reached through this, so each handler sees all three
            // buttons, also those added after it was set.
            radio->OnClick = [this, radio](QObject* sender) {
                EXPECT_EQ(sender, radio);
                EXPECT_TRUE(radio->Checked());
                // The others of the group are unchecked before OnClick.
                for (TRadioButton* other : radios)
                    if (other != radio) {
                        EXPECT_FALSE(other->Checked()) << "a sibling is still checked";
                    }
                // Keeps the order as well as the number of notifications; tests compare the whole
                // list.
                clicks.push_back(radio);
            };
            radios.push_back(radio);
        }
        // It has no recording handler and is not in the list, so it never shows up in clicks.
        other = new TRadioButton(&window);
        other->setGeometry(160, 10, 120, 20);
        window.show();
        // Simulated mouse clicks need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget window;
    QWidget* group = nullptr;
    std::vector<TRadioButton*> radios;
    TRadioButton* other = nullptr;
    std::vector<TRadioButton*> clicks;
};

TEST_F(RadioButtonTest, CheckingFromCodeFiresOnClickOnce)
{
    radios[0]->SetChecked(true);
    radios[1]->SetChecked(true);
    // Two entries, not three: the first button loses its check without its own OnClick being
    // fired.
    EXPECT_EQ(clicks, (std::vector<TRadioButton*>{radios[0], radios[1]}));
    EXPECT_FALSE(radios[0]->Checked());
}

TEST_F(RadioButtonTest, CheckingTheCheckedOneFromCodeFiresNothing)
{
    radios[0]->SetChecked(true);
    // Drops the notification of the preparing call, so that only the second call is judged.
    clicks.clear();
    radios[0]->SetChecked(true);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(RadioButtonTest, UserClickFiresOnClickOnceAndUnchecksTheOthers)
{
    radios[0]->SetChecked(true);
    clicks.clear();
    QTest::mouseClick(radios[2], Qt::LeftButton);
    EXPECT_EQ(clicks, std::vector<TRadioButton*>{radios[2]});
    EXPECT_TRUE(radios[2]->Checked());
    EXPECT_FALSE(radios[0]->Checked());
}

TEST_F(RadioButtonTest, ClickOnTheCheckedOneFiresNothing)
{
    // This click checks the button; the one after clear() is the case under test.
    QTest::mouseClick(radios[1], Qt::LeftButton);
    clicks.clear();
    QTest::mouseClick(radios[1], Qt::LeftButton);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(radios[1]->Checked());
}

TEST_F(RadioButtonTest, ExclusiveOnlyAmongSiblings)
{
    other->SetChecked(true);
    radios[0]->SetChecked(true);
    QTest::mouseClick(radios[1], Qt::LeftButton);
    // Two buttons of the group were checked in turn meanwhile, once from code and once by the
    // mouse.
    EXPECT_TRUE(other->Checked()) << "a radio button of another parent was unchecked";
    EXPECT_TRUE(radios[1]->Checked());
}

TEST_F(RadioButtonTest, ExceptionOfAHandlerCheckedFromCodeReachesTheCaller)
{
    // Replaces the recording handler, so this button adds nothing to clicks.
    radios[2]->OnClick = [](QObject*) { throw Exception("Cannot show that page"); };
    // No event delivery lies between the handler and this caller, so the exception arrives here
    // and not in a message box.
    EXPECT_THROW(radios[2]->SetChecked(true), Exception);
    // The check is set before the handler runs and is not taken back when it throws.
    EXPECT_TRUE(radios[2]->Checked());
    // Nothing stays pending for a later event.
    radios[0]->SetChecked(true);
    // Checking another button gives exactly one notification, so the failed one is not repeated.
    EXPECT_EQ(clicks, std::vector<TRadioButton*>{radios[0]});
}

// ---- page book ----

TEST(NotebookTest, PageIndexShowsOnePageAlsoBeforeTheWindowIsShown)
{
    QWidget window;
    auto* book = new TNotebook(&window);
    const QStringList names{QStringLiteral("RGB"), QStringLiteral("CMY(K)"), QStringLiteral("HSV")};
    std::vector<QWidget*> pages;
    for (const QString& name : names) pages.push_back(book->AddPage(name));
    EXPECT_EQ(book->Pages(), names);
    for (QWidget* page : pages) EXPECT_EQ(page->parentWidget(), book);

    // Chosen while the window is still hidden; showing the window must not bring back another
    // page.
    book->SetPageIndex(2);
    EXPECT_EQ(book->PageIndex(), 2);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(book->PageIndex(), 2);
    // isVisible() also depends on the ancestors, so it says something about pages only once the
    // window is shown.
    EXPECT_TRUE(pages[2]->isVisible());
    EXPECT_FALSE(pages[0]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());

    book->SetPageIndex(0);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[2]->isVisible());
    book->SetPageIndex(7);  // no such page: nothing changes
    EXPECT_EQ(book->PageIndex(), 0);
}

// ---- panel ----

class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    // Counts paint events on their way to the panel. Returning false lets them through, so the
    // panel still paints.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

class PanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(100, 100);
        panel = new TPanel(&window);
        panel->setGeometry(8, 8, 49, 41);
        panel->SetCaption(QStringLiteral("R"));
        panel->installEventFilter(&paints);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Delivers the paints of the first show now, before a test starts counting.
        QApplication::processEvents();
    }
    // The palette is shared by the whole application, so a change left behind would reach later
    // tests.
    void TearDown() override { QApplication::setPalette(saved); }

    // A pixel inside the bevel, away from the caption.
    QColor Fill() const { return panel->grab().toImage().pixelColor(4, 4); }

    // Taken when the fixture is built, before a test body can change the palette.
    QPalette saved = QApplication::palette();
    QWidget window;
    TPanel* panel = nullptr;
    // Destroyed before the window, being declared later; Qt drops an event filter that no longer
    // exists.
    PaintCounter paints;
};

TEST_F(PanelTest, PaintsItsPackedColour)
{
    panel->SetColor(0x336699);  // red 0x99, green 0x66, blue 0x33
    EXPECT_EQ(panel->Color(), 0x336699);
    EXPECT_EQ(Fill(), QColor(0x99, 0x66, 0x33));
}

TEST_F(PanelTest, SystemColourIsResolvedWhenPainted)
{
    panel->SetColor(clBtnFace);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Button, QColor(1, 2, 3));
    // The palette changes after the panel got its colour. A panel that had resolved clBtnFace in
    // SetColor() would still paint the old one.
    QApplication::setPalette(palette);
    EXPECT_EQ(Fill(), QColor(1, 2, 3));
}

TEST_F(PanelTest, RepaintsOnlyWhenTheColourChanges)
{
    panel->SetColor(clRed);
    // Uses up the repaint caused by the first change, so that the counter starts from a settled
    // panel.
    QApplication::processEvents();
    paints.count = 0;
    panel->SetColor(clRed);
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0) << "the same colour repainted the panel";
    panel->SetColor(clGreen);
    QApplication::processEvents();
    // Proves that the counter works at all, which the zero above could not show.
    EXPECT_EQ(paints.count, 1);
}

// ---- label ----

TEST(LabelTest, AutoSizeFitsTheCaptionAndKeepsTheRightEdgeWhenRightJustified)
{
    QWidget window;
    auto* left = new TLabel(&window);
    // A width of 9 is too narrow for the caption, so the label has to grow.
    left->setGeometry(20, 16, 9, 17);
    auto* right = new TLabel(&window);
    right->SetAlignment(taRightJustify);
    right->setGeometry(336, 16, 9, 17);
    // QRect::right() is left + width - 1, here 336 + 9 - 1 = 344. It must stay there while the
    // left edge moves.
    const int rightEdge = right->geometry().right();
    for (TLabel* label : {left, right}) label->SetCaption(QStringLiteral("11000"));
    EXPECT_EQ(left->x(), 20);
    EXPECT_GE(left->width(), left->fontMetrics().horizontalAdvance(QStringLiteral("11000")));
    EXPECT_EQ(right->geometry().right(), rightEdge);
    EXPECT_EQ(right->width(), left->width());
}

TEST(LabelTest, LabelOnAHiddenPageFitsItsCaptionWhenThePageIsShown)
{
    QWidget window;
    window.resize(300, 100);
    // On the stack although it has a parent: declared after the window, it is destroyed first and
    // leaves the parent's child list. In the opposite order the window would try to delete it.
    TNotebook book(&window);
    book.setGeometry(0, 0, 300, 100);
    book.AddPage(QStringLiteral("shown"));
    auto* label = new TLabel(book.AddPage(QStringLiteral("hidden")));
    label->move(10, 10);
    // Keeps the label's page hidden while its captions change below.
    book.SetPageIndex(0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const QString longText = QStringLiteral("0.333333333333333");
    label->SetCaption(QStringLiteral("0"));
    // Two changes while hidden: the width must follow the last caption, not the short one before
    // it.
    label->SetCaption(longText);
    EXPECT_EQ(label->Caption(), longText);
    book.SetPageIndex(1);
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(longText));

    // Back to a short text while shown: the label shrinks again.
    label->SetCaption(QStringLiteral("7"));
    // Growing is not enough; the label has to give back the width of the long text.
    EXPECT_LT(label->width(), label->fontMetrics().horizontalAdvance(longText));
    EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(QStringLiteral("7")));
}

TEST(LabelTest, FontColourIsThePackedColour)
{
    QWidget window;
    auto* label = new TLabel(&window);
    // Packed colours hold blue in the high byte, then green, then red, so 0x800000 is blue 0x80
    // alone.
    label->SetFontColor(0x800000);  // navy
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
}

// ---- colours ----

struct ColourCase {
    const char* name;
    TColor color;
    std::uint32_t expected;
};

// GoogleTest picks this up to print a failing case by name and colour number.
void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name << " " << c.color; }

class ColorToRGBTest : public testing::TestWithParam<ColourCase> {};

TEST_P(ColorToRGBTest, PackedColoursPassThrough)
{
    EXPECT_EQ(ColorToRGB(GetParam().color), GetParam().expected) << "colour " << GetParam().color;
}

// The values must come back with their bytes in place: CyanTone is blue 0xFF, green 0x7D and red
// 0x00 on both sides.
INSTANTIATE_TEST_SUITE_P(Packed, ColorToRGBTest,
                         testing::Values(ColourCase{"Black", clBlack, 0x000000},
                                         ColourCase{"Red", clRed, 0x0000FF},
                                         ColourCase{"Navy", clNavy, 0x800000},
                                         ColourCase{"CyanTone", 0xFF7D00, 0xFF7D00},
                                         ColourCase{"White", clWhite, 0xFFFFFF}),
                         [](const testing::TestParamInfo<ColourCase>& info) { return info.param.name; });

TEST(SystemColourTest, ResolvedThroughTheApplicationPaletteAtTheTimeOfUse)
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    // Only the active colour group is changed, so the checks also show that this group is the one
    // read.
    palette.setColor(QPalette::Active, QPalette::Button, QColor(10, 20, 30));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(40, 50, 60));
    QApplication::setPalette(palette);
    // Red 10 is 0x0A in the low byte, green 20 is 0x14 and blue 30 is 0x1E, which gives 0x1E140A.
    EXPECT_EQ(ColorToRGB(clBtnFace), 0x1E140Au);
    EXPECT_EQ(ColorToRGB(clBtnText), 0x3C3228u);
    // Restored before the last check, which thus shows that no earlier result was kept, and leaves
    // later tests the usual palette.
    QApplication::setPalette(saved);
    EXPECT_EQ(ColorToRGB(clBtnFace), static_cast<std::uint32_t>(FromQColor(saved.color(QPalette::Button))));
}

TEST(SystemColourTest, QColorRoundTrip)
{
    // Red 0x12 goes to the low byte and blue 0x56 to the high one, so the bytes read in reverse
    // order.
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(ToQColor(0x563412), QColor(0x12, 0x34, 0x56));
}

}  // namespace
