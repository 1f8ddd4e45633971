#pragma once
// The three circuits' formulas in the solve commands' arithmetic: extended
// intermediates, every operation checked, operands as the commands round
// them. The solve commands and everything that predicts what they would
// give (the standard-value help) compute here, so the two cannot disagree.
// Each raises the CalcFault of the first operation that fails.

#include "core/number/Extended.h"

namespace ohmira::formulas {

// The adjustable regulator: 1.25 V across R1, 50 uA out of the adjust pin.
inline constexpr double kReferenceVolts = 1.25;
inline constexpr Extended kReference = kReferenceVolts;
// The extended value nearest 50 uA, not the double nearest it.
inline constexpr Extended kAdjustCurrent =
    Extended::FromEncoding(false, 0x3FF0, 0xD1B71758E219652CULL);
// The same current where a double will do (a part's rating, a device's spread).
inline constexpr double kAdjustAmperes = 50e-6;

Extended DividerVin(Extended vout, Extended r1, Extended r2);  // ((R1 + R2) Vout) / R2
Extended DividerVout(Extended vin, Extended r1, Extended r2);  // (Vin / (R1 + R2)) R2
Extended DividerR1(Extended vin, Extended vout, Extended r2);  // ((Vin - Vout) R2) / Vout
Extended DividerR2(Extended vin, Extended vout, Extended r1);  // (R1 Vout) / (Vin - Vout)

Extended ParallelTotal(Extended r1, Extended r2);         // (R1 R2) / (R1 + R2)
Extended ParallelBranch(Extended total, Extended other);  // (R总 R) / (R - R总)

Extended RegulatorVout(Extended r1, Extended r2);  // (R2 / R1 + 1) 1.25 V + 50 uA R2
Extended RegulatorR1(Extended vout, Extended r2);  // 1.25 V R2 / ((Vout - 1.25 V) - 50 uA R2)
Extended RegulatorR2(Extended vout, Extended r1);  // (Vout - 1.25 V) R1 / (50 uA R1 + 1.25 V)

}  // namespace ohmira::formulas
