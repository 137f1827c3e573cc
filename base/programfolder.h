#pragma once
// The folder the running program's file lies in (from /proc/self/exe), where
// a build tree keeps what the program reads beside it. No Qt.
#include <string>

// The folder, or empty where it cannot be read.
std::string ProgramFolder();
