// The window's commands through their buttons: the standard colour dialog
// (answered when it is shown), copying the hex code, the About message and
// the download page.
#include <optional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QClipboard>
#include <QColorDialog>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include "colour/tonegrid.h"
#include "forms/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/qt_warnings.h"
#include "tests/ui/colour_dialog_answer.h"
#include "tests/ui/window/url_recorder.h"
#include "ui/window/about.h"
#include "ui/window/hbform.h"

namespace {

// Reads the colour back from the sliders, so the tests compare what the page holds and not a
// stored copy. Each position is narrowed to a byte, which keeps its value only within 0 to 255.
tonegrid::TColorRGB RGBSliders(const THBForm& form)
{
    return {static_cast<std::uint8_t>(form.TrackBar1->Position()),
            static_cast<std::uint8_t>(form.TrackBar2->Position()),
            static_cast<std::uint8_t>(form.TrackBar3->Position())};
}

std::string Describe(tonegrid::TColorRGB c)
{
    return "(" + std::to_string(c.red) + ", " + std::to_string(c.green) + ", " + std::to_string(c.blue) + ")";
}

// Sets the colour the way the RGB page does: the sliders, then the master.
void SetThroughRGBPage(THBForm& form, tonegrid::TColorRGB c)
{
    form.TrackBar1->SetPosition(c.red);
    form.TrackBar2->SetPosition(c.green);
    form.TrackBar3->SetPosition(c.blue);
    // Called once all three positions are in place, so this run of the master reads the complete
    // colour.
    form.RGBTrackBarChange(form.TrackBar1);
}

// Truncates towards zero and does not round: 0.3127 gives 312 and -0.1146 gives -114. The product
// is formed in long double before it is cut.
int Thousandths(double v) { return static_cast<int>(static_cast<long long>(1000.0L * v)); }

// Positions of the sliders of the other model pages that the RGB master sets
// from colour c, computed with the library.
struct PageSliders {
    // Matched by index: entry i of both lists belongs to the same slider, so a slider added to one
    // list needs its value at the same place in the other.
    std::vector<int> actual, expected;
};

// Pairs what sixteen sliders show with what the library computes for c. It changes nothing in the
// form, so a test can call it before and after an action.
PageSliders OtherPageSliders(const THBForm& form, tonegrid::TColorRGB c)
{
    const std::uint32_t cmyk = tonegrid::RGBToCMYK(c);
    const std::uint32_t hsv = tonegrid::RGBToHSVPercent(c);
    const tonegrid::TColorRGB nl = tonegrid::RGBToNLRGB(c);
    // Computed from nl, not from c, so the two conversions are chained in this order.
    const tonegrid::TColorTriple ypbpr = tonegrid::RGBToYPbPr(nl);
    const tonegrid::TColorTriple xyY = tonegrid::RGBToxyY(c);
    PageSliders s;
    for (TTrackBar* t :
         {form.TrackBar5, form.TrackBar6, form.TrackBar7, form.TrackBar8, form.TrackBar9, form.TrackBar10,
          form.TrackBar11, form.TrackBar18, form.TrackBar19, form.TrackBar20, form.TrackBar17,
          form.TrackBar16, form.TrackBar15, form.TrackBar14, form.TrackBar13, form.TrackBar12})
        s.actual.push_back(t->Position());
    // The order follows the slider list above: TrackBar5 takes the low byte of cmyk, and TrackBar9
    // the low 16 bits of hsv. TrackBar8 is the exception among the first four, as it comes from
    // the brightness and not from the packed value. The shifts bind tighter than the masks, so no
    // brackets are needed.
    s.expected = {static_cast<int>(cmyk & 0xFF),
                  static_cast<int>(cmyk >> 8 & 0xFF),
                  static_cast<int>(cmyk >> 16 & 0xFF),
                  255 - tonegrid::Brightness(c),
                  static_cast<int>(hsv & 0xFFFF),
                  static_cast<int>(hsv >> 16 & 0xFF),
                  static_cast<int>(hsv >> 24 & 0xFF),
                  nl.red,
                  nl.green,
                  nl.blue,
                  Thousandths(ypbpr.first),
                  Thousandths(ypbpr.second),
                  Thousandths(ypbpr.third),
                  Thousandths(xyY.first),
                  Thousandths(xyY.second),
                  Thousandths(xyY.third)};
    return s;
}

class Commands : public testing::Test {
protected:
    void SetUp() override
    {
        // The About test expects this title as the caption of its box.
        Application()->SetTitle(QStringLiteral("Huebench"));
        form.BuildAllPages();
    }
    // GoogleTest builds a new fixture for each test, so no test sees a colour left by another. The
    // test of the starting colour relies on this.
    THBForm form;
};

TEST_F(Commands, DialogConfirmedMakesItsColourCurrent)
{
    SetThroughRGBPage(form, {10, 20, 30});
    // Has to exist before the click, because the click opens the dialog and the answer is given
    // while it is shown.
    ColourDialogAnswer answer = ColourDialogAnswer::Confirm(QColor(255, 128, 0));
    form.Button4->click();

    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(answer.openedOn, QColor(10, 20, 30)) << "the dialog opens on Panel1's colour";
    EXPECT_TRUE(answer.modal);
    EXPECT_EQ(Describe(RGBSliders(form)), "(255, 128, 0)");
    // The panel's number holds red in the lowest byte: 255 is 0xFF, 128 is 0x80 shifted by 8, and
    // blue is 0, which gives 0x0080FF. The hex label writes the same colour red first.
    EXPECT_EQ(form.Panel1->Color(), 0x0080FF);
    EXPECT_EQ(form.Label8->Caption(), QStringLiteral("#FF8000"));
    const PageSliders pages = OtherPageSliders(form, {255, 128, 0});
    EXPECT_EQ(pages.actual, pages.expected) << "the RGB master set the other model pages";

    form.Button5->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("#FF8000"));
}

