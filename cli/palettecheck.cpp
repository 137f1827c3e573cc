// The readable and JSON reports of tonegrid palette check.
#include "cli/palettecheck.h"

#include <cmath>
#include <cstdio>

#include "cli/report.h"
#include "colour/colourtext.h"
#include "colour/vision.h"

namespace cli {

namespace {

using tonegrid::TColorRGB;
namespace design = tonegrid::design;

// A pair of colours can be used together when one reaches the target as
// text on the other (the same both ways for WCAG; APCA is polar).
bool PairReaches(const design::ContrastMatrix& matrix, design::Target target, std::size_t a, std::size_t b)
{
    // Both directions are asked because APCA can give one order of text and background a pass and
    // the other a fail.
    return matrix.Reaches(target, a, b) || matrix.Reaches(target, b, a);
}

// Each cell fills 21 columns, the width of the column headings: two spaces, eight for the ratio,
// one for the mark, five for the Lc figure, and the fixed text between. Change one width and the
// headings must follow.
void AppendCell(std::string& out, const design::ContrastMatrix& matrix, design::Target target,
                std::size_t text, std::size_t background)
{
    // The mark takes three bytes in UTF-8 but one column, so a full cell of 21 columns is 23 bytes
    // and the ending zero.
    char cell[40];
    // A colour on itself has no contrast worth showing, so the diagonal gets a dash padded to the
    // same width.
    if (text == background) {
        std::snprintf(cell, sizeof cell, "  %-19s", "-");
    } else {
        const std::string ratio = tonegrid::contrast::RatioText(matrix.Ratio(text, background));
        std::snprintf(cell, sizeof cell, "  %-8s %s Lc %5.1f", ratio.c_str(),
                      matrix.Reaches(target, text, background) ? "\u2713" : "\u2717",
                      matrix.Lc(text, background));
    }
    out.append(cell);
}

// Colours are numbered from 1 here, in the list, the grid and the conflict lines alike, while the
// matrix and the conflicts count from 0; hence each + 1. The JSON report keeps the numbers from 0.
void AppendReadable(std::string& out, const palette::Palette& palette, design::Target target,
                    const design::ContrastMatrix& matrix, const std::vector<design::Conflict>& conflicts)
{
    const std::size_t n = palette.colours.size();
    const design::TargetInfo& info = design::Info(target);
    out.append("Palette: ").append(palette.name.empty() ? "(unnamed)" : palette.name);
    out.append(" (").append(std::to_string(n)).append(n == 1 ? " colour)\n" : " colours)\n");
    char label[48];
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(label, sizeof label, "  %3zu  ", i + 1);
        out.append(label);
        tonegrid::colourtext::AppendHex(out, palette.colours[i].rgb);
        if (!palette.colours[i].name.empty()) out.append("  ").append(palette.colours[i].name);
        out.push_back('\n');
    }
    out.append("Contrast of the row's colour as text on the column's, target ").append(info.name);
    // An APCA target is a bare Lc figure and a WCAG target a ratio, so the minimum is worded
    // differently for each.
    if (info.apca) {
        char minimum[32];
        std::snprintf(minimum, sizeof minimum, " (APCA |Lc| %.0f)", info.minimum);
        out.append(minimum);
    } else {
        out.append(" (").append(tonegrid::contrast::RatioText(info.minimum)).push_back(')');
    }
    // The five spaces stand above the row numbers, which are two spaces and three digits wide, so
    // the first heading starts where the first cell does.
    out.append(":\n     ");
    for (std::size_t j = 0; j < n; ++j) {
        std::snprintf(label, sizeof label, "  %-19zu", j + 1);
        out.append(label);
    }
    out.push_back('\n');
    for (std::size_t i = 0; i < n; ++i) {
        std::snprintf(label, sizeof label, "  %3zu", i + 1);
        out.append(label);
        for (std::size_t j = 0; j < n; ++j) AppendCell(out, matrix, target, i, j);
        out.push_back('\n');
    }
    char threshold[64];
    std::snprintf(threshold, sizeof threshold,
                  "Hard to tell apart (ΔEOK below %.2f):", design::ConflictThreshold);
    out.append(threshold);
    if (conflicts.empty()) out.append(" none");
    out.push_back('\n');
    for (const design::Conflict& c : conflicts) {
        char line[160];
        // The name is copied into a string because %s needs a terminating zero, which a string
        // view does not promise. The copy lives until the call returns.
        std::snprintf(line, sizeof line, "  %zu and %zu under %s: ΔEOK %.3f (%.3f with normal vision)\n",
                      c.first + 1, c.second + 1,
                      std::string(tonegrid::vision::Info(c.deficiency).name).c_str(), c.simulated, c.seen);
        out.append(line);
    }
}

// Writes the whole check as one object on one line. "text", "background", "first" and "second" are
// positions in the "colours" array, counted from 0.
void AppendJsonReport(std::string& out, const palette::Palette& palette, design::Target target,
                      const design::ContrastMatrix& matrix, const std::vector<design::Conflict>& conflicts)
{
    const std::size_t n = palette.colours.size();
    out.append("{\"palette\":");
    AppendJsonString(out, palette.name);
    out.append(",\"colours\":[");
    for (std::size_t i = 0; i < n; ++i) {
        if (i) out.push_back(',');
        out.append("{\"hex\":\"");
        tonegrid::colourtext::AppendHex(out, palette.colours[i].rgb);
        out.append("\",\"name\":");
        AppendJsonString(out, palette.colours[i].name);
        out.push_back('}');
    }
    out.append("],\"target\":\"").append(design::Info(target).name).append("\",\"pairs\":[");
    // A flag is needed because the diagonal is skipped: the first pair written is 0 and 1, so
    // neither index tells whether a comma is due.
    bool first = true;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            // Both orders of a pair are listed, since text and background are not interchangeable
            // for Lc. Three colours give six entries.
            if (i == j) continue;
            if (!first) out.push_back(',');
            first = false;
            out.append("{\"text\":")
                .append(std::to_string(i))
                .append(",\"background\":")
                .append(std::to_string(j));
            out.append(",\"ratio\":");
            AppendShortest(out, matrix.Ratio(i, j));
            out.append(",\"lc\":");
            AppendShortest(out, matrix.Lc(i, j));
            out.append(",\"reaches\":")
                .append(matrix.Reaches(target, i, j) ? "true" : "false")
                .push_back('}');
        }
    out.append("],\"conflicts\":[");
    for (std::size_t k = 0; k < conflicts.size(); ++k) {
        const design::Conflict& c = conflicts[k];
        if (k) out.push_back(',');
        out.append("{\"first\":").append(std::to_string(c.first)).append(",\"second\":");
        out.append(std::to_string(c.second)).append(",\"deficiency\":\"");
        out.append(tonegrid::vision::Info(c.deficiency).name).append("\",\"delta_e_ok\":");
        AppendShortest(out, c.simulated);
        out.append(",\"normal_delta_e_ok\":");
        AppendShortest(out, c.seen);
        out.push_back('}');
    }
    out.append("]}\n");
}

}  // namespace

// Computes the matrix and the conflicts once and gives them to either report, so both forms and
// the returned counts rest on the same figures. An empty or one-colour palette has no pairs and so
// no weak ones.
PaletteFindings AppendPaletteCheck(std::string& out, const palette::Palette& palette, design::Target target,
                                   bool json)
{
    std::vector<TColorRGB> colours;
    colours.reserve(palette.colours.size());
    // The order is kept, because the reports use one index for the palette's colours, the matrix
    // and the conflicts.
    for (const palette::Colour& colour : palette.colours) colours.push_back(colour.rgb);
    const design::ContrastMatrix matrix(colours);
    const std::vector<design::Conflict> conflicts = design::FindConflicts(colours);
    // A pair counts once for each deficiency reported: merged under two of them, it adds 2.
    PaletteFindings found{conflicts.size(), 0};
    // Starting j at i + 1 visits each pair once, so four colours give six pairs and not twelve. A
    // colour listed twice makes a weak pair, as it has no contrast with itself.
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            if (!PairReaches(matrix, target, i, j)) ++found.weakPairs;
    if (json)
        AppendJsonReport(out, palette, target, matrix, conflicts);
    else
        AppendReadable(out, palette, target, matrix, conflicts);
    return found;
}

}  // namespace cli
