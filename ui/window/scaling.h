#pragma once
// The window's fixed-point sliders: a position counts thousandths.
// Both conversions follow the library's arithmetic: the product is formed in
// extended precision; a real becomes an integer by truncation toward zero.

// T(1000 × v): the slider position of a real value.
inline int ToThousandths(double value)
{
    return static_cast<int>(static_cast<long long>(1000.0L * static_cast<long double>(value)));
}

// p × 0.001 (the double nearest one thousandth), stored as a double.
inline double FromThousandths(int position)
{
    constexpr double thousandth = 0.001;
    return static_cast<double>(static_cast<long double>(position) * static_cast<long double>(thousandth));
}
