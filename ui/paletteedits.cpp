#include "ui/paletteedits.h"

#include "palette/store.h"
#include "ui/colourhistory.h"
#include "ui/window/hbform.h"
#include "ui/more/swatchlist.h"
#include "ui/undolist.h"

namespace paletteedits {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const palette::Palette* Find(THBForm& form, const std::string& id)
{
    for (const palette::Palette& p : form.History->Store().Palettes())
        if (p.id == id) return &p;
    return nullptr;
}

const palette::Colour* ColourAt(THBForm& form, const std::string& id, std::size_t index)
{
    const palette::Palette* p = Find(form, id);
    return p && index < p->colours.size() ? &p->colours[index] : nullptr;
}

// The store of the window, found again when a step runs (the history
// object outlives every step: both belong to the window).
palette::Store& StoreOf(THBForm* form) { return form->History->Store(); }

}  // namespace

void AddColour(THBForm& form, const std::string& id, const palette::Colour& colour)
{
    const palette::Palette* p = Find(form, id);
    if (!p) return;
    const std::size_t index = p->colours.size();
    StoreOf(&form).InsertColour(id, index, colour);
    form.UndoList->Push(
        QStringLiteral("add %1").arg(SwatchText(colour)),
        [f = &form, id, index] { StoreOf(f).RemoveColour(id, index); },
        [f = &form, id, index, colour] { StoreOf(f).InsertColour(id, index, colour); });
}

void RemoveColour(THBForm& form, const std::string& id, std::size_t index)
{
    const palette::Colour* seen = ColourAt(form, id, index);
    if (!seen) return;
    const palette::Colour gone = *seen;
    StoreOf(&form).RemoveColour(id, index);
    form.UndoList->Push(
        QStringLiteral("remove %1").arg(SwatchText(gone)),
        [f = &form, id, index, gone] { StoreOf(f).InsertColour(id, index, gone); },
        [f = &form, id, index] { StoreOf(f).RemoveColour(id, index); });
}

void MoveColour(THBForm& form, const std::string& id, std::size_t from, std::size_t to)
{
    const palette::Colour* seen = ColourAt(form, id, from);
    if (!seen || !ColourAt(form, id, to) || from == to) return;
    const QString what = QStringLiteral("move %1").arg(SwatchText(*seen));
    StoreOf(&form).MoveColour(id, from, to);
    form.UndoList->Push(
        what, [f = &form, id, from, to] { StoreOf(f).MoveColour(id, to, from); },
        [f = &form, id, from, to] { StoreOf(f).MoveColour(id, from, to); });
}

void RenameColour(THBForm& form, const std::string& id, std::size_t index, const std::string& name)
{
    const palette::Colour* seen = ColourAt(form, id, index);
    if (!seen || seen->name == name) return;
    const std::string old = seen->name;
    const QString what = QStringLiteral("rename %1").arg(SwatchText(*seen));
    StoreOf(&form).RenameColour(id, index, name);
    form.UndoList->Push(
        what, [f = &form, id, index, old] { StoreOf(f).RenameColour(id, index, old); },
        [f = &form, id, index, name] { StoreOf(f).RenameColour(id, index, name); });
}

std::string NewPalette(THBForm& form, const std::string& name, std::vector<palette::Colour> colours)
{
    const std::size_t place = form.History->Store().Palettes().size();
    const std::string id = StoreOf(&form).NewPalette(name, colours);
    form.History->ChoosePalette(id);
    const palette::Palette made{id, name, std::move(colours)};
    form.UndoList->Push(
        QStringLiteral("new palette \"%1\"").arg(Q(name)), [f = &form, id] { StoreOf(f).DeletePalette(id); },
        [f = &form, made, place] {
            StoreOf(f).RestorePalette(made, place);
            f->History->ChoosePalette(made.id);
        });
    return id;
}

void RenamePalette(THBForm& form, const std::string& id, const std::string& name)
{
    const palette::Palette* p = Find(form, id);
    if (!p || p->name == name) return;
    const std::string old = p->name;
    StoreOf(&form).RenamePalette(id, name);
    form.UndoList->Push(
        QStringLiteral("rename palette \"%1\"").arg(Q(old)),
        [f = &form, id, old] { StoreOf(f).RenamePalette(id, old); },
        [f = &form, id, name] { StoreOf(f).RenamePalette(id, name); });
}

void DeletePalette(THBForm& form, const std::string& id)
{
    palette::Store& store = StoreOf(&form);
    const palette::Palette* p = Find(form, id);
    if (!p) return;
    const palette::Palette gone = *p;
    const auto place = static_cast<std::size_t>(p - store.Palettes().data());
    store.DeletePalette(id);
    form.UndoList->Push(
        QStringLiteral("delete palette \"%1\"").arg(Q(gone.name)),
        [f = &form, gone, place] {
            // Back with its id and in its place.
            StoreOf(f).RestorePalette(gone, place);
            f->History->ChoosePalette(gone.id);
        },
        [f = &form, id] { StoreOf(f).DeletePalette(id); });
}

}  // namespace paletteedits
