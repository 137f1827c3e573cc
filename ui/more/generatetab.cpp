/*
 * Derives a harmony, a scale and a blend from the window's colour and offers each as swatches, a
 * palette, CSS or design tokens. The controls are built late, at the first showing or the first
 * query, and a colour that arrives while the tab is hidden is only stored and marked stale.
 * Refresh then runs the three Make methods. Each reads its controls, computes a set and passes it
 * to ShowSet, which keeps it for the buttons and fills the swatches. A control that changes runs
 * just its own section's Make method.
 */
#include "ui/more/generatetab.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include "colour/colourtext.h"
#include "colour/harmonies.h"
#include "colour/spaces.h"
#include "ui/colourhost.h"
#include "ui/colourtransfer.h"
#include "ui/more/generatedsets.h"
#include "ui/more/spacestab.h"
#include "ui/more/swatchlist.h"
#include "ui/paletteedits.h"
#include "ui/screenpick.h"

using tonegrid::TColorRGB;

namespace {

// The harmonies as the choice and a palette's name say them, in the order
// of tonegrid::design::Harmonies.
constexpr std::array<const char*, 7> HarmonyNames{
    QT_TRANSLATE_NOOP("TGenerateTab", "Complementary"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Analogous"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Triadic"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Split-complementary"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Tetradic"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Square"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Monochrome"),
};
// The scales, in the order of ScaleChoice.
constexpr std::array<const char*, 4> ScaleNames{
    QT_TRANSLATE_NOOP("TGenerateTab", "Tints"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Shades"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Tones"),
    QT_TRANSLATE_NOOP("TGenerateTab", "Design scale 50–950"),
};
// Left untranslated because MakeBlend puts the chosen word into the text of a CSS mixing method.
constexpr std::array<const char*, 4> HueMethods{"shorter", "longer", "increasing", "decreasing"};

// What each section's swatches and buttons are called: by screen readers,
// in tooltips and in the "Copied ..." announcement.
struct SectionWords {
    const char* object;  // the object names' part: "HarmonySwatches", "HarmonyAddPalette"
    const char* noun;
};
// Indexed by the value of a Section, so the rows must keep the enum's order.
constexpr std::array<SectionWords, 3> Words{{
    {"Harmony", QT_TRANSLATE_NOOP("TGenerateTab", "harmony")},
    {"Scale", QT_TRANSLATE_NOOP("TGenerateTab", "scale")},
    {"Blend", QT_TRANSLATE_NOOP("TGenerateTab", "blend")},
}};

// Translates the strings marked above at the time of use; the context must be the one they were
// marked with.
QString Tr(const char* text) { return QCoreApplication::translate("TGenerateTab", text); }
QString Hex(TColorRGB colour) { return QString::fromStdString(tonegrid::colourtext::FormatHex(colour)); }

// A control with its object and accessible names and its tooltip.
template <class T>
T* Named(T* control, const QString& object, const QString& name, const QString& tip)
{
    control->setObjectName(object);
    control->setAccessibleName(name);
    control->setToolTip(tip);
    return control;
}

QSpinBox* StepsBox(QWidget* parent, int minimum, int maximum, int value)
{
    // The range is set before the value because a spin box forces a value into the range it has at
    // that moment.
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// "Label: control" added to a row, the label naming the control's buddy,
// apart from what the row has already.
void AddLabelled(QHBoxLayout& row, const QString& label, QWidget* control)
{
    if (row.count() > 0) row.addSpacing(12);
    // Made without a parent; it gets one when the row becomes part of a widget's layout.
    auto* text = new QLabel(label);
    text->setBuddy(control);
    row.addWidget(text);
    row.addWidget(control);
}

}  // namespace

// Sets up the empty scroll area only. The controls do not exist before Build, so whatever uses
// them has to call it first or check built_.
TGenerateTab::TGenerateTab(QWidget* parent, TColourHost& host) : QScrollArea(parent), host_(host)
{
    setObjectName(QStringLiteral("GenerateTab"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Leaves early only if the colour is the same and no refresh is pending. On a hidden tab it just
// notes the colour, so a dragged slider costs no colour sets here; showEvent or Set catches up
// later.
void TGenerateTab::Show(TColorRGB colour)
{
    if (colour == colour_ && !stale_) return;
    colour_ = colour;
    stale_ = true;
    if (built_ && isVisible()) Refresh();
}

// Covers both the first showing, which builds the controls, and a later one after the colour
// changed while the tab was hidden.
void TGenerateTab::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    Build();
    if (stale_) Refresh();
}

// Works on a tab that was never shown, building and refreshing as needed. The reference is to the
// section's stored set, whose contents the next ShowSet for that section replaces.
const TColourSet& TGenerateTab::Set(Section section)
{
    Build();
    if (stale_) Refresh();
    return View(section).set;
}

// Builds the controls but does not refresh them; Set is the call that brings the colours up to
// date.
TSwatchList* TGenerateTab::Swatches(Section section)
{
    Build();
    return View(section).list;
}

QString TGenerateTab::PaletteName(Section section)
{
    // Called for its effect: a pending refresh rewrites the palette's name along with the set.
    Set(section);
    return View(section).paletteName;
}

// Runs once and lays out a row of controls above each section's swatches. It computes no colours;
// its callers refresh afterwards where they need them.
void TGenerateTab::Build()
{
    if (built_) return;
    built_ = true;
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("GenerateContent"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(8, 4, 8, 4);
    column->setSpacing(2);

    // The harmony: which, and the spread of those that have one.
    auto* harmonyRow = new QHBoxLayout;
    harmony_ = Named(new QComboBox(content), QStringLiteral("HarmonyChoice"), tr("Harmony"),
                     tr("Colours whose OKLCH hues are turned from the colour's"));
    for (const char* name : HarmonyNames) harmony_->addItem(Tr(name));
    AddLabelled(*harmonyRow, tr("Harmony:"), harmony_);
    spread_ = Named(StepsBox(content, int(tonegrid::design::MinSpread), int(tonegrid::design::MaxSpread),
                             int(tonegrid::design::DefaultSpread)),
                    QStringLiteral("HarmonySpread"), tr("Spread"),
                    tr("How far analogous and split-complementary hues spread, in degrees"));
    spread_->setSuffix(QStringLiteral("\u00B0"));
    AddLabelled(*harmonyRow, tr("Spread:"), spread_);
    AddButtons(Section::Harmony, *harmonyRow);
    column->addLayout(harmonyRow);
    column->addWidget(SectionSwatches(Section::Harmony, content));

    // The scale: which, and its number of steps.
    auto* scaleRow = new QHBoxLayout;
    scale_ = Named(new QComboBox(content), QStringLiteral("ScaleChoice"), tr("Scale"),
                   tr("Tints towards white, shades towards black, tones towards grey, or a design "
                      "system's scale 50 to 950 in even OKLCH lightness steps"));
    for (const char* name : ScaleNames) scale_->addItem(Tr(name));
    AddLabelled(*scaleRow, tr("Scale:"), scale_);
    scaleSteps_ = Named(StepsBox(content, tonegrid::design::MinSteps, tonegrid::design::MaxSteps, 5),
                        QStringLiteral("ScaleSteps"), tr("Scale steps"),
                        tr("How many colours the tints, shades or tones have"));
    AddLabelled(*scaleRow, tr("Steps:"), scaleSteps_);
    AddButtons(Section::Scale, *scaleRow);
    column->addLayout(scaleRow);
    column->addWidget(SectionSwatches(Section::Scale, content));

    // The blend: to which colour, how many steps, mixed how.
    auto* blendRow = new QHBoxLayout;
    second_ = Named(
        new QLineEdit(QStringLiteral("white"), content), QStringLiteral("BlendTo"), tr("Blend to colour"),
        tr("The colour the blend goes to: type, paste or drop any colour the window takes, or pick it"));
    second_->setFixedWidth(170);
    // Lets eventFilter see drops and pastes before the field handles them.
    second_->installEventFilter(this);
    AddLabelled(*blendRow, tr("Blend to:"), second_);
    auto* pick = Named(new QToolButton(content), QStringLiteral("BlendPick"),
                       tr("Pick the blend's colour from the screen"),
                       tr("Picks the colour the blend goes to from anywhere on the screen"));
    pick->setText(tr("Pick\u2026"));
    blendRow->addWidget(pick);
    connect(pick, &QToolButton::clicked, this, [this] {
        // Writing the field is enough: its textChanged signal runs MakeBlend.
        PickColourFor(this, host_, [this](TColorRGB colour) { second_->setText(Hex(colour)); });
    });
    blendSteps_ = Named(StepsBox(content, MinBlendSteps, MaxBlendSteps, 5), QStringLiteral("BlendSteps"),
                        tr("Blend steps"), tr("How many colours the blend has, both ends included"));
    AddLabelled(*blendRow, tr("Steps:"), blendSteps_);
    AddButtons(Section::Blend, *blendRow);
    column->addLayout(blendRow);
    auto* methodRow = new QHBoxLayout;
    space_ = Named(new QComboBox(content), QStringLiteral("BlendSpace"), tr("Blend space"),
                   tr("The space the colours are mixed in, as CSS color-mix() takes it"));
    // The entries are the CSS names themselves, since MakeBlend looks the space up by the entry's
    // text.
    for (const tonegrid::spaces::CssName& css : tonegrid::spaces::CssNames())
        space_->addItem(QString::fromUtf8(css.name.data(), qsizetype(css.name.size())));
    // Chosen by text and not by index, so the start value does not depend on the order of the
    // library's list.
    space_->setCurrentText(QStringLiteral("oklab"));
    AddLabelled(*methodRow, tr("In:"), space_);
    hue_ = Named(new QComboBox(content), QStringLiteral("BlendHue"), tr("Hue method"),
                 tr("Which way round the hue circle the blend goes (spaces with a hue only)"));
    for (const char* method : HueMethods) hue_->addItem(QLatin1String(method));
    AddLabelled(*methodRow, tr("Hue:"), hue_);
    // Why the second colour is refused, beside the method.
    blendNote_ = new QLabel(content);
    blendNote_->setObjectName(QStringLiteral("BlendNote"));
    methodRow->addWidget(blendNote_, 1);
    column->addLayout(methodRow);
    column->addWidget(SectionSwatches(Section::Blend, content));
    column->addStretch(1);
    // The scroll area takes ownership of the content here; Qt wants the content's layout in place
    // before this call.
    setWidget(content);

    // Connected last, so that filling the boxes and setting their start values above does not run
    // a Make method while controls it reads are still missing.
    connect(harmony_, &QComboBox::currentIndexChanged, this, &TGenerateTab::MakeHarmony);
    connect(spread_, &QSpinBox::valueChanged, this, &TGenerateTab::MakeHarmony);
    connect(scale_, &QComboBox::currentIndexChanged, this, &TGenerateTab::MakeScale);
    connect(scaleSteps_, &QSpinBox::valueChanged, this, &TGenerateTab::MakeScale);
    // textChanged comes with each keystroke and also with setText, so typing, picking, dropping
    // and pasting all remake the blend here. A half-typed colour shows its refusal until it can be
    // read.
    connect(second_, &QLineEdit::textChanged, this, &TGenerateTab::MakeBlend);
    connect(blendSteps_, &QSpinBox::valueChanged, this, &TGenerateTab::MakeBlend);
    connect(space_, &QComboBox::currentIndexChanged, this, &TGenerateTab::MakeBlend);
    connect(hue_, &QComboBox::currentIndexChanged, this, &TGenerateTab::MakeBlend);
}

// Makes a section's list and stores it in the section's view, where ShowSet expects it; each
// section needs this call before its first set is shown.
TSwatchList* TGenerateTab::SectionSwatches(Section section, QWidget* parent)
{
    const SectionWords& words = Words[static_cast<std::size_t>(section)];
    auto* list = new TSwatchList(parent, TSwatchList::Kind::Labelled);
    Named(list, QLatin1String(words.object) + QStringLiteral("Swatches"),
          tr("Swatches of the %1").arg(Tr(words.noun)),
          tr("Click (or Enter) to take a colour, drag one out, or right-click to copy it"));
    // The row shows computed colours, so nothing can be dropped into it.
    list->setAcceptDrops(false);
    list->setFixedHeight(32);
    View(section).list = list;
    // The row is checked against the colours the list has now, so a row of -1 or one past the end
    // takes nothing.
    connect(list, &TSwatchList::Taken, this, [this, list](int row) {
        const auto& colours = list->Colours();
        if (row >= 0 && row < int(colours.size())) host_.TakeColour(colours[std::size_t(row)].rgb);
    });
    connect(list, &TSwatchList::MenuAsked, this,
            [this, list](int row, const QPoint& at) { OpenMenu(*list, row, at); });
    return list;
}

// Adds the same three actions to a section's row, each a pointer to a method that takes the
// section. Object names join the section's part and the suffix: "Harmony" and "CopyCss" give
// "HarmonyCopyCss".
void TGenerateTab::AddButtons(Section section, QHBoxLayout& row)
{
    const SectionWords& words = Words[static_cast<std::size_t>(section)];
    const QString noun = Tr(words.noun);
    const struct {
        const char* suffix;
        QString caption;
        QString tip;
        void (TGenerateTab::*act)(Section);
    } buttons[] = {
        {"AddPalette", tr("Add all to a new palette"), tr("Add the %1's colours to a new palette").arg(noun),
         &TGenerateTab::AddToNewPalette},
        {"CopyCss", tr("Copy as CSS variables"), tr("Copy the %1 as CSS variables").arg(noun),
         &TGenerateTab::CopyCss},
        {"CopyTokens", tr("Copy as design tokens"), tr("Copy the %1 as design tokens (W3C JSON)").arg(noun),
         &TGenerateTab::CopyTokens},
    };
    // The stretch takes up the spare width and pushes the buttons to the right end of the row.
    row.addStretch(1);
    for (const auto& b : buttons) {
        // The tip also serves as the accessible name, because the captions are the same in all
        // three rows and only the tip says which section a button belongs to.
        auto* button = Named(new QPushButton(b.caption),
                             QLatin1String(words.object) + QLatin1String(b.suffix), b.tip, b.tip);
        // Inside a dialog an auto-default button could be pressed by an Enter meant for a field.
        button->setAutoDefault(false);
        // The method pointer is copied into the lambda because the table it comes from ends with
        // this call.
        connect(button, &QPushButton::clicked, this, [this, section, act = b.act] { (this->*act)(section); });
        row.addWidget(button);
    }
}

// Needs the controls, so Build must have run. The three sets do not depend on one another; each
// comes from colour_ and its own controls.
void TGenerateTab::Refresh()
{
    stale_ = false;
    MakeHarmony();
    MakeScale();
    MakeBlend();
}

// The common end of the three Make methods. The set is stored first and the list filled from the
// stored copy, so the swatches and what the buttons export agree.
void TGenerateTab::ShowSet(Section section, TColourSet set, const QString& paletteName)
{
    SectionView& view = View(section);
    view.set = std::move(set);
    view.paletteName = paletteName;
    // The swatches say their step ("50"); a palette made of them names each
    // colour by its variable ("primary-50").
    view.list->SetColours(view.set.steps);
}

// The box's index is used for both Harmonies and HarmonyNames. The spread is passed on for every
// harmony, but its box is enabled only for the two that have one. The palette's name joins the
// harmony and the colour, as in "Triadic #3366CC".
void TGenerateTab::MakeHarmony()
{
    const int index = harmony_->currentIndex();
    const auto harmony = tonegrid::design::Harmonies[std::size_t(index)].harmony;
    spread_->setEnabled(harmony == tonegrid::design::Harmony::Analogous ||
                        harmony == tonegrid::design::Harmony::SplitComplementary);
    ShowSet(Section::Harmony, HarmonySet(colour_, harmony, spread_->value()),
            QStringLiteral("%1 %2").arg(Tr(HarmonyNames[std::size_t(index)]), Hex(colour_)));
}

void TGenerateTab::MakeScale()
{
    const int index = scale_->currentIndex();
    // The box's index is taken as the ScaleChoice itself, so the entries must stay in the enum's
    // order.
    const auto scale = static_cast<ScaleChoice>(index);
    scaleSteps_->setEnabled(scale != ScaleChoice::System);
    // The design scale gets a shorter name here, without the "50–950" that its entry in the box
    // carries.
    const QString name =
        scale == ScaleChoice::System ? tr("Design scale") : Tr(ScaleNames[std::size_t(index)]);
    ShowSet(Section::Scale, ScaleSet(colour_, scale, scaleSteps_->value()),
            QStringLiteral("%1 %2").arg(name, Hex(colour_)));
}

// Puts the boxes together into the method text that color-mix() takes, such as "in oklab", or "in
// oklch longer hue" for a space with a hue. From that come the set, the note on a refusal and the
// palette's name.
void TGenerateTab::MakeBlend()
{
    const QString space = space_->currentText();
    const auto found = tonegrid::spaces::FindInterpolation(space.toStdString());
    // A negative hueIndex marks a space without a hue; a name that is not found is treated the
    // same way. The hue words are then left out of the method and their box is disabled.
    const bool hasHue = found && tonegrid::spaces::Info(*found).hueIndex >= 0;
    hue_->setEnabled(hasHue);
    QString method = QStringLiteral("in ") + space;
    if (hasHue) method += QLatin1Char(' ') + hue_->currentText() + QStringLiteral(" hue");
    const std::optional<tonegrid::colourtext::MixMethod> mix =
        tonegrid::colourtext::FindMixMethod(method.toStdString());
    const QString to = second_->text().trimmed();
    // Without a mixing method the blend is empty and has no refusal either, so the swatches and
    // the note are both cleared.
    TBlend blend = mix ? BlendSet(colour_, to.toStdString(), *mix, blendSteps_->value()) : TBlend{};
    blendNote_->setText(blend.refusal.empty() ? QString()
                                              : NotAColourMessage(to, QString::fromStdString(blend.refusal)));
    // The name takes the far colour from the last step, which is mixed at 100 percent, so a typed
    // "white" reads as "Blend #3366CC to #FFFFFF". It must be made before the set is moved away
    // below.
    const QString name = blend.set.steps.empty()
                             ? QString()
                             : tr("Blend %1 to %2").arg(Hex(colour_), Hex(blend.set.steps.back().rgb));
    ShowSet(Section::Blend, std::move(blend.set), name);
}

// Set runs first, so the palette's name read afterwards belongs to the same refresh as the
// colours. A section without colours, such as a refused blend, makes no palette.
void TGenerateTab::AddToNewPalette(Section section)
{
    const TColourSet& set = Set(section);
    if (set.steps.empty()) return;
    std::vector<palette::Colour> colours;
    for (const palette::Colour& step : set.steps) colours.push_back({StepName(set, step), step.rgb});
    const QString name = View(section).paletteName;
    paletteedits::NewPalette(host_, name.toStdString(), std::move(colours));
    host_.Announce(tr("Added the palette %1").arg(name));
}

void TGenerateTab::CopyCss(Section section) { Copy(section, CssVariables, tr("the %1 as CSS variables")); }

void TGenerateTab::CopyTokens(Section section) { Copy(section, DesignTokens, tr("the %1 as design tokens")); }

// Both copy buttons end here and differ only in the formatter and the wording; the %1 in `what` is
// filled with the section's noun, as in "the blend as CSS variables". For an empty set the
// clipboard is left as it was.
void TGenerateTab::Copy(Section section, std::string (*format)(const TColourSet&), const QString& what)
{
    const TColourSet& set = Set(section);
    if (set.steps.empty()) return;
    host_.CopyToClipboard(QString::fromStdString(format(set)),
                          what.arg(Tr(Words[static_cast<std::size_t>(section)].noun)));
}

// An accepted colour goes into the field as hex, whatever form it came in, and the field's signal
// remakes the blend. A refusal changes only the note: the field and the swatches keep what they
// had.
void TGenerateTab::TakeSecond(const QMimeData* data)
{
    const TColourReading reading = data ? ReadColour(*data) : ReadColour(QMimeData());
    if (reading.colour) {
        second_->setText(Hex(*reading.colour));
        return;
    }
    blendNote_->setText(reading.refusal);
}

// The second colour's field takes a dropped colour, and a pasted one, as a
// whole; a paste of text that is no colour goes into the field as usual.
bool TGenerateTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != second_) return false;
    if (ColourDropEvent(event, [this](const QMimeData* data) { TakeSecond(data); })) return true;
    // A line edit claims the paste keys from the window's shortcuts by itself, so only the
    // KeyPress needs handling.
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!key->matches(QKeySequence::Paste)) return false;
    const QMimeData* data = QApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The clipboard is tried before the event is taken, so text that is no colour never reaches
    // the refusal in TakeSecond.
    if (!data || !ReadColour(*data).colour) return false;
    TakeSecond(data);
    return true;
}

void TGenerateTab::OpenMenu(TSwatchList& list, int row, const QPoint& at)
{
    const auto& colours = list.Colours();
    if (row < 0 || row >= int(colours.size())) return;
    // Copied by value, since the list may be refilled while the menu is open.
    const TColorRGB colour = colours[std::size_t(row)].rgb;
    QMenu menu(window());
    menu.setObjectName(QStringLiteral("GenerateMenu"));
    for (const TSpaceRow& space : SpaceRows) {
        // Worked out before the menu opens and captured by value, so each entry copies the colour
        // that was clicked even if the window's colour changes meanwhile.
        const QString text = SpaceText(colour, space.form);
        menu.addAction(tr("Copy as %1").arg(QLatin1String(space.label)), &menu,
                       [this, text] { host_.CopyToClipboard(text); });
    }
    menu.addSeparator();
    menu.addAction(host_.PasteAction());
    menu.exec(at);
}
