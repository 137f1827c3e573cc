#pragma once
// Huebench's translations on Qt Core: the catalogue of a language
// (huebench_<language>.qm) found in translations/ beside the running program
// (a build tree) or where the install put it (found from the program's
// folder, so that an installed tree can move), and Qt's own catalogue
// (qtbase_<language>.qm) where the system has one. Library target:
// Huebench::i18n.
#include <memory>
#include <string>
#include <vector>
#include <QStringList>

class QTranslator;

namespace i18n {

// The folders a catalogue is looked for in, the first that has it wins.
QStringList CatalogueFolders();

// Huebench's catalogue of `language` from `folders`, or null when none loads.
std::unique_ptr<QTranslator> ProgramCatalogue(const std::string& language,
                                              const QStringList& folders = CatalogueFolders());

// Qt's own catalogue of `language`, or null where there is none.
std::unique_ptr<QTranslator> QtCatalogue(const std::string& language);

// Installs the catalogues of the session's language into the application
// object while it lives; none for English. Made after the application object.
class TSessionTranslation {
public:
    TSessionTranslation();
    ~TSessionTranslation();
    TSessionTranslation(const TSessionTranslation&) = delete;
    TSessionTranslation& operator=(const TSessionTranslation&) = delete;

private:
    std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace i18n
