#pragma once
// tonegrid's side of its translations: where the session's language is not
// English, opens the catalogue module (beside the program in a build tree,
// else where the install put it, found from the program's folder) and installs its translator. English
// opens nothing.
namespace cli {

void InstallSessionTranslator();

}  // namespace cli
