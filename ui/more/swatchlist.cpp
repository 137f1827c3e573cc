#include "ui/more/swatchlist.h"

#include <algorithm>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QDropEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include "colour/colourtext.h"
#include "ui/colourtransfer.h"

namespace {

constexpr int StripSide = 22;  // a history swatch, pixels
constexpr int NamedSide = 18;  // the swatch beside a palette colour's name
constexpr int NamedCellHeight = 24;
constexpr int NamedCellMinimum = 132;
// Room in a cell beside the text: the swatch, the gaps, the focus frame.
constexpr int NamedCellExtra = NamedSide + 22;

QPixmap SwatchPicture(tonegrid::TColorRGB colour, int side, qreal ratio)
{
    QPixmap picture(QSize(side, side) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(colour.red, colour.green, colour.blue));
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 0, 96));
    painter.drawRect(0, 0, side - 1, side - 1);
    return picture;
}

// Edits a colour's name, not the text the item shows (which is the hex code
// for a colour without a name); the new name goes to the list's owner.
class TNameDelegate : public QStyledItemDelegate {
public:
    TNameDelegate(TSwatchList& list) : QStyledItemDelegate(&list), list_(list) {}
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const auto& colours = list_.Colours();
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && index.row() < int(colours.size())) {
            line->setText(QString::fromStdString(colours[static_cast<std::size_t>(index.row())].name));
            line->setAccessibleName(QCoreApplication::translate("TSwatchList", "Colour name"));
        }
    }
    void setModelData(QWidget* editor, QAbstractItemModel* /*model*/, const QModelIndex& index) const override
    {
        // Told once the editor is closed: the new name rebuilds the list.
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line) return;
        QMetaObject::invokeMethod(
            &list_,
            [list = &list_, row = index.row(), name = line->text()] { emit list->Renamed(row, name); },
            Qt::QueuedConnection);
    }

private:
    TSwatchList& list_;
};

}  // namespace

QString SwatchText(const palette::Colour& colour)
{
    QString text = QString::fromStdString(tonegrid::colourtext::FormatHex(colour.rgb));
    if (!colour.name.empty()) text += QLatin1Char(' ') + QString::fromStdString(colour.name);
    return text;
}

TSwatchList::TSwatchList(QWidget* parent, Kind kind) : QListWidget(parent), kind_(kind)
{
    setViewMode(QListView::ListMode);
    setFlow(QListView::LeftToRight);
    setMovement(QListView::Static);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::CopyAction);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setUniformItemSizes(true);
    if (kind_ != Kind::Named) {
        setWrapping(false);
        setIconSize({StripSide, StripSide});
        setSpacing(kind_ == Kind::Strip ? 1 : 3);
        // Each item as wide as its label.
        setUniformItemSizes(kind_ == Kind::Strip);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    } else {
        setWrapping(true);
        setResizeMode(QListView::Adjust);
        setIconSize({NamedSide, NamedSide});
        setGridSize({NamedCellMinimum, NamedCellHeight});
        // Each item as wide as its own text (uniform sizes would give every
        // item the first one's width and cut the longer texts).
        setUniformItemSizes(false);
        setTextElideMode(Qt::ElideRight);
        setItemDelegate(new TNameDelegate(*this));
    }
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { emit Taken(row(item)); });
}

void TSwatchList::SetColours(const std::vector<palette::Colour>& colours)
{
    if (colours == colours_ && count() == int(colours.size())) return;
    // The current swatch follows its colour (a colour settled before it
    // moves it along the strip), else stays at its place.
    int current = currentRow();
    if (current >= 0 && current < int(colours_.size())) {
        const auto same = std::find(colours.begin(), colours.end(), colours_[std::size_t(current)]);
        if (same != colours.end()) current = int(same - colours.begin());
    }
    colours_ = colours;
    clear();
    const qreal ratio = devicePixelRatioF();
    for (const palette::Colour& colour : colours_) {
        auto* item = new QListWidgetItem(this);
        const QString text = SwatchText(colour);
        // The same picture when selected: a swatch's colour is never tinted.
        const QPixmap picture =
            SwatchPicture(colour.rgb, kind_ == Kind::Named ? NamedSide : StripSide, ratio);
        QIcon icon(picture);
        icon.addPixmap(picture, QIcon::Selected);
        item->setIcon(icon);
        if (kind_ == Kind::Named) item->setText(text);
        if (kind_ == Kind::Labelled) item->setText(QString::fromStdString(colour.name));
        item->setToolTip(text);
        item->setData(Qt::AccessibleTextRole, text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled |
                       (kind_ == Kind::Named ? Qt::ItemIsEditable : Qt::NoItemFlags));
    }
    if (kind_ == Kind::Named) FitCells();
    if (count() > 0) setCurrentRow(std::clamp(current, 0, count() - 1));
}

