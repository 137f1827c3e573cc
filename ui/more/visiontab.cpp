/*
 * Shows a colour and its background as people with different colour deficiencies see them, one
 * grid column each, beside a column for normal vision. The constructor fills swatches_ and
 * verdicts_ by walking the SwatchWords table, so one index means the same deficiency in all three,
 * and both the lookups and Refresh rely on that. Show stores the colour pair and calls Refresh,
 * which redoes each swatch and verdict; moving the severity slider calls Refresh directly on the
 * stored pair. The nearest names depend on neither the background nor the severity, so only Show
 * sets them.
 */
#include "ui/more/visiontab.h"

#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include "colour/colourtext.h"
#include "colour/names.h"
#include "colour/palettecheck.h"
#include "colour/verdicts.h"
#include "ui/more/swatch.h"
#include "ui/more/verdictwords.h"

using tonegrid::TColorRGB;

namespace {

constexpr int BandHeight = 40;
// The top of the slider's range and also the divisor that turns its value into a fraction, so the
// two must stay one constant.
constexpr int FullSeverity = 100;

// The title is only marked for translation here and goes through tr() when the constructor uses
// it. The object text is the base of two object names: "VisionProtan" for the swatch and
// "VisionProtanVerdict" for its verdict.
struct TSwatchWords {
    tonegrid::vision::Deficiency deficiency;
    const char* title;
    const char* object;
};
// The order of the rows decides the grid columns and the indexes of swatches_ and verdicts_. With
// the normal column these four rows make the five columns that the names label spans, so another
// row needs a wider span there.
constexpr TSwatchWords SwatchWords[] = {
    {tonegrid::vision::Deficiency::Protan, QT_TRANSLATE_NOOP("TVisionTab", "Protan"), "VisionProtan"},
    {tonegrid::vision::Deficiency::Deutan, QT_TRANSLATE_NOOP("TVisionTab", "Deutan"), "VisionDeutan"},
    {tonegrid::vision::Deficiency::Tritan, QT_TRANSLATE_NOOP("TVisionTab", "Tritan"), "VisionTritan"},
    {tonegrid::vision::Deficiency::Achroma, QT_TRANSLATE_NOOP("TVisionTab", "Achromatopsia"),
     "VisionAchroma"},
};

// A free function has no tr() of its own; calling the tab's keeps the sample text in the
// TVisionTab translation context.
TSwatch* NewSwatch(QWidget* parent, const QString& title, const QString& object)
{
    auto* swatch = new TSwatch(parent, {{TVisionTab::tr("Sample text"), 13}}, BandHeight);
    swatch->setObjectName(object);
    swatch->SetTitle(title);
    swatch->setMinimumSize(120, 60);
    return swatch;
}

// Joins one part per name list. An exact match gives just the label and the name; otherwise the
// distance follows with three decimals, so 0.0123 appears as "(ΔEOK 0.012)".
QString NameText(TColorRGB colour)
{
    QStringList parts;
    for (const tonegrid::names::ListInfo& list : tonegrid::names::Lists) {
        const tonegrid::names::NameMatch match = tonegrid::names::Nearest(colour, list.list);
        // Each text is passed with its size, so it needs no terminating zero. The two-argument
        // arg() fills both places in one pass, so a "%1" inside a label would stay as it is.
        QString part =
            QStringLiteral("%1: %2").arg(QString::fromUtf8(list.label.data(), list.label.size()),
                                         QString::fromUtf8(match.named.name.data(), match.named.name.size()));
        if (!match.exact) part += QStringLiteral(" (ΔEOK %1)").arg(match.deltaEOK, 0, 'f', 3);
        parts << part;
    }
    return TVisionTab::tr("Nearest names \u2014 ") + parts.join(QStringLiteral("; "));
}

}  // namespace

