/*
 * A dialog that checks one palette in two ways: a grid with the contrast of every ordered pair of
 * colours, and a list of the pairs that simulated colour-vision deficiencies bring too close
 * together. The colours, the contrast matrix and the conflicts are worked out once, in the
 * constructor's initialisers. Choosing another target goes through SetTarget() to FillGrid(),
 * which rebuilds the grid and the summary from those results; the conflict list does not depend on
 * the target and is filled only once.
 */
#include "ui/more/palettecheckview.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>
#include "colour/contrast.h"
#include "ui/more/swatchlist.h"
#include "ui/more/verdictwords.h"

using tonegrid::TColorRGB;
using namespace tonegrid::design;

namespace {

QColor Q(TColorRGB c) { return QColor(c.red, c.green, c.blue); }

QString Ratio(double ratio) { return QString::fromStdString(tonegrid::contrast::RatioText(ratio)); }

// A small icon: one colour, or two side by side.
QIcon Chip(TColorRGB left, TColorRGB right)
{
    // A new pixmap's pixels are uninitialised, so the two 12-pixel halves have to cover its whole
    // width of 24. Passing the same colour twice gives a plain chip, as the grid's headers do.
    QPixmap chip(24, 14);
    QPainter painter(&chip);
    painter.fillRect(0, 0, 12, 14, Q(left));
    painter.fillRect(12, 0, 12, 14, Q(right));
    return QIcon(chip);
}

// A sample of the pair: "Aa" in the text colour on the background colour.
QIcon Sample(TColorRGB text, TColorRGB background)
{
    // The size is the same as the icon size FillGrid() sets on the grid; change both together, or
    // the sample is scaled down or leaves a gap.
    QPixmap sample(30, 22);
    sample.fill(Q(background));
    QPainter painter(&sample);
    QFont font = painter.font();
    font.setPixelSize(15);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Q(text));
    painter.drawText(sample.rect(), Qt::AlignCenter, QStringLiteral("Aa"));
    return QIcon(sample);
}

// The deficiencies' names, as the Vision tab gives them.
QString DeficiencyName(tonegrid::vision::Deficiency deficiency)
{
    // The context "TVisionTab" makes these strings share that tab's translations, so the source
    // texts must stay identical to the ones used there. The default branch answers for every value
    // besides the three named.
    switch (deficiency) {
    case tonegrid::vision::Deficiency::Protan: return QCoreApplication::translate("TVisionTab", "Protan");
    case tonegrid::vision::Deficiency::Deutan: return QCoreApplication::translate("TVisionTab", "Deutan");
    case tonegrid::vision::Deficiency::Tritan: return QCoreApplication::translate("TVisionTab", "Tritan");
    default: return QCoreApplication::translate("TVisionTab", "Achromatopsia");
    }
}

// Keeps the palette's order and its duplicates, so that index i means the same colour in colours_,
// in the matrix and in palette_.colours. FillGrid() relies on this to put a swatch's text beside
// its contrast.
std::vector<TColorRGB> RgbOf(const palette::Palette& palette)
{
    std::vector<TColorRGB> colours;
    colours.reserve(palette.colours.size());
    for (const palette::Colour& colour : palette.colours) colours.push_back(colour.rgb);
    return colours;
}

}  // namespace

// Each initialiser uses a member set before it: colours_ reads palette_ after the parameter was
// moved into it, and matrix_ and found_ read colours_. Members are initialised in the order the
// class declares them, so that order has to stay the same as here.
TPaletteCheckView::TPaletteCheckView(QWidget* parent, palette::Palette palette,
                                     tonegrid::design::Target target)
    : QDialog(parent), palette_(std::move(palette)), colours_(RgbOf(palette_)), matrix_(colours_),
      found_(FindConflicts(colours_)), target_(target)
{
    setObjectName(QStringLiteral("PaletteCheck"));
    setWindowTitle(tr("Check of \"%1\"").arg(QString::fromStdString(palette_.name)));
    // Closing the dialog deletes it, also by way of reject() from the Close button. It must
    // therefore be created with new, and a pointer to it is not valid after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* rows = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* targetLabel = new QLabel(tr("&Target:"), this);
    targetBox_ =
        NewTargetChoice(this, QStringLiteral("CheckTarget"),
                        tr("What every pair is held against: a WCAG level or an APCA lightness contrast"));
    // The target's enum value serves as the row in the box, and the activated handler below turns
    // a row back into a target through Targets. The enum, Targets and the box's rows must all keep
    // one order.
    targetBox_->setCurrentIndex(static_cast<int>(target_));
    targetLabel->setBuddy(targetBox_);
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("CheckSummary"));
    summary_->setAccessibleName(tr("Summary"));
    top->addWidget(targetLabel);
    top->addWidget(targetBox_);
    top->addSpacing(12);
    top->addWidget(summary_, 1);
    rows->addLayout(top);

    auto* gridLabel =
        new QLabel(tr("&Contrast of each colour (row) as text on each (column) as background:"), this);
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("ContrastGrid"));
    grid_->setAccessibleName(tr("Contrast grid"));
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setWordWrap(true);
    gridLabel->setBuddy(grid_);
    rows->addWidget(gridLabel);
    rows->addWidget(grid_, 3);

    auto* conflictsLabel =
        new QLabel(tr("Pairs that become hard to tell apart (ΔEOK of the simulated pair below %1):")
                       .arg(ConflictThreshold, 0, 'f', 2),
                   this);
    conflicts_ = new QListWidget(this);
    conflicts_->setObjectName(QStringLiteral("VisionConflicts"));
    conflicts_->setAccessibleName(tr("Colour-vision conflicts"));
    conflictsLabel->setBuddy(conflicts_);
    rows->addWidget(conflictsLabel);
    rows->addWidget(conflicts_, 1);
    // first and second are indexes into the colours handed to FindConflicts(), and so into
    // palette_.colours too. A pair can have several rows, as each row is for one deficiency.
    for (const Conflict& c : found_) {
        const palette::Colour& a = palette_.colours[c.first];
        const palette::Colour& b = palette_.colours[c.second];
        //: A colour-vision conflict: the deficiency, the two colours, ΔEOK as simulated and as seen.
        auto* item = new QListWidgetItem(Chip(a.rgb, b.rgb),
                                         tr("%1: %2 and %3 (ΔEOK %4; %5 with normal vision)")
                                             .arg(DeficiencyName(c.deficiency), SwatchText(a), SwatchText(b))
                                             .arg(c.simulated, 0, 'f', 3)
                                             .arg(c.seen, 0, 'f', 3),
                                         conflicts_);
        item->setToolTip(item->text());
    }
    // This row only keeps the list from being blank; the summary counts found_, not the rows, so
    // it still says 0.
    if (found_.empty())
        new QListWidgetItem(tr("None: every pair stays apart for all four deficiencies"), conflicts_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    rows->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // activated comes only from a choice by the user, not from setCurrentIndex(), so SetTarget()
    // can set the box without being called again.
    connect(targetBox_, &QComboBox::activated, this,
            [this](int index) { SetTarget(Targets[static_cast<std::size_t>(index)].target); });
    // Has to come after summary_ and grid_ are made, as it writes to both.
    FillGrid();
    resize(900, 520);
}

