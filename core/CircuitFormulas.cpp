/*
 * Works out each circuit's unknown as a chain of checked operations, each rounded result feeding
 * the next, so a fault inside leaves before the outer steps run. The grouping is part of the
 * result: an algebraically equal rearrangement can round differently or fault on other inputs.
 */
#include "core/CircuitFormulas.h"

#include "core/number/CheckedMath.h"

namespace ohmira::formulas {

namespace {
constexpr Extended kOne = 1.0;
}  // namespace

Extended DividerVin(Extended vout, Extended r1, Extended r2) {
    return CheckedDiv(CheckedMul(CheckedAdd(r1, r2), vout), r2);
}

Extended DividerVout(Extended vin, Extended r1, Extended r2) {
    // Divides first: 12 V over 1000 + 2000 ohms is 0.004, times 2000 gives 8.
    return CheckedMul(CheckedDiv(vin, CheckedAdd(r1, r2)), r2);
}

Extended DividerR1(Extended vin, Extended vout, Extended r2) {
    return CheckedDiv(CheckedMul(CheckedSub(vin, vout), r2), vout);
}

Extended DividerR2(Extended vin, Extended vout, Extended r1) {
    return CheckedDiv(CheckedMul(r1, vout), CheckedSub(vin, vout));
}

Extended ParallelTotal(Extended r1, Extended r2) {
    return CheckedDiv(CheckedMul(r1, r2), CheckedAdd(r1, r2));
}

Extended ParallelBranch(Extended total, Extended other) {
    // With a total of 500 and a branch of 1000 this is 500000 / 500 = 1000. Equal operands make
    // the divisor zero.
    return CheckedDiv(CheckedMul(total, other), CheckedSub(other, total));
}

Extended RegulatorVout(Extended r1, Extended r2) {
    return CheckedAdd(CheckedMul(CheckedAdd(CheckedDiv(r2, r1), kOne), kReference),
                      CheckedMul(kAdjustCurrent, r2));
}

Extended RegulatorR1(Extended vout, Extended r2) {
    return CheckedDiv(CheckedMul(kReference, r2),
                      CheckedSub(CheckedSub(vout, kReference), CheckedMul(kAdjustCurrent, r2)));
}

Extended RegulatorR2(Extended vout, Extended r1) {
    return CheckedDiv(CheckedMul(CheckedSub(vout, kReference), r1),
                      CheckedAdd(CheckedMul(kAdjustCurrent, r1), kReference));
}

}  // namespace ohmira::formulas
