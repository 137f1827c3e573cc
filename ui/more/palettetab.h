#pragma once
// The "Palette" tab of the "More" panel: the colour history as a strip of
// swatches (most recent first) with "Clear history"; the user's palettes
// (choose, New, Rename, Delete, Import…, Export…) and the chosen palette's
// named colours, with "Add current colour" (Ctrl+D) and "Check…" (the
// palette's contrast grid and colour-vision conflicts). Swatches take their
// colour when clicked, copy any form from their menu, drag out and take
// drops. Deleting a palette or removing a colour from one is taken back with
// the window's Ctrl+Z. The store is read when the tab first shows.
#include <functional>
#include <optional>
#include <QString>
#include <QWidget>
#include "colour/palettecheck.h"
#include "colour/tonegrid.h"

class QComboBox;
class QMenu;
class QMimeData;
class QPushButton;
class TColourHost;
class TPaletteCheckView;
class TSwatchList;

class TPaletteTab : public QWidget {
    Q_OBJECT
public:
    TPaletteTab(QWidget* parent, TColourHost& host);

    // Reads the store, if not yet, and shows it (the tab is being looked at).
    void Look();

    TSwatchList* HistoryStrip() const { return history_; }
    TSwatchList* PaletteList() const { return colours_; }
    QComboBox* PaletteChoice() const { return choice_; }

    // The questions the tab asks, answered by dialogs; tests answer them.
    // A name (title, label, text to start with): nullopt when cancelled.
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> AskName;
    // A yes-or-no question (its text).
    std::function<bool(const QString&)> Confirm;
    // A file to read (import) or write (export): empty when cancelled.
    std::function<QString(bool forImport)> AskFile;

    // The target a palette check starts with (the contrast tab's).
    std::function<tonegrid::design::Target()> CheckTarget = [] { return tonegrid::design::Target::AaNormal; };

    void ClearHistory();
    // Opens the check of the shown palette (null when none is shown).
    TPaletteCheckView* CheckPalette();
    void NewPalette();
    void RenamePalette();
    void DeletePalette();
    void Import();
    void Import(const QString& path);
    void Export();
    void Export(const QString& path);
    // Swatch menus: the history's or the palette's item at `row`.
    void FillHistoryMenu(QMenu& menu, int row);
    void FillPaletteMenu(QMenu& menu, int row);
    void PinToPalette(int historyRow);
    void RemoveColour(int row);

private:
    void Connect();
    void Refresh();
    void AddCopyItems(QMenu& menu, tonegrid::TColorRGB colour);
    void TakeSwatch(const TSwatchList& list, int row);
    // The colour a drop brings; without one the notice says why.
    std::optional<tonegrid::TColorRGB> DroppedColour(const QMimeData* data);
    void Tell(const QString& message);
    void Choose(int index);

    TColourHost& host_;
    TSwatchList* history_;
    QPushButton* clear_;
    QComboBox* choice_;
    QPushButton *new_, *rename_, *delete_, *add_, *check_, *import_, *export_;
    TSwatchList* colours_;
    bool connected_ = false;
};
