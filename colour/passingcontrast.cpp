// "Make it pass" (see passingcontrast.h).
//
// Along one direction of lightness the search walks in steps of Step from
// the text's own lightness to 0 or 1; at the first step that passes it
// bisects between it and the step before down to Precision, which finds the
// boundary of the passing bytes nearest to the start. Within one step the
// candidates' luminance changes by well under one byte, so no passing run of
// bytes lies between two failing steps unseen.
#include "colour/passingcontrast.h"

#include <cmath>

#include "colour/spaces.h"

namespace tonegrid::contrast {
namespace {

constexpr double Step = 1.0 / 2048;
constexpr double Precision = 1e-9;

struct Candidate {
    tonegrid::spaces::Coords lch;
    const std::function<bool(tonegrid::TColorRGB)>& passes;

    tonegrid::TColorRGB Bytes(double lightness) const
    {
        return tonegrid::spaces::ToShownBytes({tonegrid::spaces::Space::Oklch, {lightness, lch[1], lch[2]}});
    }
    bool PassesAt(double lightness) const { return passes(Bytes(lightness)); }
};

// The lightness nearest to the start in `direction` (+1 lighter, -1 darker)
// that passes, or nothing.
std::optional<double> Search(const Candidate& c, double direction)
{
    const double start = c.lch[0];
    const double end = direction > 0 ? 1.0 : 0.0;
    double failing = start;
    for (int k = 1;; ++k) {
        double at = start + direction * k * Step;
        const bool last = direction > 0 ? at >= end : at <= end;
        if (last) at = end;
        if (c.PassesAt(at)) {
            double passing = at;
            while (std::fabs(passing - failing) > Precision) {
                const double middle = (passing + failing) / 2;
                (c.PassesAt(middle) ? passing : failing) = middle;
            }
            return passing;
        }
        if (last) return std::nullopt;
        failing = at;
    }
}

}  // namespace

std::optional<LightnessFix> PassingLightness(tonegrid::TColorRGB text, tonegrid::TColorRGB background,
                                             Mark mark)
{
    return PassingLightnessFor(text, [&background, mark](tonegrid::TColorRGB candidate) {
        return Passes(ContrastRatio(candidate, background), mark);
    });
}

std::optional<LightnessFix> PassingLightnessFor(tonegrid::TColorRGB text,
                                                const std::function<bool(tonegrid::TColorRGB)>& passes)
{
    const tonegrid::spaces::Coords lch = tonegrid::spaces::Convert(
        {tonegrid::spaces::Space::Srgb, tonegrid::spaces::FromBytes(text)}, tonegrid::spaces::Space::Oklch);
    if (passes(text)) return LightnessFix{text, lch[0], 0.0};
    const Candidate candidate{lch, passes};
    const std::optional<double> darker = Search(candidate, -1);
    const std::optional<double> lighter = Search(candidate, +1);
    if (!darker && !lighter) return std::nullopt;
    const bool takeDarker = darker && (!lighter || lch[0] - *darker <= *lighter - lch[0]);
    const double lightness = takeDarker ? *darker : *lighter;
    return LightnessFix{candidate.Bytes(lightness), lightness, lightness - lch[0]};
}

}  // namespace tonegrid::contrast
