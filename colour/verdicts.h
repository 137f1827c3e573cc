#pragma once
// Contrast figures turned into decisions: what a WCAG 2.2 ratio and an APCA
// lightness contrast allow text to be used for, and whether a text and
// background pair stays readable, or at least distinguishable, for someone
// with a colour-vision deficiency. Enumerations only: the words are the
// program's (they are translated there). Pure, no Qt. Library target:
// Huebench::design.
#include <cstdint>

#include "colour/tonegrid.h"
#include "colour/vision.h"

namespace tonegrid::design {

// The strongest use a WCAG ratio reaches (compared unrounded): AAA normal
// text 7:1, AA normal text 4.5:1, large text 3:1, below that no text.
enum class WcagUse : std::uint8_t { BodyTextAaa, BodyTextAa, LargeTextOnly, NoText };
WcagUse WcagVerdict(double ratio);

// The strongest use an APCA |Lc| reaches, by the bands of APCA's simple
// use guide: 90 preferred for body text, 75 the least for body text, 60 for
// other content text, 45 for large headings, 30 for spot text that is not
// read at length (placeholders, disabled controls); below 30 no text.
enum class ApcaUse : std::uint8_t { BodyTextPreferred, BodyText, ContentText, Headings, SpotText, NoText };
ApcaUse ApcaVerdict(double lc);

// The least |Lc| of each ApcaUse but NoText, in the enumeration's order.
inline constexpr double ApcaBands[] = {90, 75, 60, 45, 30};

// A text and background pair as a deficiency shows them: ΔEOK between the
// two simulated colours, and their WCAG ratio.
struct SimulatedPair {
    double deltaEOK;
    double ratio;
};
SimulatedPair SimulatePair(tonegrid::TColorRGB text, tonegrid::TColorRGB background,
                           vision::Deficiency deficiency, double severity = 1.0);

// What the simulated pair still allows: readable as body text (4.5:1),
// as large text only (3:1), told apart but too weak for text, or hard to
// tell apart at all (ΔEOK below ConflictThreshold, palettecheck.h).
enum class PairUse : std::uint8_t { Readable, LargeTextOnly, Distinguishable, HardToTellApart };
PairUse PairVerdict(const SimulatedPair& pair);

}  // namespace tonegrid::design
