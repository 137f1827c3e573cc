/*
 * Measures the window's colour as text on a background that the tab keeps itself. A change of
 * colour, background or target ends in Show, which works out the ratio, the marks, the Lc and the
 * verdict afresh from the three stored values. Typed, dropped, pasted, picked and swapped
 * backgrounds all arrive at SetBackground. The text colour goes the other way: "Make it pass" and
 * "Swap" hand a new one to the host, and the tab takes it up when Show is called with it.
 */
#include "ui/more/contrasttab.h"

#include <algorithm>
#include <QAction>
#include <QDropEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include "colour/colourtext.h"
#include "colour/passingcontrast.h"
#include "ui/colourhistory.h"
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/screenpick.h"
#include "ui/editfield.h"
#include "ui/more/verdictwords.h"
#include "ui/more/swatch.h"
#include "ui/undolist.h"
#include "ui/valuemenu.h"

using tonegrid::contrast::Mark;
using tonegrid::TColorRGB;

namespace {

// Ties a mark to its untranslated name and to the object name of the label that shows its result.
struct TMarkWords {
    Mark mark;
    const char* name;
    const char* object;
};
// The macro only marks the names for translation; MarkName translates them when they are needed,
// so the context here must stay TContrastTab.
constexpr TMarkWords MarkWords[] = {
    {Mark::AaNormalText, QT_TRANSLATE_NOOP("TContrastTab", "AA normal text"), "MarkAaNormal"},
    {Mark::AaLargeText, QT_TRANSLATE_NOOP("TContrastTab", "AA large text"), "MarkAaLarge"},
    {Mark::AaaNormalText, QT_TRANSLATE_NOOP("TContrastTab", "AAA normal text"), "MarkAaaNormal"},
    {Mark::AaaLargeText, QT_TRANSLATE_NOOP("TContrastTab", "AAA large text"), "MarkAaaLarge"},
    {Mark::NonText, QT_TRANSLATE_NOOP("TContrastTab", "Non-text (AA)"), "MarkNonText"},
};

// Searches by mark, so the order of the table is free.
const TMarkWords& WordsOf(Mark mark)
{
    for (const TMarkWords& words : MarkWords)
        if (words.mark == mark) return words;
    // A mark without a row gets the first row's words, so the reference returned always points
    // into the table.
    return MarkWords[0];
}

QString Hex(TColorRGB c) { return QString::fromStdString(tonegrid::colourtext::FormatHex(c)); }

}  // namespace

QString MarkText(bool passes)
{
    return passes ? TContrastTab::tr("\u2713 pass") : TContrastTab::tr("\u2717 fail");
}

QString MarkName(Mark mark) { return TContrastTab::tr(WordsOf(mark).name); }

