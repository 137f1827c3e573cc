/*
 * Routes Qt's messages through one handler that prints them and turns unexpected warnings and
 * critical messages into test failures. The guards register themselves in shared state, which the
 * handler consults for each message; a mutex covers that state, as Qt may log from several
 * threads.
 */
#include "tests/support/qt_warnings.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace {

std::mutex g_mutex;
std::vector<ExpectQtWarning*> g_expected;  // innermost last
int g_offscreenNotesAccepted = 0;  // AcceptOffscreenNotes guards alive

bool IsAcceptedOffscreenNote(const QString& text)
{
    return QGuiApplication::platformName() == QLatin1String("offscreen") &&
           text.startsWith(QLatin1String("This plugin does not support"));
}

const char* KindName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg: return "debug";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "warning";
    case QtCriticalMsg: return "critical";
    case QtFatalMsg: return "fatal";
    }
    return "message";
}

void Handler(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    {
        std::lock_guard lock(g_mutex);
        if (g_offscreenNotesAccepted > 0 && IsAcceptedOffscreenNote(text)) return;
    }
    const std::string message = text.toStdString();
    std::fprintf(stderr, "Qt %s: %s\n", KindName(type), message.c_str());
    if (type == QtFatalMsg) std::abort();
    if (type != QtWarningMsg && type != QtCriticalMsg) return;

    {
        std::lock_guard lock(g_mutex);
        // The innermost guard that matches takes the message, and it alone counts it. With two
        // guards for the same text, a single message leaves the outer one at zero, and that one
        // then fails.
        for (auto it = g_expected.rbegin(); it != g_expected.rend(); ++it) {
            if ((*it)->Matches(message)) {
                (*it)->Seen();
                return;
            }
        }
    }
    // Before the first test and after the last there is no test to fail, so the message is only
    // printed.
    if (testing::UnitTest::GetInstance()->current_test_info() != nullptr)
        ADD_FAILURE() << "Qt " << KindName(type) << " not expected by the test: " << message;
}

}  // namespace

ExpectQtWarning::ExpectQtWarning(std::string substring) : substring_(std::move(substring))
{
    std::lock_guard lock(g_mutex);
    g_expected.push_back(this);
}

ExpectQtWarning::~ExpectQtWarning()
{
    {
        std::lock_guard lock(g_mutex);
        // Removed by value, not from the end, so guards may end in another order than they began.
        std::erase(g_expected, this);
    }
    if (count_ == 0) ADD_FAILURE() << "expected a Qt warning containing \"" << substring_ << "\"; none came";
}

bool ExpectQtWarning::Matches(const std::string& message) const
{
    return message.find(substring_) != std::string::npos;
}

AcceptOffscreenNotes::AcceptOffscreenNotes()
{
    std::lock_guard lock(g_mutex);
    ++g_offscreenNotesAccepted;
}

AcceptOffscreenNotes::~AcceptOffscreenNotes()
{
    std::lock_guard lock(g_mutex);
    --g_offscreenNotesAccepted;
}

void InstallQtWarningHandler() { qInstallMessageHandler(Handler); }
