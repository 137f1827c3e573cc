#pragma once
// TTrackBar: a horizontal slider with ticks below it.
// Setting Position from code clamps into Min..Max and raises no OnChange.
// Every user action (drag, click on the track, keys, wheel) raises OnChange
// after Position has been updated; the end of an interaction raises it again
// with the position unchanged: the release of a drag, of a click on the track
// and of a key that moves the thumb. A disabled slider raises nothing.
// The track is drawn plain: no part of it is filled up to the thumb.
// Code sets the position with SetPosition(), never with QSlider::setValue(),
// which would be taken for a user action.
// To assistive technology the slider speaks in the units of its value label:
// position × ValueScale() (forms/accessibletrackbar.h).
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include "forms/events.h"

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TTrackBar(QWidget* parent);

    int Min() const;
    int Max() const;
    void SetRange(int min, int max);
    int Position() const;
    void SetPosition(int position);  // clamps, raises nothing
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

    // The factor from a position to the value its value label shows (1 by
    // default; 0.001 for a slider that counts thousandths).
    double ValueScale() const { return valueScale_; }
    void SetValueScale(double scale) { valueScale_ = scale; }
    // The label beside the slider that shows its value; null for none.
    QLabel* ValueLabel() const { return valueLabel_.data(); }
    void SetValueLabel(QLabel* label) { valueLabel_ = label; }
    // Moves the thumb as a user's key would: OnChange for the new position,
    // then once more for the end of the interaction. Used by assistive
    // technology; a disabled slider does not move.
    void MoveByUser(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Raises OnChange at the end of an interaction, when enabled.
    void EndInteraction();

    int tag_ = 0;
    double valueScale_ = 1.0;
    QPointer<QLabel> valueLabel_;
    bool settingFromCode_ = false;
    // A key press the slider took, or a click on the track, awaiting its release.
    int pendingKey_ = 0;
    bool trackClick_ = false;
};
