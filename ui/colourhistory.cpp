#include "ui/colourhistory.h"
#include "ui/windowaction.h"

#include <utility>
#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include "colour/colourtext.h"
#include "palette/store.h"
#include "forms/form.h"
#include "forms/trackbar.h"
#include "ui/colourhost.h"
#include "ui/paletteedits.h"
#include "ui/undolist.h"

using tonegrid::TColorRGB;

namespace {

const std::string FirstPaletteName = "My colours";

}  // namespace

TColourHistory::TColourHistory(TForm& window, TColourHost& host)
    : QObject(&window), window_(window), host_(host)
{
    setObjectName(QStringLiteral("ColourHistory"));
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietTime);
    connect(&quiet_, &QTimer::timeout, this, [this] { SettleIfChangedFrom(beforeSteps_); });
    connect(&host, &TColourHost::ColourTaken, this, [this](TColorRGB colour) {
        // A colour taken ends any run of key steps: it is what counts now.
        quiet_.stop();
        Settle(colour);
    });
    connect(&host, &TColourHost::ColourSettled, this,
            [this](TColorRGB from, TColorRGB to) { Step(from, to); });
    // Ctrl+Z right after slider keys takes back those keys' change.
    connect(&host.Undo(), &TUndoList::Settling, this, [this] {
        if (quiet_.isActive()) {
            quiet_.stop();
            SettleIfChangedFrom(beforeSteps_);
        }
    });

    add_ = AddWindowAction(window, QStringLiteral("AddColourAction"), tr("Add current colour"),
                           {QKeySequence(Qt::CTRL | Qt::Key_D)});
    add_->setToolTip(WithShortcut(tr("Add the current colour to the palette"), *add_));
    connect(add_, &QAction::triggered, this, &TColourHistory::AddCurrentColour);

    window.installEventFilter(this);
    Watch();
}

TColourHistory::~TColourHistory() = default;

palette::Store& TColourHistory::Store()
{
    if (!store_) {
        store_ = std::make_unique<palette::Store>();
        connect(store_.get(), &palette::Store::Notice, this, &TColourHistory::Told);
        emit StoreReady();
    }
    return *store_;
}

void TColourHistory::Told(const QString& message)
{
    host_.ShowNotice(message);
    host_.Announce(message);
}

void TColourHistory::Settle(TColorRGB colour) { Store().Settle(colour); }

void TColourHistory::SettleIfChangedFrom(TColorRGB before)
{
    if (const TColorRGB now = host_.CurrentColour(); now != before) {
        Settle(now);
        Step(before, now);
    }
}

void TColourHistory::NameNextStep(const QString& what) { nextStep_ = what; }

void TColourHistory::Step(TColorRGB from, TColorRGB to)
{
    const QString what = std::exchange(nextStep_, QString());
    if (from == to) return;
    host_.Undo().Push(
        what.isEmpty() ?  //: Undo step of a colour change; %1 is the new colour's hex code.
            tr("colour %1").arg(QString::fromStdString(tonegrid::colourtext::FormatHex(to)))
                       : what,
        [this, from] { host_.TakeColour(from); }, [this, to] { host_.TakeColour(to); });
}

void TColourHistory::Watch()
{
    for (TTrackBar* slider : window_.ClientArea()->findChildren<TTrackBar*>())
        if (watched_.insert(slider).second) slider->installEventFilter(this);
}

bool TColourHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Only addresses are compared: while the window is destroyed its
    // controls still send events once its class's own part is gone.
    if (watched == &window_) {
        if (event->type() == QEvent::ActivationChange && store_ && window_.isActiveWindow()) store_->Reload();
        return false;
    }
    if (!watched_.contains(watched)) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
        // Steps by keys still waiting count before the mouse's change.
        if (quiet_.isActive()) {
            quiet_.stop();
            SettleIfChangedFrom(beforeSteps_);
        }
        pressed_ = watched;
        beforePress_ = host_.CurrentColour();
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || pressed_ != watched) break;
        pressed_ = nullptr;
        // The drag has moved the colour; the release itself changes nothing
        // more, but is looked at once the slider has handled it.
        QMetaObject::invokeMethod(
            this, [this, before = beforePress_] { SettleIfChangedFrom(before); }, Qt::QueuedConnection);
        break;
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (!quiet_.isActive()) beforeSteps_ = host_.CurrentColour();
        quiet_.start();
        break;
    default: break;
    }
    return false;
}

std::string TColourHistory::ChosenPalette()
{
    const auto& palettes = Store().Palettes();
    for (const palette::Palette& p : palettes)
        if (p.id == chosen_) return chosen_;
    chosen_ = palettes.empty() ? std::string() : palettes.front().id;
    return chosen_;
}

void TColourHistory::ChoosePalette(const std::string& id)
{
    if (id == chosen_) return;
    chosen_ = id;
    emit ChosenChanged();
}

std::string TColourHistory::PaletteToAddTo()
{
    std::string id = ChosenPalette();
    if (id.empty()) {
        id = paletteedits::NewPalette(host_, FirstPaletteName);
    }
    return id;
}

void TColourHistory::AddCurrentColour()
{
    const std::string id = PaletteToAddTo();
    const TColorRGB colour = host_.CurrentColour();
    palette::Store& store = Store();
    paletteedits::AddColour(host_, id, {{}, colour});
    // Said also where the panel is closed, so that the key is seen to work.
    for (const palette::Palette& p : store.Palettes())
        if (p.id == id)
            Told(tr("Added %1 to \"%2\"")
                     .arg(QString::fromStdString(tonegrid::colourtext::FormatHex(colour)),
                          QString::fromStdString(p.name)));
}
