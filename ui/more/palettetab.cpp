/*
 * Shows the colour history and one palette, and turns clicks, drops and menu choices into calls on
 * the host. Data runs in a circle: a handler changes the store, directly or through paletteedits,
 * the store reports the change, and Refresh reads everything shown back from it. Handlers
 * therefore do not update the swatch lists themselves. Connect closes that circle once the store
 * has been read, and until then the lists stay unfilled. Questions go through replaceable
 * functions, so the actions behind them can run without a dialog.
 */
#include "ui/more/palettetab.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>
#include "colour/colourtext.h"
#include "palette/store.h"
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/more/palettefiles.h"
#include "ui/more/spacestab.h"
#include "ui/more/palettecheckview.h"
#include "ui/more/swatchlist.h"
#include "ui/paletteedits.h"
#include "ui/undolist.h"

using tonegrid::TColorRGB;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The history holds bare colours while a swatch list takes named ones, so each gets an empty name.
std::vector<palette::Colour> Unnamed(const std::vector<TColorRGB>& colours)
{
    std::vector<palette::Colour> named;
    named.reserve(colours.size());
    for (const TColorRGB colour : colours) named.push_back({{}, colour});
    return named;
}

// The result points into the vector passed in. Callers must take what they need from it before an
// edit that may change that vector, and must expect null when no palette has the id.
const palette::Palette* Find(const std::vector<palette::Palette>& palettes, const std::string& id)
{
    for (const palette::Palette& p : palettes)
        if (p.id == id) return &p;
    return nullptr;
}

QPushButton* Button(QWidget* parent, const char* object, const QString& caption, const QString& name,
                    const QString& tip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(object));
    button->setAccessibleName(name);
    button->setToolTip(tip);
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // press it.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

