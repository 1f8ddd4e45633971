/*
 * Wraps the extended operations so that a fault leaves as a thrown CalcFault instead of a value.
 * Sums, differences, products and quotients pass through CheckFinite, and division sorts out zero
 * divisors beforehand.
 */
#include "core/number/CheckedMath.h"

#include <cfenv>
#include <cmath>
#include <string>

namespace ohmira {

namespace {

// The solvers' operands are always finite, so an infinite result can only
// come from an overflow in the operation itself.
Extended CheckFinite(Extended result) {
    // Does not return when it raises, so the value handed back below is never infinite.
    if (result.IsInfinite()) RaiseOverflow();
    return result;
}

}  // namespace

// The floating-point environment belongs to a thread, so this affects only the calling one.
void EstablishArithmeticEnvironment() {
    std::fesetenv(FE_DFL_ENV);
    std::fesetround(FE_TONEAREST);
}

void RaiseInvalidOperation() { throw CalcFault(std::string(kInvalidOperationMessage)); }
void RaiseDivisionByZero() { throw CalcFault(std::string(kDivisionByZeroMessage)); }
void RaiseOverflow() { throw CalcFault(std::string(kOverflowMessage)); }

Extended CheckedAdd(Extended a, Extended b) { return CheckFinite(Add(a, b)); }
Extended CheckedSub(Extended a, Extended b) { return CheckFinite(Subtract(a, b)); }
Extended CheckedMul(Extended a, Extended b) { return CheckFinite(Multiply(a, b)); }

Extended CheckedDiv(Extended dividend, Extended divisor) {
    // Tested before dividing, so that a zero divisor is never reported as an overflow; 0/0 gets a
    // message of its own.
    if (divisor.IsZero()) {
        if (dividend.IsZero()) RaiseInvalidOperation();
        RaiseDivisionByZero();
    }
    return CheckFinite(Divide(dividend, divisor));
}

double ToDouble(Extended x) {
    const double rounded = RoundToDouble(x);
    // An infinite x passes through as an infinite double; only a finite one too large for a
    // double, such as 10^400, raises.
    if (std::isinf(rounded) && x.IsFinite()) RaiseOverflow();
    return rounded;
}

}  // namespace ohmira
