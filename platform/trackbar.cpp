#include "platform/trackbar.h"

#include <algorithm>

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
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (isEnabled()) Fire(OnChange, this);
    });
}

int TTrackBar::Min() const
{
    return minimum();
}

int TTrackBar::Max() const
{
    return maximum();
}

void TTrackBar::SetRange(int min, int max)
{
    FlagGuard guard(settingFromCode_);
    setRange(min, std::max(min, max));
}

int TTrackBar::Position() const
{
    return value();
}

void TTrackBar::SetPosition(int position)
{
    FlagGuard guard(settingFromCode_);
    setValue(std::clamp(position, minimum(), maximum()));
}

int TTrackBar::Frequency() const
{
    return tickInterval();
}

void TTrackBar::SetFrequency(int frequency)
{
    setTickInterval(frequency);
}
