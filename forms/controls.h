#pragma once
// The plain controls of the form library on Qt widgets: label, panel, button,
// radio button, group box, bevel. Each is placed by setGeometry(left, top, w, h)
// in its parent's coordinates. Handlers assigned to their events run through
// RunHandler() (events.h).
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "forms/color.h"
#include "forms/events.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A label sized to its caption (AutoSize, on by default): a new caption or
// font resizes it, keeping its right edge when it is right-justified.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetBold(bool bold);
    bool Bold() const { return font().bold(); }
    void SetAlignment(TAlignment alignment);
    TAlignment Alignment() const { return alignment_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);
    // The control the label names: assistive technology takes the label as
    // its name (a labelled-by relation).
    QWidget* FocusControl() const { return buddy(); }
    void SetFocusControl(QWidget* control) { setBuddy(control); }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Fits the bounds to the text now, or, for a label hidden on a page of a
    // window already on screen, when the label is next shown.
    void FitToText();
    void AdjustBounds();

    TColor fontColor_ = clBlack;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool boundsStale_ = false;
};

// A flat panel whose background is a packed colour; its caption is centred.
class TPanel : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Pane")
public:
    explicit TPanel(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);  // repaints only when the colour changes

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    TColor color_ = clBtnFace;
};

// A push button; Hint is shown as its tooltip.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }

    TNotifyEvent OnClick;
};

// A radio button, exclusive among the radio buttons of its parent. OnClick
// fires whenever Checked turns true, from the user or from code; clicking
// the checked one fires nothing.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& hint) { setToolTip(hint); }
    bool Checked() const { return isChecked(); }
    // Checking from code fires OnClick too; an exception of the handler
    // comes out of this call.
    void SetChecked(bool checked);

    TNotifyEvent OnClick;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

// A sunken separator line, horizontal or vertical after its longer side.
class TBevel : public QFrame {
    Q_OBJECT
    Q_CLASSINFO("AccessibleRole", "Separator")
public:
    explicit TBevel(QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
