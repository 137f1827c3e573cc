// The window's layout, control by control: kind, parent, place, size,
// caption, hint, slider settings and font, as the window is first shown.
#include <set>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include "forms/color.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/notebook.h"
#include "tests/ui/ui_fixture.h"

namespace {

// Holds the window to a table of expected controls. Small helper functions build the rows, Rows()
// joins them into one list, and LayoutTest runs once per row, finding the control by name and
// comparing it with the row. A second test goes the other way, from the window's controls back to
// the table, so that a control missing from it is noticed. The remaining tests cover what a row
// cannot express: a label that moves with its text, the page names, the window's own properties
// and the tab order. ValuesFitTest then changes the colour and checks that the labels still fit.
struct SliderSettings {
    int min, max, position, frequency;
    // Only the gamma slider's row sets this, to false; the other sliders leave it out and are
    // expected to be enabled.
    bool enabled = true;
};

// The helpers below fill this struct by position, so a field added or moved here must be added or
// moved in each of their return statements too.
struct LayoutRow {
    const char* name;
    const char* kind;  // class name
    const char* parent;  // "" for the window
    // A value of 0 or more also tells the test that the parent is a TNotebook and that the control
    // sits in one of its page widgets, not in the book itself.
    int page;  // page of a parent page book, else -1
    int left, top;
    int width, height;  // 0 × 0: a label sized to its text
    const char* caption;  // as first shown
    const char* hint;
    SliderSettings slider;  // sliders only
    bool bold;  // labels only
    TColor fontColor;  // labels only
};

// Fills the slider field of rows for other kinds of control; the test reads that field only when
// the control is a TTrackBar.
constexpr SliderSettings NoSlider{0, 0, 0, 0};
// TColor holds blue in its high byte and red in its low one, the reverse of the usual RRGGBB
// order: FF is blue 255, 7D is green 125 and 00 is red 0.
constexpr TColor CyanFont = 0xFF7D00;  // red 0, green 125, blue 255

// For controls that are neither sliders nor labels. The last three values are fillers, because the
// test compares slider settings, boldness and font colour only for the kinds that have them.
LayoutRow Control(const char* name, const char* kind, const char* parent, int page, int left, int top,
                  int width, int height, const char* caption, const char* hint = "")
{
    return {name, kind, parent, page, left, top, width, height, caption, hint, NoSlider, false, clBlack};
}

// The sliders all lie on pages of Notebook1 and are 17 high, so a row gives only what varies.
// Their caption is empty because CaptionOf has none to return for a slider.
LayoutRow Slider(const char* name, int page, int left, int top, int width, SliderSettings settings)
{
    return {name, "TTrackBar", "Notebook1", page, left, top, width, 17, "", "", settings, false, clBlack};
}

// The zero width turns off the exact size comparison, since a label's size follows from its text
// and font. The test still requires it to be at least as wide as its size hint.
LayoutRow Label(const char* name, const char* parent, int page, int left, int top, const char* caption,
                bool bold, TColor color)
{
    return {name, "TLabel", parent, page, left, top, 0, 0, caption, "", NoSlider, bold, color};
}

// Model pages: row k at top 16 + 40k; name at 16, slider at 64 (241 × 17),
// value at 320; name and value bold in the row's colour.
std::vector<LayoutRow> ModelRow(int page, int top, const char* nameLabel, const char* name,
                                const char* slider, SliderSettings settings, const char* valueLabel,
                                const char* value, TColor color)
{
    // ModelRow(0, 56, ...) for "Green" thus expects Label2 at 16, 56, TrackBar2 at 64, 56 and
    // Label5 at 320, 56, all on page 0 of Notebook1.
    return {Label(nameLabel, "Notebook1", page, 16, top, name, true, color),
            Slider(slider, page, 64, top, 241, settings),
            Label(valueLabel, "Notebook1", page, 320, top, value, true, color)};
}

// Parameters page: bold name at 8, regular value at 124, both black.
std::vector<LayoutRow> ParameterRow(int top, const char* nameLabel, const char* name, const char* valueLabel,
                                    const char* value)
{
    // Page 1 is "Parameters" in the page order of Notebook2.
    return {Label(nameLabel, "Notebook2", 1, 8, top, name, true, clBlack),
            Label(valueLabel, "Notebook2", 1, 124, top, value, false, clBlack)};
}

// Builds the whole table afresh on each call and needs no window, so it can run while the tests
// are being registered. The rows hold pointers to string literals, which stay valid however often
// a row is copied.
std::vector<LayoutRow> Rows()
{
    std::vector<LayoutRow> rows = {
        Control("Button5", "TButton", "", -1, 288, 231, 185, 25, "Copy hex code to clipboard",
                "Copy hex code to clipboard"),
        Control("Button4", "TButton", "", -1, 124, 231, 153, 25, "Standard color dialog",
                "Opens standard Windows color-selection dialog"),
        Control("Button3", "TButton", "", -1, 680, 200, 161, 25, "Visit WWW pages",
                "Visit my free download page"),
        Control("Button2", "TButton", "", -1, 680, 232, 73, 25, "About"),
        Control("Button1", "TButton", "", -1, 768, 232, 73, 25, "Close"),
        Control("Notebook1", "TNotebook", "", -1, 112, 16, 369, 169, ""),
        Control("GroupBox1", "TGroupBox", "", -1, 16, 14, 97, 243, " Color coord. "),
        Control("Notebook2", "TNotebook", "", -1, 480, 16, 193, 241, ""),
        Control("GroupBox2", "TGroupBox", "", -1, 672, 14, 169, 123, "GroupBox2"),

        Control("RadioButton1", "TRadioButton", "GroupBox1", -1, 16, 24, 75, 17, "RGB",
                "Radiation coordinates (for displays): Red Blue Green"),
        Control("RadioButton2", "TRadioButton", "GroupBox1", -1, 16, 48, 75, 17, "CMY(K)",
                "Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)"),
        Control("RadioButton3", "TRadioButton", "GroupBox1", -1, 16, 72, 75, 17, "HSV",
                "Hue Saturation Value"),
        Control("RadioButton5", "TRadioButton", "GroupBox1", -1, 16, 96, 73, 17, "R'G'B'",
                "Perceptualy uniform color system"),
        Control("RadioButton4", "TRadioButton", "GroupBox1", -1, 16, 120, 75, 17, "YPbPr",
                "Color differences nonlinear coordinates (derived from tristimulus luma, "
                "blue-luma, red-luma)"),
        Control("CIELU", "TRadioButton", "GroupBox1", -1, 16, 144, 75, 17, "CIE xyY",
                "Chromaticity coordinates and luminance"),
        // Widened from 65 so that "w.length" is not cut off.
        Control("RadioButton6", "TRadioButton", "GroupBox1", -1, 16, 192, 75, 17, "w.length"),
        Control("RadioButton7", "TRadioButton", "GroupBox1", -1, 16, 216, 65, 17, "temp."),
        Control("Bevel1", "TBevel", "GroupBox1", -1, 16, 176, 65, 2, ""),

        Control("RadioButton8", "TRadioButton", "GroupBox2", -1, 16, 24, 137, 17, "RGB/CMY Panels"),
        Control("RadioButton9", "TRadioButton", "GroupBox2", -1, 16, 48, 113, 17, "Parameters"),
        Control("RadioButton10", "TRadioButton", "GroupBox2", -1, 16, 72, 113, 17, "HSV Circle"),
        Control("RadioButton11", "TRadioButton", "GroupBox2", -1, 16, 96, 113, 17, "xy coordinates"),

        // Spectral pages.
        Label("Label63", "Notebook1", 6, 16, 16, "Sun radiation wavelength [nm]", true, clBtnText),
        Label("Label64", "Notebook1", 6, 320, 16, "380", true, clBtnText),
        Slider("TrackBar21", 6, 16, 40, 329, {380, 780, 380, 100}),
        Label("Label65", "Notebook1", 6, 14, 64, "380", false, clBlack),
        Label("Label67", "Notebook1", 6, 92, 64, "480", false, clBlack),
        Label("Label68", "Notebook1", 6, 170, 64, "580", false, clBlack),
        Label("Label69", "Notebook1", 6, 250, 64, "680", false, clBlack),
        Label("Label66", "Notebook1", 6, 326, 64, "780", false, clBlack),
        Control("Image2", "TImage", "Notebook1", 6, 22, 104, 321, 49, ""),
        Label("Label70", "Notebook1", 7, 16, 16, "Temperature of black body [K]", true, clBtnText),
        Slider("TrackBar22", 7, 16, 40, 329, {1000, 11000, 1000, 1000}),
        // The scale and value are written from the slider when the window is created.
        Label("Label71", "Notebook1", 7, 14, 64, "1000", false, clBlack),
        Label("Label75", "Notebook1", 7, 310, 64, "11000", false, clBlack),
        Control("Image1", "TImage", "Notebook1", 7, 22, 104, 321, 49, ""),

        // Panels, black at start.
        Control("Panel2", "TPanel", "Notebook2", 0, 8, 8, 49, 41, "R"),
        Control("Panel3", "TPanel", "Notebook2", 0, 64, 8, 49, 41, "G"),
        Control("Panel4", "TPanel", "Notebook2", 0, 120, 8, 49, 41, "B"),
        Control("Panel1", "TPanel", "Notebook2", 0, 8, 56, 161, 81, "RGB"),
        Control("Panel7", "TPanel", "Notebook2", 0, 8, 144, 49, 41, "GB"),
        Control("Panel6", "TPanel", "Notebook2", 0, 64, 144, 49, 41, "RB"),
        Control("Panel5", "TPanel", "Notebook2", 0, 120, 144, 49, 41, "RG"),
        Control("Image3", "TImage", "Notebook2", 2, 16, 16, 161, 161, ""),
        Control("Image4", "TImage", "Notebook2", 3, 16, 16, 161, 161, ""),
    };
    // Each helper returns several rows, hence a list of lists. The values are those of a black
    // window: the red, green and blue sliders stand at 0, while the cyan, magenta, yellow and
    // black ones stand at 255. The gamma row is written out by hand because ModelRow would put
    // labels and slider at the same height; its slider position 45 is shown as "0.45".
    const std::vector<std::vector<LayoutRow>> groups = {
        ModelRow(0, 16, "Label1", "Red", "TrackBar1", {0, 255, 0, 15}, "Label4", "0", clRed),
        ModelRow(0, 56, "Label2", "Green", "TrackBar2", {0, 255, 0, 15}, "Label5", "0", clGreen),
        ModelRow(0, 96, "Label3", "Blue", "TrackBar3", {0, 255, 0, 15}, "Label6", "0", clNavy),
        ModelRow(0, 136, "Label9", "Brigh.", "TrackBar4", {0, 255, 0, 15}, "Label10", "0", clBlack),
        ModelRow(1, 16, "Label11", "Cyan", "TrackBar5", {0, 255, 255, 15}, "Label12", "255", CyanFont),
        ModelRow(1, 56, "Label14", "Mag.", "TrackBar6", {0, 255, 255, 15}, "Label13", "255", clFuchsia),
        ModelRow(1, 96, "Label15", "Yellow", "TrackBar7", {0, 255, 255, 15}, "Label16", "255", clYellow),
        ModelRow(1, 136, "Label18", "Black", "TrackBar8", {0, 255, 255, 15}, "Label17", "255", clBlack),
        ModelRow(2, 16, "Label21", "Hue", "TrackBar9", {0, 360, 0, 60}, "Label22", "0", clBtnText),
        ModelRow(2, 56, "Label24", "Satur.", "TrackBar10", {0, 100, 0, 10}, "Label23", "0", clBtnText),
        ModelRow(2, 96, "Label25", "Value", "TrackBar11", {0, 100, 0, 10}, "Label26", "0", clBtnText),
        ModelRow(3, 16, "Label50", "R'", "TrackBar18", {0, 255, 0, 15}, "Label51", "0", clRed),
        ModelRow(3, 56, "Label49", "G'", "TrackBar19", {0, 255, 0, 15}, "Label52", "0", clGreen),
        ModelRow(3, 96, "Label48", "B'", "TrackBar20", {0, 255, 0, 15}, "Label53", "0", clNavy),
        // The gamma row: labels one pixel lower, slider disabled.
        {Label("Label72", "Notebook1", 3, 16, 137, "Gam.", true, clBlack),
         Slider("TrackBar23", 3, 64, 136, 241, {1, 300, 45, 15, false}),
         Label("Label73", "Notebook1", 3, 320, 137, "0.45", true, clBlack)},
        ModelRow(4, 16, "Label42", "Y", "TrackBar17", {0, 1000, 0, 100}, "Label45", "0", clBtnText),
        ModelRow(4, 56, "Label43", "Pb", "TrackBar16", {-500, 500, 0, 100}, "Label46", "0", clBtnText),
        ModelRow(4, 96, "Label44", "Pr", "TrackBar15", {-500, 500, 0, 100}, "Label47", "0", clBtnText),
        ModelRow(5, 16, "Label36", "CIE x", "TrackBar14", {0, 1500, 0, 100}, "Label39", "0", clBtnText),
        ModelRow(5, 56, "Label37", "CIE y", "TrackBar13", {0, 1500, 0, 100}, "Label40", "0", clBtnText),
        ModelRow(5, 96, "Label38", "CIE Y", "TrackBar12", {0, 1500, 0, 100}, "Label41", "0", clBtnText),
        // The readouts of black.
        ParameterRow(8, "Label54", "RGB red:", "Label27", "0"),
        ParameterRow(24, "Label55", "RGB green:", "Label28", "0"),
        ParameterRow(40, "Label56", "RGB blue:", "Label29", "0"),
        ParameterRow(64, "Label57", "Brightness (Br):", "Label30", "0"),
        ParameterRow(80, "Label58", "Luminance (Y):", "Label31", "0"),
        ParameterRow(104, "Label59", "Lightness (L*):", "Label32", "0"),
        ParameterRow(128, "Label60", "CIELUV u*:", "Label33", "0"),
        ParameterRow(144, "Label61", "CIELUV v*:", "Label34", "0"),
        ParameterRow(168, "Label62", "Luma (Y'):", "Label35", "0"),
        ParameterRow(199, "Label7", "HTML hex:", "Label8", "#000000"),
        ParameterRow(215, "Label20", "24-bit Integer:", "Label19", "0"),
    };
    // Appends the grouped rows after the single ones. The order only decides the order of the test
    // cases, as each control is looked up by name.
    for (const auto& group : groups) rows.insert(rows.end(), group.begin(), group.end());
    return rows;
}

// GoogleTest finds this through the row's namespace and uses it to describe a failing case, which
// would otherwise appear as raw bytes. The first model label reads: Label1 (TLabel in Notebook1
// page 0 at 16, 16, "Red").
void PrintTo(const LayoutRow& row, std::ostream* out)
{
    *out << row.name << " (" << row.kind << " in " << (*row.parent ? row.parent : "the window");
    if (row.page >= 0) *out << " page " << row.page;
    *out << " at " << row.left << ", " << row.top << ", \"" << row.caption << "\")";
}

// Test names must be unique and free of spaces and punctuation. Control names meet this as long as
// no control has two rows.
std::string RowName(const testing::TestParamInfo<LayoutRow>& info) { return info.param.name; }

// WindowTest already brings in the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class LayoutTest : public WindowTest, public testing::WithParamInterface<LayoutRow> {};

// The widget a control of the table must live in.
QWidget* ExpectedParent(THBForm& form, const LayoutRow& row)
{
    // Controls without a named parent belong to the client area, a widget inside the form, and not
    // to the form itself.
    if (*row.parent == '\0') return form.ClientArea();
    QWidget* parent = form.findChild<QWidget*>(row.parent);
    // A page of -1 means a direct child, as RadioButton1 is of GroupBox1. A parent that cannot be
    // found comes back as null.
    if (parent == nullptr || row.page < 0) return parent;
    // The cast is unchecked and relies on the table giving a page only to rows whose parent is
    // Notebook1 or Notebook2.
    return static_cast<TNotebook*>(parent)->widget(row.page);
}

// The control kinds share no caption function, so each is tried in turn. Sliders, images, bevels
// and page books fall through to a null string, which compares equal to the empty caption in their
// rows.
QString CaptionOf(QWidget* control)
{
    if (auto* label = qobject_cast<TLabel*>(control)) return label->Caption();
    // Covers push buttons and radio buttons alike, as Qt keeps the text of both in this base
    // class.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<TGroupBox*>(control)) return group->Caption();
    if (auto* panel = qobject_cast<TPanel*>(control)) return panel->Caption();
    return {};
}

// The width a button or radio button needs to show its caption uncut.
int NeededWidth(QWidget* control)
{
    // A radio button's size hint counts its indicator and the gap beside it as well as the text,
    // so the text width alone would be too little.
    if (auto* radio = qobject_cast<QRadioButton*>(control)) return radio->sizeHint().width();
    // A push button's size hint can include style padding beyond what the caption needs, so the
    // width is worked out from the text plus the style's margin on both sides.
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        return button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
    }
    if (auto* label = qobject_cast<TLabel*>(control)) return label->sizeHint().width();
    // Other kinds are not measured; 0 lets them pass the width check.
    return 0;
}

