#pragma once
// Arithmetic on extended values in which every fault is raised as a CalcFault
// before a result is returned. GCC does not honour FENV_ACCESS, so the faults
// are found by checking each operation rather than by reading the FPU flags.

#include "core/NumberRules.h"

namespace ohmira {

// Rounding to nearest with 64-bit significands; underflow and inexact results
// pass silently. Called at start-up; the checks below need no flags.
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
