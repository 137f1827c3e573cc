// Paste, drop, drag and copy of the current colour (see colourtransfer.h).
#include "ui/colourtransfer.h"
#include "ui/windowaction.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include "colour/colourtext.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "ui/colourhost.h"
#include "ui/notice.h"

using tonegrid::TColorRGB;

namespace {

// How much of a refused text the notice repeats.
constexpr int ShownTextLength = 40;
// The notice sits at the bottom of the display pages, inside their frame.
constexpr int NoticeInset = 4;
// Side of the square that follows the pointer during a drag.
constexpr int DragSwatchSize = 24;

QString HexText(TColorRGB colour) { return QString::fromStdString(tonegrid::colourtext::FormatHex(colour)); }

std::optional<TColorRGB> MimeColour(const QMimeData& data)
{
    if (!data.hasColor()) return std::nullopt;
    const QColor colour = qvariant_cast<QColor>(data.colorData()).toRgb();
    if (!colour.isValid()) return std::nullopt;
    return TColorRGB{static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                     static_cast<std::uint8_t>(colour.blue())};
}

// A payload from another program comes through the window system (Qt's
// QInternalMimeData). Qt reads the colour type of such a payload only in its
// own 8-byte form and warns at anything else, and its Wayland plugin sends
// the colour as "#rrggbb" text: so there the text comes first where it
// names a colour.
bool FromAnotherProgram(const QMimeData& data) { return data.inherits("QInternalMimeData"); }

}  // namespace

TColourReading ReadColour(const QMimeData& data)
{
    const QString text = data.hasText() ? data.text() : QString();
    const tonegrid::colourtext::ParseResult result = tonegrid::colourtext::ParseColour(text.toStdString());
    if (!(result && FromAnotherProgram(data)))
        if (const std::optional<TColorRGB> colour = MimeColour(data)) return {colour, {}, {}};
    if (result) return {result.color, {}, TakenNote(text, result)};
    return {std::nullopt, NotAColourMessage(text, QString::fromStdString(result.Message())), {}};
}

bool MayCarryColour(const QMimeData& data) { return data.hasColor() || data.hasText(); }

bool ColourDropEvent(QEvent* event, const std::function<void(const QMimeData*)>& take)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (drag->mimeData() && MayCarryColour(*drag->mimeData())) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        take(drop->mimeData());
        return true;
    }
    default: return false;
    }
}

QMimeData* ColourMimeData(TColorRGB colour)
{
    auto* data = new QMimeData;
    data->setColorData(QColor(colour.red, colour.green, colour.blue));
    data->setText(HexText(colour));
    return data;
}

namespace {

// The text as a notice quotes it: trimmed, cut short, on one line.
QString Quoted(const QString& text)
{
    QString shown = text.trimmed();
    if (shown.size() > ShownTextLength) {
        int cut = ShownTextLength;
        if (shown.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
        shown = shown.left(cut) + QChar(0x2026);
    }
    // Line ends and tabs of a pasted text would break the one-line quote.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
    return shown;
}

}  // namespace

QString NotAColourMessage(const QString& text, const QString& reason)
{
    return QCoreApplication::translate("TColourTransfer", "Not a colour: \"%1\" (%2)")
        .arg(Quoted(text), reason);
}

QString OutsideSrgbMessage(const QString& text, TColorRGB shown)
{
    return QCoreApplication::translate("TColourTransfer", "Outside sRGB: \"%1\" is shown gamut-mapped as %2")
        .arg(Quoted(text), HexText(shown));
}

QString TakenNote(const QString& text, const tonegrid::colourtext::ParseResult& result)
{
    const bool translucent = result.alpha < 1;
    if (!result.inSrgb && translucent)
        return QCoreApplication::translate("TColourTransfer",
                                           "Outside sRGB: \"%1\" is shown gamut-mapped and opaque as %2")
            .arg(Quoted(text), HexText(result.color));
    if (!result.inSrgb) return OutsideSrgbMessage(text, result.color);
    if (translucent)
        return QCoreApplication::translate("TColourTransfer", "Alpha dropped: \"%1\" is shown opaque as %2")
            .arg(Quoted(text), HexText(result.color));
    return {};
}

TColorRGB PanelColour(const TPanel& panel) { return UnpackRGB<TColorRGB>(ColorToRGB(panel.Color())); }

void CopyText(const QString& text) { QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard); }

bool TakeColourFrom(TColourHost& host, const QMimeData* data)
{
    const TColourReading reading = data ? ReadColour(*data) : ReadColour(QMimeData());
    if (!reading.colour) {
        host.ShowNotice(reading.refusal);
        return false;
    }
    host.TakeColour(*reading.colour);
    if (!reading.note.isEmpty()) host.ShowNotice(reading.note);
    return true;
}

TColourTransfer::TColourTransfer(TForm& window, TColourHost& host, TPanel& dragSource, QRect noticeArea,
                                 std::function<void()> copy)
    : QObject(&window), window_(&window), host_(host), panel_(&dragSource)
{
    setObjectName(QStringLiteral("ColourTransfer"));

    paste_ = AddWindowAction(window, QStringLiteral("PasteAction"), tr("Paste"),
                             QKeySequence::keyBindings(QKeySequence::Paste));
    copy_ = AddWindowAction(window, QStringLiteral("CopyAction"), tr("Copy as hex"),
                            QKeySequence::keyBindings(QKeySequence::Copy));
    connect(paste_, &QAction::triggered, this, &TColourTransfer::Paste);
    connect(copy_, &QAction::triggered, this, std::move(copy));

    noticeArea.adjust(NoticeInset, NoticeInset, -NoticeInset, -NoticeInset);
    notice_ = new TNotice(window.ClientArea(), noticeArea);

    // Controls that take no drops pass them on to the window.
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    panel_->installEventFilter(this);
}

bool TColourTransfer::Take(const QMimeData* data) { return TakeColourFrom(host_, data); }

void TColourTransfer::Paste() { Take(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard)); }

bool TColourTransfer::eventFilter(QObject* watched, QEvent* event)
{
    // Only addresses are compared here: while the window is destroyed its
    // controls still send events once its class's own part is gone.
    if (watched == window_) return ColourDropEvent(event, [this](const QMimeData* data) { Take(data); });
    if (watched == panel_) return PanelMouseEvent(event);
    return false;
}


// A left press on Panel1 that moves past the drag distance starts a drag of
// the colour. The press and release still go on to the window.
bool TColourTransfer::PanelMouseEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) pressedAt_ = press->position().toPoint();
        return false;
    }
    case QEvent::MouseButtonRelease: pressedAt_.reset(); return false;
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (!pressedAt_ || !(move->buttons() & Qt::LeftButton)) return false;
        if ((move->position().toPoint() - *pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return false;
        pressedAt_.reset();
        const TColorRGB colour = PanelColour(*panel_);
        QPixmap swatch(DragSwatchSize, DragSwatchSize);
        swatch.fill(QColor(colour.red, colour.green, colour.blue));
        auto* drag = new QDrag(panel_);
        drag->setMimeData(ColourMimeData(colour));
        drag->setPixmap(swatch);
        drag->exec(Qt::CopyAction);
        return true;
    }
    default: return false;
    }
}
