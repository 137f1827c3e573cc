#pragma once
// TSwatch: a colour sample of the "More" panel. A band of the text colour
// alone on top (when it has one), below it the background colour with sample
// lines written in the text colour. Its accessible name says what it shows.
#include <vector>
#include <QString>
#include <QWidget>
#include "colour/tonegrid.h"

struct TSampleLine {
    QString text;
    int pixelSize;
    bool bold = false;
};

class TSwatch : public QWidget {
    Q_OBJECT
public:
    // `band`: height of the text-colour band in pixels (0: none).
    TSwatch(QWidget* parent, std::vector<TSampleLine> lines, int band = 0);

    void SetColours(tonegrid::TColorRGB text, tonegrid::TColorRGB background);
    tonegrid::TColorRGB TextColour() const { return text_; }
    tonegrid::TColorRGB BackgroundColour() const { return background_; }
    // What the swatch is, said before its colours in the accessible name.
    void SetTitle(const QString& title);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Rename();

    std::vector<TSampleLine> lines_;
    int band_;
    QString title_;
    tonegrid::TColorRGB text_{0, 0, 0};
    tonegrid::TColorRGB background_{255, 255, 255};
};