// The host is kept by reference and must outlive the tab. All widgets are made before the signals
// are connected, because Connect at the end may call Refresh at once, and that touches nearly
// every one of them.
TPaletteTab::TPaletteTab(QWidget* parent, TColourHost& host) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("PaletteTab"));
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(8, 4, 8, 4);
    rows->setSpacing(3);

    // The history: a strip of swatches and "Clear history".
    auto* top = new QHBoxLayout;
    auto* historyLabel = new QLabel(QStringLiteral("&History:"), this);
    history_ = new TSwatchList(this, TSwatchList::Kind::Strip);
    history_->setObjectName(QStringLiteral("HistoryStrip"));
    history_->setAccessibleName(QStringLiteral("History"));
    history_->setToolTip(QStringLiteral(
        "The colours you settled on, the latest first. Click one to take it; drag it out, or drop a "
        "colour here to keep it."));
    history_->setFixedHeight(42);
    historyLabel->setBuddy(history_);
    clear_ = Button(this, "ClearHistory", QStringLiteral("Clear history…"), QStringLiteral("Clear history"),
                    QStringLiteral("Forget every colour of the history (asks first)"));
    top->addWidget(historyLabel);
    top->addWidget(history_, 1);
    top->addWidget(clear_);
    rows->addLayout(top);

    // The palettes: the chosen one and what can be done with it.
    auto* middle = new QHBoxLayout;
    auto* choiceLabel = new QLabel(QStringLiteral("P&alette:"), this);
    choice_ = new QComboBox(this);
    choice_->setObjectName(QStringLiteral("PaletteChoice"));
    choice_->setAccessibleName(QStringLiteral("Palette"));
    choice_->setToolTip(QStringLiteral("The palette shown below, which colours are added to"));
    choice_->setMinimumContentsLength(14);
    // Keeps the box at the width set by the minimum length, so a long palette name does not widen
    // the row.
    choice_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    choiceLabel->setBuddy(choice_);
    new_ = Button(this, "NewPalette", QStringLiteral("New…"), QStringLiteral("New palette"),
                  QStringLiteral("Make a new, empty palette"));
    rename_ = Button(this, "RenamePalette", QStringLiteral("Rename…"), QStringLiteral("Rename palette"),
                     QStringLiteral("Give the palette another name"));
    delete_ = Button(this, "DeletePalette", QStringLiteral("Delete"), QStringLiteral("Delete palette"),
                     QStringLiteral("Delete the palette (Ctrl+Z brings it back)"));
    QAction* addAction = host.History().AddAction();
    // The button borrows the shared action's text and later triggers that action, so a click and
    // the action's shortcut take the same path.
    add_ = Button(this, "AddColour", QStringLiteral("Add current"), addAction->text(), addAction->toolTip());
    check_ = Button(this, "CheckPalette", tr("Check\u2026"), tr("Check palette"),
                    tr("Contrast of every pair of the palette's colours, and the pairs colour-vision "
                       "deficiencies make hard to tell apart"));
    import_ = Button(this, "ImportPalette", QStringLiteral("Import…"), QStringLiteral("Import palettes"),
                     QStringLiteral("Read palettes from a GIMP, Adobe swatch, CSS, JSON or text file, each "
                                    "into a new palette"));
    export_ = Button(this, "ExportPalette", QStringLiteral("Export…"), QStringLiteral("Export palette"),
                     QStringLiteral("Write the palette to a GIMP, Adobe swatch, CSS, JSON or text file"));
    middle->addWidget(choiceLabel);
    middle->addWidget(choice_);
    for (QPushButton* button : {new_, rename_, delete_}) middle->addWidget(button);
    middle->addSpacing(12);
    middle->addWidget(add_);
    middle->addWidget(check_);
    middle->addStretch(1);
    middle->addWidget(import_);
    middle->addWidget(export_);
    rows->addLayout(middle);

    colours_ = new TSwatchList(this, TSwatchList::Kind::Named);
    colours_->setObjectName(QStringLiteral("PaletteColours"));
    colours_->setAccessibleName(QStringLiteral("Palette colours"));
    colours_->setToolTip(
        QStringLiteral("Click a colour to take it; drag (or Ctrl+arrow) to reorder; F2 or the menu renames; "
                       "Delete removes"));
    rows->addWidget(colours_, 1);

    // Cancel gives nullopt, while OK on an empty field gives an empty string. The callers here
    // treat both as "do nothing".
    AskName = [this](const QString& title, const QString& label,
                     const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString name = QInputDialog::getText(this, title, label, QLineEdit::Normal, text, &ok);
        if (!ok) return std::nullopt;
        return name;
    };
    Confirm = [this](const QString& question) {
        // No is the default: Enter forgets nothing.
        return QMessageBox::question(this, QStringLiteral("Huebench"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    AskFile = [this](bool forImport) {
        QFileDialog dialog(this,
                           forImport ? QStringLiteral("Import palettes") : QStringLiteral("Export palette"));
        // Set before the other properties, since it decides which kind of dialog they are applied
        // to.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(PaletteFileFilters(forImport));
        dialog.setAcceptMode(forImport ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog.setFileMode(forImport ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        const QString path = dialog.selectedFiles().front();
        // Only a path to write gets an extension added; a path to read must name the existing file
        // exactly as chosen.
        return forImport ? path : WithExtension(path, dialog.selectedNameFilter());
    };

    connect(clear_, &QPushButton::clicked, this, &TPaletteTab::ClearHistory);
    connect(new_, &QPushButton::clicked, this, &TPaletteTab::NewPalette);
    connect(rename_, &QPushButton::clicked, this, &TPaletteTab::RenamePalette);
    connect(delete_, &QPushButton::clicked, this, &TPaletteTab::DeletePalette);
    connect(add_, &QPushButton::clicked, addAction, &QAction::trigger);
    connect(import_, &QPushButton::clicked, this, qOverload<>(&TPaletteTab::Import));
    connect(export_, &QPushButton::clicked, this, qOverload<>(&TPaletteTab::Export));
    connect(check_, &QPushButton::clicked, this, &TPaletteTab::CheckPalette);
    // activated fires only when the user picks an entry. Refresh setting the current index in code
    // does not come back here as a choice.
    connect(choice_, &QComboBox::activated, this, &TPaletteTab::Choose);

    connect(history_, &TSwatchList::Taken, this, [this](int row) { TakeSwatch(*history_, row); });
    connect(history_, &TSwatchList::Dropped, this, [this](const QMimeData* data) {
        if (const auto colour = DroppedColour(data)) host_.History().Settle(*colour);
    });
    // The menu lives on the stack: exec blocks until it closes, and the chosen item's handler has
    // run by then.
    connect(history_, &TSwatchList::MenuAsked, this, [this](int row, const QPoint& at) {
        QMenu menu(window());
        menu.setObjectName(QStringLiteral("HistoryMenu"));
        FillHistoryMenu(menu, row);
        menu.exec(at);
    });
    // Removal goes by colour value, not by position, so the row is first turned into its colour.
    connect(history_, &TSwatchList::RemoveAsked, this, [this](int row) {
        const auto& colours = history_->Colours();
        if (row >= 0 && row < int(colours.size()))
            host_.History().Store().RemoveFromHistory(colours[std::size_t(row)].rgb);
    });
    connect(colours_, &TSwatchList::RemoveAsked, this, &TPaletteTab::RemoveColour);
    connect(colours_, &TSwatchList::Taken, this, [this](int row) { TakeSwatch(*colours_, row); });
    // A drop goes to the palette that PaletteToAddTo names, while the move, rename and remove
    // handlers use the chosen one and do nothing when there is none.
    connect(colours_, &TSwatchList::Dropped, this, [this](const QMimeData* data) {
        if (const auto colour = DroppedColour(data))
            paletteedits::AddColour(host_, host_.History().PaletteToAddTo(), {{}, *colour});
    });
    connect(colours_, &TSwatchList::Moved, this, [this](int from, int to) {
        const std::string id = host_.History().ChosenPalette();
        if (!id.empty()) paletteedits::MoveColour(host_, id, std::size_t(from), std::size_t(to));
    });
    // Unlike a palette's name, a colour's name may be blank: it is trimmed and passed on even when
    // nothing is left.
    connect(colours_, &TSwatchList::Renamed, this, [this](int row, const QString& name) {
        const std::string id = host_.History().ChosenPalette();
        if (!id.empty())
            paletteedits::RenameColour(host_, id, std::size_t(row), name.trimmed().toStdString());
    });
    connect(colours_, &TSwatchList::MenuAsked, this, [this](int row, const QPoint& at) {
        QMenu menu(window());
        menu.setObjectName(QStringLiteral("PaletteMenu"));
        FillPaletteMenu(menu, row);
        menu.exec(at);
    });

    // The store may be read already (a colour settled before the panel
    // opened), or be read later by a colour settled while the tab is hidden.
    if (host.History().StoreRead()) Connect();
    connect(&host.History(), &TColourHistory::StoreReady, this, &TPaletteTab::Connect);
}

// Used by both lists. A row outside the list, such as -1, is ignored.
void TPaletteTab::TakeSwatch(const TSwatchList& list, int row)
{
    const auto& colours = list.Colours();
    if (row >= 0 && row < int(colours.size())) host_.TakeColour(colours[std::size_t(row)].rgb);
}

// A null drop is read as empty mime data, so it takes the same path and gets a refusal text like
// any other drop without a colour.
std::optional<TColorRGB> TPaletteTab::DroppedColour(const QMimeData* data)
{
    const TColourReading reading = data ? ReadColour(*data) : ReadColour(QMimeData());
    if (!reading.colour) Tell(reading.refusal);
    return reading.colour;
}

// Called for its effect only; the store it returns is not needed here.
void TPaletteTab::Look()
{
    host_.History().Store();  // read on the first look; Connect() follows
}

void TPaletteTab::Connect()
{
    // Connect can be reached both from the constructor and from StoreReady. A second pass would
    // double the connections and run Refresh twice for every change.
    if (connected_) return;
    connected_ = true;
    connect(&host_.History().Store(), &palette::Store::Changed, this, &TPaletteTab::Refresh);
    connect(&host_.History(), &TColourHistory::ChosenChanged, this, &TPaletteTab::Refresh);
    // The signals report only later changes, so what the store already holds has to be shown here.
    Refresh();
}

// Rebuilds everything from the store instead of patching single rows, so one method serves every
// kind of change. It calls Store() and so belongs after the store has been read, which is why only
// Connect and the signals it sets up lead here.
void TPaletteTab::Refresh()
{
    palette::Store& store = host_.History().Store();
    history_->SetColours(Unnamed(store.History()));
    const std::string chosen = host_.History().ChosenPalette();
    // Clearing and refilling would otherwise send out an index change for passing states, such as
    // an empty box.
    const QSignalBlocker blocker(choice_);
    choice_->clear();
    for (const palette::Palette& p : store.Palettes()) {
        // The id travels with the entry as its data, and Choose reads it back. Two palettes with
        // the same name thus stay distinct.
        choice_->addItem(Q(p.name), Q(p.id));
        // The entry just added is the last one, so its index is count() - 1: for the third
        // palette, 2.
        if (p.id == chosen) choice_->setCurrentIndex(choice_->count() - 1);
    }
    const palette::Palette* shown = Find(store.Palettes(), chosen);
    colours_->SetColours(shown ? shown->colours : std::vector<palette::Colour>{});
    // A check compares pairs, and two colours are the fewest that make one.
    check_->setEnabled(shown != nullptr && shown->colours.size() >= 2);
    // These need a palette to act on. New and Import are left out because they are the way to get
    // a first one.
    for (QWidget* needsOne : std::initializer_list<QWidget*>{rename_, delete_, export_, choice_})
        needsOne->setEnabled(shown != nullptr);
    clear_->setEnabled(!store.History().empty());
}

// Changes only the choice. The swatches follow when ChosenChanged brings Refresh.
void TPaletteTab::Choose(int index)
{
    host_.History().ChoosePalette(choice_->itemData(index).toString().toStdString());
}

// Gives the same text both as a notice and as an announcement. PinToPalette uses the announcement
// alone.
void TPaletteTab::Tell(const QString& message)
{
    host_.ShowNotice(message);
    host_.Announce(message);
}

void TPaletteTab::ClearHistory()
{
    // Nothing to forget means no question either, whoever calls this.
    if (host_.History().Store().History().empty()) return;
    if (!Confirm(QStringLiteral("Forget all %1 colours of the history?")
                     .arg(host_.History().Store().History().size())))
        return;
    host_.History().Store().ClearHistory();
}

void TPaletteTab::NewPalette()
{
    palette::Store& store = host_.History().Store();
    // The number is one more than the count of palettes: with two present, "Palette 3" is
    // proposed.
    const QString proposed = QStringLiteral("Palette %1").arg(store.Palettes().size() + 1);
    const std::optional<QString> name =
        AskName(QStringLiteral("New palette"), QStringLiteral("Name of the new palette:"), proposed);
    if (!name || name->trimmed().isEmpty()) return;
    paletteedits::NewPalette(host_, name->trimmed().toStdString());
}

void TPaletteTab::RenamePalette()
{
    palette::Store& store = host_.History().Store();
    // The id is copied before the question is asked. The dialog runs its own event loop, during
    // which the store may change, so after it only the id is used and not the pointer.
    const std::string id = host_.History().ChosenPalette();
    const palette::Palette* p = Find(store.Palettes(), id);
    if (!p) return;
    const std::optional<QString> name =
        AskName(QStringLiteral("Rename palette"), QStringLiteral("New name of the palette:"), Q(p->name));
    if (!name || name->trimmed().isEmpty()) return;
    paletteedits::RenamePalette(host_, id, name->trimmed().toStdString());
}

void TPaletteTab::DeletePalette()
{
    const std::string id = host_.History().ChosenPalette();
    const palette::Palette* p = Find(host_.History().Store().Palettes(), id);
    if (!p) return;
    // Copied first, because p points into the store's palettes and the next call takes that
    // palette away. There is no question before deleting; the message tells how to undo it
    // instead.
    const QString name = Q(p->name);
    paletteedits::DeletePalette(host_, id);
    Tell(QStringLiteral("Deleted palette \"%1\" \u2014 Ctrl+Z brings it back").arg(name));
}

void TPaletteTab::RemoveColour(int row)
{
    const std::string id = host_.History().ChosenPalette();
    // A negative row must stop here: cast to size_t, -1 would become a huge index.
    if (!id.empty() && row >= 0) paletteedits::RemoveColour(host_, id, std::size_t(row));
}

void TPaletteTab::PinToPalette(int historyRow)
{
    const auto& colours = history_->Colours();
    if (historyRow < 0 || historyRow >= int(colours.size())) return;
    palette::Store& store = host_.History().Store();
    const std::string id = host_.History().PaletteToAddTo();
    paletteedits::AddColour(host_, id, colours[std::size_t(historyRow)]);
    // Looked up after the colour was added. If no palette has the id, nothing is announced.
    if (const palette::Palette* p = Find(store.Palettes(), id))
        host_.Announce(
            QStringLiteral("Pinned %1 to %2").arg(SwatchText(colours[std::size_t(historyRow)]), Q(p->name)));
}

void TPaletteTab::AddCopyItems(QMenu& menu, TColorRGB colour)
{
    for (const TSpaceRow& row : SpaceRows) {
        // The text is made while the menu is built and captured by value. The item thus copies the
        // colour the menu was opened on, even if the list changes meanwhile.
        const QString text = SpaceText(colour, row.form);
        menu.addAction(QStringLiteral("Copy as %1").arg(QLatin1String(row.label)), &menu,
                       [this, text] { host_.CopyToClipboard(text); });
    }
}

// A row outside the strip, as for a click beside the swatches, leaves only "Clear history", which
// is greyed when the strip is empty.
void TPaletteTab::FillHistoryMenu(QMenu& menu, int row)
{
    const auto& colours = history_->Colours();
    if (row >= 0 && row < int(colours.size())) {
        AddCopyItems(menu, colours[std::size_t(row)].rgb);
        menu.addSeparator();
        QAction* pin =
            menu.addAction(QStringLiteral("&Pin to palette"), &menu, [this, row] { PinToPalette(row); });
        pin->setObjectName(QStringLiteral("PinToPalette"));
        menu.addAction(QStringLiteral("&Remove"), &menu, [this, row] {
            // Read again when the item is chosen, because the strip may have become shorter since
            // the menu was built. PinToPalette makes the same check itself.
            const auto& colours = history_->Colours();
            if (row < int(colours.size()))
                host_.History().Store().RemoveFromHistory(colours[std::size_t(row)].rgb);
        });
        menu.addSeparator();
    }
    menu.addAction(QStringLiteral("&Clear history…"), &menu, [this] { ClearHistory(); })
        ->setEnabled(!colours.empty());
}

void TPaletteTab::FillPaletteMenu(QMenu& menu, int row)
{
    const auto& colours = colours_->Colours();
    if (row >= 0 && row < int(colours.size())) {
        AddCopyItems(menu, colours[std::size_t(row)].rgb);
        menu.addSeparator();
        menu.addAction(QStringLiteral("Re&name…"), &menu, [this, row] { colours_->EditName(row); });
        menu.addAction(QStringLiteral("&Remove"), &menu, [this, row] { RemoveColour(row); });
        menu.addSeparator();
    }
    // These actions belong to others and are only lent to the menu. Adding an existing action does
    // not hand over ownership, so they outlive it.
    menu.addAction(host_.History().AddAction());
    menu.addAction(host_.Undo().Action());
    menu.addAction(host_.Undo().RedoAction());
}

void TPaletteTab::Import()
{
    const QString path = AskFile(true);
    if (!path.isEmpty()) Import(path);
}

void TPaletteTab::Import(const QString& path)
{
    // Either the whole file was read or nothing was, so on an error no palette has been made yet
    // and there is nothing to take back.
    const TImport read = ImportPalettes(path);
    if (!read.error.isEmpty()) {
        Tell(QStringLiteral("Nothing imported: %1").arg(read.error));
        return;
    }
    std::string first;
    for (const palette::Palette& p : read.palettes) {
        const std::string id = paletteedits::NewPalette(host_, p.name, p.colours);
        // Remembers the first id only. After a file with three palettes, the first of them is
        // shown and not the last; a file with none leaves the choice as it was.
        if (first.empty()) first = id;
    }
    if (!first.empty()) host_.History().ChoosePalette(first);
    Tell(QStringLiteral("Imported %1 palette(s) from %2")
             .arg(read.palettes.size())
             .arg(QFileInfo(path).fileName()));
}

TPaletteCheckView* TPaletteTab::CheckPalette()
{
    const palette::Palette* p = Find(host_.History().Store().Palettes(), host_.History().ChosenPalette());
    if (!p) return nullptr;
    // The view takes the palette by value, so it keeps the colours as they were when it opened.
    // The target is asked for afresh on each call, and show() returns without waiting for the
    // window to close.
    auto* view = new TPaletteCheckView(window(), *p, CheckTarget());
    view->show();
    return view;
}

void TPaletteTab::Export()
{
    const QString path = AskFile(false);
    if (!path.isEmpty()) Export(path);
}

void TPaletteTab::Export(const QString& path)
{
    // Looked up only once the path is known, so no pointer into the store is held while the file
    // dialog is open.
    const palette::Palette* p = Find(host_.History().Store().Palettes(), host_.History().ChosenPalette());
    if (!p) return;
    const QString error = ExportPalette(*p, path);
    // An error text already names the file, so it is shown as it is.
    Tell(error.isEmpty() ? QStringLiteral("Exported \"%1\" to %2").arg(Q(p->name), path) : error);
}
