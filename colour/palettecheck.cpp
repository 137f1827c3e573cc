// Contrast of every pair of a palette, and the pairs a colour-vision
// deficiency merges.
#include "colour/palettecheck.h"

#include <cmath>

namespace tonegrid::design {

namespace {

// Lc is signed by polarity (light text on dark is negative), so its magnitude is compared. Only
// the measure the target uses is read; the other may be any number.
bool Meets(const TargetInfo& info, double ratio, double lc)
{
    return info.apca ? std::fabs(lc) >= info.minimum : ratio >= info.minimum;
}

}  // namespace

spaces::Coords OklabOf(TColorRGB color)
{
    return spaces::Convert({spaces::Space::Srgb, spaces::FromBytes(color)}, spaces::Space::Oklab);
}

// The enumerator's value is the index, so Targets must list its entries in the order of Target.
const TargetInfo& Info(Target target) { return Targets[static_cast<std::size_t>(target)]; }

std::optional<Target> FindTarget(std::string_view name)
{
    for (const TargetInfo& info : Targets)
        if (info.name == name) return info.target;
    return std::nullopt;
}

// Computes just the measure the target needs and passes 0 for the one Meets ignores.
bool Reaches(Target target, TColorRGB text, TColorRGB background)
{
    const TargetInfo& info = Info(target);
    if (info.apca) return Meets(info, 0, contrast::ApcaLc(text, background));
    return Meets(info, contrast::ContrastRatio(text, background), 0);
}

std::optional<contrast::LightnessFix> PassingLightness(TColorRGB text, TColorRGB background, Target target)
{
    // The background stays fixed while candidates for the text are tested against it.
    return contrast::PassingLightnessFor(
        text, [target, background](TColorRGB candidate) { return Reaches(target, candidate, background); });
}

// Members are initialised in declaration order, so size_ must be declared before the two tables
// sized from it.
ContrastMatrix::ContrastMatrix(std::span<const TColorRGB> colours)
    : size_(colours.size()), ratio_(size_ * size_), lc_(size_ * size_)
{
    // Luminance is worked out once per colour, not once per pair.
    std::vector<double> wcag(size_), apca(size_);
    for (std::size_t i = 0; i < size_; ++i) {
        wcag[i] = contrast::RelativeLuminance(colours[i]);
        apca[i] = contrast::ApcaLuminance(colours[i]);
    }
    for (std::size_t i = 0; i < size_; ++i)
        for (std::size_t j = 0; j < size_; ++j) {
            // Row i, column j: with 3 colours, pair (1, 2) is at index 5. Both orders are stored
            // because swapping text and background changes Lc.
            ratio_[i * size_ + j] = contrast::ContrastRatio(wcag[i], wcag[j]);
            lc_[i * size_ + j] = contrast::ApcaContrast(apca[i], apca[j]);
        }
}

bool ContrastMatrix::Reaches(Target target, std::size_t text, std::size_t background) const
{
    return Meets(Info(target), Ratio(text, background), Lc(text, background));
}

std::vector<Conflict> FindConflicts(std::span<const TColorRGB> colours, double threshold)
{
    const std::size_t n = colours.size();
    std::vector<spaces::Coords> seen(n);
    std::array<std::vector<spaces::Coords>, CheckedDeficiencies.size()> simulated;
    for (std::size_t i = 0; i < n; ++i) seen[i] = OklabOf(colours[i]);
    for (std::size_t d = 0; d < CheckedDeficiencies.size(); ++d) {
        simulated[d].resize(n);
        for (std::size_t i = 0; i < n; ++i)
            simulated[d][i] = OklabOf(vision::Simulate(colours[i], CheckedDeficiencies[d], 1.0));
    }
    std::vector<Conflict> conflicts;
    // Starting j after i takes each unordered pair once, so a conflict's first index is the
    // smaller.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const double normal = spaces::DeltaEOK(seen[i], seen[j]);
            // Colours already this close in normal vision are not a deficiency's doing, so the
            // pair is left out.
            if (normal < threshold) continue;
            for (std::size_t d = 0; d < CheckedDeficiencies.size(); ++d) {
                const double merged = spaces::DeltaEOK(simulated[d][i], simulated[d][j]);
                // With a threshold of 0.05, a pair 0.12 apart that shrinks to 0.03 is recorded,
                // while one shrinking to exactly 0.05 is not. A pair can be recorded once for each
                // deficiency.
                if (merged < threshold) conflicts.push_back({i, j, CheckedDeficiencies[d], normal, merged});
            }
        }
    return conflicts;
}

}  // namespace tonegrid::design
