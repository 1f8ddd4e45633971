#pragma once
// The differential set: seeded random texts that the number grammar accepts,
// each with the same number spelled for a reference reader. The number
// tests check the reading against glibc's correctly rounded strtold; the
// command line's solve is checked against the core's solve commands on it.

#include <cstdint>
#include <random>
#include <string>

namespace ohmira::test {

inline constexpr std::uint32_t kDifferentialSeed = 20261216;

inline std::string RandomDigits(std::mt19937_64& rng, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + rng() % 10));
    return digits;
}

// A text the grammar accepts, and the same number spelled for strtold.
struct GeneratedNumber {
    std::string text;
    std::string reference;
};

inline GeneratedNumber RandomAcceptedText(std::mt19937_64& rng) {
    const char* signs[] = {"", "+", "-"};
    const std::string sign = signs[rng() % 3];
    std::string integer = RandomDigits(rng, static_cast<int>(rng() % 22));
    std::string fraction = RandomDigits(rng, static_cast<int>(rng() % 22));
    if (integer.empty() && fraction.empty()) integer = "0";
    const bool point = !fraction.empty() || rng() % 2;
    // Exponents of up to three digits, and four-digit ones under 5000, are taken whole.
    const int exponent =
        static_cast<int>(rng() % 2 ? rng() % 999 : rng() % 4999) * (rng() % 2 ? 1 : -1);
    const std::string blanks(rng() % 3, ' ');
    std::string body = integer + (point ? "." : "") + fraction;
    std::string text =
        blanks + sign + body + (rng() % 2 ? "e" : "E") + std::to_string(exponent) + blanks;
    return {text, sign + (integer.empty() ? "0" : integer) + "." + fraction + "e" +
                      std::to_string(exponent)};
}

}  // namespace ohmira::test
