/*
 * Builds one row per entry of SpaceRows and ties each row to the host window. A colour reaches the
 * fields through Show(), which writes it in each row's form; a text goes the other way through
 * Take() when Enter is pressed. The tab keeps no colour of its own: copying and putting back a
 * left field both ask the host for its colour and format it anew, so an unconfirmed text is never
 * what Copy gives.
 */
#include "ui/more/spacestab.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QToolButton>
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/editfield.h"
#include "ui/undolist.h"

using tonegrid::colourtext::TextForm;

// The order here is the order on screen. The names become parts of the controls' object names, so
// a renamed entry changes what lookups by object name find. Each form should stand here once:
// Field() returns the first row that matches, while FillMenu() adds a copy action for every match.
const std::vector<TSpaceRow> SpaceRows = {
    {"hex", TextForm::Hex, "Hex"},
    {"rgb()", TextForm::Rgb, "Rgb"},
    {"hsl()", TextForm::Hsl, "Hsl"},
    {"hwb()", TextForm::Hwb, "Hwb"},
    {"lab()", TextForm::Lab, "Lab"},
    {"lch()", TextForm::Lch, "Lch"},
    {"oklab()", TextForm::Oklab, "Oklab"},
    {"oklch()", TextForm::Oklch, "Oklch"},
    {"display-p3", TextForm::DisplayP3, "DisplayP3"},
};

namespace {

// Rows per column: the rows fill two columns top to bottom.
constexpr int RowsPerColumn = 5;

// Free functions have no tr(), so the class's context is given by hand; the text then sits with
// the tab's other strings for translators.
QString Reading()
{
    return QCoreApplication::translate(
        "TSpacesTab",
        "CSS colour forms of the colour's bytes read as sRGB, as CSS reads them. Type or paste a colour "
        "into a row and press Enter to take it.");
}

// Which reading a row gives: the CIE rows name the window's own L* beside them.
QString RowTip(const TSpaceRow& row)
{
    QString tip =
        QCoreApplication::translate("TSpacesTab", "%1 as CSS writes it: the colour's bytes read as sRGB. "
                                                  "Type or paste a colour here and press Enter to take it.")
            .arg(QLatin1String(row.label));
    // Lab and Lch share one L, as do Oklab and Oklch, so each pair shares a note; the other rows
    // keep the first sentence alone.
    if (row.form == TextForm::Lab || row.form == TextForm::Lch)
        tip += QCoreApplication::translate(
            "TSpacesTab",
            "\nIts L is CIELAB lightness of sRGB (D50, as CSS has it); the \"Parameters\" page's "
            "Lightness (L*) is the window's own model (its linear RGB) and differs.");
    else if (row.form == TextForm::Oklab || row.form == TextForm::Oklch)
        tip += QCoreApplication::translate(
            "TSpacesTab", "\nIts L is OKLab lightness (0 to 1), not the \"Parameters\" page's L*.");
    return tip;
}

}  // namespace

QString SpaceText(tonegrid::TColorRGB colour, TextForm form)
{
    return QString::fromStdString(tonegrid::colourtext::Format(colour, form));
}

