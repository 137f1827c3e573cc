#pragma once
// The "Spaces" tab of the "More" panel: the current colour in each CSS form
// (hex, rgb(), hsl(), hwb(), lab(), lch(), oklab(), oklch(), display-p3),
// one row each. A row is an entry field too: a colour text typed or pasted
// there and confirmed with Enter goes to the window as a paste does. Each
// row has a copy button and the window's copy menu.
#include <vector>
#include <QWidget>
#include "colour/colourtext.h"
#include "colour/tonegrid.h"

class QLineEdit;
class QMenu;
class QToolButton;
class TColourHost;

// A row: its label, the form it writes and the name its controls go by
// ("Oklch": the field "SpacesOklch", the button "CopyOklch").
struct TSpaceRow {
    const char* label;
    tonegrid::colourtext::TextForm form;
    const char* name;
};
extern const std::vector<TSpaceRow> SpaceRows;

// The text a row shows for a colour.
QString SpaceText(tonegrid::TColorRGB colour, tonegrid::colourtext::TextForm form);

class TSpacesTab : public QWidget {
    Q_OBJECT
public:
    TSpacesTab(QWidget* parent, TColourHost& host);

    void Show(tonegrid::TColorRGB colour);

    QLineEdit* Field(tonegrid::colourtext::TextForm form) const;
    // Fills `menu` with the row's copy menu: "Copy <label>", then the
    // window's "Paste".
    void FillMenu(QMenu& menu, tonegrid::colourtext::TextForm form) const;

private:
    struct Row {
        TSpaceRow row;
        QLineEdit* field;
        QToolButton* copy;
    };
    void Take(const Row& row);
    // The row's text of the window's colour (what Copy copies).
    QString CurrentText(tonegrid::colourtext::TextForm form) const;

    TColourHost& host_;
    std::vector<Row> rows_;
};
