#pragma once
// Palette files from the window: reading one for import, writing one for
// export, the format named by the file's extension. A file that cannot be
// read gives every palette or none; an export is written atomically (the old
// file stays whole until the new one is complete).
#include <vector>
#include <QString>
#include <QStringList>
#include "palette/palette.h"

// The file dialog's filters: for import, all palette files first.
QStringList PaletteFileFilters(bool forImport);
// `path`, with the extension of the format `filter` names added when it has
// none of a known format.
QString WithExtension(const QString& path, const QString& filter);

struct TImport {
    std::vector<palette::Palette> palettes;
    QString error;  // why nothing was read ("<file>: line 4: ..."), or empty
};
// Every palette in the file at `path`; palettes without a name take the
// file's base name.
TImport ImportPalettes(const QString& path);
// Writes `palette` to `path`; returns why it could not, or an empty text.
QString ExportPalette(const palette::Palette& palette, const QString& path);