// The host is held by reference and used by every handler, so it must outlive the tab. The rows
// are built first and connected in a second pass over rows_.
TSpacesTab::TSpacesTab(QWidget* parent, TColourHost& host) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("SpacesTab"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(3);
    auto* note = new QLabel(Reading(), this);
    note->setObjectName(QStringLiteral("SpacesNote"));
    // Seven grid columns: label, field and button at 0 to 2, an empty gap at 3, and the same three
    // again at 4 to 6.
    grid->addWidget(note, 0, 0, 1, 7);
    for (std::size_t i = 0; i < SpaceRows.size(); ++i) {
        const TSpaceRow& row = SpaceRows[i];
        const QString name = QLatin1String(row.name);
        const int line = 1 + static_cast<int>(i) % RowsPerColumn;
        const int column = static_cast<int>(i) / RowsPerColumn * 4;
        auto* label = new QLabel(QLatin1String(row.label), this);
        auto* field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Spaces") + name);
        field->setAccessibleName(QLatin1String(row.label));
        field->setToolTip(RowTip(row));
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        label->setBuddy(field);
        label->setToolTip(field->toolTip());
        auto* copy = new QToolButton(this);
        copy->setObjectName(QStringLiteral("Copy") + name);
        //: Button beside a colour text: copies it.
        copy->setText(tr("Copy"));
        copy->setAccessibleName(tr("Copy %1").arg(QLatin1String(row.label)));
        copy->setToolTip(tr("Copy the %1 text").arg(QLatin1String(row.label)));
        copy->setFocusPolicy(Qt::StrongFocus);
        grid->addWidget(label, line, column);
        grid->addWidget(field, line, column + 1);
        grid->addWidget(copy, line, column + 2);
        rows_.push_back({row, field, copy});
    }
    // Columns 1 and 5 hold the fields and share the spare width equally. The empty line below the
    // last row takes the spare height, which keeps the rows together at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(5, 1);
    grid->setColumnMinimumWidth(3, 12);
    grid->setRowStretch(RowsPerColumn + 1, 1);

    for (const Row& row : rows_) {
        // The handlers capture the row by value, a copy of its table entry and control pointers,
        // so they don't depend on the loop variable or on where rows_ stores its elements.
        connect(row.field, &QLineEdit::returnPressed, this, [this, row] { Take(row); });
        // A refused text stays only while the row has the focus.
        RevertWhenLeft(*row.field, [this, form = row.row.form] { return CurrentText(form); });
        connect(row.copy, &QToolButton::clicked, this,
                [this, row] { host_.CopyToClipboard(CurrentText(row.row.form)); });
        connect(row.field, &QWidget::customContextMenuRequested, this, [this, row](const QPoint& at) {
            // The menu can live on the stack because exec() returns only once it has closed.
            QMenu menu(window());
            menu.setObjectName(QStringLiteral("CopyMenu"));
            FillMenu(menu, row.row.form);
            menu.exec(row.field->mapToGlobal(at));
        });
    }
}

void TSpacesTab::Show(tonegrid::TColorRGB colour)
{
    for (const Row& row : rows_) {
        const QString text = SpaceText(colour, row.row.form);
        // Setting a text clears the field's selection and its undo history, so a field that
        // already reads right is left alone. One that differs is overwritten, even while it is
        // being edited.
        if (row.field->text() != text) row.field->setText(text);
        // setText() leaves the cursor at the end; moving it back shows the start of a text longer
        // than its field.
        row.field->setCursorPosition(0);
    }
}

QString TSpacesTab::CurrentText(TextForm form) const { return SpaceText(host_.CurrentColour(), form); }

// Gives null for a form that has no row in SpaceRows.
QLineEdit* TSpacesTab::Field(TextForm form) const
{
    for (const Row& row : rows_)
        if (row.row.form == form) return row.field;
    return nullptr;
}

void TSpacesTab::FillMenu(QMenu& menu, TextForm form) const
{
    for (const Row& row : rows_)
        if (row.row.form == form)
            menu.addAction(tr("Copy %1").arg(QLatin1String(row.row.label)), &menu,
                           [this, form] { host_.CopyToClipboard(CurrentText(form)); });
    menu.addSeparator();
    // Paste, undo and redo are the host's own actions, shown here but not owned by the menu, so
    // they outlast it; the copy action above belongs to the menu and goes with it.
    menu.addAction(host_.PasteAction());
    menu.addSeparator();
    menu.addAction(host_.Undo().Action());
    menu.addAction(host_.Undo().RedoAction());
}

// The field's text goes to the window as a pasted text does; a refused
// text stays in the field for mending, and the notice says why.
void TSpacesTab::Take(const Row& row)
{
    // Lives only for this call, so the text is handed over just while TakeColourFrom() runs.
    QMimeData data;
    data.setText(row.field->text());
    TakeColourFrom(host_, &data);
}
