#pragma once
// THBForm: Huebench's main window. The current colour lives in the positions
// of TrackBar1 (red), TrackBar2 (green) and TrackBar3 (blue); every other
// control shows a description of it or sets it from another colour model.
#include <array>
#include <optional>
#include <set>
#include <QObject>
#include "caption/marsCap.h"
#include "colour/tonegrid.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/notebook.h"
#include "forms/trackbar.h"

class QColorDialog;
class TLiveStatus;
class TColourHistory;
class TColourHost;
class TColourTransfer;
class TCopyMenus;
class TMoreSwitch;
class TScreenPick;
class TUndoList;

class THBForm : public TForm {
    Q_OBJECT
public:
    explicit THBForm(QWidget* parent = nullptr);

    // The controls, under their layout names; the window owns them.
    TButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr,
            *Button5 = nullptr;
    TNotebook *Notebook1 = nullptr, *Notebook2 = nullptr;
    TGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    TBevel* Bevel1 = nullptr;
    TRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
                 *RadioButton4 = nullptr, *RadioButton5 = nullptr, *RadioButton6 = nullptr,
                 *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
                 *RadioButton10 = nullptr, *RadioButton11 = nullptr, *CIELU = nullptr;
    TTrackBar *TrackBar1 = nullptr, *TrackBar2 = nullptr, *TrackBar3 = nullptr, *TrackBar4 = nullptr,
              *TrackBar5 = nullptr, *TrackBar6 = nullptr, *TrackBar7 = nullptr, *TrackBar8 = nullptr,
              *TrackBar9 = nullptr, *TrackBar10 = nullptr, *TrackBar11 = nullptr, *TrackBar12 = nullptr,
              *TrackBar13 = nullptr, *TrackBar14 = nullptr, *TrackBar15 = nullptr, *TrackBar16 = nullptr,
              *TrackBar17 = nullptr, *TrackBar18 = nullptr, *TrackBar19 = nullptr, *TrackBar20 = nullptr,
              *TrackBar21 = nullptr, *TrackBar22 = nullptr, *TrackBar23 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr,
           *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr,
           *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr, *Label20 = nullptr,
           *Label21 = nullptr, *Label22 = nullptr, *Label23 = nullptr, *Label24 = nullptr, *Label25 = nullptr,
           *Label26 = nullptr, *Label27 = nullptr, *Label28 = nullptr, *Label29 = nullptr, *Label30 = nullptr,
           *Label31 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label34 = nullptr, *Label35 = nullptr,
           *Label36 = nullptr, *Label37 = nullptr, *Label38 = nullptr, *Label39 = nullptr, *Label40 = nullptr,
           *Label41 = nullptr, *Label42 = nullptr, *Label43 = nullptr, *Label44 = nullptr, *Label45 = nullptr,
           *Label46 = nullptr, *Label47 = nullptr, *Label48 = nullptr, *Label49 = nullptr, *Label50 = nullptr,
           *Label51 = nullptr, *Label52 = nullptr, *Label53 = nullptr, *Label54 = nullptr, *Label55 = nullptr,
           *Label56 = nullptr, *Label57 = nullptr, *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr,
           *Label61 = nullptr, *Label62 = nullptr, *Label63 = nullptr, *Label64 = nullptr, *Label65 = nullptr,
           *Label66 = nullptr, *Label67 = nullptr, *Label68 = nullptr, *Label69 = nullptr, *Label70 = nullptr,
           *Label71 = nullptr, *Label72 = nullptr, *Label73 = nullptr, *Label75 = nullptr, *Label76 = nullptr;
    TPanel *Panel1 = nullptr, *Panel2 = nullptr, *Panel3 = nullptr, *Panel4 = nullptr, *Panel5 = nullptr,
           *Panel6 = nullptr, *Panel7 = nullptr;
    TImage *Image1 = nullptr, *Image2 = nullptr, *Image3 = nullptr, *Image4 = nullptr;
    // The gradient caption that paints and runs the title bar.
    TMarsCaption* MarsCaption1 = nullptr;

    // The gamma given to the spectral conversions when the strips are drawn.
    double SpectrumGamma = 0.0;

    // Window: closing.
    void FormKeyPress(QObject* Sender, char& Key);
    void Button1Click(QObject* Sender);

    // Page selection.
    void RadioButton1Click(QObject* Sender);
    void RadioButton2Click(QObject* Sender);
    void RadioButton3Click(QObject* Sender);
    void RadioButton4Click(QObject* Sender);
    void RadioButton5Click(QObject* Sender);
    void CIELUClick(QObject* Sender);
    void RadioButton6Click(QObject* Sender);
    void RadioButton7Click(QObject* Sender);
    void RadioButton8Click(QObject* Sender);
    void RadioButton9Click(QObject* Sender);
    void RadioButton10Click(QObject* Sender);
    void RadioButton11Click(QObject* Sender);

    // The colour: the one sequence that shows it, the RGB master and brightness.
    void DisplayRGB(tonegrid::TColorRGB Color);
    void RGBTrackBarChange(QObject* Sender);
    void RGBBrightnessTrackBarChange(QObject* Sender);

