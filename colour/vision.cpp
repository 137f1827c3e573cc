// Colour-vision deficiency simulation.
//
// Machado, G. M., Oliveira, M. M. and Fernandes, L. A. F. (2009), "A
// Physiologically-based Model for Simulation of Color Vision Deficiency",
// IEEE TVCG 15(6): the protanomaly, deuteranomaly and tritanomaly matrices
// of the authors' supplement for severities 0.0 to 1.0 in steps of 0.1, six
// decimals as published. They act on linear RGB of the sRGB primaries; a
// severity between two tenths takes the linear blend of its two neighbours.
//
// Achromatopsia keeps only luminance: Y of the linear sRGB (the Y row of
// the spaces library's sRGB-to-XYZ matrix) in all three components, so
// white stays white.
#include "colour/vision.h"

#include <cmath>

#include "colour/detail/unitclip.h"

namespace tonegrid::vision {
namespace {

using Table = std::array<Matrix, SeveritySteps + 1>;

// clang-format off
constexpr std::array<Table, 3> Machado{{
    // protan
    {{
        {{{ 1.000000,  0.000000,  0.000000}, { 0.000000,  1.000000,  0.000000}, { 0.000000,  0.000000,  1.000000}}},  // 0.0
        {{{ 0.856167,  0.182038, -0.038205}, { 0.029342,  0.955115,  0.015544}, {-0.002880, -0.001563,  1.004443}}},  // 0.1
        {{{ 0.734766,  0.334872, -0.069637}, { 0.051840,  0.919198,  0.028963}, {-0.004928, -0.004209,  1.009137}}},  // 0.2
        {{{ 0.630323,  0.465641, -0.095964}, { 0.069181,  0.890046,  0.040773}, {-0.006308, -0.007724,  1.014032}}},  // 0.3
        {{{ 0.539009,  0.579343, -0.118352}, { 0.082546,  0.866121,  0.051332}, {-0.007136, -0.011959,  1.019095}}},  // 0.4
        {{{ 0.458064,  0.679578, -0.137642}, { 0.092785,  0.846313,  0.060902}, {-0.007494, -0.016807,  1.024301}}},  // 0.5
        {{{ 0.385450,  0.769005, -0.154455}, { 0.100526,  0.829802,  0.069673}, {-0.007442, -0.022190,  1.029632}}},  // 0.6
        {{{ 0.319627,  0.849633, -0.169261}, { 0.106241,  0.815969,  0.077790}, {-0.007025, -0.028051,  1.035076}}},  // 0.7
        {{{ 0.259411,  0.923008, -0.182420}, { 0.110296,  0.804340,  0.085364}, {-0.006276, -0.034346,  1.040622}}},  // 0.8
        {{{ 0.203876,  0.990338, -0.194214}, { 0.112975,  0.794542,  0.092483}, {-0.005222, -0.041043,  1.046265}}},  // 0.9
        {{{ 0.152286,  1.052583, -0.204868}, { 0.114503,  0.786281,  0.099216}, {-0.003882, -0.048116,  1.051998}}},  // 1.0
    }},
    // deutan
    {{
        {{{ 1.000000,  0.000000,  0.000000}, { 0.000000,  1.000000,  0.000000}, { 0.000000,  0.000000,  1.000000}}},  // 0.0
        {{{ 0.866435,  0.177704, -0.044139}, { 0.049567,  0.939063,  0.011370}, {-0.003453,  0.007233,  0.996220}}},  // 0.1
        {{{ 0.760729,  0.319078, -0.079807}, { 0.090568,  0.889315,  0.020117}, {-0.006027,  0.013325,  0.992702}}},  // 0.2
        {{{ 0.675425,  0.433850, -0.109275}, { 0.125303,  0.847755,  0.026942}, {-0.007950,  0.018572,  0.989378}}},  // 0.3
        {{{ 0.605511,  0.528560, -0.134071}, { 0.155318,  0.812366,  0.032316}, {-0.009376,  0.023176,  0.986200}}},  // 0.4
        {{{ 0.547494,  0.607765, -0.155259}, { 0.181692,  0.781742,  0.036566}, {-0.010410,  0.027275,  0.983136}}},  // 0.5
        {{{ 0.498864,  0.674741, -0.173604}, { 0.205199,  0.754872,  0.039929}, {-0.011131,  0.030969,  0.980162}}},  // 0.6
        {{{ 0.457771,  0.731899, -0.189670}, { 0.226409,  0.731012,  0.042579}, {-0.011595,  0.034333,  0.977261}}},  // 0.7
        {{{ 0.422823,  0.781057, -0.203881}, { 0.245752,  0.709602,  0.044646}, {-0.011843,  0.037423,  0.974421}}},  // 0.8
        {{{ 0.392952,  0.823610, -0.216562}, { 0.263559,  0.690210,  0.046232}, {-0.011910,  0.040281,  0.971630}}},  // 0.9
        {{{ 0.367322,  0.860646, -0.227968}, { 0.280085,  0.672501,  0.047413}, {-0.011820,  0.042940,  0.968881}}},  // 1.0
    }},
    // tritan
    {{
        {{{ 1.000000,  0.000000,  0.000000}, { 0.000000,  1.000000,  0.000000}, { 0.000000,  0.000000,  1.000000}}},  // 0.0
        {{{ 0.926670,  0.092514, -0.019184}, { 0.021191,  0.964503,  0.014306}, { 0.008437,  0.054813,  0.936750}}},  // 0.1
        {{{ 0.895720,  0.133330, -0.029050}, { 0.029997,  0.945400,  0.024603}, { 0.013027,  0.104707,  0.882266}}},  // 0.2
        {{{ 0.905871,  0.127791, -0.033662}, { 0.026856,  0.941251,  0.031893}, { 0.013410,  0.148296,  0.838294}}},  // 0.3
        {{{ 0.948035,  0.089490, -0.037526}, { 0.014364,  0.946792,  0.038844}, { 0.010853,  0.193991,  0.795156}}},  // 0.4
        {{{ 1.017277,  0.027029, -0.044306}, {-0.006113,  0.958479,  0.047634}, { 0.006379,  0.248708,  0.744913}}},  // 0.5
        {{{ 1.104996, -0.046633, -0.058363}, {-0.032137,  0.971635,  0.060503}, { 0.001336,  0.317922,  0.680742}}},  // 0.6
        {{{ 1.193214, -0.109812, -0.083402}, {-0.058496,  0.979410,  0.079086}, {-0.002346,  0.403492,  0.598854}}},  // 0.7
        {{{ 1.257728, -0.139648, -0.118081}, {-0.078003,  0.975409,  0.102594}, {-0.003316,  0.501214,  0.502102}}},  // 0.8
        {{{ 1.278864, -0.125333, -0.153531}, {-0.084748,  0.957674,  0.127074}, {-0.000989,  0.601151,  0.399838}}},  // 0.9
        {{{ 1.255528, -0.076749, -0.178779}, {-0.078411,  0.930809,  0.147602}, { 0.004733,  0.691367,  0.303900}}},  // 1.0
    }},
}};
// clang-format on

constexpr Matrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// The luminance row of linear sRGB, three times.
const Matrix& LuminanceMatrix()
{
    // Built on the first call and kept for the rest of the program, so the reference handed out
    // stays valid and the three conversions below run just once.
    static const Matrix matrix = [] {
        std::array<double, 3> row{};
        for (std::size_t i = 0; i < 3; ++i) {
            // A colour with one component at 1 and the others at 0 picks out one column of the
            // linear sRGB to XYZ matrix, and element 1 of the result is its Y. Taking the weights
            // from the spaces library keeps them equal to the ones it converts with.
            tonegrid::spaces::Coords primary{};
            primary[i] = 1;
            row[i] = tonegrid::spaces::ToXyzD65({tonegrid::spaces::Space::SrgbLinear, primary})[1];
        }
        // Three equal rows give three equal components, so the result is a grey whatever colour
        // goes in.
        return Matrix{row, row, row};
    }();
    return matrix;
}

// Brings a severity into 0..1: -0.2 gives 0, 1.7 and infinity give 1. SimulationMatrix relies on
// this range when it turns the severity into a table step.
double Severity(double severity)
{
    // Tested first because each comparison with a NaN is false, so the line below would hand it
    // back unchanged.
    if (std::isnan(severity)) return 0;
    return severity < 0 ? 0 : (severity > 1 ? 1 : severity);
}

// Moves each element from a towards b by the fraction t. At t = 0 the result is a; at t = 1 the
// sum a + (b - a) can differ from b in the last bit, so callers wanting an exact table matrix
// should take it directly.
Matrix Blend(const Matrix& a, const Matrix& b, double t)
{
    Matrix m{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) m[i][j] = a[i][j] + t * (b[i][j] - a[i][j]);
    return m;
}

// Multiplies the matrix by the colour as a column vector: each row makes one output component.
// Nothing is clipped here. Pure green (0, 1, 0) under the protan matrix for 1.0 gives (1.052583,
// 0.786281, -0.048116), outside 0..1 at both ends.
tonegrid::spaces::Coords Apply(const Matrix& m, const tonegrid::spaces::Coords& c)
{
    return {m[0][0] * c[0] + m[0][1] * c[1] + m[0][2] * c[2],
            m[1][0] * c[0] + m[1][1] * c[1] + m[1][2] * c[2],
            m[2][0] * c[0] + m[2][1] * c[1] + m[2][2] * c[2]};
}

// Linear components as the spaces library reads coordinates.
double Sane(double v)
{
    // A NaN passes both comparisons below as false and would come back as it was, so it is turned
    // into 0 first.
    if (std::isnan(v)) return 0;
    // Infinities end at the limit too, which keeps the products and sums in Apply from meeting
    // infinity minus infinity.
    return v < -spaces::CoordinateLimit
               ? -spaces::CoordinateLimit
               : (v > tonegrid::spaces::CoordinateLimit ? tonegrid::spaces::CoordinateLimit : v);
}

}  // namespace

// The lookup is by position, so the entries of Deficiencies must stay in the order of the
// enumerators.
const DeficiencyInfo& Info(Deficiency deficiency)
{
    // The remainder keeps the index inside the table even for a number cast to the enum from
    // outside its range: 5 of 4 entries gives entry 1, deutan.
    return Deficiencies[static_cast<std::size_t>(deficiency) % Deficiencies.size()];
}

// Compares only the short names, not the labels, so "Protan" or an empty string finds nothing.
std::optional<Deficiency> FindDeficiency(std::string_view name)
{
    for (const DeficiencyInfo& info : Deficiencies)
        if (info.name == name) return info.deficiency;
    return std::nullopt;
}

// The reference is to a table or matrix that lives as long as the program, so callers may hold on
// to it.
const Matrix& PublishedMatrix(Deficiency deficiency, int step)
{
    // Achroma has to leave here: Machado holds three tables and this enumerator's value is 3, one
    // past the last.
    if (deficiency == Deficiency::Achroma) return step <= 0 ? Identity : LuminanceMatrix();
    // The step is clipped while still signed, because a negative one cast to size_t would become a
    // huge index. Step -4 reads entry 0 and step 12 reads entry 10.
    const auto index = static_cast<std::size_t>(step < 0 ? 0 : (step > SeveritySteps ? SeveritySteps : step));
    // The enumerator is the table number, so the protan, deutan and tritan tables must keep the
    // order of the enum.
    return Machado[static_cast<std::size_t>(deficiency)][index];
}

// Finds the two table steps around the severity and blends them by the distance between. For
// protan at 0.25 the scaled value is 2.5, so step is 2 and t is 0.5, and the first element lies
// halfway between 0.734766 and 0.630323, at 0.6825445.
Matrix SimulationMatrix(Deficiency deficiency, double severity)
{
    const double s = Severity(severity);
    // Achroma has no table of tenths, so a single blend covers the whole range. At 0 the identity
    // is returned as it stands, without building the luminance matrix.
    if (deficiency == Deficiency::Achroma) return s == 0 ? Identity : Blend(Identity, LuminanceMatrix(), s);
    const double scaled = s * SeveritySteps;
    const double below = std::floor(scaled);
    const int step = static_cast<int>(below);
    const double t = scaled - below;
    // On a whole step the table's matrix is returned untouched. Severity 1 also ends here, with
    // step 10 and t = 0, so the blend below asks for step + 1 only where a higher step exists.
    if (t == 0) return PublishedMatrix(deficiency, step);
    return Blend(PublishedMatrix(deficiency, step), PublishedMatrix(deficiency, step + 1), t);
}

tonegrid::spaces::Coords SimulateLinear(const tonegrid::spaces::Coords& linearSrgb, Deficiency deficiency,
                                        double severity)
{
    // The components are made finite before the product, since each output mixes all three inputs
    // and a single NaN would spread to the whole colour.
    return Apply(SimulationMatrix(deficiency, severity),
                 {Sane(linearSrgb[0]), Sane(linearSrgb[1]), Sane(linearSrgb[2])});
}

tonegrid::TColorRGB Simulate(tonegrid::TColorRGB color, Deficiency deficiency, double severity)
{
    // Clipping is done on the linear values, after the matrix and before the transfer function,
    // because the matrices have negative elements and elements above 1 that push strong colours
    // out of range.
    const tonegrid::spaces::Coords linear = perception::detail::UnitClip(
        Apply(SimulationMatrix(deficiency, severity), tonegrid::spaces::LinearFromBytes(color)));
    return tonegrid::spaces::ToBytes(tonegrid::spaces::Convert({tonegrid::spaces::Space::SrgbLinear, linear},
                                                               tonegrid::spaces::Space::Srgb));
}

}  // namespace tonegrid::vision
