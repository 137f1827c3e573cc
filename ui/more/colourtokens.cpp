/*
 * Builds each text form in one pass over the steps, appending to a single string; the CSS form
 * takes its variable names from StepName, while the JSON form nests the bare step names under the
 * group.
 */
#include "ui/more/colourtokens.h"

#include <cctype>
#include "base/jsonstring.h"
#include "colour/colourtext.h"

std::string StepName(const TColourSet& set, const palette::Colour& step)
{
    return set.group + '-' + step.name;
}

std::string CssVariables(const TColourSet& set)
{
    std::string out(":root {\n");
    for (const palette::Colour& step : set.steps) {
        out.append("  --").append(StepName(set, step)).append(": ");
        tonegrid::colourtext::AppendHex(out, step.rgb);
        out.append(";\n");
    }
    out.append("}\n");
    return out;
}

std::string DesignTokens(const TColourSet& set)
{
    std::string out("{\n  ");
    base::AppendJsonString(out, set.group);
    out.append(": {");
    // Becomes a comma and line feed after the first step, so no comma trails the last.
    const char* separator = "\n";
    for (const palette::Colour& step : set.steps) {
        out.append(separator).append("    ");
        base::AppendJsonString(out, step.name);
        // The format writes hex colours in lower case.
        std::string hex = tonegrid::colourtext::FormatHex(step.rgb);
        for (char& c : hex) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.append(": {\"$type\": \"color\", \"$value\": \"").append(hex).append("\"}");
        separator = ",\n";
    }
    // An empty set closes its braces on the same line: {"blend": {}}.
    out.append(set.steps.empty() ? "}\n}\n" : "\n  }\n}\n");
    return out;
}
