// Colours into the window by paste and drop, out by Ctrl+C and drag: a colour
// that comes in must leave the window exactly as the colour dialog's path
// (TakeColour) leaves it; a text that is no colour changes nothing and shows
// the notice.
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include "colour/colourtext.h"
#include "forms/controls.h"
#include "forms/trackbar.h"
#include "tests/ui/ui_fixture.h"
#include "ui/colourtransfer.h"
#include "ui/notice.h"

namespace {

using tonegrid::TColorRGB;

using TShown = std::map<std::string, std::string>;

// Everything a user can read off the window: slider positions, label
// captions and panel colours, by control name.
TShown Shown(const THBForm& form)
{
    // Sliders, labels and panels share one map keyed by object name, so each needs a name of its
    // own: a second control with the same name would overwrite the first one's reading.
    TShown shown;
    for (const TTrackBar* slider : form.findChildren<TTrackBar*>())
        shown[slider->objectName().toStdString()] = std::to_string(slider->Position());
    for (const TLabel* label : form.findChildren<TLabel*>())
        shown[label->objectName().toStdString()] = label->Caption().toStdString();
    for (const TPanel* panel : form.findChildren<TPanel*>())
        shown[panel->objectName().toStdString()] = std::to_string(panel->Color());
    return shown;
}

// The controls whose readings differ, "name: actual, expected" each.
std::vector<std::string> Differences(const TShown& actual, const TShown& expected)
{
    std::vector<std::string> differences;
    for (const auto& [name, value] : expected) {
        const auto found = actual.find(name);
        const std::string shown = found == actual.end() ? "(missing)" : found->second;
        if (shown != value) differences.push_back(name + ": " + shown + ", expected " + value);
    }
    // The loop walks the expected names only, so a control found just in the actual window is
    // caught by the sizes. With {a, b} actual and {a} expected, the loop finds nothing and 2 != 1
    // reports it. One missing and one extra control leave the sizes equal, but the loop then says
    // "(missing)".
    if (actual.size() != expected.size()) differences.push_back("another set of controls");
    return differences;
}

// A state where the model pages lag behind the colour (set last on the
// CMY(K) page), so that a colour coming in has every page to set.
void LaggingState(THBForm& form)
{
    // The window under test and the reference window both go through these steps, so a difference
    // found later comes from the way the colour arrived and not from the starting state. The CMYK
    // handler must stay last, or the other pages would not lag.
    form.TrackBar1->SetPosition(200);
    form.TrackBar2->SetPosition(30);
    form.TrackBar3->SetPosition(90);
    form.RGBTrackBarChange(&form);
    form.TrackBar6->SetPosition(10);
    form.CMYKTrackBarsChange(form.TrackBar6);
}

void SetClipboardText(const QString& text)
{
    // Only the Clipboard mode is set; the separate mouse selection of some platforms is left
    // alone.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

// Starts each test in the lagging state. A pasted or dropped colour is then compared with a second
// window that got the same colour through TakeColour, instead of with readings written down here.
class ColourTransferTest : public WindowTest {
protected:
    void SetUp() override
    {
        // The base class goes first: LaggingState moves the controls of the window it sets up.
        WindowTest::SetUp();
        LaggingState(Form());
    }

    // Shows the window and makes it active, as window-wide shortcuts need.
    void Activate()
    {
        Form().show();
        QApplication::setActiveWindow(&Form());
        // A failed ASSERT leaves only this helper. The test is marked as failed, but its body runs
        // on after the call.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    }

    // What a second window in the same state shows after TakeColour(colour).
    static TShown ShownAfterTakeColour(TColorRGB colour)
    {
        // BuildAllPages comes before the reading so that it covers the controls of each page;
        // Differences would report a page not built as missing controls. The window ends with this
        // function, and only the strings are returned.
        THBForm reference;
        reference.BuildAllPages();
        LaggingState(reference);
        reference.TakeColour(colour);
        return Shown(reference);
    }

    // Found by object name, which the window must keep giving it: callers use the result without
    // checking for null.
    TNotice* Notice() { return Form().findChild<TNotice*>(QStringLiteral("Notice")); }
};

// ---- paste ----

struct ColourText {
    // Used as the test's name, so it must be unique in the table and hold only letters, digits and
    // underscores.
    const char* name;
    const char* text;
    // Channels run from 0 to 255. "#36C" doubles its digits to 33 66 CC, which is 51, 102, 204;
    // 20%, 40% and 80% of 255 give the same, and so does hsl(220 60% 50%), whose channels come to
    // 0.2, 0.4 and 0.8.
    TColorRGB colour;
    const char* note = "";  // what the notice says; empty: no notice
};

// googletest finds this overload through the argument's namespace, so it has to stay beside the
// struct. Without it a failure would show the struct as raw bytes.
void PrintTo(const ColourText& c, std::ostream* out) { *out << '"' << c.text << '"'; }

// Every form the window takes, each naming the same or a well-known colour.
// The window shows colours opaque: a dropped alpha and a gamut mapping are
// said in the notice.
const ColourText kColourTexts[] = {
    {"Hex6", "#3366cc", {51, 102, 204}},
    {"Hex3", "#36C", {51, 102, 204}},
    {"Hex8AlphaDropped",
     "#3366CC80",
     {51, 102, 204},
     "Alpha dropped: \"#3366CC80\" is shown opaque as #3366CC"},
    {"Hex4AlphaDropped", "#36C8", {51, 102, 204}, "Alpha dropped: \"#36C8\" is shown opaque as #3366CC"},
    {"Hex8Opaque", "#3366ccff", {51, 102, 204}},
    {"HexWithoutHash", "3366CC", {51, 102, 204}},
    {"RgbModern", "rgb(51 102 204)", {51, 102, 204}},
    {"RgbLegacy", "rgb(51, 102, 204)", {51, 102, 204}},
    {"RgbaPercent",
     "rgba(20%, 40%, 80%, 0.5)",
     {51, 102, 204},
     "Alpha dropped: \"rgba(20%, 40%, 80%, 0.5)\" is shown opaque as #3366CC"},
    {"AlphaNone",
     "rgb(51 102 204 / none)",
     {51, 102, 204},
     "Alpha dropped: \"rgb(51 102 204 / none)\" is shown opaque as #3366CC"},
    {"Hsl", "hsl(220 60% 50%)", {51, 102, 204}},
    {"HslTurn", "hsl(0.5turn 100% 50%)", {0, 255, 255}},
    {"Hwb", "hwb(220 20% 20%)", {51, 102, 204}},
    {"NamedAnyCaseInWhiteSpace", "  RebeccaPurple\n", {102, 51, 153}},
    {"Named", "red", {255, 0, 0}},
    {"Oklch", "oklch(0.532 0.168 262.293)", {51, 102, 204}},
    {"Lab", "lab(44 11 -59)", {51, 102, 204}},
    {"ColorSrgb", "color(srgb 0.2 0.4 0.8)", {51, 102, 204}},
    {"OutsideSrgb",
     "color(display-p3 1 0 0)",
     {255, 11, 12},
     "Outside sRGB: \"color(display-p3 1 0 0)\" is shown gamut-mapped as #FF0B0C"},
    {"OutsideSrgbTranslucent",
     "color(display-p3 1 0 0 / 25%)",
     {255, 11, 12},
     "Outside sRGB: \"color(display-p3 1 0 0 / 25%)\" is shown gamut-mapped and opaque as #FF0B0C"},
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the fixture's own.
class PasteText : public ColourTransferTest, public testing::WithParamInterface<ColourText> {};

TEST_P(PasteText, CtrlVTakesTheColourAsTheColourDialogDoes)
{
    Activate();
    SetClipboardText(QString::fromUtf8(GetParam().text));
    // Sent to a slider and not to the window, since a shortcut has to work while a control inside
    // has the focus.
    QTest::keyClick(Form().TrackBar1, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(Colour(), GetParam().colour);
    // The colour alone would not show a model page that was skipped; the whole window does.
    // Comparing with an empty list makes a failure print the controls that differ.
    EXPECT_EQ(Differences(Shown(Form()), ShownAfterTakeColour(GetParam().colour)),
              std::vector<std::string>{});
    const QString note = QString::fromUtf8(GetParam().note);
    // An empty note demands that the notice stays hidden. "#3366ccff" has an alpha of ff and loses
    // nothing, so it expects none; "#3366CC80" loses its alpha and expects the message.
    EXPECT_EQ(Notice()->isVisible(), !note.isEmpty());
    if (!note.isEmpty()) {
        EXPECT_EQ(Notice()->Text(), note);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryForm, PasteText, testing::ValuesIn(kColourTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The platform's paste keys, wherever the focus is.
struct PasteKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The object name of the control that gets the focus and the key.
    const char* focus;
};

void PrintTo(const PasteKey& k, std::ostream* out) { *out << k.name << " on " << k.focus; }

class PasteKeys : public ColourTransferTest, public testing::WithParamInterface<PasteKey> {};

TEST_P(PasteKeys, PasteFromAnyControl)
{
    Activate();
    SetClipboardText(QStringLiteral("#0A0BFF"));
    auto* focus = Form().findChild<QWidget*>(QString::fromLatin1(GetParam().focus));
    ASSERT_NE(focus, nullptr);
    // Qt gives a control the focus only in an active window, which is why Activate comes first.
    focus->setFocus();
    QTest::keyClick(focus, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(Colour(), (TColorRGB{10, 11, 255}));
    // The caption has to keep leading zeros: 10 and 11 read 0A and 0B, not A and B.
    EXPECT_EQ(Caption("Label8"), QStringLiteral("#0A0BFF"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PasteKeys,
    testing::Values(PasteKey{"CtrlV", Qt::Key_V, Qt::ControlModifier, "TrackBar1"},
                    PasteKey{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, "TrackBar1"},
                    PasteKey{"CtrlVOnAButton", Qt::Key_V, Qt::ControlModifier, "Button4"},
                    PasteKey{"ShiftInsertOnARadioButton", Qt::Key_Insert, Qt::ShiftModifier, "RadioButton3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourTransferTest, ColourTypeComesBeforeText)
{
    Activate();
    // The clipboard takes ownership of the data in setMimeData, so it is made with new and not
    // deleted here.
    auto* data = new QMimeData;
    // The two formats name different colours, so the result tells which one was read: the colour
    // type gives 51, 102, 204, the text would give 255, 0, 0.
    data->setColorData(QColor(51, 102, 204));
    data->setText(QStringLiteral("red"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    QTest::keyClick(Form().TrackBar2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Colour(), (TColorRGB{51, 102, 204}));
    EXPECT_EQ(Differences(Shown(Form()), ShownAfterTakeColour({51, 102, 204})), std::vector<std::string>{});
}

// ---- texts that are no colour ----

struct Junk {
    const char* name;
    // A QString, as some rows are built at run time, such as the 1 << 20 = 1,048,576 characters of
    // "Megabyte".
    QString text;
};

// Cut to 60 characters, or the longest row would flood the output of a failure.
void PrintTo(const Junk& j, std::ostream* out) { *out << '"' << j.text.left(60).toStdString() << '"'; }

class PasteJunk : public ColourTransferTest, public testing::WithParamInterface<Junk> {};

TEST_P(PasteJunk, ChangesNothingAndSaysWhy)
{
    Activate();
    // Read after Activate, so that a change made by showing the window is not blamed on the paste.
    const auto before = Shown(Form());
    SetClipboardText(GetParam().text);
    QTest::keyClick(Form().TrackBar1, Qt::Key_V, Qt::ControlModifier);

    EXPECT_EQ(Differences(Shown(Form()), before), std::vector<std::string>{});
    ASSERT_TRUE(Notice()->isVisible());
    const QString message = Notice()->Text();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Not a colour: "))) << message.toStdString();
    // The reason is asked of the parser itself, so a new wording there needs no change here.
    const tonegrid::colourtext::ParseResult result =
        tonegrid::colourtext::ParseColour(GetParam().text.toStdString());
    // A row that the parser accepts would have no reason to look for, so the test stops here.
    ASSERT_FALSE(result.ok);
    EXPECT_TRUE(message.contains(QString::fromStdString(result.Message()))) << message.toStdString();
    // 40 characters for the quoted text and 120 for the fixed words and the reason. Uncut,
    // "Megabyte" alone would exceed that by far.
    EXPECT_LE(message.size(), 40 + 120) << "the text is cut short";
    // geometry() is relative to the parent, so this comparison has a meaning only while the notice
    // and Notebook2 share one.
    EXPECT_TRUE(Form().Notebook2->geometry().contains(Notice()->geometry()))
        << "the notice sits over the display pages";
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PasteJunk,
    testing::Values(Junk{"Empty", QString()}, Junk{"Word", QStringLiteral("hello")},
                    Junk{"UnclosedRgb", QStringLiteral("rgb(51 102")},
                    Junk{"FiveHexDigits", QStringLiteral("#12345")},
                    Junk{"Transparent", QStringLiteral("transparent")},
                    Junk{"Megabyte", QString(1 << 20, QLatin1Char('x'))},
                    Junk{"ManyLines", QStringLiteral("line one\nline two\tand a tab\n").repeated(10)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourTransferTest, NoticeCutsLongTextsAtFortyCharacters)
{
    // 5 times 10 makes 50 characters, of which the message keeps 40 and puts one ellipsis
    // character (U+2026) in place of the rest.
    const QString text = QStringLiteral("0123456789").repeated(5);
    const QString message = NotAColourMessage(text, QStringLiteral("why"));
    EXPECT_EQ(message, QStringLiteral("Not a colour: \"0123456789012345678901234567890123456789") +
                           QChar(0x2026) + QStringLiteral("\" (why)"));
    // White space is tidied as well: the ends are trimmed, and the tab and the line break each
    // become one space.
    EXPECT_EQ(NotAColourMessage(QStringLiteral("  a\tb\nc  "), QStringLiteral("why")),
              QStringLiteral("Not a colour: \"a b c\" (why)"));
    // A character outside the basic plane is never cut in half.
    const QString wide =
        QString(39, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x8E\xA8") + QStringLiteral("tail");
    // The character after the 39 letters takes two QChars, the 40th and 41st. A cut after 40 would
    // keep half of it, so it is left out whole and 39 letters remain before the ellipsis.
    EXPECT_EQ(NotAColourMessage(wide, QStringLiteral("why")), QStringLiteral("Not a colour: \"") +
                                                                  QString(39, QLatin1Char('a')) +
                                                                  QChar(0x2026) + QStringLiteral("\" (why)"));
}

// A word without spaces longer than a line is broken inside the word: the
// notice grows by as many lines as the word needs instead of cutting it off
// at its right edge.
TEST(NoticeTest, BreaksALongWordWithoutSpaces)
{
    QWidget parent;
    parent.resize(240, 400);
    TNotice notice(&parent, QRect(0, 0, 240, 400));
    notice.Show(QStringLiteral("x"));
    // The height with a single short line includes whatever margins the notice has, so the checks
    // below measure only the lines added to it.
    const int oneLine = notice.height();
    const QString word(120, QLatin1Char('x'));
    const QFontMetrics metrics(notice.font());
    // The division rounds down and the 1 stands for the rest. If an x were 7 px wide, the word
    // would take 840 px, and 840 / 240 + 1 = 4 lines.
    const int lines = metrics.horizontalAdvance(word) / 240 + 1;
    ASSERT_GE(lines, 3) << "the word must need several lines";
    notice.Show(word);
    EXPECT_GE(notice.height(), oneLine + (lines - 1) * metrics.lineSpacing());
    // Two lines of slack over the estimate: margins may leave less than 240 px for the text and
    // make it wrap sooner. For 4 lines, between 3 and 5 line spacings may be added.
    EXPECT_LE(notice.height(), oneLine + (lines + 1) * metrics.lineSpacing());
}

TEST_F(ColourTransferTest, NoticeGoesAfterAFewSecondsAndLeavesTheMouseAlone)
{
    Activate();
    // The default is checked before SetDuration replaces it below.
    EXPECT_GE(Notice()->Duration(), 2000);
    EXPECT_LE(Notice()->Duration(), 10000);
    // With this attribute Qt passes mouse events on to what lies beneath, so the notice does not
    // block the controls it covers.
    EXPECT_TRUE(Notice()->testAttribute(Qt::WA_TransparentForMouseEvents));
    Notice()->SetDuration(50);
    SetClipboardText(QStringLiteral("junk"));
    QTest::keyClick(Form().TrackBar1, Qt::Key_V, Qt::ControlModifier);
    ASSERT_TRUE(Notice()->isVisible());
    EXPECT_TRUE(Form().Notebook2->geometry().contains(Notice()->geometry()))
        << "the notice sits over the display pages";
    // Returns as soon as the notice is hidden; the 5000 ms are only the limit for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Notice()->isVisible(); }, 5000));
    // A good paste afterwards still works, and shows no notice.
    SetClipboardText(QStringLiteral("#FFFFFF"));
    QTest::keyClick(Form().TrackBar1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Colour(), (TColorRGB{255, 255, 255}));
    EXPECT_FALSE(Notice()->isVisible());
}

// ---- drops ----

// A drag over `target`, then a drop there when it was accepted.
struct DropResult {
    // A flag stays false when its step was not reached: after a refused enter, neither move nor
    // drop is sent.
    bool enterAccepted = false;
    bool moveAccepted = false;
    bool dropAccepted = false;
};

// Sends the events straight to the application, without a real drag. The order matters:
// QApplication offers the enter to the target and then to its parents until one accepts, and hands
// the move and the drop to that widget. So a drop on a child control can reach the window. The
// data stays the caller's.
DropResult DragAndDrop(QWidget* target, const QMimeData& data)
{
    const QPointF at = QPointF(target->rect().center());
    DropResult result;
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    result.enterAccepted = enter.isAccepted();
    if (!result.enterAccepted) return result;
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    result.moveAccepted = move.isAccepted();
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    // Copy and move are both offered, but only a copy counts: after a move the source may remove
    // what it gave.
    result.dropAccepted = drop.isAccepted() && drop.dropAction() == Qt::CopyAction;
    return result;
}

struct DropCase {
    const char* name;
    const char* target;  // a control of the window; "" for the window itself
    bool colourType;  // the payload carries application/x-color, else text
};

void PrintTo(const DropCase& d, std::ostream* out) { *out << d.name; }

class DropOnWindow : public ColourTransferTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DropOnWindow, TakesTheColourAnywhere)
{
    Activate();
    // The first character decides: in "" it is the closing zero, which selects the window itself.
    QWidget* target = *GetParam().target ? Form().findChild<QWidget*>(QString::fromLatin1(GetParam().target))
                                         : static_cast<QWidget*>(&Form());
    ASSERT_NE(target, nullptr);
    QMimeData data;
    if (GetParam().colourType)
        data.setColorData(QColor(51, 102, 204));
    else
        data.setText(QStringLiteral("rgb(51 102 204)"));

    const DropResult result = DragAndDrop(target, data);
    EXPECT_TRUE(result.enterAccepted);
    EXPECT_TRUE(result.moveAccepted);
    EXPECT_TRUE(result.dropAccepted);
    EXPECT_EQ(Colour(), (TColorRGB{51, 102, 204}));
    EXPECT_EQ(Differences(Shown(Form()), ShownAfterTakeColour({51, 102, 204})), std::vector<std::string>{});
}

// The window itself gets both payloads, each control just one of them.
INSTANTIATE_TEST_SUITE_P(Targets, DropOnWindow,
                         testing::Values(DropCase{"ColourOnWindow", "", true},
                                         DropCase{"TextOnWindow", "", false},
                                         DropCase{"ColourOnPanel1", "Panel1", true},
                                         DropCase{"TextOnSlider", "TrackBar1", false},
                                         DropCase{"TextOnButton", "Button5", false},
                                         DropCase{"ColourOnDisabledGammaSlider", "TrackBar23", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColourTransferTest, RefusesPayloadsWithoutColourOrText)
{
    Activate();
    const auto before = Shown(Form());
    QMimeData data;
    // The format name is what counts here: the data offers neither a colour nor a text, and four
    // bytes are no complete image.
    data.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    EXPECT_FALSE(DragAndDrop(&Form(), data).enterAccepted);
    EXPECT_EQ(Differences(Shown(Form()), before), std::vector<std::string>{});
    // The payload is refused on entering, so no drop follows and there is nothing to explain,
    // unlike a dropped text that is no colour.
    EXPECT_FALSE(Notice()->isVisible());
}

TEST_F(ColourTransferTest, DroppedJunkChangesNothingAndSaysWhy)
{
    Activate();
    const auto before = Shown(Form());
    QMimeData data;
    data.setText(QStringLiteral("not a colour at all"));
    // The drop is accepted although the text names no colour: a drag carrying text is let in, and
    // the text is judged once it is dropped.
    EXPECT_TRUE(DragAndDrop(Form().Panel1, data).dropAccepted);
    EXPECT_EQ(Differences(Shown(Form()), before), std::vector<std::string>{});
    ASSERT_TRUE(Notice()->isVisible());
    // The comparison ends at the opening bracket, leaving the wording of the reason free.
    EXPECT_TRUE(Notice()->Text().startsWith(QStringLiteral("Not a colour: \"not a colour at all\" (")))
        << Notice()->Text().toStdString();
}

// ---- out: Ctrl+C and drags ----

TEST_F(ColourTransferTest, CtrlCCopiesTheHexCodeAsTheButtonDoes)
{
    Activate();
    Form().TakeColour({10, 11, 255});
    // Another text goes in first, so that a hex code already on the clipboard cannot pass for the
    // copied one.
    SetClipboardText(QStringLiteral("something else"));
    QTest::keyClick(Form().TrackBar3, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#0A0BFF"));
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The whole list is compared, so an added format, such as the colour type that a drag carries,
    // would fail.
    EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")}) << "as Button5: plain text only";
}

TEST_F(ColourTransferTest, DraggedColourIsTheColourTypeAndItsHexCode)
{
    // ColourMimeData hands over a new object, which the unique_ptr frees at the end of the test.
    const std::unique_ptr<QMimeData> data(ColourMimeData({10, 11, 255}));
    ASSERT_TRUE(data->hasColor());
    EXPECT_EQ(qvariant_cast<QColor>(data->colorData()), QColor(10, 11, 255));
    EXPECT_EQ(data->text(), QStringLiteral("#0A0BFF"));
    // What one window gives, another takes (the colour type first).
    EXPECT_EQ(*ReadColour(*data).colour, (TColorRGB{10, 11, 255}));
    // Only the text is replaced and the colour type stays. A reader that preferred the text would
    // now give 255, 0, 0.
    data->setText(QStringLiteral("red"));
    EXPECT_EQ(*ReadColour(*data).colour, (TColorRGB{10, 11, 255}));
}

}  // namespace
