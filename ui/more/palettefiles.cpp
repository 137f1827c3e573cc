/*
 * Turns file paths and dialog filters into palette formats, and moves palettes between disk and
 * memory. One table gives both the filter texts a dialog shows and the way back from a chosen text
 * to its extension, so the two agree. Reading and writing take the format from the path alone, and
 * the failures handled here come back as texts to show.
 */
#include "ui/more/palettefiles.h"

#include <span>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include "base/atomicfile.h"
#include "palette/formats.h"

namespace {

struct TFilter {
    palette::Format format;
    const char* title;
};
// The order here is the order in the dialog. The titles are only marked for translation;
// FilterText translates them when it is called.
constexpr TFilter Filters[] = {
    //: A kind of palette file in the file dialog's list of filters.
    {palette::Format::Gpl, QT_TRANSLATE_NOOP("TPaletteFiles", "GIMP palette")},
    {palette::Format::Ase, QT_TRANSLATE_NOOP("TPaletteFiles", "Adobe Swatch Exchange")},
    {palette::Format::Css, QT_TRANSLATE_NOOP("TPaletteFiles", "CSS custom properties")},
    {palette::Format::Json, QT_TRANSLATE_NOOP("TPaletteFiles", "Huebench JSON")},
    {palette::Format::Text, QT_TRANSLATE_NOOP("TPaletteFiles", "Plain text")},
};

QString Pattern(palette::Format format)
{
    const std::string_view extension = palette::Extension(format);
    return QStringLiteral("*.") + QString::fromLatin1(extension.data(), qsizetype(extension.size()));
}

QString FilterText(const TFilter& filter)
{
    return QStringLiteral("%1 (%2)").arg(QCoreApplication::translate("TPaletteFiles", filter.title),
                                         Pattern(filter.format));
}

}  // namespace

QStringList PaletteFileFilters(bool forImport)
{
    QStringList filters;
    if (forImport) {
        QStringList patterns;
        for (const TFilter& filter : Filters) patterns << Pattern(filter.format);
        filters << QCoreApplication::translate("TPaletteFiles", "Palette files (%1)")
                       .arg(patterns.join(QLatin1Char(' ')));
    }
    for (const TFilter& filter : Filters) filters << FilterText(filter);
    return filters;
}

QString WithExtension(const QString& path, const QString& filter)
{
    // A known extension wins over the filter: "a.css" stays as it is even when the JSON filter is
    // chosen.
    if (palette::FormatFromPath(path.toStdString())) return path;
    // Pattern gives "*.gpl" and mid(1) drops the star, so "warm" becomes "warm.gpl". The filter
    // for all palette files matches no entry and leaves the path unchanged.
    for (const TFilter& f : Filters)
        if (filter == FilterText(f)) return path + Pattern(f.format).mid(1);
    return path;
}

TImport ImportPalettes(const QString& path)
{
    const QString shown = QFileInfo(path).fileName();
    const auto format = palette::FormatFromPath(path.toStdString());
    if (!format)
        return {{},
                QCoreApplication::translate("TPaletteFiles",
                                            "%1: not a palette file (.gpl, .ase, .css, .json or .txt)")
                    .arg(shown)};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {{}, QStringLiteral("%1: %2").arg(shown, file.errorString())};
    const QByteArray bytes = file.readAll();
    // readAll has no failure result of its own; without this test a read that broke off would be
    // parsed as a whole file.
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("%1: %2").arg(shown, file.errorString())};
    try {
        // completeBaseName drops only the last suffix: "my.warm.gpl" offers "my.warm" as the name.
        return {palette::Read(*format, std::string_view(bytes.constData(), std::size_t(bytes.size())),
                              QFileInfo(path).completeBaseName().toStdString()),
                {}};
    } catch (const palette::FormatError& error) {
        return {{}, QStringLiteral("%1: %2").arg(shown, QString::fromUtf8(error.what()))};
    }
}

QString ExportPalette(const palette::Palette& palette, const QString& path)
{
    const auto format = palette::FormatFromPath(path.toStdString());
    if (!format)
        return QCoreApplication::translate("TPaletteFiles", "%1: not a palette file name")
            .arg(QFileInfo(path).fileName());
    const std::string bytes = palette::Write(*format, std::span<const palette::Palette>(&palette, 1));
    const std::string why = base::WriteFileAtomically(QFile::encodeName(path).toStdString(), bytes);
    // One arg call fills in both texts, so a "%2" inside the path is not taken for a placeholder.
    if (!why.empty())
        return QCoreApplication::translate("TPaletteFiles", "%1 could not be written: %2")
            .arg(path, QString::fromStdString(why));
    return {};
}
