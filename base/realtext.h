#pragma once
// A real written as the window shows it, the form library's general
// float-to-text conversion: at most 15 significant digits, trailing zeros
// dropped, "0" for zero of either sign, the given decimal separator; the
// scientific form "d[.ddd]E[-]x" ("5E-5", "1.5E15") when the decimal exponent
// is below -4 or above 14; "NAN", "INF" and "-INF" for what is no number.
// The window (through forms/floattostr.h, with the user's separator) and
// tonegrid (with '.') both write reals here, and tonegrid's options read
// them here. No Qt. Library target:
// Huebench::realtext.
#include <optional>
#include <string>
#include <string_view>

namespace realtext {

// Appends the text of `value` to `out`; the separator may be any UTF-8 text.
void AppendRealText(std::string& out, long double value, std::string_view decimalSeparator = ".");
// The same text on its own.
std::string RealText(long double value, std::string_view decimalSeparator = ".");

// A whole text read as a finite real in the C form ("1.5", "-2e3", ".5"), or
// nothing: no white space, no '+', no hex, no "inf" or "nan", nothing beyond
// a double's range.
std::optional<double> ReadReal(std::string_view text);

}  // namespace realtext
