// The About message: program name and notice, the library's version text, an
// empty line, the project's web and e-mail addresses. Lines are joined by a
// single LF; the last has none.
#include "ui/window/about.h"

#include <QCoreApplication>
#include <QStringList>
#include "colour/tonegrid.h"

namespace {

constexpr char kProgramLine[] = "Huebench 2.0 / Color coordinates (c) the Huebench authors";
constexpr char kWebAddress[] = "https://huebench.example.org/";
constexpr char kMailAddress[] = "huebench@example.org";

}  // namespace

QString AboutText()
{
    return QStringList{
        QString::fromLatin1(kProgramLine),
        //: About box: the colour library's version text follows.
        QCoreApplication::translate("THBForm", "Library %1")
            .arg(QString::fromLatin1(tonegrid::LibraryVersion)),
        QString(),
        QCoreApplication::translate("THBForm", "WWW: %1").arg(QString::fromLatin1(kWebAddress)),
        QCoreApplication::translate("THBForm", "e-mail: %1").arg(QString::fromLatin1(kMailAddress)),
    }
        .join(QLatin1Char('\n'));
}