TVisionTab::TVisionTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("VisionTab"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(8, 6, 8, 6);

    auto* severityName = new QLabel(tr("&Severity:"), this);
    severity_ = new QSlider(Qt::Horizontal, this);
    severity_->setObjectName(QStringLiteral("SeveritySlider"));
    severity_->setRange(0, FullSeverity);
    severity_->setValue(FullSeverity);
    severity_->setPageStep(10);
    severity_->setAccessibleName(tr("Severity"));
    severity_->setToolTip(tr("How strong the deficiency is: 0 % normal vision, 100 % the "
                             "dichromat (Machado et al. 2009)"));
    // The buddy makes the mnemonic in "&Severity:" move the focus to the slider, as a label takes
    // no focus itself.
    severityName->setBuddy(severity_);
    severityValue_ = new QLabel(this);
    severityValue_->setObjectName(QStringLiteral("SeverityValue"));
    grid->addWidget(severityName, 0, 0);
    grid->addWidget(severity_, 0, 1, 1, 3);
    grid->addWidget(severityValue_, 0, 4);

    normal_ = NewSwatch(this, tr("Normal vision"), QStringLiteral("VisionNormal"));
    auto* normalTitle = new QLabel(tr("Normal vision"), this);
    grid->addWidget(normalTitle, 1, 0);
    grid->addWidget(normal_, 2, 0);
    // Column 0 holds normal vision, so row i of the table lands in column i + 1.
    int column = 1;
    for (const TSwatchWords& words : SwatchWords) {
        const tonegrid::vision::DeficiencyInfo& info = tonegrid::vision::Info(words.deficiency);
        TSwatch* swatch = NewSwatch(this, tr(words.title), QLatin1String(words.object));
        swatch->setToolTip(QString::fromUtf8(info.label.data(), info.label.size()));
        auto* title = new QLabel(tr(words.title), this);
        title->setToolTip(swatch->toolTip());
        auto* verdict = new QLabel(this);
        verdict->setObjectName(QLatin1String(words.object) + QStringLiteral("Verdict"));
        verdict->setAccessibleName(tr("%1: text on the background").arg(tr(words.title)));
        verdict->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        verdict->setFocusPolicy(Qt::StrongFocus);  // reached with Tab, read by screen readers
        grid->addWidget(title, 1, column);
        grid->addWidget(swatch, 2, column);
        grid->addWidget(verdict, 3, column);
        swatches_.push_back(swatch);
        verdicts_.push_back(verdict);
        ++column;
    }
    names_ = new QLabel(this);
    names_->setObjectName(QStringLiteral("NearestNames"));
    names_->setAccessibleName(tr("Nearest colour names"));
    names_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    names_->setFocusPolicy(Qt::StrongFocus);  // reached with Tab, to select and copy a name
    grid->addWidget(names_, 4, 0, 1, 5);
    // Extra height goes to the swatches; the rows of text keep their own height.
    grid->setRowStretch(2, 1);

    // Connected last: Refresh indexes both vectors for every table row, so it must not run before
    // the loop above has filled them. The value and verdict labels stay blank until the first
    // Refresh.
    connect(severity_, &QSlider::valueChanged, this, &TVisionTab::Refresh);
}

// Finds the table row and returns the swatch at the same index, or null for a deficiency the table
// lacks.
TSwatch* TVisionTab::Swatch(tonegrid::vision::Deficiency deficiency) const
{
    for (std::size_t i = 0; i < std::size(SwatchWords); ++i)
        if (SwatchWords[i].deficiency == deficiency) return swatches_[i];
    return nullptr;
}

// Works as Swatch() does, with the same null result.
QLabel* TVisionTab::Verdict(tonegrid::vision::Deficiency deficiency) const
{
    for (std::size_t i = 0; i < std::size(SwatchWords); ++i)
        if (SwatchWords[i].deficiency == deficiency) return verdicts_[i];
    return nullptr;
}

void TVisionTab::Show(TColorRGB colour, TColorRGB background)
{
    // Compared before colour_ is overwritten, since afterwards the two would always be equal.
    const bool sameColour = colour == colour_;
    colour_ = colour;
    background_ = background;
    Refresh();
    // Skips the name search when only the background changed. The test for an empty label covers a
    // first call with black: it equals the initial colour_, yet no names have been set.
    if (!sameColour || names_->text().isEmpty()) names_->setText(NameText(colour));
}

void TVisionTab::Refresh()
{
    // Without the cast this would be an integer division, giving 0 for every position below 100;
    // with it, 35 gives 0.35.
    const double severity = severity_->value() / static_cast<double>(FullSeverity);
    //: The severity slider's value, in per cent.
    severityValue_->setText(tr("%1 %").arg(severity_->value()));
    normal_->SetColours(colour_, background_);
    for (std::size_t i = 0; i < std::size(SwatchWords); ++i) {
        const tonegrid::vision::Deficiency d = SwatchWords[i].deficiency;
        swatches_[i]->SetColours(tonegrid::vision::Simulate(colour_, d, severity),
                                 tonegrid::vision::Simulate(background_, d, severity));
        // Takes the stored colours along with the deficiency and severity, not the simulated ones
        // handed to the swatch above.
        const tonegrid::design::SimulatedPair pair =
            tonegrid::design::SimulatePair(colour_, background_, d, severity);
        const tonegrid::design::PairUse use = tonegrid::design::PairVerdict(pair);
        // Only Readable earns the tick; every other verdict gets the cross, and the words after it
        // tell those apart.
        const bool fine = use == tonegrid::design::PairUse::Readable;
        verdicts_[i]->setText((fine ? QStringLiteral("\u2713 ") : QStringLiteral("\u2717 ")) +
                              PairWords(use));
        //: The figures behind a verdict of the Vision tab, and the thresholds they are held against.
        verdicts_[i]->setToolTip(
            tr("Text on the background as seen: ΔEOK %1, contrast %2. Hard to tell apart "
               "below ΔEOK %3; readable from 4.5:1, large text only from 3:1.")
                .arg(pair.deltaEOK, 0, 'f', 3)
                .arg(QString::fromStdString(tonegrid::contrast::RatioText(pair.ratio)))
                .arg(tonegrid::design::ConflictThreshold, 0, 'f', 2));
        // A tooltip needs the mouse to hover, so the same figures are also given to screen
        // readers.
        verdicts_[i]->setAccessibleDescription(verdicts_[i]->toolTip());
    }
}
