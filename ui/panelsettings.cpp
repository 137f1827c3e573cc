/*
 * Keeps the open state and the selected tab of the "More" panel in an INI file. The tab is stored
 * as its text from MoreTabKeys, not as a number, so a saved choice survives a reordering of the
 * tabs.
 */
#include "ui/panelsettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace {

const QString OpenKey = QStringLiteral("More/open");
const QString TabKey = QStringLiteral("More/tab");

}  // namespace

QString PanelSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Huebench/huebench.conf");
}

TPanelSettings ReadPanelSettings(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    TPanelSettings settings;
    settings.open = file.value(OpenKey, false).toBool();
    const QString tab = file.value(TabKey).toString();
    // A missing or unknown key matches nothing and leaves the default tab.
    for (int i = 0; i < static_cast<int>(MoreTabKeys.size()); ++i)
        if (tab == QLatin1String(MoreTabKeys[static_cast<std::size_t>(i)])) settings.tab = i;
    return settings;
}

void WritePanelSettings(const TPanelSettings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(OpenKey, settings.open);
    // An index out of range is saved as the first tab.
    const int tab =
        settings.tab >= 0 && settings.tab < static_cast<int>(MoreTabKeys.size()) ? settings.tab : 0;
    file.setValue(TabKey, QLatin1String(MoreTabKeys[static_cast<std::size_t>(tab)]));
    file.sync();
}
