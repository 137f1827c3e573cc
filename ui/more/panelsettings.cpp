/*
 * Keeps the panel's state in an INI file between runs. Reading falls back to defaults value by
 * value, or as a whole with a note when the file cannot be read. Writing drops the keys of unset
 * options, so they read back as unset.
 */
#include "ui/more/panelsettings.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include "colour/colourtext.h"

namespace {

// The part before the slash is the group: all four keys end up in the file's [More] section.
const QString OpenKey = QStringLiteral("More/open");
const QString TabKey = QStringLiteral("More/tab");
const QString BackgroundKey = QStringLiteral("More/background");
const QString TargetKey = QStringLiteral("More/target");

}  // namespace

QString PanelSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Huebench/huebench.conf");
}

namespace {

// Moves a settings file that could not be read out of the way of the next
// write, and says where it went.
QString KeepAside(const QString& path)
{
    const QString aside = path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // rename does not overwrite an existing file; it fails, and the settings file then stays where
    // it is.
    if (QFile::rename(path, aside))
        return QStringLiteral("The settings file %1 could not be read; it is kept as %2").arg(path, aside);
    return QStringLiteral("The settings file %1 could not be read").arg(path);
}

}  // namespace

TPanelSettings ReadPanelSettings(const QString& path)
{
    TPanelSettings settings;
    const QSettings file(path, QSettings::IniFormat);
    // A file that does not exist is the normal first run and gets no note.
    if (file.status() != QSettings::NoError && QFile::exists(path)) {
        settings.note = KeepAside(path);
        return settings;
    }
    settings.open = file.value(OpenKey, false).toBool();
    const QString tab = file.value(TabKey).toString();
    // The tab is stored by key, not by number, so reordering the tabs keeps the choice. An unknown
    // key leaves the default.
    for (int i = 0; i < static_cast<int>(MoreTabKeys.size()); ++i)
        if (tab == QLatin1String(MoreTabKeys[static_cast<std::size_t>(i)])) settings.tab = i;
    // A background that does not read is left out (the tab's own is used).
    const std::string background = file.value(BackgroundKey).toString().toStdString();
    if (const tonegrid::colourtext::ParseResult read = tonegrid::colourtext::ParseColour(background);
        !background.empty() && read)
        settings.background = read.color;
    // So is a target of no known name.
    settings.target = tonegrid::design::FindTarget(file.value(TargetKey).toString().toStdString());
    return settings;
}

bool WritePanelSettings(const TPanelSettings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue(OpenKey, settings.open);
    // Brought into range before it is used as an index: -1 is stored as tab 0.
    const int tab =
        settings.tab >= 0 && settings.tab < static_cast<int>(MoreTabKeys.size()) ? settings.tab : 0;
    file.setValue(TabKey, QLatin1String(MoreTabKeys[static_cast<std::size_t>(tab)]));
    if (settings.background)
        file.setValue(BackgroundKey,
                      QString::fromStdString(tonegrid::colourtext::FormatHex(*settings.background)));
    else
        file.remove(BackgroundKey);
    if (settings.target) {
        const std::string_view name = tonegrid::design::Info(*settings.target).name;
        file.setValue(TargetKey, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    } else {
        file.remove(TargetKey);
    }
    // Writes now. Left to the destructor, a failed write would come too late for the status
    // returned below.
    file.sync();
    return file.status() == QSettings::NoError;
}