// Builds the widgets and connections but measures nothing: the figures, marks and verdict stay
// blank until the first Show. The host is held by reference and must outlive the tab.
TContrastTab::TContrastTab(QWidget* parent, TColourHost& host) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("ContrastTab"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);

    // Left: the sample, with the background's field and "Swap" under it.
    sample_ = new TSwatch(
        this, {{tr("Normal text (13 px): the quick brown fox"), 13}, {tr("Large text (24 px)"), 24}});
    sample_->setObjectName(QStringLiteral("ContrastSample"));
    sample_->SetTitle(tr("Contrast sample"));
    sample_->setToolTip(tr("The colour as text on the background. Paste (Ctrl+V) or drop a "
                           "colour here to make it the background."));
    // Key presses go to the widget with the focus, so the sample must be able to take it for
    // eventFilter to see Ctrl+V.
    sample_->setFocusPolicy(Qt::StrongFocus);
    sample_->setAcceptDrops(true);
    sample_->setMinimumWidth(340);
    sample_->installEventFilter(this);
    // Rows 0 to 5 and columns 0 to 2; the background's row goes below it in grid row 6.
    grid->addWidget(sample_, 0, 0, 6, 3);

    auto* backgroundLabel = new QLabel(tr("&Background:"), this);
    backgroundField_ = new QLineEdit(this);
    backgroundField_->setObjectName(QStringLiteral("BackgroundField"));
    backgroundField_->setAccessibleName(tr("Background"));
    backgroundField_->setToolTip(tr("The background: type or paste a colour and press Enter"));
    backgroundLabel->setBuddy(backgroundField_);
    // The field takes what the sample's width leaves beside the buttons.
    backgroundField_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // With the Ignored policy the field's own size hint no longer counts, so this minimum is what
    // keeps it from being squeezed to nothing.
    backgroundField_->setMinimumWidth(80);
    auto* swap = new QPushButton(tr("Swap"), this);
    swap->setObjectName(QStringLiteral("SwapButton"));
    swap->setAccessibleName(tr("Swap colour and background"));
    swap->setToolTip(tr("The background becomes the colour and the colour the background"));
    auto* pick = new QToolButton(this);
    //: A small button beside the background's field: pick the background from the screen.
    pick->setText(tr("Pick\u2026"));
    pick->setObjectName(QStringLiteral("PickBackgroundButton"));
    pick->setAccessibleName(tr("Pick the background from the screen"));
    pick->setToolTip(tr("Picks the background from anywhere on the screen"));
    auto* backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(backgroundLabel);
    backgroundRow->addWidget(backgroundField_, 1);
    backgroundRow->addWidget(swap);
    backgroundRow->addWidget(pick);
    grid->addLayout(backgroundRow, 6, 0, 1, 3);

    // Right: the figures and marks.
    auto* ratioName = new QLabel(tr("WCAG 2.2 contrast ratio:"), this);
    ratioName->setToolTip(WcagExplained());
    ratio_ = new QLabel(this);
    ratio_->setObjectName(QStringLiteral("ContrastRatio"));
    QFont big = ratio_->font();
    big.setBold(true);
    ratio_->setFont(big);
    ratio_->setAccessibleName(tr("WCAG contrast ratio"));
    ratio_->setToolTip(ratioName->toolTip());
    ratioName->setBuddy(ratio_);
    figures_.emplace_back(ratioName, ratio_);
    grid->addWidget(ratioName, 0, 4);
    grid->addWidget(ratio_, 0, 5);
    // The ratio has row 0 and the marks follow from row 1. After the loop `line` is the row of the
    // Lc, the height of the decision column and the row of the button: with five marks it ends at
    // 6.
    int line = 1;
    for (const tonegrid::contrast::PassMark& mark : tonegrid::contrast::PassMarks) {
        const TMarkWords& words = WordsOf(mark.mark);
        //: A pass mark's name and its least ratio: "AA normal text (4.5:1):".
        auto* name = new QLabel(tr("%1 (%2:1):").arg(MarkName(mark.mark)).arg(mark.minimum), this);
        name->setToolTip(LevelsExplained());
        auto* result = new QLabel(this);
        result->setObjectName(QLatin1String(words.object));
        result->setAccessibleName(MarkName(mark.mark));
        result->setToolTip(name->toolTip());
        name->setBuddy(result);
        figures_.emplace_back(name, result);
        grid->addWidget(name, line, 4);
        grid->addWidget(result, line, 5);
        // Show finds a mark's label by its position in PassMarks, so each entry must push exactly
        // one label, in this order.
        marks_.push_back(result);
        ++line;
    }
    auto* apcaName = new QLabel(tr("APCA Lc:"), this);
    // The version text is passed with its length, so it needs no terminating zero.
    apcaName->setToolTip(
        ApcaExplained() + QLatin1Char('\n') +
        QString::fromUtf8(tonegrid::contrast::ApcaVersion.data(), tonegrid::contrast::ApcaVersion.size()));
    apca_ = new QLabel(this);
    apca_->setObjectName(QStringLiteral("ApcaLc"));
    apca_->setAccessibleName(tr("APCA lightness contrast"));
    apca_->setToolTip(apcaName->toolTip());
    figures_.emplace_back(apcaName, apca_);
    // Runs once figures_ is complete, so the ratio, the marks and the Lc all get their copy menu
    // through eventFilter.
    for (const auto& [name, figure] : figures_) figure->installEventFilter(this);
    grid->addWidget(apcaName, line, 4);
    grid->addWidget(apca_, line, 5);

    // Above "Make it pass": the target it aims at and the verdict in words.
    auto* decision = new QVBoxLayout;
    auto* targetLabel = new QLabel(tr("&Target:"), this);
    targetBox_ =
        NewTargetChoice(this, QStringLiteral("ContrastTarget"),
                        tr("What \"Make it pass\" aims at: a WCAG level or an APCA lightness contrast"));
    targetLabel->setBuddy(targetBox_);
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("ContrastVerdict"));
    verdict_->setAccessibleName(tr("Verdict"));
    verdict_->setWordWrap(true);
    verdict_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verdict_->setToolTip(WcagExplained() + QLatin1Char('\n') + LevelsExplained() + QLatin1Char('\n') +
                         ApcaExplained());
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdict_->setFocusPolicy(Qt::StrongFocus);  // reached with Tab, read by screen readers
    decision->addWidget(targetLabel);
    decision->addWidget(targetBox_);
    decision->addWidget(verdict_, 1);
    grid->addLayout(decision, 0, 6, line, 1);

    makeItPass_ = new QPushButton(tr("Make it pass"), this);
    makeItPass_->setObjectName(QStringLiteral("MakeItPass"));
    makeItPass_->setToolTip(tr("Changes the colour's OKLCH lightness by the least that reaches the target, "
                               "keeping hue and chroma as far as sRGB allows (Ctrl+Z takes it back)"));
    grid->addWidget(makeItPass_, line, 6);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(7, 1);

    connect(makeItPass_, &QPushButton::clicked, this, &TContrastTab::MakeItPass);
    connect(swap, &QPushButton::clicked, this, &TContrastTab::Swap);
    connect(pick, &QToolButton::clicked, this, &TContrastTab::PickBackground);
    // QComboBox::activated comes only from the user's choice, so the setCurrentIndex in SetTarget
    // does not lead back here. The index picks an entry of Targets, while SetTarget uses the
    // target's value as the index: the box, Targets and the enum must keep one order.
    connect(targetBox_, &QComboBox::activated, this, [this](int index) {
        SetTarget(tonegrid::design::Targets[static_cast<std::size_t>(index)].target);
    });
    // The typed text is wrapped as a payload so that it is read by the same rules, and refused
    // with the same notices, as a paste. TakeBackground leaves refused text in the field, since
    // only an accepted colour rewrites it.
    connect(backgroundField_, &QLineEdit::returnPressed, this, [this] {
        QMimeData data;
        data.setText(backgroundField_->text());
        TakeBackground(&data);
    });
    backgroundField_->setText(Hex(background_));
    // The function reads background_ when it is called, so the field goes back to the background
    // of that moment and not to the one at construction.
    RevertWhenLeft(*backgroundField_, [this] { return Hex(background_); });
}

