#include "forms/trackbar.h"

#include <algorithm>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace {
// Restores a flag on every path out of a scope.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag), saved_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = saved_; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
    bool saved_;
};
}  // namespace

TTrackBar::TTrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // The form library's defaults: 0..10, a tick every unit, line 1, page 2.
    setRange(0, 10);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2);

    // The value changes only through a user action or through our own setters,
    // which raise the guard flag.
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (!settingFromCode_ && isEnabled()) Fire(OnChange, this);
    });
    // The end of a drag notifies once more, with the position unchanged.
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { EndInteraction(); });
}

void TTrackBar::EndInteraction()
{
    if (isEnabled()) Fire(OnChange, this);
}

void TTrackBar::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    // The groove as it looks with the thumb at its start, where the style
    // fills none of it; then the ticks and the thumb where they are.
    QStyleOptionSlider groove = option;
    groove.subControls = QStyle::SC_SliderGroove;
    groove.sliderPosition = groove.sliderValue = groove.upsideDown ? maximum() : minimum();
    groove.state &= ~QStyle::State_HasFocus;
    style()->drawComplexControl(QStyle::CC_Slider, &groove, &painter, this);
    option.subControls = QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks) option.subControls |= QStyle::SC_SliderTickmarks;
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

// A key the slider acts on ends its interaction when it is released (an
// auto-repeated key when it is finally let go).
void TTrackBar::keyPressEvent(QKeyEvent* event)
{
    QSlider::keyPressEvent(event);
    if (event->isAccepted()) pendingKey_ = event->key();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == pendingKey_ && !event->isAutoRepeat()) {
        pendingKey_ = 0;
        EndInteraction();
        return;
    }
    QSlider::keyReleaseEvent(event);
}

// A press beside the thumb pages toward the pointer; its release ends the
// interaction. A press on the thumb starts a drag, whose release notifies.
void TTrackBar::mousePressEvent(QMouseEvent* event)
{
    QSlider::mousePressEvent(event);
    trackClick_ = event->isAccepted() && !isSliderDown();
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event)
{
    QSlider::mouseReleaseEvent(event);
    if (trackClick_) {
        trackClick_ = false;
        EndInteraction();
    }
}

int TTrackBar::Min() const { return minimum(); }

int TTrackBar::Max() const { return maximum(); }

void TTrackBar::SetRange(int min, int max)
{
    FlagGuard guard(settingFromCode_);
    setRange(min, std::max(min, max));
}

int TTrackBar::Position() const { return value(); }

void TTrackBar::SetPosition(int position)
{
    FlagGuard guard(settingFromCode_);
    setValue(std::clamp(position, minimum(), maximum()));
}

int TTrackBar::Frequency() const { return tickInterval(); }

void TTrackBar::SetFrequency(int frequency) { setTickInterval(frequency); }

void TTrackBar::MoveByUser(int position)
{
    if (!isEnabled()) return;
    setValue(std::clamp(position, minimum(), maximum()));
    EndInteraction();
}
