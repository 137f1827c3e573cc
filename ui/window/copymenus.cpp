// The copy menus of the value labels, readouts and colour panels.
#include "ui/window/copymenus.h"

#include <QCoreApplication>
#include <algorithm>
#include <functional>
#include <string>
#include <QAction>
#include <QMenu>
#include <QStringList>
#include "colour/colourtext.h"
#include "ui/colourtransfer.h"
#include "ui/screenpick.h"
#include "ui/valuemenu.h"
#include "ui/window/hbform.h"

namespace {

using LabelSlot = TLabel* THBForm::*;
using PanelSlot = TPanel* THBForm::*;

// The value labels of the model pages, page by page.
constexpr LabelSlot ModelValueLabels[] = {
    &THBForm::Label4,  &THBForm::Label5,  &THBForm::Label6,  &THBForm::Label10,  // RGB
    &THBForm::Label12, &THBForm::Label13, &THBForm::Label16, &THBForm::Label17,  // CMY(K)
    &THBForm::Label22, &THBForm::Label23, &THBForm::Label26,  // HSV
    &THBForm::Label51, &THBForm::Label52, &THBForm::Label53, &THBForm::Label73,  // R'G'B'
    &THBForm::Label45, &THBForm::Label46, &THBForm::Label47,  // Y'PbPr
    &THBForm::Label39, &THBForm::Label40, &THBForm::Label41,  // xyY
    &THBForm::Label64, &THBForm::Label76,  // spectral
};

// The rows of the "Parameters" page, top to bottom: name label, readout.
struct ParameterRow {
    LabelSlot name;
    LabelSlot value;
};
// The order here is the line order of ParameterTable.
constexpr ParameterRow ParameterRows[] = {
    {&THBForm::Label54, &THBForm::Label27}, {&THBForm::Label55, &THBForm::Label28},
    {&THBForm::Label56, &THBForm::Label29}, {&THBForm::Label57, &THBForm::Label30},
    {&THBForm::Label58, &THBForm::Label31}, {&THBForm::Label59, &THBForm::Label32},
    {&THBForm::Label60, &THBForm::Label33}, {&THBForm::Label61, &THBForm::Label34},
    {&THBForm::Label62, &THBForm::Label35}, {&THBForm::Label7, &THBForm::Label8},
    {&THBForm::Label20, &THBForm::Label19},
};

constexpr PanelSlot Panels[] = {&THBForm::Panel1, &THBForm::Panel2, &THBForm::Panel3, &THBForm::Panel4,
                                &THBForm::Panel5, &THBForm::Panel6, &THBForm::Panel7};

// The texts a panel's colour is copied as.
struct PanelFormat {
    // Kept as source text and translated each time a menu is filled.
    const char* item;
    std::string (*format)(tonegrid::TColorRGB);
};
// Menu order. Fill recognises the hex entry by its function, not by its place in the table.
constexpr PanelFormat PanelFormats[] = {
    {QT_TRANSLATE_NOOP("THBForm", "Copy as hex"), tonegrid::colourtext::FormatHex},
    {QT_TRANSLATE_NOOP("THBForm", "Copy as rgb()"), tonegrid::colourtext::FormatRgb},
    {QT_TRANSLATE_NOOP("THBForm", "Copy as hsl()"), tonegrid::colourtext::FormatHsl},
};

bool IsParameterValue(const THBForm& form, const QWidget* control)
{
    return std::any_of(std::begin(ParameterRows), std::end(ParameterRows),
                       [&](const ParameterRow& row) { return form.*row.value == control; });
}

// Finds the panel by comparing pointers, so the typed pointer comes from the form's own member and
// needs no cast.
TPanel* AsPanel(const THBForm& form, QWidget* control)
{
    for (const PanelSlot panel : Panels)
        if (form.*panel == control) return form.*panel;
    return nullptr;
}

// Labels of pages not built yet are null and so match no real control.
bool IsModelValue(const THBForm& form, const QWidget* control)
{
    return std::any_of(std::begin(ModelValueLabels), std::end(ModelValueLabels),
                       [&](LabelSlot label) { return form.*label == control; });
}

}  // namespace

