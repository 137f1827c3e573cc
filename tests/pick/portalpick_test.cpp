// Picking through the desktop portal, against the stand-in portal
// (tests/support/fake_portal) on a private session bus that this program
// starts for itself: nothing of the user's own bus is touched, and nothing
// can be started by activation on it.
#include "pick/portalpick.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include "forms/color.h"
#include "tests/support/qt_warnings.h"

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");

// What became of one pick: how often `done` came, and with what.
struct TAnswers {
    int calls = 0;
    TPortalPick last;
};

void Spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Picks with a context of its own and waits up to `boundMs` for the answer;
// then waits a little more so that a second call of `done` would be seen.
TAnswers Pick(int boundMs = 3000)
{
    auto context = std::make_unique<QObject>();
    auto answers = std::make_shared<TAnswers>();
    QEventLoop loop;
    PickColourThroughPortal(context.get(), [answers, &loop](const TPortalPick& pick) {
        ++answers->calls;
        answers->last = pick;
        loop.quit();
    });
    QTimer::singleShot(boundMs, &loop, &QEventLoop::quit);
    loop.exec();
    Spin(300);
    return *answers;
}

bool PortalOnBus() { return QDBusConnection::sessionBus().interface()->isServiceRegistered(kPortal); }

// The stand-in portal, for the life of a test; gone from the bus after it.
class FakePortal {
public:
    explicit FakePortal(const QStringList& arguments)
    {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(HUEBENCH_FAKE_PORTAL), arguments);
        const QDeadlineTimer deadline(10000);
        while (!process_.canReadLine() && process_.waitForReadyRead(int(deadline.remainingTime()))) {
        }
        ready_ = process_.readLine().trimmed() == "ready";
    }
    ~FakePortal()
    {
        process_.kill();
        process_.waitForFinished();
        const QDeadlineTimer deadline(5000);
        while (PortalOnBus() && !deadline.hasExpired()) QThread::msleep(20);
    }
    bool Ready() const { return ready_; }
    bool Running() const { return process_.state() == QProcess::Running; }

private:
    QProcess process_;
    bool ready_ = false;
};

// An answer of the Unavailable kind: one line that says why.
void ExpectUnavailable(const TAnswers& answers)
{
    EXPECT_EQ(answers.calls, 1);
    EXPECT_EQ(answers.last.outcome, TPortalPickOutcome::Unavailable);
    EXPECT_FALSE(answers.last.message.isEmpty());
    EXPECT_FALSE(answers.last.message.contains(QLatin1Char('\n'))) << answers.last.message.toStdString();
}

struct TColourCase {
    const char* name;
    const char* reals;  // as the portal sends them
    std::uint32_t rgb;
};
void PrintTo(const TColourCase& row, std::ostream* out) { *out << row.reals; }
// Rounded to the nearest byte, clamped to 0..1 first.
// clang-format off
const TColourCase kColourCases[] = {
    {"exact_bytes",      "0.2,0.6,0.8",                     PackRGB(51, 153, 204)},
    {"ends",             "0,1,0.5",                         PackRGB(0, 255, 128)},
    // 0.4996/255 and 0.5004/255, and the same just below and above 254.5/255.
    {"half_byte_edges",  "0.0019592,0.0019624,0.99803",     PackRGB(0, 1, 254)},
    {"half_byte_edges2", "0.99804,0.0058808,0.0058839",     PackRGB(255, 1, 2)},
    {"clamped",          "-0.25,1.5,-1e300",                PackRGB(0, 255, 0)},
};
// clang-format on

class PortalPickColourTest : public testing::TestWithParam<TColourCase> {};

TEST_P(PortalPickColourTest, PickedColourArrivesAsItsBytes)
{
    const FakePortal portal({QStringLiteral("--colour"), QString::fromLatin1(GetParam().reals)});
    ASSERT_TRUE(portal.Ready());
    const TAnswers answers = Pick();
    ASSERT_EQ(answers.calls, 1);
    ASSERT_EQ(answers.last.outcome, TPortalPickOutcome::Picked) << answers.last.message.toStdString();
    EXPECT_EQ(answers.last.rgb, GetParam().rgb) << std::hex << answers.last.rgb;
}

