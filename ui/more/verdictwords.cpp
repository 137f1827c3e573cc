/*
 * Turns verdicts and targets into translated phrases, using each enum value as an index into a
 * table of words. The tables must therefore follow their enums in order and length.
 * ContrastVerdict() goes one step further back: it has the two measured numbers judged first, then
 * joins the phrases for the results. Translation happens at each call, so a text already handed
 * out keeps the language it was made in.
 */
#include "ui/more/verdictwords.h"

#include <iterator>
#include <QComboBox>
#include <QCoreApplication>

using namespace tonegrid::design;

namespace {

// The QT_TRANSLATE_NOOP marks only make the strings known to Qt's translation tools; the lookup
// happens here. The context must be the same in both places, or the English text comes back
// untranslated.
QString Tr(const char* text) { return QCoreApplication::translate("Verdict", text); }

// In the order of Targets.
constexpr const char* TargetWords[] = {
    QT_TRANSLATE_NOOP("Verdict", "WCAG AA, normal text (4.5:1)"),
    QT_TRANSLATE_NOOP("Verdict", "WCAG AA, large text (3:1)"),
    QT_TRANSLATE_NOOP("Verdict", "WCAG AAA, normal text (7:1)"),
    QT_TRANSLATE_NOOP("Verdict", "WCAG AAA, large text (4.5:1)"),
    QT_TRANSLATE_NOOP("Verdict", "APCA Lc 45 (large headings)"),
    QT_TRANSLATE_NOOP("Verdict", "APCA Lc 60 (content text)"),
    QT_TRANSLATE_NOOP("Verdict", "APCA Lc 75 (body text)"),
    QT_TRANSLATE_NOOP("Verdict", "APCA Lc 90 (body text, preferred)"),
};
// Catches a target added without its words, but not two entries in the wrong order. The tables
// below are matched to their enums by hand.
static_assert(std::size(TargetWords) == Targets.size());

// In the order of WcagUse.
constexpr const char* WcagUseWords[] = {
    QT_TRANSLATE_NOOP("Verdict", "Readable as body text (AAA)"),
    QT_TRANSLATE_NOOP("Verdict", "Readable as body text (AA)"),
    QT_TRANSLATE_NOOP("Verdict", "Too weak for body text; fine for large headings"),
    QT_TRANSLATE_NOOP("Verdict", "Too weak for any text"),
};

// In the order of ApcaUse.
constexpr const char* ApcaUseWords[] = {
    QT_TRANSLATE_NOOP("Verdict", "APCA: fine for body text, even at length"),
    QT_TRANSLATE_NOOP("Verdict", "APCA: fine for body text"),
    QT_TRANSLATE_NOOP("Verdict", "APCA: too weak for body text; fine for other content text"),
    QT_TRANSLATE_NOOP("Verdict", "APCA: too weak for body text; fine for large headings"),
    QT_TRANSLATE_NOOP("Verdict", "APCA: too weak to read; only for short spot text"),
    QT_TRANSLATE_NOOP("Verdict", "APCA: too weak for any text"),
};

// In the order of PairUse.
constexpr const char* PairUseWords[] = {
    QT_TRANSLATE_NOOP("Verdict", "Readable"),
    QT_TRANSLATE_NOOP("Verdict", "Large text only"),
    QT_TRANSLATE_NOOP("Verdict", "Told apart, too weak for text"),
    QT_TRANSLATE_NOOP("Verdict", "Hard to tell apart"),
};

}  // namespace

// The value is used as an index unchecked, so it must be one of the enum's own, numbered from 0 in
// table order: 0 gives "WCAG AA, normal text (4.5:1)".
QString TargetName(Target target) { return Tr(TargetWords[static_cast<std::size_t>(target)]); }
QComboBox* NewTargetChoice(QWidget* parent, const QString& object, const QString& tip)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(object);
    // Tr() is not a name the translation tools look for, hence the mark around a string used on
    // the spot.
    box->setAccessibleName(Tr(QT_TRANSLATE_NOOP("Verdict", "Contrast target")));
    box->setToolTip(tip);
    // Items carry no data of their own, so a caller gets from the chosen index back to a target
    // only through its place in Targets. Sorting or inserting items would break that.
    for (const TargetInfo& info : Targets) box->addItem(TargetName(info.target));
    return box;
}

QString WcagWords(WcagUse use) { return Tr(WcagUseWords[static_cast<std::size_t>(use)]); }
QString ApcaWords(ApcaUse use) { return Tr(ApcaUseWords[static_cast<std::size_t>(use)]); }
QString PairWords(PairUse use) { return Tr(PairUseWords[static_cast<std::size_t>(use)]); }

QString ContrastVerdict(double ratio, double lc)
{
    //: The contrast tab's verdict: %1 says what WCAG allows, %2 what APCA allows.
    return QCoreApplication::translate("Verdict", "%1. %2.")
        .arg(WcagWords(WcagVerdict(ratio)), ApcaWords(ApcaVerdict(lc)));
}

// The upper end comes from the 0.05 WCAG adds to both luminances: (1 + 0.05) / (0 + 0.05) = 21.
QString WcagExplained()
{
    return Tr(QT_TRANSLATE_NOOP("Verdict",
                                "WCAG, the Web Content Accessibility Guidelines, measure contrast as "
                                "a ratio of the two colours' luminances, from 1:1 (none) to 21:1 "
                                "(black on white)."));
}

// The sizes are 18 and 14 points in CSS pixels: 18 * 96 / 72 = 24, and 14 * 96 / 72 = 18.66 with
// the rest cut off.
QString LevelsExplained()
{
    return Tr(QT_TRANSLATE_NOOP("Verdict", "AA is the level most rules and laws ask for; AAA is the stricter "
                                           "level, for text read at length; large text is 24 px, or 18.66 px "
                                           "bold, and larger."));
}

// The Lc levels named here repeat those in TargetWords, so a change to one needs the same change
// in the other.
QString ApcaExplained()
{
    return Tr(QT_TRANSLATE_NOOP("Verdict", "APCA, the Accessible Perceptual Contrast Algorithm, gives the "
                                           "lightness contrast Lc as perceived, about 0 to 106, negative for "
                                           "light text on dark: Lc 75 suits body text, 60 other text, 45 "
                                           "large headings."));
}