void TSwatchList::FitCells()
{
    int widest = 0;
    for (int i = 0; i < count(); ++i)
        widest = std::max(widest, fontMetrics().horizontalAdvance(item(i)->text()));
    const int room = std::max(NamedCellMinimum, viewport()->width() - 2);
    const int width = std::clamp(widest + NamedCellExtra, NamedCellMinimum, room);
    if (gridSize().width() != width) setGridSize({width, NamedCellHeight});
}

void TSwatchList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    if (kind_ == Kind::Named) FitCells();
}

void TSwatchList::focusInEvent(QFocusEvent* event)
{
    QListWidget::focusInEvent(event);
    // Taking the focus shows where the arrows start from.
    if (count() > 0 && currentRow() < 0) setCurrentRow(0);
    if (currentItem() && !currentItem()->isSelected()) currentItem()->setSelected(true);
}

void TSwatchList::EditName(int row)
{
    if (kind_ != Kind::Named || !item(row)) return;
    setCurrentRow(row);
    editItem(item(row));
}

void TSwatchList::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        state() != QAbstractItemView::EditingState && currentRow() >= 0) {
        emit Taken(currentRow());
        return;
    }
    if (key == Qt::Key_F2 && currentRow() >= 0) {
        EditName(currentRow());
        return;
    }
    if (state() == QAbstractItemView::EditingState) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (key == Qt::Key_Delete && currentRow() >= 0) {
        emit RemoveAsked(currentRow());
        return;
    }
    // Ctrl or Alt with an arrow moves the current colour of a palette.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (kind_ == Kind::Named && (mods == Qt::ControlModifier || mods == Qt::AltModifier) &&
        currentRow() >= 0) {
        const int step = (key == Qt::Key_Up || key == Qt::Key_Left)      ? -1
                         : (key == Qt::Key_Down || key == Qt::Key_Right) ? 1
                                                                         : 0;
        const int to = currentRow() + step;
        if (step != 0) {
            if (to >= 0 && to < count()) {
                const int from = currentRow();
                setCurrentRow(to);
                emit Moved(from, to);
            }
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}

void TSwatchList::startDrag(Qt::DropActions /*supportedActions*/)
{
    const int row = currentRow();
    if (row < 0 || row >= int(colours_.size())) return;
    const tonegrid::TColorRGB colour = colours_[static_cast<std::size_t>(row)].rgb;
    auto* drag = new QDrag(this);
    drag->setMimeData(ColourMimeData(colour));
    drag->setPixmap(SwatchPicture(colour, StripSide, devicePixelRatioF()));
    dragged_ = row;
    // Copied out: the swatch stays; a move within a palette's list is made
    // by the owner from Moved(), never by the view removing the row.
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    dragged_ = -1;
}

void TSwatchList::dragEnterEvent(QDragEnterEvent* event) { dragMoveEvent(event); }

void TSwatchList::dragMoveEvent(QDragMoveEvent* event)
{
    // Within the strip there is nowhere to move to.
    if (event->source() == this && kind_ != Kind::Named) {
        event->ignore();
        return;
    }
    if (event->mimeData() && MayCarryColour(*event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TSwatchList::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->source() == this) {
        if (kind_ != Kind::Named || dragged_ < 0) return;
        const QModelIndex at = indexAt(event->position().toPoint());
        const int to = at.isValid() ? at.row() : count() - 1;
        if (to != dragged_) emit Moved(dragged_, to);
        return;
    }
    emit Dropped(event->mimeData());
}

void TSwatchList::contextMenuEvent(QContextMenuEvent* event)
{
    QListWidgetItem* at = event->reason() == QContextMenuEvent::Mouse ? itemAt(event->pos()) : currentItem();
    if (at) setCurrentItem(at);
    emit MenuAsked(at ? row(at) : -1, event->globalPos());
}
