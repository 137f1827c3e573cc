#pragma once
// The plain controls of the form library on Qt widgets: label, panel, button,
// radio button, group box, bevel. Each is placed by setGeometry(left, top, w, h)
// in its parent's coordinates.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include "platform/color.h"
#include "platform/events.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetFontColor(TColor color);
    TColor FontColor() const { return fontColor_; }
    void SetBold(bool bold);
    void SetAlignment(TAlignment alignment);

private:
    TColor fontColor_ = clBlack;
};

// A flat panel whose background is a packed colour; its caption is centred.
class TPanel : public QFrame {
    Q_OBJECT
public:
    explicit TPanel(QWidget* parent);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TColor Color() const { return color_; }
    void SetColor(TColor color);   // repaints only when the colour changes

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
    void SetChecked(bool checked) { setChecked(checked); }

    TNotifyEvent OnClick;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TGroupBox(QWidget* parent);
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption) { setTitle(caption); }
};

// A sunken separator line.
class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent);
};
