// Every 8 bytes of the input as a double. The general, two-decimal and result
// texts must have their shapes, and read back they must lie within the
// rounding each form allows.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/number/NumberRules.h"
#include "fuzz/DisplayGrammar.h"
#include "fuzz/ExtendedMpfr.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

// Cutting the 18-digit image to 15 digits moves the value by at most half a
// unit of the 15th digit plus half a unit of the 18th: with |v| >= 10^(E-1)
// that is 5e-15 + 5e-18 of |v|. Reading the text back to extended adds 2^-64.
constexpr long double kGeneralRelativeError = 5.006e-15L;
// Two decimals: half a unit of the second decimal, plus the image's own rounding.
constexpr long double kTwoDecimalsAbsoluteError = 0.005L;
constexpr long double kTwoDecimalsRelativeError = 1e-17L;
// From here on the two-decimal text is the general text.
constexpr double kTwoDecimalsGeneralFrom = 1e18;
// The band of magnitudes, after the cut, that the general text shows positionally.
constexpr long double kPositionalFrom = 1e-4L;
constexpr long double kPositionalBelow = 1e15L;

std::string Describe(double v, const std::string& text) {
    char bits[64];
    std::snprintf(bits, sizeof bits, "%a (bits %016llx) gave ", v,
                  static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(v)));
    return bits + Quoted(text);
}

long double ReadBack(double v, const std::string& text) {
    try {
        return ToLongDouble(ParseNumber(text, kFullStopFormat));
    } catch (const CalcFault&) {
        Fail("a display text reads back", Describe(v, text));
    }
}

void CheckGeneral(double v, const std::string& general) {
    const auto form = GeneralShape(general);
    Require(form.has_value(), "the general text has the general shape", Describe(v, general));
    if (v == 0) {
        Require(general == "0", "zero of either sign is shown as 0", Describe(v, general));
        return;
    }
    Require(*form != GeneralForm::Zero, "a non-zero value keeps a digit", Describe(v, general));
    Require((general.front() == '-') == std::signbit(v), "the general text carries the sign",
            Describe(v, general));
    const long double shown = ReadBack(v, general);
    const long double magnitude = std::fabs(static_cast<long double>(v));
    Require(std::fabs(shown - v) <= kGeneralRelativeError * magnitude,
            "the general text is v cut to 15 digits", Describe(v, general));
    const bool positional =
        std::fabs(shown) >= kPositionalFrom && std::fabs(shown) < kPositionalBelow;
    Require(positional == (*form == GeneralForm::Positional),
            "positional exactly from 0.0001 to below 10^15", Describe(v, general));
}

void CheckTwoDecimals(double v, const std::string& general, const std::string& twoDecimals) {
    if (std::fabs(v) >= kTwoDecimalsGeneralFrom) {
        Require(twoDecimals == general, "from 10^18 on the two-decimal text is the general text",
                Describe(v, twoDecimals));
        return;
    }
    Require(IsTwoDecimalsText(twoDecimals), "the two-decimal text has exactly two decimals",
            Describe(v, twoDecimals));
    const long double shown = ReadBack(v, twoDecimals);
    const long double magnitude = std::fabs(static_cast<long double>(v));
    Require(
        std::fabs(shown - v) <= kTwoDecimalsAbsoluteError + kTwoDecimalsRelativeError * magnitude,
        "the two-decimal text is v rounded to two decimals", Describe(v, twoDecimals));
    Require((twoDecimals.front() == '-') == (std::signbit(v) && shown != 0),
            "the two-decimal text is signed unless it shows zero", Describe(v, twoDecimals));
}

void CheckDisplay(double v) {
    const std::string general = FormatGeneral(v, kFullStopFormat);
    const std::string twoDecimals = FormatTwoDecimals(v, kFullStopFormat);
    CheckGeneral(v, general);
    CheckTwoDecimals(v, general, twoDecimals);
    const std::string& expected = general.find('.') != std::string::npos ? twoDecimals : general;
    Require(FormatResult(v, kFullStopFormat) == expected,
            "a general text with a point is shown with two decimals",
            Describe(v, FormatResult(v, kFullStopFormat)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    for (std::size_t at = 0; at + sizeof(double) <= size; at += sizeof(double)) {
        double v;
        std::memcpy(&v, data + at, sizeof v);
        if (std::isfinite(v)) CheckDisplay(v);
    }
    return 0;
}
