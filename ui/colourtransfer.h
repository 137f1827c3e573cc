#pragma once
// Colours in and out of the window through the desktop: paste (Ctrl+V,
// Shift+Insert), drops anywhere on the window, drags from the big colour
// panel, and Ctrl+C for the hex code. A colour that comes in reaches the
// window exactly as a colour chosen in the colour dialog does
// (TColourHost::TakeColour); a text that is no colour changes nothing and
// shows a notice for a few seconds.
#include <functional>
#include <optional>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include "colour/colourtext.h"
#include "colour/tonegrid.h"

class QAction;
class QMimeData;
class TColourHost;
class TForm;
class TNotice;
class TPanel;

// What a payload (the clipboard, a drop) brings: a colour, or the message
// that says why it brings none.
struct TColourReading {
    std::optional<tonegrid::TColorRGB> colour;
    QString refusal;
    QString note;  // for a colour outside sRGB: that it is shown gamut-mapped
};

// The colour MIME type (application/x-color) first, then the text read as
// CSS colour text; a payload without either reads as an empty text.
TColourReading ReadColour(const QMimeData& data);
// Whether a payload may bring a colour: it has the colour MIME type or text.
bool MayCarryColour(const QMimeData& data);
// A drop target's drag and drop events: a drag that may carry a colour is
// accepted as a copy, and a drop hands its payload to `take`. True for the
// events it handled; false for every other event.
bool ColourDropEvent(QEvent* event, const std::function<void(const QMimeData*)>& take);
// The payload a colour goes out as: the colour MIME type and "#RRGGBB".
QMimeData* ColourMimeData(tonegrid::TColorRGB colour);
// "Not a colour: "<text>" (<reason>)", the text trimmed and cut short.
QString NotAColourMessage(const QString& text, const QString& reason);
// "Outside sRGB: "<text>" is shown gamut-mapped as #RRGGBB", the text as above.
QString OutsideSrgbMessage(const QString& text, tonegrid::TColorRGB shown);
// What a notice says of a colour text the window takes: that it is shown
// gamut-mapped, that its alpha (below 1) is dropped, both, or nothing (an
// empty text). The window shows every colour opaque.
QString TakenNote(const QString& text, const tonegrid::colourtext::ParseResult& result);
// The colour a panel shows.
tonegrid::TColorRGB PanelColour(const TPanel& panel);
// Puts a text on the clipboard, replacing what it held (as Button5 does).
void CopyText(const QString& text);
// Takes the colour a payload brings into `host`, as a paste does: a colour
// outside sRGB with a note in the notice; without a colour, the notice says
// why and it returns false. A null payload reads as an empty one.
bool TakeColourFrom(TColourHost& host, const QMimeData* data);

class TColourTransfer : public QObject {
    Q_OBJECT
public:
    // Adds the paste and copy shortcuts to `window`, takes drops on it and
    // offers drags from `dragSource`, the panel of the current colour; these
    // are the window's own widgets, which no host stands for. The notice
    // sits at the bottom of `noticeArea` (client-area coordinates); Ctrl+C
    // runs `copy`. The window owns the object.
    TColourTransfer(TForm& window, TColourHost& host, TPanel& dragSource, QRect noticeArea,
                    std::function<void()> copy);

    // Ctrl+V and Shift+Insert (the platform's paste keys), window-wide.
    QAction* PasteAction() const { return paste_; }
    // Ctrl+C (the platform's copy keys), window-wide: the hex code, as Button5.
    QAction* CopyAction() const { return copy_; }
    TNotice* Notice() const { return notice_; }

    // Takes the colour a payload brings; without one, shows why and returns
    // false. A null payload reads as an empty one.
    bool Take(const QMimeData* data);
    // Takes the colour on the clipboard.
    void Paste();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool PanelMouseEvent(QEvent* event);

    QObject* window_;  // the drop target
    TColourHost& host_;
    TPanel* panel_;  // the panel that colours are dragged from
    QAction* paste_ = nullptr;
    QAction* copy_ = nullptr;
    TNotice* notice_ = nullptr;
    // A left press on Panel1 that may become a drag.
    std::optional<QPoint> pressedAt_;
};
