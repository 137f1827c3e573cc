// The main window: its creation and closing.
#include "ui/window/hbform.h"

#include <QApplication>
#include "forms/livestatus.h"
#include "ui/window/accessibility.h"
#include "ui/colourhistory.h"
#include "ui/colourtransfer.h"
#include "ui/window/copymenus.h"
#include "ui/editfield.h"
#include "ui/icon.h"
#include "ui/window/layout.h"
#include "ui/more/moreswitch.h"
#include "ui/notice.h"
#include "ui/screenpick.h"
#include "ui/undolist.h"
#include "ui/window/windowhost.h"

THBForm* HBForm = nullptr;

THBForm::THBForm(QWidget* parent) : TForm(parent)
{
    // The icon's images are read beside the layout's building.
    PrefetchHuebenchIcon();
    // 1. The window and the controls of the layout outside the books' later
    //    pages, handlers wired; those pages are built when first shown.
    BuildLayout(*this);
    for (const TNotebook* book : {Notebook1, Notebook2}) BuiltPages.insert(book->widget(0));
    DescribeControls(*this);
    CopyStatus = new TLiveStatus(ClientArea());
    CopyStatus->setObjectName(QStringLiteral("CopyStatus"));
    SetIcon(HuebenchIcon());
    // The gradient caption takes the title bar: a flat button-face strip,
    // " KVO " in bold, then the caption in the window's font.
    MarsCaption1 = new TMarsCaption(this);
    MarsCaption1->setObjectName(QStringLiteral("MarsCaption1"));
    MarsCaption1->SetActiveBeginColor(clBtnFace);
    MarsCaption1->SetActiveEndColor(clBtnFace);
    MarsCaption1->SetActiveFontColor(clBlack);
    MarsCaption1->SetInactiveBeginColor(clBtnFace);
    MarsCaption1->SetInactiveEndColor(clBtnFace);
    MarsCaption1->SetInactiveFontColor(clGray);
    MarsCaption1->SetApplicationName(QStringLiteral(" KVO "));
    QFont captionFont = Font();
    captionFont.setBold(true);
    MarsCaption1->SetApplicationNameFont(captionFont);
    captionFont.setBold(false);
    MarsCaption1->SetCaptionFont(captionFont);
    MarsCaption1->SetNumColors(64);
    MarsCaption1->SetAutoSize(false);
    MarsCaption1->Loaded();
    OnKeyPress = [this](QObject* Sender, char& Key) { FormKeyPress(Sender, Key); };

    // 2. The gamma of the spectral strips.
    SpectrumGamma = 1.0;

    // 3. Checking from code fires OnClick, which shows page "RGB" and page
    //    "RGB Panels" in place of the stored page 3.
    RadioButton1->SetChecked(true);
    RadioButton8->SetChecked(true);

    // 4. The starting colour, without the pushes to the other model pages.
    DisplayRGB(tonegrid::ColorBlack);

    // 5. The window as the panel and the shared pieces see it. Paste, drops,
    //    drags from Panel1, Ctrl+C (as Button5), the notice over the display
    //    pages, picking from the screen and the copy menus.
    Host = new TWindowHost(*this);
    ColourTransfer =
        new TColourTransfer(*this, *Host, *Panel1, Notebook2->geometry(), [this] { Button5Click(this); });
    ScreenPick = new TScreenPick(*this, *Host);
    CopyMenus = new TCopyMenus(*this, *ColourTransfer);
    // The one Ctrl+Z, and the history, which listens to the colour taken and
    // the sliders (its store is read when first needed).
    UndoList = new TUndoList(*this);
    History = new TColourHistory(*this, *Host);

    // 6. From here on a page is built as it is about to show. The
    //    temperature scale and the pictures come with their pages.
    BuildPagesWhenNeeded();

    // 7. The "More" button, last in the tab order; its panel is built when
    //    first opened.
    More = new TMoreSwitch(*this, *Host, {WindowLayout().clientWidth, WindowLayout().clientHeight});
}

void THBForm::FormKeyPress(QObject* /*Sender*/, char& Key)
{
    constexpr char Escape = 27;
    // Esc in an entry field cancels the edit there; elsewhere it closes.
    if (Key == Escape && !EscapeEditsIn(QApplication::focusWidget())) Close();
}

void THBForm::Button1Click(QObject* /*Sender*/) { Close(); }
