#pragma once
// A resistance as the trade writes it beside a part: "470", "4.7k", "2.2M".

#include <string>

namespace ohmira {

// The figure lies in [1, 1000) under one of the prefixes m, k, M, G, T (none
// for ohms); only below 1 milliohm or from 1000 teraohms on does it leave that
// range ("0.5m", "2000T"). ASCII digits and '.', whatever the regional
// settings say. The figure is the shortest that reads back to the same
// double, so a measured 4712.3 ohms stays "4.7123k" and 0.1 is "100m".
// A value that is not positive and finite gives an empty text.
std::string CompactResistanceText(double ohms);

}  // namespace ohmira