    // The other model pages.
    void CMYKTrackBarsChange(QObject* Sender);
    void CMYBlackTrackBarChange(QObject* Sender);
    void HSVTrackBarsChange(QObject* Sender);
    void NLRGBTrackBarsChange(QObject* Sender);
    void YPbPrTrackBarsChange(QObject* Sender);
    void xyYTrackBarsChange(QObject* Sender);

    // The spectral pages.
    void TrackBar21Change(QObject* Sender);
    void TrackBar22Change(QObject* Sender);

    // The readouts of the "Parameters" page.
    void UpdateHexCode(QObject* Sender);

    // Commands: About, web page, colour dialog, copy hex code.
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);

    // A colour from outside the window (paste, drop, the colour dialog, a
    // swatch): shown exactly as a colour chosen in the colour dialog is, and
    // then counted as a colour the user settled on (ColourTaken).
    void TakeColour(tonegrid::TColorRGB Color);
    // The same showing, not counted as settled: the command line's colour,
    // the colour dialog cancelled.
    void ShowColor(tonegrid::TColorRGB Color);

    // The standard colour dialog, created when first opened.
    QColorDialog* ColorDialog1 = nullptr;

    // Colours in and out: paste, drop, drag, Ctrl+C, and the copy menus of
    // the labels and panels.
    TColourTransfer* ColourTransfer = nullptr;
    TCopyMenus* CopyMenus = nullptr;
    // "Pick from screen" (Ctrl+Shift+P), the panels' menus and the "More" panel's button.
    TScreenPick* ScreenPick = nullptr;
    // What the copy commands announce to screen readers (never drawn).
    TLiveStatus* CopyStatus = nullptr;

    // Puts `Text` on the clipboard and announces "Copied <What>" (the text
    // itself when `What` is empty).
    void CopyToClipboard(const QString& Text, const QString& What = QString());

    // The "More" button and the panel it opens (moreswitch.h).
    TMoreSwitch* More = nullptr;
    // The window's one Ctrl+Z (undolist.h).
    TUndoList* UndoList = nullptr;
    // The colours settled on, the palettes and their store (colourhistory.h).
    TColourHistory* History = nullptr;
    // The window as the "More" panel and the shared pieces see it
    // (colourhost.h, windowhost.h).
    TColourHost* Host = nullptr;

    // The five model pages that follow the colour (the RGB page aside).
    enum class TModelPage { None, CMYK, HSV, NLRGB, YPbPr, xyY };

    // Pages of the books other than the first are built when first shown,
    // or when code asks: their controls' members stay null until then.
    // Builds page `Page` of `Book` unless it is built.
    void EnsurePage(TNotebook* Book, int Page);
    // Builds every page, as a window that had built them all at start.
    void BuildAllPages();
    bool PageBuilt(const TNotebook* Book, int Page) const;

signals:
    // DisplayRGB has shown `Color`.
    void ColourShown(tonegrid::TColorRGB Color);
    // TakeColour has shown `Color`, a colour the user settled on.
    void ColourTaken(tonegrid::TColorRGB Color);
    // The same, with the colour shown before (for the undo history).
    void ColourSettled(tonegrid::TColorRGB From, tonegrid::TColorRGB To);

private:
    // The current colour, read from the three RGB sliders; the panel reads
    // it through the host.
    tonegrid::TColorRGB SliderColor() const;
    friend class TWindowHost;

    // Brings the model pages to the current colour as the RGB master does,
    // in its order (CMY(K), HSV, R'G'B', Y'PbPr, xyY): each page's sliders,
    // then its value labels. `Except` is the page the user is moving, which
    // keeps its positions and labels.
    void ShowOnModelPages(TModelPage Except);
    void SetCMYKPage(tonegrid::TColorRGB Color);
    void SetHSVPage(tonegrid::TColorRGB Color);
    void SetNLRGBPage(tonegrid::TColorRGB Color);
    void SetYPbPrPage(tonegrid::TColorRGB Color);
    void SetxyYPage(tonegrid::TColorRGB Color);

    // Each page's value labels from its slider positions, the one text both
    // its own handler and the master write. The K label shows `Black`.
    void WriteCMYKLabels(int Black);
    void WriteHSVLabels();
    void WriteNLRGBLabels();
    void WriteYPbPrLabels();
    void WritexyYLabels();

    // Draws those of Image1 to Image4 that live on `Page`, once, at their
    // sizes in device pixels.
    void DrawPictures(const QWidget* Page);

    // What a page not built yet was last told to show, given to it when it
    // is built: the colour the RGB master last pushed to each model page (by
    // page of Notebook1), the colour of the RGB readouts and of the others on
    // the "Parameters" page. Empty: nothing was pushed, the layout's texts hold.
    std::set<const QWidget*> BuiltPages;
    std::array<std::optional<tonegrid::TColorRGB>, 8> PendingModelColour;
    std::optional<tonegrid::TColorRGB> PendingRGBReadouts, PendingHexReadouts;
    void BuildPagesWhenNeeded();
    void FillBuiltPage(TNotebook* Book, int Page);
    void SetModelPage(int Page, tonegrid::TColorRGB Color);
    void WriteRGBReadouts(tonegrid::TColorRGB Color);
    void WriteHexReadouts(tonegrid::TColorRGB Color);
    void WriteTemperatureScale();
};

// The main window while the program runs.
extern THBForm* HBForm;
