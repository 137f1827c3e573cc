#pragma once
// The user's palette edits, each made in the store and pushed as one step
// of the window's undo history (TUndoList) that takes it back and does it
// again. A palette comes back with its id and in its place; a colour at its
// index.
#include <cstddef>
#include <string>
#include <vector>
#include "palette/palette.h"

class TColourHost;

namespace paletteedits {

// A colour added at the end of palette `id`.
void AddColour(TColourHost& host, const std::string& id, const palette::Colour& colour);
void RemoveColour(TColourHost& host, const std::string& id, std::size_t index);
void MoveColour(TColourHost& host, const std::string& id, std::size_t from, std::size_t to);
void RenameColour(TColourHost& host, const std::string& id, std::size_t index, const std::string& name);
// Returns the new palette's id; it becomes the chosen palette.
std::string NewPalette(TColourHost& host, const std::string& name, std::vector<palette::Colour> colours = {});
void RenamePalette(TColourHost& host, const std::string& id, const std::string& name);
void DeletePalette(TColourHost& host, const std::string& id);

}  // namespace paletteedits
