#include "pick/portalpick.h"

// The protocol (xdg-desktop-portal): PickColor(s parent_window, a{sv} options)
// on org.freedesktop.portal.Screenshot answers at once with the object path of
// a Request; the picked colour comes later as that Request's signal
// Response(u response, a{sv} results): 0 picked, with results["color"] a (ddd)
// of reals in 0..1; 1 cancelled by the user; 2 ended otherwise. The Request's
// path is known in advance from our unique bus name and the handle_token we
// send, so we listen there before calling (the answer may come at once) and
// move to the returned path should an older portal give another one.
#include <algorithm>
#include <cmath>
#include <optional>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <QVariantMap>
#include "forms/color.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kObject = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kScreenshot = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kResponse = QStringLiteral("Response");
// The method call only registers the request, so its reply is quick; the
// user's picking afterwards has no time limit.
constexpr int kReplyTimeoutMs = 5000;

// A real in 0..1 as a byte, rounded to nearest and clamped; none for NaN.
std::optional<std::uint8_t> UnitToByte(double value)
{
    if (std::isnan(value)) return std::nullopt;
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// results["color"] as a packed RGB, or none when it is missing or no (ddd).
std::optional<std::uint32_t> ColourOfResults(const QVariantMap& results)
{
    const QVariant colour = results.value(QStringLiteral("color"));
    if (colour.metaType() != QMetaType::fromType<QDBusArgument>()) return std::nullopt;
    const auto argument = colour.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)")) return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    const auto r = UnitToByte(red), g = UnitToByte(green), b = UnitToByte(blue);
    if (!r || !g || !b) return std::nullopt;
    return PackRGB(*r, *g, *b);
}

// A bus name as one element of an object path: the portal's rule.
QString PathElement(QString uniqueName)
{
    return uniqueName.remove(QLatin1Char(':')).replace(QLatin1Char('.'), QLatin1Char('_'));
}

QString NewToken()
{
    static unsigned serial = 0;
    return QStringLiteral("huebench%1_%2").arg(++serial).arg(QRandomGenerator::global()->generate());
}

// Why a method call failed, in one line.
QString ReasonOf(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
        return QCoreApplication::translate("TPortalRequest", "no desktop portal on the session bus");
    case QDBusError::NoReply:
    case QDBusError::Timeout:
        return QCoreApplication::translate("TPortalRequest", "the desktop portal did not answer within %1 s")
            .arg(kReplyTimeoutMs / 1000);
    case QDBusError::Disconnected:
        return QCoreApplication::translate("TPortalRequest", "the session bus went away");
    default: {
        const QString detail = error.message().section(QLatin1Char('\n'), 0, 0);
        return QCoreApplication::translate("TPortalRequest", "the desktop portal refused (%1)")
            .arg(detail.isEmpty() ? error.name() : detail);
    }
    }
}

TPortalPick Unavailable(const QString& why) { return {TPortalPickOutcome::Unavailable, 0, why}; }

// One pick in flight. A child of the caller's context, so that every
// connection ends with the context; it deletes itself once answered.
class TPortalRequest : public QObject {
    Q_OBJECT
public:
    TPortalRequest(QObject* context, std::function<void(const TPortalPick&)> done)
        : QObject(context), done_(std::move(done)), bus_(QDBusConnection::sessionBus())
    {
    }
    ~TPortalRequest() override { Unsubscribe(); }

    void Start()
    {
        if (!bus_.isConnected()) {
            // Answered from the event loop, as every other outcome is.
            QTimer::singleShot(
                0, this, [this] { Finish(Unavailable(tr("no session bus to reach the desktop portal"))); });
            return;
        }
        auto* gone =
            new QDBusServiceWatcher(kService, bus_, QDBusServiceWatcher::WatchForUnregistration, this);
        connect(gone, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
            Finish(Unavailable(tr("the desktop portal left the session bus before it answered")));
        });

        const QString token = NewToken();
        Subscribe(QStringLiteral("%1/request/%2/%3").arg(kObject, PathElement(bus_.baseService()), token));

        QDBusMessage call =
            QDBusMessage::createMethodCall(kService, kObject, kScreenshot, QStringLiteral("PickColor"));
        call << QString() << QVariantMap{{QStringLiteral("handle_token"), token}};
        auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, kReplyTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &TPortalRequest::OnReply);
    }

private slots:
    // Connected without a signature, so that an answer of the wrong shape
    // still arrives here and ends the wait.
    void OnResponse(const QDBusMessage& message)
    {
        const QList<QVariant> arguments = message.arguments();
        if (message.signature() != QLatin1String("ua{sv}") || arguments.size() != 2) {
            Finish(Unavailable(tr("the desktop portal's answer holds no colour")));
            return;
        }
        switch (arguments[0].toUInt()) {
        case 0:
            if (const auto rgb = ColourOfResults(qdbus_cast<QVariantMap>(arguments[1]))) {
                Finish({TPortalPickOutcome::Picked, *rgb, {}});
            } else {
                Finish(Unavailable(tr("the desktop portal's answer holds no colour")));
            }
            return;
        case 1: Finish({TPortalPickOutcome::Cancelled, 0, {}}); return;
        default: Finish(Unavailable(tr("the desktop portal ended the pick without a colour"))); return;
        }
    }

private:
    void OnReply(QDBusPendingCallWatcher* watcher)
    {
        watcher->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *watcher;
        if (reply.isError()) {
            Finish(Unavailable(ReasonOf(reply.error())));
            return;
        }
        const QString path = reply.value().path();
        if (path != path_) Subscribe(path);
    }

    void Subscribe(const QString& path)
    {
        Unsubscribe();
        path_ = path;
        bus_.connect(QString(), path_, kRequest, kResponse, this, SLOT(OnResponse(QDBusMessage)));
    }
    void Unsubscribe()
    {
        if (!path_.isEmpty())
            bus_.disconnect(QString(), path_, kRequest, kResponse, this, SLOT(OnResponse(QDBusMessage)));
        path_.clear();
    }

    // The first outcome wins. `done` is the last thing touched: it may
    // destroy the context, and this with it.
    void Finish(const TPortalPick& pick)
    {
        if (!done_) return;
        Unsubscribe();
        const auto done = std::move(done_);
        done_ = nullptr;
        deleteLater();
        done(pick);
    }

    std::function<void(const TPortalPick&)> done_;
    QDBusConnection bus_;
    QString path_;
};

}  // namespace

void PickColourThroughPortal(QObject* context, std::function<void(const TPortalPick&)> done)
{
    (new TPortalRequest(context, std::move(done)))->Start();
}

#include "portalpick.moc"
