/*
 * Supplies the main window's settings and one flat table of control descriptions that the layout
 * builder turns into widgets. Small helpers and row macros fill in descriptions; Table() gathers
 * them once, and ControlLayout() hands them out as a view without copying. BuildLayout() walks the
 * rows to create controls outside the books or on page 0, and BuildPage() walks them again for a
 * later page. Row order matters: a container must come before the controls inside it, because
 * parents are looked up by name among widgets already created. Texts are only marked for
 * translation here, and the builder translates them when it configures a control.
 */
#include "ui/window/layout.h"

#include <map>
#include <string>
#include <vector>
#include <QtGlobal>
#include "ui/window/hbform.h"

namespace {

// A control and its member, named alike.
#define CONTROL(member) &THBForm::member, #member

// The page of -1 satisfies OnStartPage(), which tests for page <= 0, so controls placed directly
// on the window are created by BuildLayout() along with those on page 0.
constexpr TParentDesc Window{"", -1};
// The string must equal the object name of the book, which CONTROL takes from the member's name.
// If the member is renamed and this string is not, ParentOf() finds nothing and the rows of these
// pages are silently skipped. Pages count from 0 in the order of ModelPages; page 0 is built with
// the window, and later pages wait for BuildPage().
constexpr TParentDesc Models(int page) { return {"Notebook1", page}; }
// Works like Models() for the second book, with pages 0 to 3 in the order of DisplayPages.
// PARAMETER_ROW fixes the page at 1, so moving "Parameters" within the list means changing that
// macro too.
constexpr TParentDesc Displays(int page) { return {"Notebook2", page}; }
// The page must stay negative for a group box: for a page of 0 or more, ParentOf() casts the named
// widget to TNotebook and asks it for a page.
constexpr TParentDesc ModelChoice{"GroupBox1", -1};
// Positions of controls in a group are relative to the group. RadioButton8 at 16, 24 inside
// GroupBox2 at 672, 14 therefore appears at 688, 38 in the client area.
constexpr TParentDesc DisplayChoice{"GroupBox2", -1};

// The six model pages share one row geometry.
constexpr int RowTop(int row) { return 16 + 40 * row; }
// The slider starts 48 pixels further right, at 64, which is why the notes for translators ask for
// names of about 45 pixels. Name labels size themselves to their text, so a longer name would run
// under the slider.
constexpr int NameLeft = 16;
// With the row's slider width of 241, the slider ends at 305 and leaves 15 pixels before the value
// label.
constexpr int SliderLeft = 64;
// Value labels are sized to their text and left-aligned, so a longer value extends to the right
// from here, towards the edge of the 369-pixel-wide book.
constexpr int ValueLeft = 320;

// Takes the defaults of TFontDesc: not bold, black, left-aligned. Helpers for other kinds of
// control pass it merely to fill the field, since only the label overload of Configure() reads the
// font.
constexpr TFontDesc Regular{};
// Alignment is fixed to the left; a label that needs another alignment has to spell out its
// TFontDesc, as Label76 does.
constexpr TFontDesc Bold(TColor color) { return {true, color, taLeftJustify}; }

//: A page of the model page book, as a screen reader names it.
constexpr const char* ModelPages[] = {"RGB",
                                      "CMY(K)",
                                      "HSV",
                                      "NLRGB",
                                      "YcbCr",
                                      "xyY",
                                      QT_TRANSLATE_NOOP("THBForm", "WaveLength"),
                                      QT_TRANSLATE_NOOP("THBForm", "Temp")};
// A name's position is its page index, because Configure() adds the pages in this order. Inserting
// one in the middle shifts the later pages, so the Displays() numbers in the table must change
// with it. The array needs static lifetime, since the description keeps only a span over it.
constexpr const char* DisplayPages[] = {
    QT_TRANSLATE_NOOP("THBForm", "RGB Panels"), QT_TRANSLATE_NOOP("THBForm", "Parameters"),
    QT_TRANSLATE_NOOP("THBForm", "HSV Circle"), QT_TRANSLATE_NOOP("THBForm", "xy coordinates")};

// The colour of the cyan row: red 0, green 125, blue 255.
constexpr TColor CyanFont = 0xFF7D00;

// The slot's type selects the widget class: Create() visits the variant and constructs whatever
// the member points to. Passing a member of another control type does not compile.
TControlDesc Button(TControlSlot<TButton> slot, const char* name, int left, int top, int width, int height,
                    const char* caption, const char* hint, TFormHandler event)
{
    // Fields are filled by position, in the order TControlDesc declares them. Swapping neighbours
    // of the same type, such as width and height or caption and hint, still compiles, so a change
    // to the struct's order has to be carried into each of these helpers.
    return {slot, name, Window, left, top, width, height, caption, hint, event, {}, Regular, {}};
}

// Configure() adds all the pages first and then selects storedPageIndex, which is 3, so a list
// passed here needs at least four names for that index to exist. DisplayPages has exactly four,
// making its last page the selected one.
TControlDesc Notebook(TControlSlot<TNotebook> slot, const char* name, int left, int top, int width,
                      int height, std::span<const char* const> pages)
{
    // Copying this description copies only the span's pointer and length; the array of names must
    // outlive the table.
    return {slot, name, Window, left, top, width, height, "", "", nullptr, {}, Regular, pages};
}

// The group's row has to precede the rows of its radio buttons. BuildLayout() skips a row whose
// parent is not found and does not come back to it.
TControlDesc Group(TControlSlot<TGroupBox> slot, const char* name, int left, int top, int width, int height,
                   const char* caption)
{
    // The group box overload of Configure() applies nothing but the caption, so a hint or handler
    // entered here would have no effect without extending that overload too.
    return {slot, name, Window, left, top, width, height, caption, "", nullptr, {}, Regular, {}};
}

// Takes a parent because radio buttons sit in either of the two groups. The description has no
// checked state, so the initial choice is not made by the table.
TControlDesc Radio(TControlSlot<TRadioButton> slot, const char* name, TParentDesc parent, int left, int top,
                   int width, int height, const char* caption, const char* hint, TFormHandler event)
{
    return {slot, name, parent, left, top, width, height, caption, hint, event, {}, Regular, {}};
}

// Needs only geometry, as its Configure() does nothing. Bevel1, 2 pixels high at 176, forms a
// dividing line between the buttons ending at 161 and those starting at 192.
TControlDesc Bevel(TControlSlot<TBevel> slot, const char* name, TParentDesc parent, int left, int top,
                   int width, int height)
{
    return {slot, name, parent, left, top, width, height, "", "", nullptr, {}, Regular, {}};
}

// Configure() sets range and position before it binds the handler, so applying the start position
// does not call into the form while other controls may still be missing. The start position should
// lie within min and max.
TControlDesc Slider(TControlSlot<TTrackBar> slot, const char* name, TParentDesc parent, int left, int top,
                    int width, int height, TSliderDesc slider, TFormHandler event)
{
    // Caption and hint stay empty because the slider overload of Configure() reads neither; the
    // name and value beside a slider are separate label rows.
    return {slot, name, parent, left, top, width, height, "", "", event, slider, Regular, {}};
}

// A label sized to its caption.
TControlDesc Label(TControlSlot<TLabel> slot, const char* name, TParentDesc parent, int left, int top,
                   const char* caption, TFontDesc font)
{
    // A width of 0 makes Create() only move the label and leave its size alone, so translated
    // captions of any length need no change here. Captions without a translation, such as "0" or
    // "R'", come back from translate() unchanged.
    return {slot, name, parent, left, top, 0, 0, caption, "", nullptr, {}, font, {}};
}

// For text that must align within a fixed box. Label76 starts at 336 and is 9 wide, so its right
// edge is 345, the same as that of the slider below it (16 + 329).
TControlDesc SizedLabel(TControlSlot<TLabel> slot, const char* name, TParentDesc parent, int left, int top,
                        int width, int height, const char* caption, TFontDesc font)
{
    // The width must be above 0: Create() tests only the width, and with 0 it would ignore the
    // height as well.
    return {slot, name, parent, left, top, width, height, caption, "", nullptr, {}, font, {}};
}

// The background is not part of the description; Configure() makes each panel black at first. On
// the page, three columns of 49 pixels start at 8, 64 and 120, and Panel1 spans them all (8 + 161
// = 120 + 49 = 169).
TControlDesc Panel(TControlSlot<TPanel> slot, const char* name, TParentDesc parent, int left, int top,
                   int width, int height, const char* caption)
{
    return {slot, name, parent, left, top, width, height, caption, "", nullptr, {}, Regular, {}};
}

// Reserves a rectangle only, since Configure() puts nothing into an image. The images in the table
// all sit on pages after the first, so their members stay null until BuildPage() has run for that
// page; code that draws into them must allow for this.
TControlDesc Image(TControlSlot<TImage> slot, const char* name, TParentDesc parent, int left, int top,
                   int width, int height)
{
    return {slot, name, parent, left, top, width, height, "", "", nullptr, {}, Regular, {}};
}

// One row of a model page: bold name label, slider, bold value label.
#define MODEL_ROW(page, row, nameLabel, nameCaption, slider, range, event, valueLabel, valueCaption, colour) \
    Label(CONTROL(nameLabel), Models(page), NameLeft, RowTop(row), nameCaption, Bold(colour)),               \
        Slider(CONTROL(slider), Models(page), SliderLeft, RowTop(row), 241, 17, range, event),               \
        Label(CONTROL(valueLabel), Models(page), ValueLeft, RowTop(row), valueCaption, Bold(colour))

// One row of the "Parameters" page: bold name label, regular value label.
#define PARAMETER_ROW(top, nameLabel, nameCaption, valueLabel, valueCaption)                                 \
    Label(CONTROL(nameLabel), Displays(1), 8, top, nameCaption, Bold(clBlack)),                              \
        Label(CONTROL(valueLabel), Displays(1), 124, top, valueCaption, Regular)

// The table is created on the first call and lives until the program ends, so spans and references
// into it stay valid. MODEL_ROW expands to three entries and PARAMETER_ROW to two; for example,
// row 1 of a model page puts its name at 16, 56, its slider at 64, 56 and its value at 320, 56.
const std::vector<TControlDesc>& Table()
{
    using F = THBForm;
    // Each member may appear once: BuildLayout() does not check for an existing control, so a
    // second row would create another widget and overwrite the pointer. Do not sort rows by
    // position either, because their order is the tab order: RadioButton5 stands above CIELU on
    // screen but follows it here. Slider settings passed to MODEL_ROW need their parentheses, or
    // the preprocessor would split them at the commas.
    static const std::vector<TControlDesc> table = {
        //: Button of the main window; the text must fit 185 pixels at the default font (the fit test checks).
        Button(CONTROL(Button5), 288, 231, 185, 25,
               QT_TRANSLATE_NOOP("THBForm", "Copy hex code to clipboard"),
               QT_TRANSLATE_NOOP("THBForm", "Copy hex code to clipboard"), &F::Button5Click),
        Button(CONTROL(Button4), 124, 231, 153, 25, QT_TRANSLATE_NOOP("THBForm", "Standard color dialog"),
               QT_TRANSLATE_NOOP("THBForm", "Opens standard Windows color-selection dialog"),
               &F::Button4Click),
        Button(CONTROL(Button3), 680, 200, 161, 25, QT_TRANSLATE_NOOP("THBForm", "Visit WWW pages"),
               QT_TRANSLATE_NOOP("THBForm", "Visit my free download page"), &F::Button3Click),
        //: Button of the main window (opens the About box); fits 73 pixels.
        Button(CONTROL(Button2), 680, 232, 73, 25, QT_TRANSLATE_NOOP("THBForm", "About"), "",
               &F::Button2Click),
        //: Button of the main window (closes the window); fits 73 pixels.
        Button(CONTROL(Button1), 768, 232, 73, 25, QT_TRANSLATE_NOOP("THBForm", "Close"), "",
               &F::Button1Click),

        Notebook(CONTROL(Notebook1), 112, 16, 369, 169, ModelPages),
        // Page 0 "RGB".
        //: Slider name on the RGB page; short (about 45 pixels), abbreviate with a full stop as the English
        //: does.
        MODEL_ROW(0, 0, Label1, QT_TRANSLATE_NOOP("THBForm", "Red"), TrackBar1, (TSliderDesc{0, 255, 0, 15}),
                  &F::RGBTrackBarChange, Label4, "0", clRed),
        MODEL_ROW(0, 1, Label2, QT_TRANSLATE_NOOP("THBForm", "Green"), TrackBar2,
                  (TSliderDesc{0, 255, 0, 15}), &F::RGBTrackBarChange, Label5, "0", clGreen),
        MODEL_ROW(0, 2, Label3, QT_TRANSLATE_NOOP("THBForm", "Blue"), TrackBar3, (TSliderDesc{0, 255, 0, 15}),
                  &F::RGBTrackBarChange, Label6, "0", clNavy),
        //: "Brightness", abbreviated to fit about 45 pixels.
        MODEL_ROW(0, 3, Label9, QT_TRANSLATE_NOOP("THBForm", "Brigh."), TrackBar4,
                  (TSliderDesc{0, 255, 0, 15}), &F::RGBBrightnessTrackBarChange, Label10, "0", clBlack),
        // Page 1 "CMY(K)".
        MODEL_ROW(1, 0, Label11, QT_TRANSLATE_NOOP("THBForm", "Cyan"), TrackBar5,
                  (TSliderDesc{0, 255, 255, 15}), &F::CMYKTrackBarsChange, Label12, "255", CyanFont),
        //: "Magenta", abbreviated to fit about 45 pixels.
        MODEL_ROW(1, 1, Label14, QT_TRANSLATE_NOOP("THBForm", "Mag."), TrackBar6,
                  (TSliderDesc{0, 255, 255, 15}), &F::CMYKTrackBarsChange, Label13, "255", clFuchsia),
        MODEL_ROW(1, 2, Label15, QT_TRANSLATE_NOOP("THBForm", "Yellow"), TrackBar7,
                  (TSliderDesc{0, 255, 255, 15}), &F::CMYKTrackBarsChange, Label16, "255", clYellow),
        MODEL_ROW(1, 3, Label18, QT_TRANSLATE_NOOP("THBForm", "Black"), TrackBar8,
                  (TSliderDesc{0, 255, 255, 15}), &F::CMYBlackTrackBarChange, Label17, "255", clBlack),
        // Page 2 "HSV".
        MODEL_ROW(2, 0, Label21, QT_TRANSLATE_NOOP("THBForm", "Hue"), TrackBar9, (TSliderDesc{0, 360, 0, 60}),
                  &F::HSVTrackBarsChange, Label22, "0", clBtnText),
        //: "Saturation", abbreviated to fit about 45 pixels.
        MODEL_ROW(2, 1, Label24, QT_TRANSLATE_NOOP("THBForm", "Satur."), TrackBar10,
                  (TSliderDesc{0, 100, 0, 10}), &F::HSVTrackBarsChange, Label23, "0", clBtnText),
        MODEL_ROW(2, 2, Label25, QT_TRANSLATE_NOOP("THBForm", "Value"), TrackBar11,
                  (TSliderDesc{0, 100, 0, 10}), &F::HSVTrackBarsChange, Label26, "0", clBtnText),
        // Page 3 "NLRGB", with the fixed gamma row one pixel lower.
        MODEL_ROW(3, 0, Label50, "R'", TrackBar18, (TSliderDesc{0, 255, 0, 15}), &F::NLRGBTrackBarsChange,
                  Label51, "0", clRed),
        MODEL_ROW(3, 1, Label49, "G'", TrackBar19, (TSliderDesc{0, 255, 0, 15}), &F::NLRGBTrackBarsChange,
                  Label52, "0", clGreen),
        MODEL_ROW(3, 2, Label48, "B'", TrackBar20, (TSliderDesc{0, 255, 0, 15}), &F::NLRGBTrackBarsChange,
                  Label53, "0", clNavy),
        //: "Gamma", abbreviated to fit about 45 pixels.
        Label(CONTROL(Label72), Models(3), NameLeft, RowTop(3) + 1, QT_TRANSLATE_NOOP("THBForm", "Gam."),
              Bold(clBlack)),
        Slider(CONTROL(TrackBar23), Models(3), SliderLeft, RowTop(3), 241, 17, {1, 300, 45, 15, false},
               &F::RGBTrackBarChange),
        Label(CONTROL(Label73), Models(3), ValueLeft, RowTop(3) + 1, "0.45", Bold(clBlack)),
        // Page 4 "YcbCr".
        MODEL_ROW(4, 0, Label42, "Y", TrackBar17, (TSliderDesc{0, 1000, 0, 100}), &F::YPbPrTrackBarsChange,
                  Label45, "0", clBtnText),
        MODEL_ROW(4, 1, Label43, "Pb", TrackBar16, (TSliderDesc{-500, 500, 0, 100}), &F::YPbPrTrackBarsChange,
                  Label46, "0", clBtnText),
        MODEL_ROW(4, 2, Label44, "Pr", TrackBar15, (TSliderDesc{-500, 500, 0, 100}), &F::YPbPrTrackBarsChange,
                  Label47, "0", clBtnText),
        // Page 5 "xyY".
        MODEL_ROW(5, 0, Label36, "CIE x", TrackBar14, (TSliderDesc{0, 1500, 0, 100}), &F::xyYTrackBarsChange,
                  Label39, "0", clBtnText),
        MODEL_ROW(5, 1, Label37, "CIE y", TrackBar13, (TSliderDesc{0, 1500, 0, 100}), &F::xyYTrackBarsChange,
                  Label40, "0", clBtnText),
        MODEL_ROW(5, 2, Label38, "CIE Y", TrackBar12, (TSliderDesc{0, 1500, 0, 100}), &F::xyYTrackBarsChange,
                  Label41, "0", clBtnText),
        // Page 6 "WaveLength".
        Label(CONTROL(Label63), Models(6), 16, 16,
              QT_TRANSLATE_NOOP("THBForm", "Sun radiation wavelength [nm]"), Bold(clBtnText)),
        Label(CONTROL(Label64), Models(6), 320, 16, "380", Bold(clBtnText)),
        Slider(CONTROL(TrackBar21), Models(6), 16, 40, 329, 17, {380, 780, 380, 100}, &F::TrackBar21Change),
        Label(CONTROL(Label65), Models(6), 14, 64, "380", Regular),
        Label(CONTROL(Label67), Models(6), 92, 64, "480", Regular),
        Label(CONTROL(Label68), Models(6), 170, 64, "580", Regular),
        Label(CONTROL(Label69), Models(6), 250, 64, "680", Regular),
        Label(CONTROL(Label66), Models(6), 326, 64, "780", Regular),
        Image(CONTROL(Image2), Models(6), 22, 104, 321, 49),
        // Page 7 "Temp".
        Label(CONTROL(Label70), Models(7), 16, 16,
              QT_TRANSLATE_NOOP("THBForm", "Temperature of black body [K]"), Bold(clBtnText)),
        SizedLabel(CONTROL(Label76), Models(7), 336, 16, 9, 17, "0", {true, clBtnText, taRightJustify}),
        Slider(CONTROL(TrackBar22), Models(7), 16, 40, 329, 17, {1000, 11000, 1000, 1000},
               &F::TrackBar22Change),
        Label(CONTROL(Label71), Models(7), 14, 64, "1 000", Regular),
        Label(CONTROL(Label75), Models(7), 310, 64, "100 000", Regular),
        Image(CONTROL(Image1), Models(7), 22, 104, 321, 49),

        //: Frame title over the model choice, "Colour coordinates" abbreviated; keep the spaces on both
        //: sides.
        Group(CONTROL(GroupBox1), 16, 14, 97, 243, QT_TRANSLATE_NOOP("THBForm", " Color coord. ")),
        Radio(CONTROL(RadioButton1), ModelChoice, 16, 24, 75, 17, "RGB",
              QT_TRANSLATE_NOOP("THBForm", "Radiation coordinates (for displays): Red Blue Green"),
              &F::RadioButton1Click),
        Radio(CONTROL(RadioButton2), ModelChoice, 16, 48, 75, 17, "CMY(K)",
              QT_TRANSLATE_NOOP("THBForm",
                                "Absorbsion coordinates (for printers): Cyan Magenta Yellow (Black)"),
              &F::RadioButton2Click),
        Radio(CONTROL(RadioButton3), ModelChoice, 16, 72, 75, 17, "HSV",
              QT_TRANSLATE_NOOP("THBForm", "Hue Saturation Value"), &F::RadioButton3Click),
        Radio(CONTROL(RadioButton4), ModelChoice, 16, 120, 75, 17, "YPbPr",
              QT_TRANSLATE_NOOP("THBForm",
                                "Color differences nonlinear coordinates (derived from tristimulus luma, "
                                "blue-luma, red-luma)"),
              &F::RadioButton4Click),
        Radio(CONTROL(CIELU), ModelChoice, 16, 144, 75, 17, "CIE xyY",
              QT_TRANSLATE_NOOP("THBForm", "Chromaticity coordinates and luminance"), &F::CIELUClick),
        Radio(CONTROL(RadioButton5), ModelChoice, 16, 96, 73, 17, "R'G'B'",
              QT_TRANSLATE_NOOP("THBForm", "Perceptualy uniform color system"), &F::RadioButton5Click),
        // 75 wide (the layout has 65): "w.length" needs 73 pixels in the substituted font.
        //: "wavelength" abbreviated; radio button 75 pixels wide.
        Radio(CONTROL(RadioButton6), ModelChoice, 16, 192, 75, 17, QT_TRANSLATE_NOOP("THBForm", "w.length"),
              "", &F::RadioButton6Click),
        //: "temperature" abbreviated; radio button 65 pixels wide.
        Radio(CONTROL(RadioButton7), ModelChoice, 16, 216, 65, 17, QT_TRANSLATE_NOOP("THBForm", "temp."), "",
              &F::RadioButton7Click),
        Bevel(CONTROL(Bevel1), ModelChoice, 16, 176, 65, 2),

        Notebook(CONTROL(Notebook2), 480, 16, 193, 241, DisplayPages),
        // Page 0 "RGB Panels".
        Panel(CONTROL(Panel2), Displays(0), 8, 8, 49, 41, "R"),
        Panel(CONTROL(Panel3), Displays(0), 64, 8, 49, 41, "G"),
        Panel(CONTROL(Panel4), Displays(0), 120, 8, 49, 41, "B"),
        Panel(CONTROL(Panel1), Displays(0), 8, 56, 161, 81, "RGB"),
        Panel(CONTROL(Panel7), Displays(0), 8, 144, 49, 41, "GB"),
        Panel(CONTROL(Panel6), Displays(0), 64, 144, 49, 41, "RB"),
        Panel(CONTROL(Panel5), Displays(0), 120, 144, 49, 41, "RG"),
        // Page 1 "Parameters"; the values are written before the window shows.
        //: Name of a value on the "Parameters" page; the value starts 116 pixels to the right.
        PARAMETER_ROW(8, Label54, QT_TRANSLATE_NOOP("THBForm", "RGB red:"), Label27, ""),
        PARAMETER_ROW(24, Label55, QT_TRANSLATE_NOOP("THBForm", "RGB green:"), Label28, ""),
        PARAMETER_ROW(40, Label56, QT_TRANSLATE_NOOP("THBForm", "RGB blue:"), Label29, ""),
        PARAMETER_ROW(64, Label57, QT_TRANSLATE_NOOP("THBForm", "Brightness (Br):"), Label30, ""),
        PARAMETER_ROW(80, Label58, QT_TRANSLATE_NOOP("THBForm", "Luminance (Y):"), Label31, ""),
        PARAMETER_ROW(104, Label59, QT_TRANSLATE_NOOP("THBForm", "Lightness (L*):"), Label32, ""),
        PARAMETER_ROW(128, Label60, "CIELUV u*:", Label33, ""),
        PARAMETER_ROW(144, Label61, "CIELUV v*:", Label34, ""),
        PARAMETER_ROW(168, Label62, QT_TRANSLATE_NOOP("THBForm", "Luma (Y'):"), Label35, ""),
        PARAMETER_ROW(199, Label7, QT_TRANSLATE_NOOP("THBForm", "HTML hex:"), Label8, "#000000"),
        PARAMETER_ROW(215, Label20, QT_TRANSLATE_NOOP("THBForm", "24-bit Integer:"), Label19, ""),
        // Pages 2 "HSV Circle" and 3 "xy coordinates".
        Image(CONTROL(Image3), Displays(2), 16, 16, 161, 161),
        Image(CONTROL(Image4), Displays(3), 16, 16, 161, 161),

        Group(CONTROL(GroupBox2), 672, 14, 169, 123, "GroupBox2"),
        Radio(CONTROL(RadioButton8), DisplayChoice, 16, 24, 137, 17,
              QT_TRANSLATE_NOOP("THBForm", "RGB/CMY Panels"), "", &F::RadioButton8Click),
        Radio(CONTROL(RadioButton9), DisplayChoice, 16, 48, 113, 17,
              QT_TRANSLATE_NOOP("THBForm", "Parameters"), "", &F::RadioButton9Click),
        Radio(CONTROL(RadioButton10), DisplayChoice, 16, 72, 113, 17,
              QT_TRANSLATE_NOOP("THBForm", "HSV Circle"), "", &F::RadioButton10Click),
        Radio(CONTROL(RadioButton11), DisplayChoice, 16, 96, 113, 17,
              QT_TRANSLATE_NOOP("THBForm", "xy coordinates"), "", &F::RadioButton11Click),
    };
    // Must stay a reference. With a returned copy, the span from ControlLayout() would point into
    // a vector already destroyed.
    return table;
}

#undef MODEL_ROW
#undef PARAMETER_ROW
#undef CONTROL

}  // namespace

// Read in two places: ApplyWindow() takes the caption, size and font, and the book overload of
// Configure() takes the page index, once for each book.
const TWindowDesc& WindowLayout()
{
    // The client size leaves a margin around the table's controls: the rightmost end at 841 of 855
    // and the lowest at 257 of 269. Adding a control beyond those edges means enlarging these
    // numbers. The font size is in pixels, matching the pixel widths that the captions have to
    // fit.
    static const TWindowDesc window{QT_TRANSLATE_NOOP("THBForm", "Huebench 2 / Color coordinates"),
                                    855,
                                    269,
                                    "MS Sans Serif",
                                    13,
                                    clBlack,
                                    3};
    return window;
}

// Makes a view of the vector without copying it, so the builder can walk the whole table afresh
// for each page it fills.
std::span<const TControlDesc> ControlLayout() { return Table(); }
