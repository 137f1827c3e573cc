#include "ui/colourhistory.h"
#include "ui/windowaction.h"

#include <utility>
#include <QAction>
#include <QEvent>
#include <QMouseEvent>
#include "colour/colourtext.h"
#include "palette/store.h"
#include "forms/livestatus.h"
#include "forms/trackbar.h"
#include "ui/colourtransfer.h"
#include "ui/window/hbform.h"
#include "ui/more/morepanel.h"
#include "ui/notice.h"
#include "ui/paletteedits.h"
#include "ui/undolist.h"

using tonegrid::TColorRGB;

namespace {

const std::string FirstPaletteName = "My colours";

}  // namespace

TColourHistory::TColourHistory(THBForm& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ColourHistory"));
    quiet_.setSingleShot(true);
    quiet_.setInterval(QuietTime);
    connect(&quiet_, &QTimer::timeout, this, [this] { SettleIfChangedFrom(beforeSteps_); });
    connect(&form, &THBForm::ColourTaken, this, [this](TColorRGB colour) {
        // A colour taken ends any run of key steps: it is what counts now.
        quiet_.stop();
        Settle(colour);
    });
    connect(&form, &THBForm::ColourSettled, this, [this](TColorRGB from, TColorRGB to) { Step(from, to); });
    // Ctrl+Z right after slider keys takes back those keys' change.
    connect(form.UndoList, &TUndoList::Settling, this, [this] {
        if (quiet_.isActive()) {
            quiet_.stop();
            SettleIfChangedFrom(beforeSteps_);
        }
    });

    add_ = AddWindowAction(form, QStringLiteral("AddColourAction"), QStringLiteral("Add current colour"),
                           {QKeySequence(Qt::CTRL | Qt::Key_D)});
    add_->setToolTip(WithShortcut(QStringLiteral("Add the current colour to the palette"), *add_));
    connect(add_, &QAction::triggered, this, &TColourHistory::AddCurrentColour);

    form.installEventFilter(this);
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
    form_.ColourTransfer->Notice()->Show(message);
    form_.CopyStatus->Announce(message);
}

void TColourHistory::Settle(TColorRGB colour) { Store().Settle(colour); }

TColorRGB TColourHistory::WindowColour() const { return TMorePanel::CurrentColour(form_); }

void TColourHistory::SettleIfChangedFrom(TColorRGB before)
{
    if (const TColorRGB now = WindowColour(); now != before) {
        Settle(now);
        Step(before, now);
    }
}

void TColourHistory::NameNextStep(const QString& what) { nextStep_ = what; }

void TColourHistory::Step(TColorRGB from, TColorRGB to)
{
    const QString what = std::exchange(nextStep_, QString());
    if (from == to) return;
    form_.UndoList->Push(
        what.isEmpty()
            ? QStringLiteral("colour %1").arg(QString::fromStdString(tonegrid::colourtext::FormatHex(to)))
            : what,
        [this, from] { form_.TakeColor(from); }, [this, to] { form_.TakeColor(to); });
}

void TColourHistory::Watch()
{
    for (TTrackBar* slider : form_.ClientArea()->findChildren<TTrackBar*>())
        if (watched_.insert(slider).second) slider->installEventFilter(this);
}

bool TColourHistory::eventFilter(QObject* watched, QEvent* event)
{
    // Only addresses are compared: while the window is destroyed its
    // controls still send events after THBForm's own part is gone.
    if (watched == &form_) {
        if (event->type() == QEvent::ActivationChange && store_ && form_.isActiveWindow()) store_->Reload();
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
        beforePress_ = WindowColour();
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
        if (!quiet_.isActive()) beforeSteps_ = WindowColour();
        quiet_.start();
        break;
    default: break;
    }
    return false;
}

std::string TColourHistory::LiveId(std::string id) const
{
    for (auto found = ids_.find(id); found != ids_.end(); found = ids_.find(id)) id = found->second;
    return id;
}

std::string TColourHistory::ChosenPalette()
{
    const auto& palettes = Store().Palettes();
    chosen_ = LiveId(chosen_);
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
        id = paletteedits::NewPalette(form_, FirstPaletteName);
    }
    return id;
}

void TColourHistory::AddCurrentColour()
{
    const std::string id = PaletteToAddTo();
    const TColorRGB colour = WindowColour();
    palette::Store& store = Store();
    paletteedits::AddColour(form_, id, {{}, colour});
    // Said also where the panel is closed, so that the key is seen to work.
    for (const palette::Palette& p : store.Palettes())
        if (p.id == id)
            Told(QStringLiteral("Added %1 to \"%2\"")
                     .arg(QString::fromStdString(tonegrid::colourtext::FormatHex(colour)),
                          QString::fromStdString(p.name)));
}
