#pragma once
// TSwatchList: a row of colour swatches in the "Palette" tab, one item a
// colour. The history's strip shows swatches alone; a palette's list shows
// each with its whole hex code and its name, in cells as wide as the
// longest of them (elided only when the list is narrower), and wraps; a
// labelled strip shows each swatch with its name beside it ("50"). Every
// swatch says its hex code and name to screen readers and in its tooltip.
// A click, Enter or Space takes the swatch's colour; a drag carries it out
// (the colour MIME type and its hex code); a colour dropped in from
// elsewhere is offered to the owner; in a palette's list a swatch dragged
// within the list is moved there. By keyboard: the current swatch is shown
// selected, the arrows, Home and End move from it, Delete asks the owner to
// remove it, and Ctrl (or Alt) with an arrow moves it in a palette's list.
#include <vector>
#include <QListWidget>
#include "colour/tonegrid.h"
#include "palette/palette.h"

class QMimeData;

// What a swatch says: "#RRGGBB" or "#RRGGBB Sea green".
QString SwatchText(const palette::Colour& colour);

class TSwatchList : public QListWidget {
    Q_OBJECT
public:
    enum class Kind { Strip, Named, Labelled };
    TSwatchList(QWidget* parent, Kind kind);

    // Shows `colours` in their order; the current swatch stays where it was.
    void SetColours(const std::vector<palette::Colour>& colours);
    const std::vector<palette::Colour>& Colours() const { return colours_; }
    // Opens the inline editor on the name of swatch `row` (Named lists).
    void EditName(int row);

signals:
    void Taken(int row);
    void Dropped(const QMimeData* data);
    void Moved(int from, int to);
    void Renamed(int row, const QString& name);
    void MenuAsked(int row, const QPoint& globalPos);
    void RemoveAsked(int row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // A palette list's cells: wide enough for the longest text, at most the
    // list's width.
    void FitCells();

    Kind kind_;
    std::vector<palette::Colour> colours_;
    int dragged_ = -1;  // the row being dragged out of this list
};
