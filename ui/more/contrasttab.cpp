#include "ui/more/contrasttab.h"

#include <algorithm>
#include <QAction>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include "colour/colourtext.h"
#include "colour/passingcontrast.h"
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/editfield.h"
#include "ui/more/swatch.h"
#include "ui/undolist.h"
#include "ui/valuemenu.h"

using tonegrid::contrast::Mark;
using tonegrid::TColorRGB;

namespace {

struct TMarkWords {
    Mark mark;
    const char* name;
    const char* object;
};
constexpr TMarkWords MarkWords[] = {
    {Mark::AaNormalText, "AA normal text", "MarkAaNormal"},
    {Mark::AaLargeText, "AA large text", "MarkAaLarge"},
    {Mark::AaaNormalText, "AAA normal text", "MarkAaaNormal"},
    {Mark::AaaLargeText, "AAA large text", "MarkAaaLarge"},
    {Mark::NonText, "Non-text (AA)", "MarkNonText"},
};

const TMarkWords& WordsOf(Mark mark)
{
    for (const TMarkWords& words : MarkWords)
        if (words.mark == mark) return words;
    return MarkWords[0];
}

QString Hex(TColorRGB c) { return QString::fromStdString(tonegrid::colourtext::FormatHex(c)); }

}  // namespace

QString MarkText(bool passes)
{
    return passes ? QStringLiteral("\u2713 pass") : QStringLiteral("\u2717 fail");
}

QString MarkName(Mark mark) { return QLatin1String(WordsOf(mark).name); }

TContrastTab::TContrastTab(QWidget* parent, TColourHost& host) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("ContrastTab"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);

    // Left: the sample, with the background's field and "Swap" under it.
    sample_ = new TSwatch(this, {{QStringLiteral("Normal text (13 px): the quick brown fox"), 13},
                                 {QStringLiteral("Large text (24 px)"), 24}});
    sample_->setObjectName(QStringLiteral("ContrastSample"));
    sample_->SetTitle(QStringLiteral("Contrast sample"));
    sample_->setToolTip(QStringLiteral("The colour as text on the background. Paste (Ctrl+V) or drop a "
                                       "colour here to make it the background."));
    sample_->setFocusPolicy(Qt::StrongFocus);
    sample_->setAcceptDrops(true);
    sample_->setMinimumWidth(340);
    sample_->installEventFilter(this);
    grid->addWidget(sample_, 0, 0, 6, 3);

    auto* backgroundLabel = new QLabel(QStringLiteral("&Background:"), this);
    backgroundField_ = new QLineEdit(this);
    backgroundField_->setObjectName(QStringLiteral("BackgroundField"));
    backgroundField_->setAccessibleName(QStringLiteral("Background"));
    backgroundField_->setToolTip(QStringLiteral("The background: type or paste a colour and press Enter"));
    backgroundLabel->setBuddy(backgroundField_);
    auto* swap = new QPushButton(QStringLiteral("Swap"), this);
    swap->setObjectName(QStringLiteral("SwapButton"));
    swap->setAccessibleName(QStringLiteral("Swap colour and background"));
    swap->setToolTip(QStringLiteral("The background becomes the colour and the colour the background"));
    grid->addWidget(backgroundLabel, 6, 0);
    grid->addWidget(backgroundField_, 6, 1);
    grid->addWidget(swap, 6, 2);

    // Right: the figures and marks.
    auto* ratioName = new QLabel(QStringLiteral("WCAG 2.2 contrast ratio:"), this);
    ratio_ = new QLabel(this);
    ratio_->setObjectName(QStringLiteral("ContrastRatio"));
    QFont big = ratio_->font();
    big.setBold(true);
    ratio_->setFont(big);
    ratio_->setAccessibleName(QStringLiteral("WCAG contrast ratio"));
    ratioName->setBuddy(ratio_);
    figures_.emplace_back(ratioName, ratio_);
    grid->addWidget(ratioName, 0, 4);
    grid->addWidget(ratio_, 0, 5);
    int line = 1;
    for (const tonegrid::contrast::PassMark& mark : tonegrid::contrast::PassMarks) {
        const TMarkWords& words = WordsOf(mark.mark);
        auto* name =
            new QLabel(QStringLiteral("%1 (%2:1):").arg(QLatin1String(words.name)).arg(mark.minimum), this);
        auto* result = new QLabel(this);
        result->setObjectName(QLatin1String(words.object));
        result->setAccessibleName(QLatin1String(words.name));
        name->setBuddy(result);
        figures_.emplace_back(name, result);
        grid->addWidget(name, line, 4);
        grid->addWidget(result, line, 5);
        marks_.push_back(result);
        ++line;
    }
    auto* apcaName = new QLabel(QStringLiteral("APCA Lc:"), this);
    apcaName->setToolTip(
        QString::fromUtf8(tonegrid::contrast::ApcaVersion.data(), tonegrid::contrast::ApcaVersion.size()));
    apca_ = new QLabel(this);
    apca_->setObjectName(QStringLiteral("ApcaLc"));
    apca_->setAccessibleName(QStringLiteral("APCA lightness contrast"));
    apca_->setToolTip(apcaName->toolTip());
    figures_.emplace_back(apcaName, apca_);
    for (const auto& [name, figure] : figures_) figure->installEventFilter(this);
    grid->addWidget(apcaName, line, 4);
    grid->addWidget(apca_, line, 5);

    makeItPass_ = new QPushButton(QStringLiteral("Make it pass"), this);
    makeItPass_->setObjectName(QStringLiteral("MakeItPass"));
    makeItPass_->setToolTip(QStringLiteral(
        "Changes the colour's OKLCH lightness by the least that passes AA for normal text, keeping hue "
        "and chroma as far as sRGB allows (Ctrl+Z takes it back)"));
    grid->addWidget(makeItPass_, line, 6);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(7, 1);

    connect(makeItPass_, &QPushButton::clicked, this, &TContrastTab::MakeItPass);
    connect(swap, &QPushButton::clicked, this, &TContrastTab::Swap);
    connect(backgroundField_, &QLineEdit::returnPressed, this, [this] {
        QMimeData data;
        data.setText(backgroundField_->text());
        TakeBackground(&data);
    });
    backgroundField_->setText(Hex(background_));
    RevertWhenLeft(*backgroundField_, [this] { return Hex(background_); });
}

