#include <gtest/gtest.h>

#include <limits>

#include "TestSupport.h"
#include "core/number/CheckedMath.h"

namespace ohmira {
namespace {

using test::Bits;
using test::FaultOf;

const Extended kLargest = Bits(false, 0x7FFE, ~0ULL);

TEST(CheckedMath, DivisionFaultsDependOnTheDividend) {
    EXPECT_EQ(FaultOf([] { CheckedDiv(0, 0); }), test::kInvalid);
    EXPECT_EQ(FaultOf([] { CheckedDiv(-0.0, 0); }), test::kInvalid);
    EXPECT_EQ(FaultOf([] { CheckedDiv(5, 0); }), test::kDivByZero);
    EXPECT_EQ(FaultOf([] { CheckedDiv(-5, -0.0); }), test::kDivByZero);
    EXPECT_EQ(CheckedDiv(0, 5), 0);
}

TEST(CheckedMath, OverflowOfExtendedAndOfTheRoundingToDouble) {
    EXPECT_EQ(FaultOf([&] { CheckedMul(kLargest, 2); }), test::kOverflow);
    EXPECT_EQ(FaultOf([&] { CheckedAdd(kLargest, kLargest); }), test::kOverflow);
    EXPECT_EQ(FaultOf([&] { CheckedDiv(kLargest, 0.5); }), test::kOverflow);
    EXPECT_EQ(FaultOf([] { ToDouble(Bits(false, 0x4401, 0xB201833B35D63F73ULL)); }),
              test::kOverflow);  // 1e309
    // Just above the largest double but rounding down to it is no fault.
    const Extended aboveLargestDouble = Bits(false, 0x43FE, 0xFFFFFFFFFFFFF812ULL);
    EXPECT_EQ(ToDouble(aboveLargestDouble), std::numeric_limits<double>::max());
    // Half a unit above it rounds to even, which is the infinity.
    EXPECT_EQ(FaultOf([] { ToDouble(Bits(false, 0x43FE, 0xFFFFFFFFFFFFFC00ULL)); }),
              test::kOverflow);
}

TEST(CheckedMath, UnderflowAndInexactPassSilently) {
    EXPECT_EQ(ToDouble(Bits(false, 0x3ACE, 0x95FE7E07C91EFAFAULL)), 0.0);  // 1e-400
    EXPECT_EQ(ToDouble(std::numeric_limits<double>::denorm_min()),
              std::numeric_limits<double>::denorm_min());
    EXPECT_TRUE(CheckedDiv(1, 3).SameBits(Bits(false, 0x3FFD, 0xAAAAAAAAAAAAAAABULL)));
    EXPECT_EQ(ToDouble(CheckedDiv(1, 3)), 1.0 / 3);
    // The smallest subnormal halved is a tie and rounds to even: zero.
    EXPECT_EQ(CheckedMul(Bits(false, 0, 1), 0.5), 0);
    EXPECT_TRUE(CheckedMul(Bits(false, 0, 3), 0.5).SameBits(Bits(false, 0, 2)));
}

}  // namespace
}  // namespace ohmira