INSTANTIATE_TEST_SUITE_P(Rows, PortalPickColourTest, testing::ValuesIn(kColourCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PortalPickTest, CancelInThePortalIsCancelled)
{
    const FakePortal portal({QStringLiteral("--cancel")});
    ASSERT_TRUE(portal.Ready());
    const TAnswers answers = Pick();
    EXPECT_EQ(answers.calls, 1);
    EXPECT_EQ(answers.last.outcome, TPortalPickOutcome::Cancelled);
}

// A portal of the time before handle_token answers on a path of its own.
TEST(PortalPickTest, AnswerOnAnotherRequestPathIsFollowed)
{
    const FakePortal portal({QStringLiteral("--other-path"), QStringLiteral("--delay"), QStringLiteral("200"),
                             QStringLiteral("--colour"), QStringLiteral("1,0,0")});
    ASSERT_TRUE(portal.Ready());
    const TAnswers answers = Pick();
    ASSERT_EQ(answers.calls, 1);
    EXPECT_EQ(answers.last.outcome, TPortalPickOutcome::Picked);
    EXPECT_EQ(answers.last.rgb, PackRGB(255, 0, 0));
}

// Answers that hold no colour, and a portal that dies between its reply and
// the answer: each ends the wait, once, with a reason.
TEST(PortalPickTest, PortalWithoutAColourIsUnavailable)
{
    for (const char* option : {"--end", "--no-colour", "--quit-after-call"}) {
        SCOPED_TRACE(option);
        const FakePortal portal({QString::fromLatin1(option)});
        ASSERT_TRUE(portal.Ready());
        ExpectUnavailable(Pick());
    }
}

// No portal on the bus: the bus refuses the call at once, far within the
// reply's time limit (a bound of 2 s against its 5 s).
TEST(PortalPickTest, NoPortalIsUnavailableAtOnce)
{
    ASSERT_FALSE(PortalOnBus());
    const TAnswers answers = Pick(2000);
    ExpectUnavailable(answers);
    EXPECT_TRUE(answers.last.message.contains(QLatin1String("no desktop portal")))
        << answers.last.message.toStdString();
}

// A portal that takes the call and never replies: the call's time limit ends it.
TEST(PortalPickTest, PortalThatNeverRepliesIsUnavailable)
{
    const FakePortal portal({QStringLiteral("--no-reply")});
    ASSERT_TRUE(portal.Ready());
    const TAnswers answers = Pick(8000);
    ExpectUnavailable(answers);
    EXPECT_TRUE(answers.last.message.contains(QLatin1String("did not answer")))
        << answers.last.message.toStdString();
    EXPECT_TRUE(portal.Running());
}

// The caller goes away before the answer: before the portal's reply (0 ms)
// and after it, while the picker would be on screen (200 ms). `done` must
// not come, and nothing may touch what is gone (the sanitizer build checks).
TEST(PortalPickTest, NothingIsCalledAfterTheContextIsGone)
{
    for (const int lifetimeMs : {0, 200}) {
        SCOPED_TRACE(lifetimeMs);
        const FakePortal portal({QStringLiteral("--delay"), QStringLiteral("400"), QStringLiteral("--colour"),
                                 QStringLiteral("0,0,1")});
        ASSERT_TRUE(portal.Ready());
        auto answers = std::make_shared<TAnswers>();
        {
            QObject context;
            PickColourThroughPortal(&context, [answers](const TPortalPick&) { ++answers->calls; });
            Spin(lifetimeMs);
        }
        Spin(800);
        EXPECT_EQ(answers->calls, 0);
    }
}

// The usual caller ends its context in `done` (a window's picker closes).
TEST(PortalPickTest, DoneMayDestroyTheContext)
{
    const FakePortal portal({QStringLiteral("--colour"), QStringLiteral("0,1,0")});
    ASSERT_TRUE(portal.Ready());
    auto* context = new QObject;
    int calls = 0;
    QEventLoop loop;
    PickColourThroughPortal(context, [&](const TPortalPick& pick) {
        ++calls;
        EXPECT_EQ(pick.rgb, PackRGB(0, 255, 0));
        delete context;
        loop.quit();
    });
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    Spin(300);
    EXPECT_EQ(calls, 1);
}

// Run alone, with HUEBENCH_TEST_BUS=none: the session bus cannot be reached.
TEST(PortalPickNoBusTest, NoSessionBusIsUnavailable)
{
    if (qgetenv("HUEBENCH_TEST_BUS") != "none") GTEST_SKIP() << "needs HUEBENCH_TEST_BUS=none";
    ASSERT_FALSE(QDBusConnection::sessionBus().isConnected());
    ExpectUnavailable(Pick(2000));
}

// A session bus of this run's own: no service directories, so nothing is
// ever started by activation; the address is handed to every child.
const char kBusConfig[] = R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

bool StartPrivateBus(QProcess& daemon, const QTemporaryDir& folder)
{
    const QString config = folder.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QString::fromLatin1(kBusConfig).arg(folder.path()).toUtf8());
    file.close();
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--config-file=") + config, QStringLiteral("--print-address"),
                  QStringLiteral("--nofork")});
    const QDeadlineTimer deadline(10000);
    while (!daemon.canReadLine() && daemon.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    const QByteArray address = daemon.readLine().trimmed();
    if (address.isEmpty()) return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    InstallQtWarningHandler();
    const QTemporaryDir folder;
    QProcess daemon;
    if (testing::GTEST_FLAG(list_tests)) {
        // Listing the tests needs no bus.
    } else if (qgetenv("HUEBENCH_TEST_BUS") == "none") {
        qputenv("DBUS_SESSION_BUS_ADDRESS",
                "unix:path=" + folder.filePath(QStringLiteral("none")).toLocal8Bit());
    } else if (!StartPrivateBus(daemon, folder)) {
        std::fprintf(stderr, "portalpick_tests: could not start a private session bus (dbus-daemon)\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    daemon.terminate();
    daemon.waitForFinished();
    return result;
}
