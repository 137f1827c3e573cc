/*
 * Finds translation files and keeps those of the session's language installed for as long as one
 * object lives. The constructor asks for Qt's catalogue and the program's and keeps only those
 * that loaded and were installed; the destructor takes the same ones out again.
 */
#include "i18n/catalogues.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include "base/programfolder.h"
#include "base/sessionlanguage.h"

namespace i18n {

QStringList CatalogueFolders()
{
    const QString folder = QString::fromStdString(ProgramFolder());
    return {folder + QStringLiteral("/translations"),
            folder + QStringLiteral("/" INSTALLED_TRANSLATIONS_FROM_BIN)};
}

std::unique_ptr<QTranslator> ProgramCatalogue(const std::string& language, const QStringList& folders)
{
    const QString file = QStringLiteral("huebench_") + QString::fromStdString(language);
    for (const QString& folder : folders) {
        auto catalogue = std::make_unique<QTranslator>();
        if (catalogue->load(file, folder)) return catalogue;
    }
    return nullptr;
}

std::unique_ptr<QTranslator> QtCatalogue(const std::string& language)
{
    auto catalogue = std::make_unique<QTranslator>();
    if (catalogue->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return catalogue;
    return nullptr;
}

TSessionTranslation::TSessionTranslation()
{
    const std::string language = sessionlanguage::Current();
    if (language.empty()) return;
    // The program's catalogue goes in last: Qt searches the latest installed translator first, so
    // the program's texts win over Qt's.
    std::unique_ptr<QTranslator> catalogues[] = {QtCatalogue(language), ProgramCatalogue(language)};
    for (auto& catalogue : catalogues)
        if (catalogue && QCoreApplication::installTranslator(catalogue.get()))
            installed_.push_back(std::move(catalogue));
}

TSessionTranslation::~TSessionTranslation()
{
    // The application holds plain pointers, so they are taken out before installed_ deletes the
    // translators.
    for (const auto& catalogue : installed_) QCoreApplication::removeTranslator(catalogue.get());
}

}  // namespace i18n
