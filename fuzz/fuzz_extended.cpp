// Any bytes as an operation on two extended encodings. The core's arithmetic
// must give MPFR's correctly rounded result bit for bit (64-bit significand,
// the extended exponent range, subnormals, ties to even), and its checked
// forms must raise exactly the faults that result calls for.

#include <mpfr.h>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/number/CheckedMath.h"
#include "core/number/Extended.h"
#include "fuzz/ExtendedMpfr.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

// Turns up to 21 bytes into an operation and two finite operands, then runs the core's function
// beside an MPFR computation and aborts on the first difference. The four arithmetic operations go
// through CheckOperation, which compares the plain result by bits and then derives from MPFR's
// result which fault the checked form must raise. Rounding to double has its own check, on the
// first operand alone. MPFR's exponent range is shared state, so both paths set it before they
// create a number.
enum class Operation { Add, Subtract, Multiply, Divide, ToDouble, kCount };

// Ten bytes as an x87 encoding, made a canonical finite operand, as every
// value the core makes is: the special exponent becomes the largest finite
// one, a normal exponent gets its integer bit and a subnormal loses it.
Extended Operand(const std::uint8_t* bytes) {
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    auto biased = static_cast<std::uint16_t>(signAndExponent & 0x7FFF);
    // The largest finite exponent is one below the special one, so no infinity or NaN enters as an
    // operand. Exponent 0 with no significand bits stays a zero of either sign, which is how
    // division by zero is reached.
    if (biased == Extended::kSpecialExponent) --biased;
    if (biased != 0) significand |= Extended::kIntegerBit;
    if (biased == 0) significand &= ~Extended::kIntegerBit;
    return Extended::FromEncoding((signAndExponent & 0x8000) != 0, biased, significand);
}

// Sign, biased exponent and significand in hex: 1.0 reads +3fff:8000000000000000.
std::string Describe(const char* name, Extended a, Extended b) {
    char text[160];
    std::snprintf(text, sizeof text, "%s of %c%04x:%016llx and %c%04x:%016llx", name,
                  a.Negative() ? '-' : '+', a.BiasedExponent(),
                  static_cast<unsigned long long>(a.Significand()), b.Negative() ? '-' : '+',
                  b.BiasedExponent(), static_cast<unsigned long long>(b.Significand()));
    return text;
}

using MpfrOperation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

Extended Reference(MpfrOperation operation, Extended a, Extended b) {
    UseExponentRange(kExtendedEmin, kExtendedEmax);
    mpfr_t x, y, r;
    mpfr_inits2(kExtendedPrecision, x, y, r, static_cast<mpfr_ptr>(nullptr));
    SetExact(x, a);
    SetExact(y, b);
    const int ternary = operation(r, x, y, MPFR_RNDN);
    // The ternary value tells on which side of the exact result r was rounded, and
    // mpfr_subnormalize needs it to avoid rounding twice. With emin -16444, a result of MPFR
    // exponent -16382 keeps 63 of its 64 bits, as the format's largest subnormals do.
    mpfr_subnormalize(r, ternary, MPFR_RNDN);
    const Extended result = Pack(r);
    mpfr_clears(x, y, r, static_cast<mpfr_ptr>(nullptr));
    return result;
}

// An empty return means no fault; after a fault, result keeps what the caller put there.
std::string FaultOf(Extended (*checked)(Extended, Extended), Extended a, Extended b,
                    Extended& result) {
    try {
        result = checked(a, b);
    } catch (const CalcFault& fault) {
        return fault.what();
    }
    return {};
}

void CheckOperation(const char* name, Extended (*plain)(Extended, Extended),
                    Extended (*checked)(Extended, Extended), MpfrOperation reference, Extended a,
                    Extended b) {
    const Extended expected = Reference(reference, a, b);
    const Extended result = plain(a, b);
    Require(result.SameBits(expected), "the operation rounds like MPFR", Describe(name, a, b));
    Extended checkedResult;
    const std::string fault = FaultOf(checked, a, b, checkedResult);
    std::string expectedFault;
    // The operands are finite, so a NaN quotient means 0/0. An infinite quotient is a division by
    // zero if b is zero, as in 1/0, and an overflow if b is merely too small.
    if (expected.IsNaN()) {
        expectedFault = kInvalidOperationMessage;
    } else if (expected.IsInfinite()) {
        expectedFault =
            b.IsZero() && checked == CheckedDiv ? kDivisionByZeroMessage : kOverflowMessage;
    }
    Require(fault == expectedFault, "the checked operation raises exactly its fault",
            Describe(name, a, b) + ": " + fault);
    if (fault.empty())
        Require(checkedResult.SameBits(expected), "the checked result is the plain one",
                Describe(name, a, b));
}

// mpfr_get_d rounds to the double format itself, subnormals and overflow included.
void CheckToDouble(Extended a) {
    UseExponentRange(kExtendedEmin, kExtendedEmax);
    mpfr_t x;
    mpfr_init2(x, kExtendedPrecision);
    SetExact(x, a);
    const double expected = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    // Compared as bits, because == would take -0 for +0.
    const auto bits = [](double d) { return std::bit_cast<std::uint64_t>(d); };
    Require(bits(RoundToDouble(a)) == bits(expected), "rounding to double agrees with MPFR",
            Describe("to double", a, a));
    std::string fault;
    try {
        Require(bits(ToDouble(a)) == bits(expected), "the checked rounding gives the same double",
                Describe("to double", a, a));
    } catch (const CalcFault& f) {
        fault = f.what();
    }
    // The string stays empty when nothing is thrown, so a quiet return on overflow fails here too.
    // 2^1024 is such a case: finite as an extended value, infinite as a double.
    Require(fault == (std::isinf(expected) ? std::string(kOverflowMessage) : std::string()),
            "rounding to double overflows exactly when the double is infinite",
            Describe("to double", a, a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kInputSize = 21;
    // Short input is padded with zeros, so missing operands become +0; bytes past the 21st are
    // ignored.
    std::uint8_t bytes[kInputSize] = {};
    std::memcpy(bytes, data, size < kInputSize ? size : kInputSize);
    const Extended a = Operand(bytes + 1);
    const Extended b = Operand(bytes + 11);
    // Byte 0 picks by remainder: 7 % 5 = 2 is multiply, and 4 takes the default, rounding to
    // double.
    switch (static_cast<Operation>(bytes[0] % static_cast<int>(Operation::kCount))) {
        case Operation::Add: CheckOperation("add", Add, CheckedAdd, mpfr_add, a, b); break;
        case Operation::Subtract:
            CheckOperation("subtract", Subtract, CheckedSub, mpfr_sub, a, b);
            break;
        case Operation::Multiply:
            CheckOperation("multiply", Multiply, CheckedMul, mpfr_mul, a, b);
            break;
        case Operation::Divide: CheckOperation("divide", Divide, CheckedDiv, mpfr_div, a, b); break;
        default: CheckToDouble(a); break;
    }
    return 0;
}
