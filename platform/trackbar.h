#pragma once
// TTrackBar: a horizontal slider with ticks below it.
// Setting Position from code clamps into Min..Max and raises no OnChange.
// Every user action (drag, click on the track, keys, wheel) raises OnChange
// after Position has been updated; the end of an interaction (release) may
// raise it again with the position unchanged. A disabled slider raises nothing.
// Code sets the position with SetPosition(), never with QSlider::setValue(),
// which would be taken for a user action.
#include <QSlider>
#include "platform/events.h"

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent);

    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int position);   // clamps, raises nothing
    int Frequency() const;
    void SetFrequency(int frequency);
    // Steps of the arrow keys and of a click on the track.
    int LineSize() const { return singleStep(); }
    void SetLineSize(int size) { setSingleStep(size); }
    int PageSize() const { return pageStep(); }
    void SetPageSize(int size) { setPageStep(size); }
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TNotifyEvent OnChange;

private:
    int tag_ = 0;
    bool settingFromCode_ = false;
};
