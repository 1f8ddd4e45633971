#pragma once
// Decimal numbers to the extended format, correctly rounded whatever their
// length, without the C library and so alike on every platform.

#include <string_view>

#include "core/number/Extended.h"

namespace ohmira {

// M x 10^scale rounded once to the nearest extended value, ties to even,
// where digits are M's decimal digits without leading zeros (empty for zero).
// Too large gives an infinity; below the subnormals gives +0.
Extended DecimalToExtended(std::string_view digits, long long scale);

}  // namespace ohmira
