#pragma once
// Powers of ten as doubles, exact up to 10^22 (the largest a double holds
// exactly), so that a value scaled by one is rounded once.

#include <array>
#include <cmath>
#include <cstddef>

namespace ohmira {

// 10^|e|: the caller multiplies or divides by it as e's sign says.
inline double PowerOfTenMagnitude(int e) {
    static constexpr std::array<double, 23> kExact = {
        1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const int magnitude = e < 0 ? -e : e;
    return magnitude < int(kExact.size()) ? kExact[std::size_t(magnitude)]
                                          : std::pow(10.0, magnitude);
}

}  // namespace ohmira
