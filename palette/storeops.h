#pragma once
// The store's changes as data: each user action is one operation, kept in a
// queue until it is written, and applied to whatever the files hold at the
// moment of writing (another window may have changed them since). Pure
// functions, no Qt.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>
#include "palette/palette.h"

namespace palette::ops {

// The two files of the store; each operation changes exactly one.
enum class File { History, Palettes };

struct Settle {
    tonegrid::TColorRGB colour;
};
struct Forget {
    tonegrid::TColorRGB colour;
};
struct ClearHistory {};
// A palette added at `index` (the end when out of range); nothing when a
// palette with its id is already there (an undone delete seen twice).
struct InsertPalette {
    Palette palette;
    std::size_t index;
};
struct RenamePalette {
    std::string id;
    std::string name;
};
struct DeletePalette {
    std::string id;
};
// A colour added at `index` (the end when out of range).
struct InsertColour {
    std::string id;
    std::size_t index;
    Colour colour;
};
// The colour operations name a colour by its index and by the colour that
// was seen there: when another window has moved the colours in between, the
// operation follows the colour (see Locate).
struct RenameColour {
    std::string id;
    std::size_t index;
    Colour seen;
    std::string name;
};
struct MoveColour {
    std::string id;
    std::size_t from;
    Colour seen;
    std::size_t to;
};
struct RemoveColour {
    std::string id;
    std::size_t index;
    Colour seen;
};

using Operation = std::variant<Settle, Forget, ClearHistory, InsertPalette, RenamePalette, DeletePalette,
                               InsertColour, RenameColour, MoveColour, RemoveColour>;

File Target(const Operation& operation);

// Applies an operation to the history (a Settle moves its colour to the
// front and keeps at most `historyLength`) or to the palettes. An operation
// on a palette that is not there, or on a colour that is not there, changes
// nothing.
void Apply(const Operation& operation, std::vector<tonegrid::TColorRGB>& history, std::size_t historyLength);
void Apply(const Operation& operation, std::vector<Palette>& palettes);

// Where the colour `seen` is now: at `index` if it is still there, else its
// first place in `colours`; colours.size() when it is gone.
std::size_t Locate(const std::vector<Colour>& colours, std::size_t index, const Colour& seen);

}  // namespace palette::ops
