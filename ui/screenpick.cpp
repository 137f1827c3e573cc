// The choice of picker and the places that start one (see screenpick.h).
#include "ui/screenpick.h"
#include "ui/windowaction.h"

#include <cstdio>
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include "colour/colourtext.h"
#include "forms/color.h"
#include "pick/portalpick.h"
#include "pick/screenpicker.h"
#include "ui/colourhost.h"

using Outcome = TScreenPickResult::Outcome;

// The comparison is exact and case-sensitive, so "Portal" falls through to the platform test. The
// prefix test also accepts names such as "wayland-egl".
TPickerKind ChoosePicker(const QString& setting, const QString& platformName)
{
    if (setting == QLatin1String("portal")) return TPickerKind::Portal;
    if (setting == QLatin1String("x11")) return TPickerKind::Magnifier;
    return platformName.startsWith(QLatin1String("wayland")) ? TPickerKind::Portal : TPickerKind::Magnifier;
}

namespace {

void PickWithMagnifier(QObject* context, const std::function<void(const TScreenPickResult&)>& done)
{
    // The picker has no parent; it is deleted either by `finish` below or when the context is
    // destroyed.
    auto* picker = new TScreenPicker;
    // Ends the picking with its context; the connection goes with the picker.
    QObject::connect(context, &QObject::destroyed, picker, [picker] { delete picker; });
    const auto finish = [picker, done](const TScreenPickResult& result) {
        // Deleted later, not at once, because this runs inside a signal of the picker itself,
        // which must still exist when the emission returns.
        picker->deleteLater();
        done(result);
    };
    // With the context as receiver, Qt drops these connections when it is destroyed, so `done` is
    // not called for a context that is gone.
    QObject::connect(picker, &TScreenPicker::Picked, context, [finish](tonegrid::TColorRGB colour) {
        finish({Outcome::Picked, colour, {}});
    });
    QObject::connect(picker, &TScreenPicker::Cancelled, context, [finish] {
        finish({Outcome::Cancelled, {}, {}});
    });
    QObject::connect(picker, &TScreenPicker::Failed, context, [finish](const QString& message) {
        finish({Outcome::Failed, {}, message});
    });
    // Started only after the signals are connected, so that an outcome reported during Start() is
    // not lost.
    picker->Start();
}

// Translates the portal's outcomes into the form the magnifier also reports, so callers need not
// know which picker ran. Unavailable becomes Failed and keeps its message.
void PickWithPortal(QObject* context, const std::function<void(const TScreenPickResult&)>& done)
{
    PickColourThroughPortal(context, [done](const TPortalPick& pick) {
        switch (pick.outcome) {
        case TPortalPickOutcome::Picked:
            done({Outcome::Picked, UnpackRGB<tonegrid::TColorRGB>(pick.rgb), {}});
            break;
        case TPortalPickOutcome::Cancelled: done({Outcome::Cancelled, {}, {}}); break;
        case TPortalPickOutcome::Unavailable: done({Outcome::Failed, {}, pick.message}); break;
        }
    });
}

QString HexText(tonegrid::TColorRGB colour)
{
    return QString::fromStdString(tonegrid::colourtext::FormatHex(colour));
}

}  // namespace

void PickFromScreen(QObject* context, std::function<void(const TScreenPickResult&)> done)
{
    // The variable is read anew for each pick. Unset, it gives an empty string, which leaves the
    // choice to the platform name.
    const TPickerKind kind =
        ChoosePicker(qEnvironmentVariable("HUEBENCH_PICKER"), QGuiApplication::platformName());
    if (kind == TPickerKind::Portal)
        PickWithPortal(context, done);
    else
        PickWithMagnifier(context, done);
}

int PickOnCommandLine()
{
    // No window but the magnifier's, which comes and goes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Only a picked colour changes this to 0, so cancelling and failing need not set it.
    int status = 1;
    // Lives until this function returns, and so outlasts the event loop in which the callback uses
    // it and `status`.
    QObject context;
    PickFromScreen(&context, [&status](const TScreenPickResult& result) {
        switch (result.outcome) {
        case Outcome::Picked:
            std::printf("%s\n", qPrintable(HexText(result.colour)));
            // Standard output is usually buffered when piped; flushing hands the code to the
            // reader at once.
            std::fflush(stdout);
            status = 0;
            break;
        case Outcome::Cancelled:
            std::fputs(
                qPrintable(QCoreApplication::translate("TScreenPick", "huebench: picking cancelled\n")),
                stderr);
            break;
        case Outcome::Failed:
            std::fputs(qPrintable(QCoreApplication::translate("TScreenPick",
                                                              "huebench: cannot pick from the screen: %1\n")
                                      .arg(result.message)),
                       stderr);
            break;
        }
        // Ends the exec() below. It works only from inside the running loop, as exit() has no
        // effect before exec() has started.
        QCoreApplication::exit(status);
    });
    QCoreApplication::exec();
    return status;
}

TScreenPick::TScreenPick(QWidget& window, TColourHost& host) : QObject(&window), host_(host)
{
    setObjectName(QStringLiteral("ScreenPick"));
    action_ = AddWindowAction(window, QStringLiteral("PickAction"), tr("Pick from screen"),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
    action_->setToolTip(WithShortcut(tr("Pick a colour from the screen"), *action_));
    connect(action_, &QAction::triggered, this, &TScreenPick::Pick);
}

void TScreenPick::Pick()
{
    // A second trigger during a pick is ignored; Finish clears the flag on every outcome.
    if (picking_) return;
    picking_ = true;
    // Passing this object as the context ends the pick if it is destroyed, so the captured `this`
    // is not used afterwards.
    PickFromScreen(this, [this](const TScreenPickResult& result) { Finish(result); });
}

// The host is captured by reference and has to outlive the pick, while the function `take` is
// moved into the callback and kept there.
void PickColourFor(QObject* context, TColourHost& host, std::function<void(tonegrid::TColorRGB)> take)
{
    PickFromScreen(context, [&host, take = std::move(take)](const TScreenPickResult& result) {
        if (result.outcome == TScreenPickResult::Outcome::Picked) take(result.colour);
        if (result.outcome == TScreenPickResult::Outcome::Failed) host.ShowNotice(result.message);
    });
}

void TScreenPick::Finish(const TScreenPickResult& result)
{
    // Cleared before the host hears of the result, so that a new pick can be started in response.
    picking_ = false;
    switch (result.outcome) {
    case Outcome::Picked: host_.TakeColour(result.colour); break;
    case Outcome::Cancelled: host_.ShowNotice(tr("Picking cancelled; the colour is unchanged")); break;
    case Outcome::Failed: host_.ShowNotice(tr("Cannot pick from the screen: %1").arg(result.message)); break;
    }
}