void TContrastTab::Show(TColorRGB colour)
{
    colour_ = colour;
    sample_->SetColours(colour_, background_);
    const double ratio = tonegrid::contrast::ContrastRatio(colour_, background_);
    ratio_->setText(QString::fromStdString(tonegrid::contrast::RatioText(ratio)));
    for (std::size_t i = 0; i < tonegrid::contrast::PassMarks.size(); ++i)
        marks_[i]->setText(
            MarkText(tonegrid::contrast::Passes(ratio, tonegrid::contrast::PassMarks[i].mark)));
    apca_->setText(QString::number(tonegrid::contrast::ApcaLc(colour_, background_), 'f', 1));
    makeItPass_->setEnabled(!tonegrid::contrast::Passes(ratio, Mark::AaNormalText));
}

void TContrastTab::SetBackground(TColorRGB background)
{
    background_ = background;
    backgroundField_->setText(Hex(background));
    Show(colour_);
    emit BackgroundChanged(background);
}

bool TContrastTab::TakeBackground(const QMimeData* data)
{
    const TColourReading reading = data ? ReadColour(*data) : ReadColour(QMimeData());
    if (!reading.colour) {
        host_.ShowNotice(reading.refusal);
        return false;
    }
    SetBackground(*reading.colour);
    if (!reading.note.isEmpty()) host_.ShowNotice(reading.note);
    return true;
}

void TContrastTab::MakeItPass()
{
    const std::optional<tonegrid::contrast::LightnessFix> fix =
        tonegrid::contrast::PassingLightness(colour_, background_);
    if (!fix || fix->color == colour_) return;
    host_.History().NameNextStep(QStringLiteral("\"Make it pass\""));
    host_.TakeColour(fix->color);
}

QAction* TContrastTab::UndoAction() const { return host_.Undo().Action(); }

void TContrastTab::Swap()
{
    const TColorRGB text = background_;
    SetBackground(colour_);
    host_.TakeColour(text);
}

QString TContrastTab::FiguresTable() const
{
    QStringList lines;
    for (const auto& [name, figure] : figures_) {
        QString title = name->text();
        title.remove(QLatin1Char('&'));
        if (title.endsWith(QLatin1Char(':'))) title.chop(1);
        lines << title + QLatin1Char('\t') + figure->text();
    }
    return lines.join(QLatin1Char('\n'));
}

bool TContrastTab::FillMenu(QMenu& menu, QWidget* figure) const
{
    const auto found = std::find_if(figures_.begin(), figures_.end(),
                                    [figure](const auto& pair) { return pair.second == figure; });
    if (found == figures_.end()) return false;
    QLabel* label = found->second;
    AddValueCopyItems(
        menu, [this, label] { host_.CopyToClipboard(label->text()); },
        [this] { host_.CopyToClipboard(FiguresTable(), QStringLiteral("all values")); });
    menu.addSeparator();
    menu.addAction(host_.PasteAction());
    return true;
}

// The sample takes drops and pastes for the background; its context menu
// offers the paste. The figures have copy menus.
bool TContrastTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != sample_)
        return ExecCopyMenu(*window(), watched, event,
                            [this](QMenu& menu, QWidget* figure) { return FillMenu(menu, figure); });
    if (ColourDropEvent(event, [this](const QMimeData* data) { TakeBackground(data); })) return true;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The paste keys paste the background here, not the window's colour.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Paste)) return false;
        key->accept();
        if (event->type() == QEvent::KeyPress)
            TakeBackground(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        return true;
    }
    case QEvent::ContextMenu: {
        QMenu menu(window());
        menu.setObjectName(QStringLiteral("BackgroundMenu"));
        menu.addAction(QStringLiteral("Copy background as hex"), &menu,
                       [this] { host_.CopyToClipboard(Hex(background_)); });
        menu.addAction(QStringLiteral("Paste as background"), &menu, [this] {
            TakeBackground(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        });
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return false;
    }
}
