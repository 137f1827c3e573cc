#pragma once
// TSwatchList: a row of colour swatches in the "Palette" tab, one item a
// colour. The history's strip shows swatches alone; a palette's list shows
// each with its name and wraps. Every swatch says its hex code and name to
// screen readers and in its tooltip. A click, Enter or Space takes the
// swatch's colour; a drag carries it out (the colour MIME type and its hex
// code); a colour dropped in from elsewhere is offered to the owner; in a
// palette's list a swatch dragged within the list is moved there.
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
    enum class Kind { Strip, Named };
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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    Kind kind_;
    std::vector<palette::Colour> colours_;
    int dragged_ = -1;  // the row being dragged out of this list
};