// Works from colour_, background_ and target_ together, so the setters store their value first and
// then call this. It neither writes the background's field nor emits a signal.
void TContrastTab::Show(TColorRGB colour)
{
    colour_ = colour;
    sample_->SetColours(colour_, background_);
    const double ratio = tonegrid::contrast::ContrastRatio(colour_, background_);
    ratio_->setText(QString::fromStdString(tonegrid::contrast::RatioText(ratio)));
    // The marks are judged on the computed ratio, not on the text shown for it, so rounding in the
    // display cannot turn a fail into a pass.
    for (std::size_t i = 0; i < tonegrid::contrast::PassMarks.size(); ++i)
        marks_[i]->setText(
            MarkText(tonegrid::contrast::Passes(ratio, tonegrid::contrast::PassMarks[i].mark)));
    // APCA, unlike the WCAG ratio, depends on which of the two colours is the text, so the text
    // colour must come first.
    const double lc = tonegrid::contrast::ApcaLc(colour_, background_);
    apca_->setText(QString::number(lc, 'f', 1));
    const bool reached = tonegrid::design::Reaches(target_, colour_, background_);
    //: The verdict's first line: whether the chosen target is reached, then the target.
    const QString status = reached ? tr("\u2713 Reaches %1").arg(TargetName(target_))
                                   : tr("\u2717 Below %1").arg(TargetName(target_));
    verdict_->setText(status + QLatin1Char('\n') + ContrastVerdict(ratio, lc));
    // The button is live only while the target is missed.
    makeItPass_->setEnabled(!reached);
}

// Used by the box's handler and by callers alike. The signal goes out last, when the verdict and
// the button already match the new target.
void TContrastTab::SetTarget(tonegrid::design::Target target)
{
    // Set before the early return, so that the box shows the right entry even when the target is
    // already in force.
    targetBox_->setCurrentIndex(static_cast<int>(target));
    if (target == target_) return;
    target_ = target;
    Show(colour_);
    emit TargetChanged(target);
}

// The background stays as it is until the picker calls back with a colour.
void TContrastTab::PickBackground()
{
    PickColourFor(this, host_, [this](TColorRGB colour) { SetBackground(colour); });
}

