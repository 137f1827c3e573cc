// Colour differences.
//
//   ΔE76    the Euclidean distance in CIELAB
//   ΔEOK    the Euclidean distance in OKLab
//   ΔE2000  CIE 142-2001, as Sharma, Wu and Dalal (2005) write it out:
//           a' = a (1 + G), G = 0.5 (1 - sqrt(C̄^7 / (C̄^7 + 25^7)));
//           ΔL', ΔC', ΔH' = 2 sqrt(C'1 C'2) sin(Δh'/2); weights
//           SL = 1 + 0.015 (L̄' - 50)^2 / sqrt(20 + (L̄' - 50)^2),
//           SC = 1 + 0.045 C̄', SH = 1 + 0.015 C̄' T; rotation
//           RT = -sin(2 Δθ) RC, kL = kC = kH = 1.
#include <cmath>
#include <numbers>

#include "colour/spaces.h"

namespace tonegrid::spaces {
namespace {

double Sane(double v)
{
    if (std::isnan(v)) return 0;
    return v < -CoordinateLimit ? -CoordinateLimit : (v > CoordinateLimit ? CoordinateLimit : v);
}

Coords Sane(const Coords& c) { return {Sane(c[0]), Sane(c[1]), Sane(c[2])}; }

double Distance(const Coords& a, const Coords& b)
{
    const Coords p = Sane(a);
    const Coords q = Sane(b);
    return std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) +
                     (p[2] - q[2]) * (p[2] - q[2]));
}

constexpr double Radians = std::numbers::pi / 180;

// Hue angle in degrees [0, 360) of (a, b); 0 where both are 0.
double HueDegrees(double a, double b)
{
    if (a == 0 && b == 0) return 0;
    const double h = std::atan2(b, a) / Radians;
    return h < 0 ? h + 360 : h;
}

}  // namespace

double DeltaE76(const Coords& lab1, const Coords& lab2) { return Distance(lab1, lab2); }

double DeltaEOK(const Coords& oklab1, const Coords& oklab2) { return Distance(oklab1, oklab2); }

double DeltaE2000(const Coords& lab1, const Coords& lab2)
{
    const auto [l1, a1, b1] = Sane(lab1);
    const auto [l2, a2, b2] = Sane(lab2);
    const double pow25To7 = 6103515625.0;  // 25^7
    const double cBar = (std::hypot(a1, b1) + std::hypot(a2, b2)) / 2;
    const double cBar7 = std::pow(cBar, 7);
    const double g = 0.5 * (1 - std::sqrt(cBar7 / (cBar7 + pow25To7)));
    const double a1p = a1 * (1 + g);
    const double a2p = a2 * (1 + g);
    const double c1p = std::hypot(a1p, b1);
    const double c2p = std::hypot(a2p, b2);
    const double h1p = HueDegrees(a1p, b1);
    const double h2p = HueDegrees(a2p, b2);

    const double dLp = l2 - l1;
    const double dCp = c2p - c1p;
    double dhp = 0;
    if (c1p * c2p != 0) {
        dhp = h2p - h1p;
        if (dhp > 180) {
            dhp -= 360;
        } else if (dhp < -180) {
            dhp += 360;
        }
    }
    const double dHp = 2 * std::sqrt(c1p * c2p) * std::sin(dhp * Radians / 2);

    const double lBarP = (l1 + l2) / 2;
    const double cBarP = (c1p + c2p) / 2;
    double hBarP = h1p + h2p;
    if (c1p * c2p != 0) {
        if (std::fabs(h1p - h2p) <= 180) {
            hBarP /= 2;
        } else if (h1p + h2p < 360) {
            hBarP = (hBarP + 360) / 2;
        } else {
            hBarP = (hBarP - 360) / 2;
        }
    }
    const double t = 1 - 0.17 * std::cos((hBarP - 30) * Radians) + 0.24 * std::cos(2 * hBarP * Radians) +
                     0.32 * std::cos((3 * hBarP + 6) * Radians) - 0.20 * std::cos((4 * hBarP - 63) * Radians);
    const double dTheta = 30 * std::exp(-((hBarP - 275) / 25) * ((hBarP - 275) / 25));
    const double cBarP7 = std::pow(cBarP, 7);
    const double rC = 2 * std::sqrt(cBarP7 / (cBarP7 + pow25To7));
    const double lTerm = (lBarP - 50) * (lBarP - 50);
    const double sL = 1 + 0.015 * lTerm / std::sqrt(20 + lTerm);
    const double sC = 1 + 0.045 * cBarP;
    const double sH = 1 + 0.015 * cBarP * t;
    const double rT = -std::sin(2 * dTheta * Radians) * rC;

    const double l = dLp / sL;
    const double c = dCp / sC;
    const double h = dHp / sH;
    // The sum is a square form (|RT| <= 2); rounding must not take it below 0.
    return std::sqrt(std::fmax(0.0, l * l + c * c + h * h + rT * c * h));
}

}  // namespace tonegrid::spaces
