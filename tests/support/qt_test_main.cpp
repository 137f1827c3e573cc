// main() of the widget test programs: the application object on Qt's
// offscreen platform (unless QT_QPA_PLATFORM says otherwise), the Fusion
// style for a fixed look, Qt warnings failing the test that caused them, and
// message boxes answered without a modal loop. Settings, history and
// palettes go to temporary XDG config and data folders, never to the user's own.
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include "forms/application.h"
#include "tests/support/message_boxes.h"
#include "tests/support/qt_warnings.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    testing::InitGoogleTest(&argc, argv);
    InstallQtWarningHandler();
    TApplication app(argc, argv);
    TApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    FailOnMessageBoxes();
    return RUN_ALL_TESTS();
}
