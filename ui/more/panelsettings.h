#pragma once
// What the window remembers of the "More" panel between runs: whether it is
// open, which tab it shows, and the contrast tab's background and target. Kept with QSettings in an INI file
// in the XDG config folder ($XDG_CONFIG_HOME/Huebench/huebench.conf, by default
// ~/.config/Huebench/huebench.conf).
#include <array>
#include <optional>
#include <QString>
#include "colour/palettecheck.h"
#include "colour/tonegrid.h"

// The panel's tabs in their order, by the keys the settings file (and
// tools/run.sh) use for them.
inline constexpr std::array<const char*, 5> MoreTabKeys{"spaces", "contrast", "vision", "palette",
                                                        "generate"};

struct TPanelSettings {
    bool open = false;
    int tab = 0;  // index into MoreTabKeys
    // Set when the file could not be read: it was moved aside (and not
    // overwritten), and this says where to.
    QString note;
    // The contrast tab's background; none: the tab's own (white).
    std::optional<tonegrid::TColorRGB> background;
    // The contrast tab's target; none: the tab's own (AA normal text).
    std::optional<tonegrid::design::Target> target = std::nullopt;
};

// The settings file's path.
QString PanelSettingsPath();
// The settings in `path`; a missing file, key or unknown tab gives the
// defaults (closed, first tab). A file that cannot be read is renamed to
// "<path>.damaged-<date and time>" so that the next write does not replace
// it, and the result's note says so.
TPanelSettings ReadPanelSettings(const QString& path = PanelSettingsPath());
// Writes the settings to `path`, creating its folder (QSettings writes a new
// file and renames it over the old). False when the file could not be written.
bool WritePanelSettings(const TPanelSettings& settings, const QString& path = PanelSettingsPath());
