// A stand-in for the desktop portal's colour picking, for tests on a private
// session bus. It owns org.freedesktop.portal.Desktop, answers PickColor with
// the Request path made of the caller's name and handle_token, and then plays
// the answer it was told to:
//
//   --colour R,G,B     Response 0 with that colour (reals, 0..1)
//   --cancel           Response 1
//   --end              Response 2 (ended in some other way)
//   --no-colour        Response 0 whose results hold a text, not a colour
//   --silent           no Response at all
//   --no-reply         not even a reply to the method call
//   --quit-after-call  leaves the bus after the reply, without a Response
//   --delay MS         waits that long before the Response (default 0)
//   --other-path       answers with, and responds on, another Request path
//                      (as portals before handle_token did)
//
// Prints "ready" on standard output once it owns the name.
#include <cstdio>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QVariantMap>

namespace {

struct TScript {
    enum { Colour, Cancel, End, NoColour, Silent, NoReply, QuitAfterCall } answer = Silent;
    double red = 0, green = 0, blue = 0;
    int delayMs = 0;
    bool otherPath = false;
};

class TFakeScreenshot : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit TFakeScreenshot(TScript script) : script_(script) {}

public slots:
    QDBusObjectPath PickColor(const QString& /*parentWindow*/, const QVariantMap& options)
    {
        const QString sender =
            message().service().remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
        QString token = options.value(QStringLiteral("handle_token")).toString();
        if (token.isEmpty() || script_.otherPath) token = QStringLiteral("fake%1").arg(++serial_);
        const QString path =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);

        switch (script_.answer) {
        case TScript::NoReply:
            setDelayedReply(true);  // and never sent
            return {};
        case TScript::Silent: break;
        case TScript::QuitAfterCall:
            // Time for the reply to leave before the connection closes.
            QTimer::singleShot(200, qApp, &QCoreApplication::quit);
            break;
        default: QTimer::singleShot(script_.delayMs, this, [this, path] { Respond(path); });
        }
        return QDBusObjectPath(path);
    }

private:
    void Respond(const QString& path)
    {
        uint response = 0;
        QVariantMap results;
        switch (script_.answer) {
        case TScript::Colour: {
            QDBusArgument colour;
            colour.beginStructure();
            colour << script_.red << script_.green << script_.blue;
            colour.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
            break;
        }
        case TScript::NoColour: results.insert(QStringLiteral("color"), QStringLiteral("red")); break;
        case TScript::Cancel: response = 1; break;
        default: response = 2;
        }
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        signal << response << results;
        QDBusConnection::sessionBus().send(signal);
    }

    TScript script_;
    int serial_ = 0;
};

bool ParseColour(const QString& text, TScript& script)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) return false;
    bool ok[3];
    script.red = parts[0].toDouble(&ok[0]);
    script.green = parts[1].toDouble(&ok[1]);
    script.blue = parts[2].toDouble(&ok[2]);
    return ok[0] && ok[1] && ok[2];
}

// The name may still belong to a stand-in that is just leaving the bus.
bool OwnPortalName(QDBusConnection bus)
{
    const QDeadlineTimer deadline(5000);
    while (!bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption colour(QStringLiteral("colour"), QStringLiteral("Respond with this colour."),
                                    QStringLiteral("R,G,B"));
    const QCommandLineOption cancel(QStringLiteral("cancel"), QStringLiteral("Respond: cancelled."));
    const QCommandLineOption end(QStringLiteral("end"), QStringLiteral("Respond: ended otherwise."));
    const QCommandLineOption noColour(QStringLiteral("no-colour"),
                                      QStringLiteral("Respond 0 without a colour."));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never respond."));
    const QCommandLineOption noReply(QStringLiteral("no-reply"), QStringLiteral("Never reply to the call."));
    const QCommandLineOption quitAfterCall(QStringLiteral("quit-after-call"),
                                           QStringLiteral("Leave the bus after the reply."));
    const QCommandLineOption delay(QStringLiteral("delay"), QStringLiteral("Respond after MS."),
                                   QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption otherPath(QStringLiteral("other-path"),
                                       QStringLiteral("Use a Request path of our own."));
    parser.addOptions({colour, cancel, end, noColour, silent, noReply, quitAfterCall, delay, otherPath});
    parser.process(app);

    TScript script;
    if (parser.isSet(colour)) {
        script.answer = TScript::Colour;
        if (!ParseColour(parser.value(colour), script)) {
            std::fprintf(stderr, "fake_portal: --colour wants R,G,B\n");
            return 2;
        }
    } else if (parser.isSet(cancel)) {
        script.answer = TScript::Cancel;
    } else if (parser.isSet(end)) {
        script.answer = TScript::End;
    } else if (parser.isSet(noColour)) {
        script.answer = TScript::NoColour;
    } else if (parser.isSet(noReply)) {
        script.answer = TScript::NoReply;
    } else if (parser.isSet(quitAfterCall)) {
        script.answer = TScript::QuitAfterCall;
    }
    script.delayMs = parser.value(delay).toInt();
    script.otherPath = parser.isSet(otherPath);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "fake_portal: no session bus\n");
        return 2;
    }
    TFakeScreenshot screenshot(script);
    bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &screenshot,
                       QDBusConnection::ExportAllSlots);
    if (!OwnPortalName(bus)) {
        std::fprintf(stderr, "fake_portal: the portal's name is taken\n");
        return 2;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "fake_portal.moc"
