#pragma once
// Palette files that other programs read and write: GIMP palettes (.gpl),
// Adobe Swatch Exchange (.ase), CSS custom properties (.css), Huebench's own
// JSON (.json) and plain text (.txt, one colour text a line). Pure functions
// over bytes; no Qt, no files.
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "palette/palette.h"

namespace palette {

enum class Format { Gpl, Ase, Css, Json, Text };

// Why a file cannot be read, with where: what() reads "line 4: ..." or
// "byte 37: ...". A reader that throws has read nothing.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The format a file name's extension names (case-insensitive), if any.
std::optional<Format> FormatFromPath(std::string_view path);
// The format a name names: "gpl", "ase", "css", "json", "txt"/"text".
std::optional<Format> FormatFromName(std::string_view name);
// The format's usual extension, without the dot.
std::string_view Extension(Format format);

// Every palette in a file's bytes (JSON files and ASE groups may hold
// several; the others hold one). `fallbackName` names a palette the file
// leaves unnamed (the file's base name, say). Throws FormatError.
std::vector<Palette> Read(Format format, std::string_view bytes, std::string_view fallbackName = {});
// The file's bytes for `palettes`. A format that holds one palette writes
// the colours of all of them in one.
std::string Write(Format format, std::span<const Palette> palettes);

}  // namespace palette
