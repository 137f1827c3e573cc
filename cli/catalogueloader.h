#pragma once
// tonegrid's side of its translations: where the session's language is not
// English, opens the catalogue module (beside the program in a build tree,
// else where the package installs it) and installs its translator. English
// opens nothing.
namespace cli {

void InstallSessionTranslator();

}  // namespace cli
