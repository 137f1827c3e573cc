#pragma once
// Colour-vision deficiencies: how a colour looks to people with protan,
// deutan or tritan vision of any severity from 0 (normal) to 1 (the
// dichromat), after Machado, Oliveira and Fernandes (2009), and with
// achromatopsia (luminance only). Beside tonegrid; colours are read as sRGB,
// as CSS reads them, and simulated in linear sRGB.
//
// Every function is pure, double precision and total: a severity that is not
// a number counts as 0 and severities are clipped to 0..1; linear
// components are treated as the spaces library treats coordinates (not a
// number is 0, sizes beyond tonegrid::spaces::CoordinateLimit are that limit).
// Library target: Huebench::perception.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "colour/spaces.h"
#include "colour/tonegrid.h"

namespace tonegrid::vision {

enum class Deficiency : std::uint8_t { Protan, Deutan, Tritan, Achroma };

struct DeficiencyInfo {
    Deficiency deficiency;
    std::string_view name;  // "protan", as the command line takes it
    std::string_view label;  // for people: "protanomaly / protanopia (red)"
};

inline constexpr std::array<DeficiencyInfo, 4> Deficiencies{{
    {Deficiency::Protan, "protan", "protanomaly / protanopia (L cones, red)"},
    {Deficiency::Deutan, "deutan", "deuteranomaly / deuteranopia (M cones, green)"},
    {Deficiency::Tritan, "tritan", "tritanomaly / tritanopia (S cones, blue)"},
    {Deficiency::Achroma, "achroma", "achromatopsia (luminance only)"},
}};

const DeficiencyInfo& Info(Deficiency deficiency);
// A deficiency by its name (exact, lower case), or nothing.
std::optional<Deficiency> FindDeficiency(std::string_view name);

// A 3x3 matrix on linear sRGB column vectors: rows[i][j].
using Matrix = std::array<std::array<double, 3>, 3>;

// The published matrices are for severities 0.0, 0.1, ... 1.0.
inline constexpr int SeveritySteps = 10;

// Machado et al.'s matrix for protan, deutan or tritan at severity
// step / 10 (step 0..10, clipped), exactly as published. Achroma's matrix
// at full severity is the luminance row three times.
const Matrix& PublishedMatrix(Deficiency deficiency, int step);

// The matrix at any severity: linear interpolation between the published
// neighbours (the published matrix itself at a tenth). For achroma, the
// identity blended towards the luminance matrix by the severity.
Matrix SimulationMatrix(Deficiency deficiency, double severity);

// Simulation in linear sRGB, not clipped (results may leave 0..1).
tonegrid::spaces::Coords SimulateLinear(const tonegrid::spaces::Coords& linearSrgb, Deficiency deficiency,
                                        double severity);

// Simulation of a colour's bytes: read as sRGB, linearised, simulated,
// clipped to 0..1, encoded with the sRGB transfer function and rounded to
// bytes (tonegrid::spaces::ToBytes).
tonegrid::TColorRGB Simulate(tonegrid::TColorRGB color, Deficiency deficiency, double severity);

}  // namespace tonegrid::vision
