/*
 * Tries two module paths in turn and installs the first translator one of them offers for the
 * session's language; when neither does, it returns quietly and sets none.
 */
#include "cli/catalogueloader.h"

#include <dlfcn.h>
#include <string>
#include "base/programfolder.h"
#include "base/sessionlanguage.h"
#include "cli/translate.h"

namespace cli {

void InstallSessionTranslator()
{
    const std::string language = sessionlanguage::Current();
    if (language.empty()) return;
    using Open = Translator (*)(const char*);
    const std::string folder = ProgramFolder();
    for (const std::string& module :
         {folder + "/" CATALOGUE_MODULE, folder + "/" INSTALLED_MODULE_FROM_BIN}) {
        // Kept open for the whole run: the translator lives in it.
        void* handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A module that cannot be opened is no error, only a reason to try the next path.
        if (!handle) continue;
        if (auto open = reinterpret_cast<Open>(::dlsym(handle, "tonegrid_catalogue")))
            if (const Translator translator = open(language.c_str())) {
                SetTranslator(translator);
                return;
            }
        ::dlclose(handle);
    }
}

}  // namespace cli