TEST_P(LayoutTest, ControlAsTheLayoutDescribesIt)
{
    const LayoutRow& row = GetParam();
    QWidget* control = Find<QWidget>(row.name);
    // Stops here when the name is unknown, since everything below dereferences the control.
    ASSERT_NE(control, nullptr);
    // The meta-object reports a class's own name only if that class declares Q_OBJECT; without it
    // the name of the nearest base that does would appear here.
    EXPECT_STREQ(control->metaObject()->className(), row.kind);
    EXPECT_EQ(control->parentWidget(), ExpectedParent(Form(), row));

    // Positions are relative to the immediate parent, so for a control in a page book they count
    // from the page's corner and not from the window's.
    EXPECT_EQ(control->pos(), QPoint(row.left, row.top));
    if (row.width > 0) {
        EXPECT_EQ(control->size(), QSize(row.width, row.height));
    }
    // Nothing is cut off: the control is wide enough for its caption and lies
    // inside its parent.
    EXPECT_GE(control->width(), NeededWidth(control)) << CaptionOf(control).toStdString();
    // A page of a page book has the book's size (hidden pages are laid out
    // only when shown).
    const QRect room = row.page >= 0 ? Find<QWidget>(row.parent)->rect() : control->parentWidget()->rect();
    // Both rectangles are in the parent's coordinates. Image2, for example, ends at 22 + 321 = 343
    // and 104 + 49 = 153, within the 369 × 169 of Notebook1.
    EXPECT_TRUE(room.contains(control->geometry()))
        << "geometry " << control->geometry().x() << "," << control->geometry().y() << " " << control->width()
        << "x" << control->height();

    // The comparison is exact, so the spaces around " Color coord. " count.
    EXPECT_EQ(CaptionOf(control), QString(row.caption));
    EXPECT_EQ(control->toolTip(), QString(row.hint));

    if (auto* slider = qobject_cast<TTrackBar*>(control)) {
        EXPECT_EQ(slider->Min(), row.slider.min);
        EXPECT_EQ(slider->Max(), row.slider.max);
        EXPECT_EQ(slider->Position(), row.slider.position);
        EXPECT_EQ(slider->Frequency(), row.slider.frequency);
        EXPECT_EQ(slider->isEnabled(), row.slider.enabled);
        // Orientation and tick side are the same for all sliders and therefore have no field in
        // the row.
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->tickPosition(), QSlider::TicksBelow);
    }
    if (auto* label = qobject_cast<TLabel*>(control)) {
        EXPECT_EQ(label->font().bold(), row.bold);
        EXPECT_EQ(label->FontColor(), row.fontColor);
        // FontColor() gives the colour as the label reports it, the palette the one Qt paints
        // with, so both have to match the row.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), ToQColor(row.fontColor));
    }
    if (auto* panel = qobject_cast<TPanel*>(control)) {
        // Holds for each panel, whichever channels its caption names, because black has every
        // channel at 0.
        EXPECT_EQ(panel->Color(), clBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, LayoutTest, testing::ValuesIn(Rows()), RowName);

using WindowLayoutTest = WindowTest;

// Guards the table itself: a control added to the window without a row would otherwise go
// unchecked, with no test failing.
TEST_F(WindowLayoutTest, EveryControlOfTheWindowIsInTheTable)
{
    std::set<QString> listed;
    for (const LayoutRow& row : Rows()) listed.insert(row.name);
    // It cannot have a row because LayoutTest expects a constant left edge, and this label's left
    // edge moves with its text.
    listed.insert(QStringLiteral("Label76"));  // checked on its own below
    for (QWidget* widget : Form().ClientArea()->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        // The search is recursive and also returns unnamed widgets and helpers that Qt creates, so
        // only the layout's name prefixes count. A control with a new kind of name needs its
        // prefix added here, or it slips through. CIELU is listed in full since it is a radio
        // button without the usual prefix.
        if (name.startsWith(QStringLiteral("Label")) || name.startsWith(QStringLiteral("TrackBar")) ||
            name.startsWith(QStringLiteral("Panel")) || name.startsWith(QStringLiteral("Image")) ||
            name.startsWith(QStringLiteral("Radio")) || name.startsWith(QStringLiteral("Button")) ||
            name.startsWith(QStringLiteral("Notebook")) || name.startsWith(QStringLiteral("GroupBox")) ||
            name.startsWith(QStringLiteral("Bevel")) || name == QStringLiteral("CIELU")) {
            EXPECT_TRUE(listed.count(name)) << name.toStdString();
        }
    }
}

TEST_F(WindowLayoutTest, TemperatureValueIsRightAlignedAndGrowsLeftward)
{
    // Placed at 336, 16 with width 9, right-justified: its right edge stays at
    // 345 whatever the text, and "11000" is shown whole.
    TLabel* value = Find<TLabel>("Label76");
    EXPECT_STREQ(value->metaObject()->className(), "TLabel");
    // Page 7 is "Temp", the page that also holds the slider moved below.
    EXPECT_EQ(value->parentWidget(), Find<TNotebook>("Notebook1")->widget(7));
    EXPECT_EQ(value->Alignment(), taRightJustify);
    EXPECT_TRUE(value->font().bold());
    EXPECT_EQ(value->FontColor(), clBtnText);
    EXPECT_EQ(value->Caption(), "1000");
    EXPECT_EQ(value->x() + value->width(), 345);
    EXPECT_EQ(value->y(), 16);

    // The slider's maximum gives a value one digit longer than the starting "1000", so the label
    // has to widen while its right edge stays put.
    MoveTo("TrackBar22", 11000);
    EXPECT_EQ(value->Caption(), "11000");
    EXPECT_EQ(value->x() + value->width(), 345);
    // The right edge alone would also be correct for a label that had kept its old width and cut
    // off a digit.
    EXPECT_GE(value->width(), value->sizeHint().width());
    // It does not run into the title on its left.
    TLabel* title = Find<TLabel>("Label70");
    EXPECT_LT(title->x() + title->width(), value->x());
}

// The page numbers in the table are indexes into these lists, so swapping two pages here would
// change what the rows mean: 6 is "WaveLength" and 7 is "Temp".
TEST_F(WindowLayoutTest, PageBooksHaveTheirPagesInOrder)
{
    EXPECT_EQ(Find<TNotebook>("Notebook1")->Pages(),
              QStringList({"RGB", "CMY(K)", "HSV", "NLRGB", "YcbCr", "xyY", "WaveLength", "Temp"}));
    EXPECT_EQ(Find<TNotebook>("Notebook2")->Pages(),
              QStringList({"RGB Panels", "Parameters", "HSV Circle", "xy coordinates"}));
    // Pages() gives the names and count() the number of page widgets; checking both shows that
    // each name has a widget.
    EXPECT_EQ(Find<TNotebook>("Notebook1")->count(), 8);
    EXPECT_EQ(Find<TNotebook>("Notebook2")->count(), 4);
}

TEST_F(WindowLayoutTest, WindowProperties)
{
    THBForm& form = Form();
    EXPECT_EQ(form.Caption(), "Huebench 2 / Color coordinates");
    EXPECT_EQ(form.ClientWidth(), 855);
    EXPECT_EQ(form.ClientHeight(), 269);
    EXPECT_EQ(form.BorderStyle(), bsSingle);
    // Compared as a whole, so any further icon, such as one for maximising, would fail.
    EXPECT_EQ(form.BorderIcons(), biSystemMenu | biMinimize);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_TRUE(form.KeyPreview());
    EXPECT_EQ(form.font().family(), "MS Sans Serif");
    // Set in pixels and not in points, which keeps text sizes, and with them the widths in the
    // table, independent of the screen's resolution.
    EXPECT_EQ(form.font().pixelSize(), 13);
    // The layout's font resolves to the metric-compatible sans.
    EXPECT_EQ(QFontInfo(form.font()).family(), "Liberation Sans");
    EXPECT_EQ(form.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    // Its own icon, drawn for each size of the icon theme rather than scaled.
    ASSERT_FALSE(form.Icon().isNull());
    const QList<QSize> sizes = {{16, 16}, {22, 22}, {24, 24},   {32, 32},
                                {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    // List equality includes the order, so the sizes must also be reported from smallest to
    // largest.
    EXPECT_EQ(form.Icon().availableSizes(), sizes);
    for (const QSize& size : sizes) {
        const QImage image = form.Icon().pixmap(size).toImage();
        EXPECT_EQ(image.size(), size);
        // Transparent at the corner, opaque at the white middle of the discs.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size.width();
        // Just below the centre, in whole pixels: 8, 9 for size 16 and 11, 12 for size 22, where
        // 22 * 9 / 16 is cut from 12.375 to 12.
        EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() * 9 / 16)), 255) << size.width();
    }
}

TEST_F(WindowLayoutTest, TabOrder)
{
    // The named controls in the order the focus chain visits them.
    const QStringList expected = {
        "Button5",      "Button4",      "Button3",      "Button2",       "Button1",      "RadioButton1",
        "RadioButton2", "RadioButton3", "RadioButton4", "CIELU",         "RadioButton5", "RadioButton6",
        "RadioButton7", "RadioButton8", "RadioButton9", "RadioButton10", "RadioButton11"};
    QStringList chain;
    QStringList modelSliders;
    QWidget* start = Find<QWidget>("Button5");
    QWidget* widget = start;
    // The focus chain is a ring through all widgets of the window, including those that never take
    // the focus, so the walk filters by name and ends when it is back at the start. Testing the
    // condition last is needed because the walk begins on the very widget that ends it.
    do {
        const QString name = widget->objectName();
        if (expected.contains(name)) chain.append(name);
        // The sliders of the model pages come between the buttons and the
        // model choice.
        if (name.startsWith(QStringLiteral("TrackBar"))) {
            // Five entries mean that all five buttons have been passed and no radio button yet.
            EXPECT_EQ(chain.size(), 5) << name.toStdString() << " out of place";
            modelSliders.append(name);
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    // This is not the order on the screen: RadioButton5 lies at top 96, above RadioButton4 at 120
    // and CIELU at 144, but is visited after both.
    EXPECT_EQ(chain, expected);
    // The check inside the loop runs only for sliders it meets, so the count is what reveals a
    // missing one.
    EXPECT_EQ(modelSliders.size(), 23);
}

}  // namespace

namespace {

// Values written while the program runs fit their pages too: the widest
// readouts come with the primaries and their mixtures.
class ValuesFitTest : public WindowTest, public testing::WithParamInterface<tonegrid::TColorRGB> {};

TEST_P(ValuesFitTest, EveryLabelStaysInsideItsPage)
{
    // Comes first so that the sliders are then moved in a window that already shows the colour
    // under test.
    SetColourOnRgbPage(GetParam());
    // The value labels of the fixed-point pages at their widest.
    MoveTo("TrackBar16", -123);
    MoveTo("TrackBar15", -457);
    MoveTo("TrackBar13", 1234);
    for (const char* bookName : {"Notebook1", "Notebook2"}) {
        auto* book = Find<TNotebook>(bookName);
        // Goes through hidden pages too, without opening them.
        for (int page = 0; page < book->count(); ++page)
            for (auto* label : book->widget(page)->findChildren<TLabel*>()) {
                // Measured against the book, as in LayoutTest, because a page that has not been
                // shown may not have its final size yet.
                EXPECT_TRUE(book->rect().contains(label->geometry()))
                    << label->objectName().toStdString() << " \"" << label->Caption().toStdString()
                    << "\" ends at " << label->x() + label->width();
                // A label that kept its old width would lie inside the page and still cut off its
                // new text.
                EXPECT_GE(label->width(), label->sizeHint().width()) << label->objectName().toStdString();
            }
    }
}

std::string ColourName(const testing::TestParamInfo<tonegrid::TColorRGB>& info)
{
    const tonegrid::TColorRGB c = info.param;
    // Pure red becomes "R255G0B0". The letters keep names distinct: without them 1, 23, 4 and 12,
    // 3, 4 would both read "1234".
    return "R" + std::to_string(c.red) + "G" + std::to_string(c.green) + "B" + std::to_string(c.blue);
}

// Beyond the primaries and their pairwise mixtures the list has a near-black with single-digit
// channels, a mid grey and white.
INSTANTIATE_TEST_SUITE_P(Primaries, ValuesFitTest,
                         testing::Values(tonegrid::TColorRGB{255, 0, 0}, tonegrid::TColorRGB{0, 255, 0},
                                         tonegrid::TColorRGB{0, 0, 255}, tonegrid::TColorRGB{255, 255, 0},
                                         tonegrid::TColorRGB{0, 255, 255}, tonegrid::TColorRGB{255, 0, 255},
                                         tonegrid::TColorRGB{1, 2, 3}, tonegrid::TColorRGB{128, 128, 128},
                                         tonegrid::TColorRGB{255, 255, 255}),
                         ColourName);

}  // namespace