void TPaletteCheckView::SetTarget(tonegrid::design::Target target)
{
    // Set before FillGrid(), which reads target_. Moving the box matters when the call comes from
    // code; after a choice in the box it is already on that row.
    target_ = target;
    targetBox_->setCurrentIndex(static_cast<int>(target));
    FillGrid();
}

void TPaletteCheckView::FillGrid()
{
    const int n = static_cast<int>(colours_.size());
    // clear() deletes the header items along with the cells, which is why the headers are made
    // anew on every change of target.
    grid_->clear();
    grid_->setRowCount(n);
    grid_->setColumnCount(n);
    for (int i = 0; i < n; ++i) {
        const palette::Colour& colour = palette_.colours[static_cast<std::size_t>(i)];
        // A table item can sit in only one place, so the row and the column header each need their
        // own.
        for (const bool vertical : {false, true}) {
            auto* header = new QTableWidgetItem(Chip(colour.rgb, colour.rgb), SwatchText(colour));
            if (vertical)
                grid_->setVerticalHeaderItem(i, header);
            else
                grid_->setHorizontalHeaderItem(i, header);
        }
    }
    int reaching = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Both orders of a pair get a cell because APCA's Lc depends on which colour is the
            // text; the WCAG ratio is the same either way.
            const auto text = static_cast<std::size_t>(i), background = static_cast<std::size_t>(j);
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            if (i == j) {
                cell->setText(QStringLiteral("\u2014"));
                // Gives a screen reader words in place of the bare dash. Cells on the diagonal are
                // not counted as pairs.
                cell->setData(Qt::AccessibleTextRole, tr("the same colour"));
            } else {
                cell->setIcon(Sample(colours_[text], colours_[background]));
                // Only the mark, the count and the spoken verdict depend on the target; the ratio
                // and Lc are shown whatever it is.
                const bool reaches = matrix_.Reaches(target_, text, background);
                reaching += reaches ? 1 : 0;
                const QString ratio = Ratio(matrix_.Ratio(text, background));
                const QString lc = QString::number(matrix_.Lc(text, background), 'f', 1);
                //: A grid cell: the pass mark, the WCAG ratio, the APCA Lc on a second line.
                cell->setText(
                    tr("%1 %2\nLc %3")
                        .arg(reaches ? QStringLiteral("\u2713") : QStringLiteral("\u2717"), ratio, lc));
                //: A grid cell read out or shown as a tooltip.
                const QString said =
                    tr("%1 on %2: %3, Lc %4, %5 %6")
                        .arg(SwatchText(palette_.colours[text]), SwatchText(palette_.colours[background]),
                             ratio, lc, reaches ? tr("reaches") : tr("below"), TargetName(target_));
                cell->setToolTip(said);
                cell->setData(Qt::AccessibleTextRole, said);
            }
            // The table takes ownership of the cell.
            grid_->setItem(i, j, cell);
        }
    // Set before the columns and rows are fitted, since their sizes take the icon into account.
    grid_->setIconSize(QSize(30, 22));
    grid_->resizeColumnsToContents();
    grid_->resizeRowsToContents();
    // The grid less its diagonal: 4 colours give 16 cells and 4 * 3 = 12 pairs. With one colour or
    // none there are 0 pairs.
    const int pairs = n * (n - 1);
    // One conflict has a string of its own because, with no translation loaded, %n only inserts
    // the number and would give "1 colour-vision conflicts".
    const int conflicts = static_cast<int>(found_.size());
    //: The check's summary: %1 pairs of %n reach the target; the conflicts follow.
    summary_->setText(tr("%1 of %n ordered pairs reach the target", nullptr, pairs).arg(reaching) +
                      QStringLiteral("; ") +
                      (conflicts == 1 ? tr("1 colour-vision conflict")
                                      : tr("%n colour-vision conflicts", nullptr, conflicts)));
}
