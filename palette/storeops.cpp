/*
 * Dispatches each operation by its variant type onto plain vectors, touching memory only. Target
 * names the file an operation belongs to, and the two Apply overloads carry it out, each handling
 * its own alternatives and dropping the others into an empty generic lambda, so an operation
 * handed to the wrong overload changes nothing. Palettes are looked up through Find and colours
 * through Locate, whose result has to be compared with the size before it serves as an index.
 * Nothing is remembered between calls: the outcome depends on the arguments alone.
 */
#include "palette/storeops.h"

#include <algorithm>
#include <iterator>

namespace palette::ops {

namespace {

// Merges several lambdas into one visitor for std::visit. Overload resolution prefers an exact
// `const Settle&` to the generic `const auto&`, which therefore catches just the alternatives not
// named beside it.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// The pointer goes into the vector itself, so it is good only until palettes are added or removed;
// null for an unknown id.
Palette* Find(std::vector<Palette>& palettes, const std::string& id)
{
    const auto found = std::find_if(palettes.begin(), palettes.end(),
                                    [&](const Palette& palette) { return palette.id == id; });
    return found == palettes.end() ? nullptr : &*found;
}

template <class T>
void InsertAt(std::vector<T>& items, std::size_t index, T item)
{
    // The index is compared before the cast, so a huge one never becomes an offset: with 3 items,
    // index 3 and index 7 both append.
    const auto at = index < items.size() ? items.begin() + static_cast<std::ptrdiff_t>(index) : items.end();
    items.insert(at, std::move(item));
}

}  // namespace

File Target(const Operation& operation)
{
    // An alternative added to Operation counts as a palettes change unless it is named here.
    return std::visit(Overloaded{[](const Settle&) { return File::History; },
                                 [](const Forget&) { return File::History; },
                                 [](const ClearHistory&) { return File::History; },
                                 [](const auto&) { return File::Palettes; }},
                      operation);
}

std::size_t Locate(const std::vector<Colour>& colours, std::size_t index, const Colour& seen)
{
    // The given index is tried first because equal colours may repeat: in A, B, A, looking for A
    // with index 2 gives 2, while with index 1 the search from the front gives 0.
    if (index < colours.size() && colours[index] == seen) return index;
    return static_cast<std::size_t>(std::find(colours.begin(), colours.end(), seen) - colours.begin());
}

void Apply(const Operation& operation, std::vector<tonegrid::TColorRGB>& history, std::size_t historyLength)
{
    const auto forget = [&](tonegrid::TColorRGB colour) {
        history.erase(std::remove(history.begin(), history.end(), colour), history.end());
    };
    std::visit(Overloaded{[&](const Settle& settle) {
                              // Erasing before inserting keeps the colour from appearing twice.
                              // With a length of 3, settling D on A, B, C gives D, A, B and drops
                              // C; settling C gives C, A, B and drops nothing.
                              forget(settle.colour);
                              history.insert(history.begin(), settle.colour);
                              if (history.size() > historyLength) history.resize(historyLength);
                          },
                          [&](const Forget& f) { forget(f.colour); },
                          [&](const ClearHistory&) { history.clear(); }, [](const auto&) {}},
               operation);
}

void Apply(const Operation& operation, std::vector<Palette>& palettes)
{
    std::visit(Overloaded{[&](const InsertPalette& insert) {
                              if (!Find(palettes, insert.palette.id))
                                  InsertAt(palettes, insert.index, insert.palette);
                          },
                          [&](const RenamePalette& rename) {
                              if (Palette* palette = Find(palettes, rename.id)) palette->name = rename.name;
                          },
                          [&](const DeletePalette& remove) {
                              std::erase_if(palettes,
                                            [&](const Palette& palette) { return palette.id == remove.id; });
                          },
                          [&](const InsertColour& insert) {
                              if (Palette* palette = Find(palettes, insert.id))
                                  InsertAt(palette->colours, insert.index, insert.colour);
                          },
                          [&](const RenameColour& rename) {
                              Palette* palette = Find(palettes, rename.id);
                              if (!palette) return;
                              const std::size_t at = Locate(palette->colours, rename.index, rename.seen);
                              if (at < palette->colours.size()) palette->colours[at].name = rename.name;
                          },
                          [&](const MoveColour& move) {
                              Palette* palette = Find(palettes, move.id);
                              if (!palette) return;
                              auto& colours = palette->colours;
                              const std::size_t from = Locate(colours, move.from, move.seen);
                              // Leaving here when the colour is gone also covers an empty list,
                              // for which size() - 1 below would wrap round to a huge number.
                              if (from >= colours.size()) return;
                              // The palette may have lost colours since the move was asked for.
                              const std::size_t to = std::min(move.to, colours.size() - 1);
                              // `to` is the index the colour ends up at. In A, B, C, D, moving 0
                              // to 2 rotates the first three left by one: B, C, A, D. Moving 3 to
                              // 1 rotates the last three right by one: A, D, B, C. Equal indexes
                              // take the second branch, where the rotation changes nothing.
                              const auto first = colours.begin();
                              if (from < to)
                                  std::rotate(first + static_cast<std::ptrdiff_t>(from),
                                              first + static_cast<std::ptrdiff_t>(from) + 1,
                                              first + static_cast<std::ptrdiff_t>(to) + 1);
                              else
                                  std::rotate(first + static_cast<std::ptrdiff_t>(to),
                                              first + static_cast<std::ptrdiff_t>(from),
                                              first + static_cast<std::ptrdiff_t>(from) + 1);
                          },
                          [&](const RemoveColour& remove) {
                              Palette* palette = Find(palettes, remove.id);
                              if (!palette) return;
                              const std::size_t at = Locate(palette->colours, remove.index, remove.seen);
                              // Locate gives the size for a colour that is gone, and erasing at
                              // end() would be undefined.
                              if (at < palette->colours.size())
                                  palette->colours.erase(palette->colours.begin() +
                                                         static_cast<std::ptrdiff_t>(at));
                          },
                          [](const auto&) {}},
               operation);
}

}  // namespace palette::ops
