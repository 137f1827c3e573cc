#pragma once
// The words the "More" panel says its decisions in: the contrast targets a
// user can choose, what a WCAG ratio and an APCA Lc allow text to be used
// for, what a simulated text/background pair still allows, and one
// sentence each on WCAG, its levels and APCA for the tooltips. Translated
// (context "Verdict").
#include <QString>
class QComboBox;
class QWidget;
#include "colour/palettecheck.h"
#include "colour/verdicts.h"

// "WCAG AA, normal text (4.5:1)", "APCA Lc 75 (body text)".
QString TargetName(tonegrid::design::Target target);
// A list of the targets in the order of tonegrid::design::Targets (an
// item's index is its target's), named "Contrast target" for screen readers.
QComboBox* NewTargetChoice(QWidget* parent, const QString& object, const QString& tip);

// "Readable as body text (AA)", "Too weak for body text; fine for large headings".
QString WcagWords(tonegrid::design::WcagUse use);
// "APCA: fine for body text", "APCA: too weak for any text".
QString ApcaWords(tonegrid::design::ApcaUse use);
// The contrast tab's verdict line: the two above, as sentences.
QString ContrastVerdict(double ratio, double lc);
// "Readable", "Hard to tell apart".
QString PairWords(tonegrid::design::PairUse use);

// One sentence each, for tooltips.
QString WcagExplained();
QString LevelsExplained();
QString ApcaExplained();