TEST_F(Commands, DialogCancelledKeepsTheColourAndSetsTheOtherPagesAgain)
{
    SetThroughRGBPage(form, {200, 100, 50});
    // A change on the CMY(K) page reaches the RGB sliders only.
    form.TrackBar5->SetPosition(30);
    form.CMYKTrackBarsChange(form.TrackBar5);
    // Read back after the CMY(K) change, so the checks below follow whatever colour that page
    // produced.
    const tonegrid::TColorRGB current = RGBSliders(form);
    const QString hex = form.Label8->Caption();
    const PageSliders before = OtherPageSliders(form, current);
    // Without this guard the last check could pass with no work done, since pages that already
    // matched would still match after the cancel.
    ASSERT_NE(before.actual, before.expected) << "the other pages should lag behind " << Describe(current);

    // The colour passed here differs from the current one, so it would show up if a cancelled
    // dialog handed it on.
    ColourDialogAnswer answer = ColourDialogAnswer::Cancel(QColor(1, 2, 3));
    form.Button4->click();

    ASSERT_EQ(answer.shown, 1);
    EXPECT_EQ(answer.openedOn, QColor(current.red, current.green, current.blue));
    EXPECT_EQ(Describe(RGBSliders(form)), Describe(current)) << "cancel keeps the colour";
    EXPECT_EQ(form.Label8->Caption(), hex);
    const PageSliders after = OtherPageSliders(form, current);
    EXPECT_EQ(after.actual, after.expected)
        << "the master ran after the cancel, colour " << Describe(current);
}

TEST_F(Commands, CopyRightAfterStartGivesBlackAsPlainTextOnly)
{
    // Offers two formats on purpose: an HTML part left behind by the copy would appear in the
    // format list below. The clipboard takes ownership in setMimeData, so the test must not delete
    // the object.
    auto* previous = new QMimeData;
    previous->setHtml(QStringLiteral("<b>old</b>"));
    previous->setText(QStringLiteral("old"));
    QGuiApplication::clipboard()->setMimeData(previous);

    form.Button5->click();

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->formats(), QStringList{QStringLiteral("text/plain")});
    EXPECT_EQ(data->text(), QStringLiteral("#000000"));
}

TEST(AboutText, FiveLinesTheThirdEmpty)
{
    // split() keeps empty parts by default, so the blank third line is counted and five lines mean
    // four line feeds.
    const QStringList lines = AboutText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5) << AboutText().toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Huebench 2.0 / Color coordinates ")))
        << lines[0].toStdString();
    // Requires some text after the prefix without fixing what it says.
    EXPECT_GT(lines[0].size(), QStringLiteral("Huebench 2.0 / Color coordinates ").size())
        << "an author notice follows: " << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("Library ") + QString::fromLatin1(tonegrid::LibraryVersion));
    // The line above compares with the library's own constant and would follow any change to it;
    // this one pins the name and version.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Library tonegrid, ver. 1.00.08 ")))
        << lines[1].toStdString();
    EXPECT_EQ(lines[2], QString());
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("WWW: https://"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("e-mail: ")) && lines[4].contains(QLatin1Char('@')))
        << lines[4].toStdString();
    // A "\r\n" break would survive the split as a stray "\r" at the end of a line.
    EXPECT_FALSE(AboutText().contains(QLatin1Char('\r')));
}

TEST_F(Commands, AboutShowsTheTextInTheSimpleMessageBox)
{
    // Set up before the click, so that the box is recorded when the command shows it.
    const CaptureMessageBoxes boxes;
    form.Button2->click();
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].caption, QStringLiteral("Huebench"));
    EXPECT_EQ(boxes.Shown()[0].text, AboutText());
    EXPECT_EQ(boxes.Shown()[0].icon, QMessageBox::NoIcon);
}

TEST_F(Commands, VisitOpensTheDownloadPage)
{
    // Takes the scheme from the URL itself, so the test still fits if the page moves to another
    // scheme. The recorder must be alive when the button is clicked.
    UrlRecorder recorder(QUrl(QStringLiteral(HUEBENCH_DOWNLOAD_URL)).scheme());
    form.Button3->click();
    ASSERT_EQ(recorder.urls.size(), 1u);
    EXPECT_EQ(recorder.urls[0], QUrl(QStringLiteral(HUEBENCH_DOWNLOAD_URL)));
}

}  // namespace
