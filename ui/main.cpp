// Huebench: read the command line, start the application, create the main
// window (showing the command line's colour, if any), run the loop; or, for
// --pick, only pick a colour from the screen and print it. Both speak the
// session's language.
#include <cstdio>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include "forms/application.h"
#include "forms/exception.h"
#include "base/sessionlanguage.h"
#include "i18n/catalogues.h"
#include "ui/colourtransfer.h"
#include "ui/commandline.h"
#include "ui/window/hbform.h"
#include "ui/icon.h"
#include "ui/more/moreswitch.h"
#include "ui/notice.h"
#include "ui/screenpick.h"

int main(int argc, char** argv)
{
    std::optional<TCommandLine> read;
    {
        // The command line's help and errors need the catalogues, which need
        // an application object; a core one needs no display yet. English
        // needs neither.
        std::optional<QCoreApplication> core;
        std::optional<i18n::TSessionTranslation> translation;
        if (!sessionlanguage::Current().empty()) {
            core.emplace(argc, argv);
            translation.emplace();
        }
        read = ReadCommandLine(argc, argv);
    }
    const TCommandLine& commandLine = *read;
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    TApplication application(argc, argv);
    const i18n::TSessionTranslation translation;
    application.SetTitle(QStringLiteral("Huebench"));
    QGuiApplication::setDesktopFileName(QStringLiteral(HUEBENCH_APP_ID));
    if (commandLine.pick) {
        application.setWindowIcon(HuebenchIcon());
        return PickOnCommandLine();
    }
    std::unique_ptr<THBForm> form;
    try {
        form = std::make_unique<THBForm>();
        HBForm = form.get();
        // The window's icon (read beside its building) serves the other windows too.
        application.setWindowIcon(HuebenchIcon());
        const TPanelSettings settings = ReadPanelSettings();
        HBForm->More->Restore(settings);
        if (commandLine.color) HBForm->ShowColor(*commandLine.color);
        if (!settings.note.isEmpty()) {
            std::fprintf(stderr, "huebench: %s\n", qPrintable(settings.note));
            HBForm->ColourTransfer->Notice()->Show(settings.note);
        }
        if (!commandLine.note.isEmpty()) HBForm->ColourTransfer->Notice()->Show(commandLine.note);
        application.SetMainForm(HBForm);
        application.Run();
    } catch (const Exception& error) {
        application.ShowException(error);
    }
    application.SetMainForm(nullptr);
    HBForm = nullptr;
    return 0;
}
