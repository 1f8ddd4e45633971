#pragma once
// On x86 the compiler's long double is the x87 format itself: a second,
// independent implementation to hold the core's extended arithmetic against.

#include <cfloat>
#include <cstdint>
#include <cstring>

#include "core/number/Extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define OHMIRA_NATIVE_X87 1

namespace ohmira::test {

inline long double ToNative(Extended x) {
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t significand = x.Significand();
    const auto signAndExponent =
        static_cast<std::uint16_t>((x.Negative() ? 0x8000 : 0) | x.BiasedExponent());
    std::memcpy(bytes, &significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

inline Extended FromNative(long double v) {
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &v, sizeof v);
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return Extended::FromEncoding((signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF,
                                  significand);
}

}  // namespace ohmira::test

#endif
