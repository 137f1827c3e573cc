// Contrast figures turned into decisions.
#include "colour/verdicts.h"

#include <cmath>

#include "colour/contrast.h"
#include "colour/palettecheck.h"
#include "colour/spaces.h"

namespace tonegrid::design {

WcagUse WcagVerdict(double ratio)
{
    if (ratio >= 7) return WcagUse::BodyTextAaa;
    if (ratio >= 4.5) return WcagUse::BodyTextAa;
    if (ratio >= 3) return WcagUse::LargeTextOnly;
    return WcagUse::NoText;
}

ApcaUse ApcaVerdict(double lc)
{
    // The sign of lc is dropped, so -62 and 62 get the same verdict.
    const double strength = std::fabs(lc);
    int band = 0;
    for (const double least : ApcaBands) {
        // The index is cast straight to ApcaUse, so ApcaBands must stay descending and in the
        // enumeration's order: 62 misses 90 and 75, stops at index 2, ContentText.
        if (strength >= least) return static_cast<ApcaUse>(band);
        ++band;
    }
    return ApcaUse::NoText;
}

SimulatedPair SimulatePair(TColorRGB text, TColorRGB background, vision::Deficiency deficiency,
                           double severity)
{
    const TColorRGB seenText = vision::Simulate(text, deficiency, severity);
    const TColorRGB seenBackground = vision::Simulate(background, deficiency, severity);
    return {spaces::DeltaEOK(OklabOf(seenText), OklabOf(seenBackground)),
            contrast::ContrastRatio(seenText, seenBackground)};
}

PairUse PairVerdict(const SimulatedPair& pair)
{
    // Tested before the ratio, so too small a colour difference decides the verdict whatever the
    // contrast.
    if (pair.deltaEOK < ConflictThreshold) return PairUse::HardToTellApart;
    if (pair.ratio >= 4.5) return PairUse::Readable;
    if (pair.ratio >= 3) return PairUse::LargeTextOnly;
    return PairUse::Distinguishable;
}

}  // namespace tonegrid::design
