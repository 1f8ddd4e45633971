/*
 * Checks which faults the checked extended arithmetic and its rounding to double raise, and which
 * results come back without one. Each faulting call runs in a lambda handed to FaultOf, whose
 * answer is compared with the expected fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/CheckedMath.h"
#include "TestSupport.h"

namespace ohmira {
namespace {

using test::FaultOf;

TEST(CheckedMath, DivisionFaultsDependOnTheDividend) {
    EXPECT_EQ(FaultOf([] { CheckedDiv(0, 0); }), test::kInvalid);
    EXPECT_EQ(FaultOf([] { CheckedDiv(-0.0L, 0); }), test::kInvalid);
    EXPECT_EQ(FaultOf([] { CheckedDiv(5, 0); }), test::kDivByZero);
    EXPECT_EQ(FaultOf([] { CheckedDiv(-5, -0.0L); }), test::kDivByZero);
    EXPECT_EQ(CheckedDiv(0, 5), 0);
}

TEST(CheckedMath, OverflowOfExtendedAndOfTheRoundingToDouble) {
    const Extended huge = std::numeric_limits<Extended>::max();
    EXPECT_EQ(FaultOf([&] { CheckedMul(huge, 2); }), test::kOverflow);
    EXPECT_EQ(FaultOf([&] { CheckedAdd(huge, huge); }), test::kOverflow);
    EXPECT_EQ(FaultOf([&] { CheckedDiv(huge, 0.5L); }), test::kOverflow);
    // 1e309 fits an 80-bit extended but exceeds the largest double, about 1.8e308, so the fault
    // comes from the rounding alone.
    EXPECT_EQ(FaultOf([] { ToDouble(1e309L); }), test::kOverflow);
    // Just above the largest double but rounding down to it is no fault.
    const Extended dblMax = std::numeric_limits<double>::max();
    EXPECT_EQ(ToDouble(dblMax * (1 + 1e-18L)), std::numeric_limits<double>::max());
}

TEST(CheckedMath, UnderflowAndInexactPassSilently) {
    EXPECT_EQ(ToDouble(1e-400L), 0.0);
    // 5e-324 rounds to the smallest denormal double, not to zero.
    EXPECT_GT(ToDouble(5e-324L), 0.0);
    EXPECT_EQ(CheckedDiv(1, 3), 1.0L / 3);
    EXPECT_EQ(ToDouble(1.0L / 3), 1.0 / 3);
}

}  // namespace
}  // namespace ohmira
