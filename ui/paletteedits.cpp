/*
 * Carries out palette edits so that each can be undone. An edit of an existing palette first looks
 * up its target and returns without a step if that is missing, then changes the store and pushes
 * two closures, one to undo and one to redo. The closures keep the host's address and copies of
 * ids, indexes and values, never pointers into the store, because later edits may move or remove
 * what those point to. A captured index is right only while the store is in the state its step
 * expects, so steps have to run in history order.
 */
#include "ui/paletteedits.h"

#include <QCoreApplication>
#include "palette/store.h"
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/more/swatchlist.h"
#include "ui/undolist.h"

namespace paletteedits {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The result points into the store's own list, so callers copy what they need from it before they
// change the store.
const palette::Palette* Find(TColourHost& host, const std::string& id)
{
    for (const palette::Palette& p : host.History().Store().Palettes())
        if (p.id == id) return &p;
    return nullptr;
}

// Null stands for both an unknown palette and an index past the end: with three colours, 0 to 2
// are found and 3 is not.
const palette::Colour* ColourAt(TColourHost& host, const std::string& id, std::size_t index)
{
    const palette::Palette* p = Find(host, id);
    return p && index < p->colours.size() ? &p->colours[index] : nullptr;
}

// The store of the window, found again when a step runs (the history
// object outlives every step: both belong to the window).
palette::Store& StoreOf(TColourHost* host) { return host->History().Store(); }

}  // namespace

void AddColour(TColourHost& host, const std::string& id, const palette::Colour& colour)
{
    const palette::Palette* p = Find(host, id);
    if (!p) return;
    // The size before the insertion is the index the new colour gets: in a palette of three it
    // goes in at 3, and undo removes 3.
    const std::size_t index = p->colours.size();
    StoreOf(&host).InsertColour(id, index, colour);
    host.Undo().Push(
        //: Undo step, shown after "Undo "/"Redo "; %1 is a colour.
        QCoreApplication::translate("TUndoList", "add %1").arg(SwatchText(colour)),
        [h = &host, id, index] { StoreOf(h).RemoveColour(id, index); },
        [h = &host, id, index, colour] { StoreOf(h).InsertColour(id, index, colour); });
}

void RemoveColour(TColourHost& host, const std::string& id, std::size_t index)
{
    const palette::Colour* seen = ColourAt(host, id, index);
    if (!seen) return;
    // Copied first, because the removal takes away what `seen` points to, and both the step's text
    // and undo need the colour.
    const palette::Colour gone = *seen;
    StoreOf(&host).RemoveColour(id, index);
    host.Undo().Push(
        QCoreApplication::translate("TUndoList", "remove %1").arg(SwatchText(gone)),
        [h = &host, id, index, gone] { StoreOf(h).InsertColour(id, index, gone); },
        [h = &host, id, index] { StoreOf(h).RemoveColour(id, index); });
}

void MoveColour(TColourHost& host, const std::string& id, std::size_t from, std::size_t to)
{
    const palette::Colour* seen = ColourAt(host, id, from);
    // The target must be the index of an existing colour, so the last place is size - 1, not size.
    // A move onto itself leaves no step.
    if (!seen || !ColourAt(host, id, to) || from == to) return;
    // Built before the move, after which `seen` may point at a different colour.
    const QString what = QCoreApplication::translate("TUndoList", "move %1").arg(SwatchText(*seen));
    StoreOf(&host).MoveColour(id, from, to);
    host.Undo().Push(
        what, [h = &host, id, from, to] { StoreOf(h).MoveColour(id, to, from); },
        [h = &host, id, from, to] { StoreOf(h).MoveColour(id, from, to); });
}

void RenameColour(TColourHost& host, const std::string& id, std::size_t index, const std::string& name)
{
    const palette::Colour* seen = ColourAt(host, id, index);
    // Giving a colour the name it already has pushes no step.
    if (!seen || seen->name == name) return;
    const std::string old = seen->name;
    // Made before the renaming, so the text describes the colour under its old name.
    const QString what = QCoreApplication::translate("TUndoList", "rename %1").arg(SwatchText(*seen));
    StoreOf(&host).RenameColour(id, index, name);
    host.Undo().Push(
        what, [h = &host, id, index, old] { StoreOf(h).RenameColour(id, index, old); },
        [h = &host, id, index, name] { StoreOf(h).RenameColour(id, index, name); });
}

std::string NewPalette(TColourHost& host, const std::string& name, std::vector<palette::Colour> colours)
{
    // The count before the creation serves as the index at which redo puts the palette back: with
    // two palettes present, 2.
    const std::size_t place = host.History().Store().Palettes().size();
    const std::string id = StoreOf(&host).NewPalette(name, colours);
    host.History().ChoosePalette(id);
    // The colours may be moved away only here, after the store has been given them; redo restores
    // the palette from this copy.
    const palette::Palette made{id, name, std::move(colours)};
    host.Undo().Push(
        QCoreApplication::translate("TUndoList", "new palette \"%1\"").arg(Q(name)),
        [h = &host, id] { StoreOf(h).DeletePalette(id); },
        [h = &host, made, place] {
            // Restored with its id instead of created anew, so that later steps which captured
            // this id still find the palette.
            StoreOf(h).RestorePalette(made, place);
            h->History().ChoosePalette(made.id);
        });
    return id;
}

void RenamePalette(TColourHost& host, const std::string& id, const std::string& name)
{
    const palette::Palette* p = Find(host, id);
    if (!p || p->name == name) return;
    // Copied before the store changes the name; undo and the step's text both use it.
    const std::string old = p->name;
    StoreOf(&host).RenamePalette(id, name);
    host.Undo().Push(
        QCoreApplication::translate("TUndoList", "rename palette \"%1\"").arg(Q(old)),
        [h = &host, id, old] { StoreOf(h).RenamePalette(id, old); },
        [h = &host, id, name] { StoreOf(h).RenamePalette(id, name); });
}

void DeletePalette(TColourHost& host, const std::string& id)
{
    palette::Store& store = StoreOf(&host);
    const palette::Palette* p = Find(host, id);
    if (!p) return;
    // The whole palette is kept, id and colours included, as undo has nothing else to rebuild it
    // from.
    const palette::Palette gone = *p;
    // The distance from the start of the list is the palette's index, 2 for the third one. It has
    // to be worked out before the deletion, while the pointer is still valid.
    const auto place = static_cast<std::size_t>(p - store.Palettes().data());
    store.DeletePalette(id);
    host.Undo().Push(
        QCoreApplication::translate("TUndoList", "delete palette \"%1\"").arg(Q(gone.name)),
        [h = &host, gone, place] {
            // Back with its id and in its place.
            StoreOf(h).RestorePalette(gone, place);
            h->History().ChoosePalette(gone.id);
        },
        [h = &host, id] { StoreOf(h).DeletePalette(id); });
}

}  // namespace paletteedits
