#pragma once
// The text of the About message: five lines joined by line feeds, the third
// empty; the library's version text on the second.
#include <QString>

QString AboutText();
