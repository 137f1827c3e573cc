#pragma once
// A whole palette checked at once: the contrast of every pair of its colours
// (WCAG 2.2 ratio, APCA Lc both ways, whether a chosen target is reached),
// and the pairs that people with a colour-vision deficiency can hardly tell
// apart (ΔEOK of the simulated pair below a threshold, for pairs that normal
// vision tells apart). Pure, no Qt. Library target: Huebench::design.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "colour/contrast.h"
#include "colour/passingcontrast.h"
#include "colour/spaces.h"
#include "colour/tonegrid.h"
#include "colour/vision.h"

namespace tonegrid::design {

// What a text/background pair must reach: a WCAG 2.2 mark or an APCA
// lightness contrast |Lc|.
enum class Target : std::uint8_t {
    AaNormal,
    AaLarge,
    AaaNormal,
    AaaLarge,
    ApcaLc45,
    ApcaLc60,
    ApcaLc75,
    ApcaLc90,
};

struct TargetInfo {
    Target target;
    std::string_view name;  // "aa", "aa-large", "lc60": as a command line takes it
    bool apca;
    double minimum;  // the ratio (WCAG) or |Lc| (APCA) it takes
};

inline constexpr std::array<TargetInfo, 8> Targets{{
    {Target::AaNormal, "aa", false, 4.5},
    {Target::AaLarge, "aa-large", false, 3},
    {Target::AaaNormal, "aaa", false, 7},
    {Target::AaaLarge, "aaa-large", false, 4.5},
    {Target::ApcaLc45, "lc45", true, 45},
    {Target::ApcaLc60, "lc60", true, 60},
    {Target::ApcaLc75, "lc75", true, 75},
    {Target::ApcaLc90, "lc90", true, 90},
}};

const TargetInfo& Info(Target target);
std::optional<Target> FindTarget(std::string_view name);

// Whether text of this colour on this background reaches the target: the
// WCAG ratio compared unrounded (tonegrid::contrast::Passes), or |Lc| of the
// text on the background.
bool Reaches(Target target, tonegrid::TColorRGB text, tonegrid::TColorRGB background);

// "Make it pass" aimed at a target: the text colour nearest in OKLCH
// lightness that reaches it (tonegrid::contrast::PassingLightness).
std::optional<contrast::LightnessFix> PassingLightness(tonegrid::TColorRGB text,
                                                       tonegrid::TColorRGB background, Target target);

// Every ordered pair's figures, for a palette of n colours: row i is the
// text colour, column j the background.
class ContrastMatrix {
public:
    explicit ContrastMatrix(std::span<const tonegrid::TColorRGB> colours);
    std::size_t Size() const { return size_; }
    // The WCAG ratio (the same both ways) and the Lc of colour `text` on
    // colour `background`.
    double Ratio(std::size_t text, std::size_t background) const { return ratio_[text * size_ + background]; }
    double Lc(std::size_t text, std::size_t background) const { return lc_[text * size_ + background]; }
    bool Reaches(Target target, std::size_t text, std::size_t background) const;

private:
    std::size_t size_;
    std::vector<double> ratio_, lc_;
};

// A colour's OKLab coordinates, as the checks compare them (ΔEOK).
spaces::Coords OklabOf(tonegrid::TColorRGB color);

// The ΔEOK below which two colours count as hard to tell apart. 0.05 is
// about two and a half times the just-noticeable difference that CSS's gamut
// mapping takes (0.02): a difference that needs a side-by-side look.
inline constexpr double ConflictThreshold = 0.05;

// The deficiencies a palette is checked for, each at full severity.
inline constexpr std::array<vision::Deficiency, 4> CheckedDeficiencies{
    vision::Deficiency::Protan, vision::Deficiency::Deutan, vision::Deficiency::Tritan,
    vision::Deficiency::Achroma};

struct Conflict {
    std::size_t first, second;  // indexes into the palette, first < second
    vision::Deficiency deficiency;
    double seen;  // ΔEOK of the two as normal vision sees them
    double simulated;  // ΔEOK of the two simulated
};

// The pairs that normal vision tells apart (ΔEOK at least `threshold`) but
// a deficiency does not (ΔEOK of the simulated pair below it), in order of
// pair (first, then second) and then of CheckedDeficiencies.
std::vector<Conflict> FindConflicts(std::span<const tonegrid::TColorRGB> colours,
                                    double threshold = ConflictThreshold);

}  // namespace tonegrid::design