QString ParameterTable(const THBForm& form)
{
    QStringList lines;
    // Reads both labels of each row without a null check, so the page must be built first. The
    // menu item that calls this sits on a readout of that page, which meets the condition. Eleven
    // rows give ten line feeds and none at the end.
    for (const ParameterRow& row : ParameterRows)
        lines << (form.*row.name)->Caption() + QLatin1Char('\t') + (form.*row.value)->Caption();
    return lines.join(QLatin1Char('\n'));
}

// Both references are kept for the object's whole life, so `transfer` must exist before this
// object and stay as long as it can open menus.
TCopyMenus::TCopyMenus(THBForm& form, TColourTransfer& transfer)
    : QObject(&form), form_(form), transfer_(transfer)
{
    setObjectName(QStringLiteral("CopyMenus"));
    Watch();
}

// Can be called again after more pages are built: controls already in watched_ are passed over.
void TCopyMenus::Watch()
{
    auto watch = [this](QWidget* control) {
        // A null control is not recorded, so a later call still picks it up once its page exists.
        if (control && watched_.insert(control).second) control->installEventFilter(this);
    };
    for (const LabelSlot label : ModelValueLabels) watch(form_.*label);
    for (const ParameterRow& row : ParameterRows) watch(form_.*row.value);
    for (const PanelSlot panel : Panels) watch(form_.*panel);
}

// Chooses the items by what the control is: a panel gets the colour formats, a value label the
// text items. Paste closes both lists, followed on a panel by the screen pick when there is one.
bool TCopyMenus::Fill(QMenu& menu, QWidget* control) const
{
    if (TPanel* panel = AsPanel(form_, control)) {
        for (const PanelFormat& format : PanelFormats) {
            // Panel1 shows the current colour: its hex item is the window's
            // Ctrl+C, which copies the same text.
            if (panel == form_.Panel1 && format.format == tonegrid::colourtext::FormatHex) {
                // The window's own action is shared, not copied: the menu shows it but does not
                // own it, so it survives the menu.
                menu.addAction(transfer_.CopyAction());
                continue;
            }
            // The colour is read when the item is chosen, not when the menu is filled. `format` is
            // captured by value, since the lambda runs after the loop has ended.
            menu.addAction(QCoreApplication::translate("THBForm", format.item), &menu, [this, panel, format] {
                form_.CopyToClipboard(QString::fromStdString(format.format(PanelColour(*panel))));
            });
        }
    } else if (IsModelValue(form_, control) || IsParameterValue(form_, control)) {
        // Valid because both tests above match only members declared as TLabel.
        auto* label = static_cast<TLabel*>(control);
        // Stays empty for a model page's label, which makes AddValueCopyItems leave out the second
        // item.
        std::function<void()> all;
        if (IsParameterValue(form_, control))
            all = [this] {
                // The second argument is what gets announced, so a screen reader says "Copied all
                // values" and not the whole table.
                form_.CopyToClipboard(ParameterTable(form_),
                                      QCoreApplication::translate("THBForm", "all values"));
            };
        AddValueCopyItems(
            menu, [this, label] { form_.CopyToClipboard(label->Caption()); }, all);
    } else {
        // Returns before the separator and Paste are added, so an unknown control leaves the menu
        // untouched and ExecCopyMenu opens nothing.
        return false;
    }
    menu.addSeparator();
    menu.addAction(transfer_.PasteAction());
    // A panel's colour can come from anywhere on the screen.
    if (AsPanel(form_, control) && form_.ScreenPick) menu.addAction(form_.ScreenPick->Action());
    return true;
}

bool TCopyMenus::eventFilter(QObject* watched, QEvent* event)
{
    // A true result stops the event here; on false it goes on to the control as usual. Events
    // other than context-menu ones are turned down before a menu is made.
    return ExecCopyMenu(form_, watched, event,
                        [this](QMenu& menu, QWidget* control) { return Fill(menu, control); });
}