// The one place that changes background_ after construction; it keeps the field, the figures and
// the signal in step. An equal colour is not filtered out, so BackgroundChanged is emitted for it
// too.
void TContrastTab::SetBackground(TColorRGB background)
{
    background_ = background;
    backgroundField_->setText(Hex(background));
    Show(colour_);
    emit BackgroundChanged(background);
}

bool TContrastTab::TakeBackground(const QMimeData* data)
{
    // A null payload is read as an empty one, so the wording of the refusal comes from ReadColour
    // in that case as well.
    const TColourReading reading = data ? ReadColour(*data) : ReadColour(QMimeData());
    if (!reading.colour) {
        host_.ShowNotice(reading.refusal);
        return false;
    }
    SetBackground(*reading.colour);
    // A colour can be accepted and still come with a note, which is shown once the background has
    // been set.
    if (!reading.note.isEmpty()) host_.ShowNotice(reading.note);
    return true;
}

// Ends in one of three ways: no lightness reaches the target and a notice says so, the fix equals
// the present colour and nothing happens, or the new colour goes to the host. colour_ itself is
// not written here.
void TContrastTab::MakeItPass()
{
    const std::optional<tonegrid::contrast::LightnessFix> fix =
        tonegrid::design::PassingLightness(colour_, background_, target_);
    if (!fix) {
        host_.ShowNotice(
            tr("No lightness of this colour reaches %1 on this background").arg(TargetName(target_)));
        return;
    }
    if (fix->color == colour_) return;
    // The name is meant for the step that TakeColour makes, so it has to be given first.
    host_.History().NameNextStep(tr("\"Make it pass\""));
    host_.TakeColour(fix->color);
}

QAction* TContrastTab::UndoAction() const { return host_.Undo().Action(); }

// The old background is copied first because SetBackground overwrites it. With #3366CC on white,
// `text` keeps white, the background becomes #3366CC and the host is then given white.
// BackgroundChanged is emitted before the host gets its colour, while colour_ and background_ are
// still equal.
void TContrastTab::Swap()
{
    const TColorRGB text = background_;
    SetBackground(colour_);
    host_.TakeColour(text);
}

// Takes the titles from the labels on screen, so the table follows their language. The mnemonic's
// '&' and one final colon are cut: "AA normal text (4.5:1):" becomes "AA normal text (4.5:1)", its
// inner colon kept.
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
    // A figure is known by its value label, the second of the pair; for the label that names it
    // the menu stays empty and the result is false.
    const auto found = std::find_if(figures_.begin(), figures_.end(),
                                    [figure](const auto& pair) { return pair.second == figure; });
    if (found == figures_.end()) return false;
    QLabel* label = found->second;
    // Both actions read the labels when they are triggered, so they copy what the tab shows at
    // that moment.
    AddValueCopyItems(
        menu, [this, label] { host_.CopyToClipboard(label->text()); },
        [this] { host_.CopyToClipboard(FiguresTable(), tr("all values")); });
    menu.addSeparator();
    menu.addAction(host_.PasteAction());
    return true;
}

// The sample takes drops and pastes for the background; its context menu
// offers the paste. The figures have copy menus.
bool TContrastTab::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the sample and the figures, so whatever is not the sample is a figure.
    if (watched != sample_)
        return ExecCopyMenu(*window(), watched, event,
                            [this](QMenu& menu, QWidget* figure) { return FillMenu(menu, figure); });
    if (ColourDropEvent(event, [this](const QMimeData* data) { TakeBackground(data); })) return true;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        // The paste keys paste the background here, not the window's colour.
        auto* key = static_cast<QKeyEvent*>(event);
        // Other keys go on to the sample as usual.
        if (!key->matches(QKeySequence::Paste)) return false;
        // Accepting the ShortcutOverride tells Qt that the sample wants the key itself, so it
        // arrives as a KeyPress instead of setting off a window shortcut. Only that KeyPress
        // pastes; acting on both events would paste twice.
        key->accept();
        if (event->type() == QEvent::KeyPress)
            TakeBackground(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        return true;
    }
    case QEvent::ContextMenu: {
        // The menu can live on the stack because exec returns only after it has closed.
        QMenu menu(window());
        menu.setObjectName(QStringLiteral("BackgroundMenu"));
        menu.addAction(tr("Copy background as hex"), &menu,
                       [this] { host_.CopyToClipboard(Hex(background_)); });
        menu.addAction(tr("Paste as background"), &menu, [this] {
            TakeBackground(QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard));
        });
        menu.addAction(tr("Pick background from screen"), &menu, [this] { PickBackground(); });
        menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default: return false;
    }
}
