// tonegrid's catalogue module: opened by tonegrid (cli/catalogueloader.cpp)
// only where the session's language is not English, it loads that language's
// catalogue and gives tonegrid the function that translates through it.
#include <memory>
#include <QTranslator>
#include "cli/translate.h"
#include "i18n/catalogues.h"

namespace {

std::unique_ptr<QTranslator> Catalogue;

std::string Translated(const char* context, const char* text, int n)
{
    const QString found = Catalogue->translate(context, text, nullptr, n);
    return found.isEmpty() ? std::string(text) : found.toStdString();
}

}  // namespace

// The translator of `language`, or null when its catalogue does not load.
extern "C" __attribute__((visibility("default"))) cli::Translator tonegrid_catalogue(const char* language)
{
    Catalogue = i18n::ProgramCatalogue(language);
    return Catalogue ? &Translated : nullptr;
}
