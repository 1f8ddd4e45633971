#pragma once
// Arithmetic on extended values in which every fault is raised as a CalcFault
// before a result is returned. The operations are the core's own (Extended),
// so the faults are found by checking each result, never through FPU flags.

#include "core/number/NumberRules.h"

namespace ohmira {

// Resets the processor's floating-point environment to rounding to nearest
// with every exception masked, for the double arithmetic of the display
// rules. The extended arithmetic below depends on no processor state.
void EstablishArithmeticEnvironment();

[[noreturn]] void RaiseInvalidOperation();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseOverflow();

Extended CheckedAdd(Extended a, Extended b);
Extended CheckedSub(Extended a, Extended b);
Extended CheckedMul(Extended a, Extended b);
Extended CheckedDiv(Extended dividend, Extended divisor);
// Rounds to the nearest double, ties to even; overflow when that is infinite.
double ToDouble(Extended x);

}  // namespace ohmira
