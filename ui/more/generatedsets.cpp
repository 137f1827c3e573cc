/*
 * Makes the three kinds of colour set and names their steps. The colours come from the design
 * library or, for a blend, from one color-mix() per step; the code here picks the group name and
 * derives each step's name from its position.
 */
#include "ui/more/generatedsets.h"

#include <algorithm>
#include <cmath>

using tonegrid::TColorRGB;

namespace {

std::string Percent(double amount) { return std::to_string(std::lround(amount)); }

}  // namespace

TColourSet HarmonySet(TColorRGB colour, tonegrid::design::Harmony harmony, double spread)
{
    TColourSet set{std::string(tonegrid::design::Harmonies[static_cast<std::size_t>(harmony)].name), {}};
    for (const TColorRGB made : tonegrid::design::Harmonise(colour, harmony, spread))
        set.steps.push_back({std::to_string(set.steps.size() + 1), made});
    return set;
}

TColourSet ScaleSet(TColorRGB colour, ScaleChoice scale, int steps)
{
    if (scale == ScaleChoice::System) {
        const std::array<TColorRGB, 11> made = tonegrid::design::SystemScale(colour);
        TColourSet set{"primary", {}};
        for (std::size_t i = 0; i < made.size(); ++i)
            set.steps.push_back({std::to_string(tonegrid::design::SystemSteps[i]), made[i]});
        return set;
    }
    static constexpr std::array<const char*, 3> Groups{"tint", "shade", "tone"};
    // The same number picks the group name and becomes the library's Scale, so the first three
    // choices must keep the order of both.
    const auto index = static_cast<std::size_t>(scale);
    const std::vector<TColorRGB> made =
        tonegrid::design::MakeScale(colour, static_cast<tonegrid::design::Scale>(index), steps);
    TColourSet set{Groups[index], {}};
    // Divides by the count, not the count less one, so the names stop short of 100.
    for (std::size_t i = 0; i < made.size(); ++i)
        set.steps.push_back(
            {Percent(100.0 * static_cast<double>(i) / static_cast<double>(made.size())), made[i]});
    return set;
}

TBlend BlendSet(TColorRGB from, std::string_view to, tonegrid::colourtext::MixMethod method, int steps)
{
    // At least two steps keep the divisor below from being zero. Four steps give 0, 33.3, 66.7 and
    // 100, named "0", "33", "67" and "100".
    steps = std::clamp(steps, MinBlendSteps, MaxBlendSteps);
    const std::string fromText = tonegrid::colourtext::FormatHex(from);
    TBlend blend{{"blend", {}}, {}};
    for (int i = 0; i < steps; ++i) {
        const double amount = 100.0 * i / (steps - 1);
        const tonegrid::colourtext::MixOutcome mixed =
            tonegrid::colourtext::MixColours(method, fromText, to, amount);
        if (mixed.refused) {
            // Drops the steps made so far, so a refused blend has a message and no colours.
            blend.set.steps.clear();
            blend.refusal = mixed.result.Message();
            break;
        }
        blend.set.steps.push_back({Percent(amount), mixed.result.color});
    }
    return blend;
}
