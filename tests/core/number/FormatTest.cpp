/*
 * Checks the decimal texts made from doubles: the general form, the result form built on it, the
 * two-decimal form, and the variants that take a symbol or a digit count. One value goes through
 * several formatters side by side, because the result form depends on how the general form came
 * out. The digit rounding beneath them is tested directly on DecimalDigits. Every formatter gets
 * its separator as an argument, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/number/DecimalImage.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

struct DisplayCase {
    double value;
    std::string general;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is named by its general
// text and not by a dump of its bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.general; }

class Display : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(Display, GeneralAndResultTexts) {
    const auto& c = GetParam();
    EXPECT_EQ(FormatGeneral(c.value, kFullStopFormat), c.general);
    EXPECT_EQ(FormatResult(c.value, kFullStopFormat), c.shown);
}

// The result keeps the general text when that has no full stop and otherwise goes to two decimals:
// 1e-7 gives "1E-7" and stays, while 1.5e-7 gives "1.5E-7" and becomes "0.00". At 1.5e18 the
// general text stands despite its full stop. Halves go away from zero, judged on the stored binary
// value: 0.125 is exact and gives 0.13, but 2.675 is stored slightly below the half and gives
// 2.67.
INSTANTIATE_TEST_SUITE_P(
    Table, Display,
    ::testing::Values(
        DisplayCase{8, "8", "8"}, DisplayCase{2.5, "2.5", "2.50"},
        DisplayCase{1.0 / 3, "0.333333333333333", "0.33"},
        DisplayCase{2.0 / 3, "0.666666666666667", "0.67"},
        DisplayCase{5000.0 / 7, "714.285714285714", "714.29"}, DisplayCase{1400, "1400", "1400"},
        DisplayCase{-2.5, "-2.5", "-2.50"}, DisplayCase{-0.001, "-0.001", "0.00"},
        DisplayCase{0.125, "0.125", "0.13"}, DisplayCase{2.675, "2.675", "2.67"},
        DisplayCase{99.995, "99.995", "100.00"}, DisplayCase{0.005, "0.005", "0.01"},
        DisplayCase{0.0001, "0.0001", "0.00"}, DisplayCase{0.00009, "9E-5", "9E-5"},
        DisplayCase{1e-7, "1E-7", "1E-7"}, DisplayCase{1.5e-7, "1.5E-7", "0.00"},
        DisplayCase{1e14, "100000000000000", "100000000000000"},
        DisplayCase{999999999999999.9, "1E15", "1E15"},
        DisplayCase{1.5e15, "1.5E15", "1500000000000000.00"},
        DisplayCase{123456789012345678.0, "1.23456789012346E17", "123456789012345680.00"},
        DisplayCase{1e18, "1E18", "1E18"}, DisplayCase{1.5e18, "1.5E18", "1.5E18"},
        DisplayCase{1e20, "1E20", "1E20"}, DisplayCase{-0.0, "0", "0"},
        // edges of the positional band and of the double range
        DisplayCase{0.001, "0.001", "0.00"},
        DisplayCase{-2.5e16, "-2.5E16", "-25000000000000000.00"},
        DisplayCase{714.285, "714.285", "714.28"}, DisplayCase{0.995, "0.995", "0.99"},
        DisplayCase{std::numeric_limits<double>::max(), "1.79769313486232E308",
                    "1.79769313486232E308"},
        DisplayCase{std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324", "0.00"}));

TEST(FormatTwoDecimals, PositionsBeforeAndAfterTheDigitsReadAsZero) {
    EXPECT_EQ(FormatTwoDecimals(0.05, kFullStopFormat), "0.05");
    EXPECT_EQ(FormatTwoDecimals(7, kFullStopFormat), "7.00");
    // The sign survives when a nonzero digit is left after rounding; a zero loses it.
    EXPECT_EQ(FormatTwoDecimals(-0.006, kFullStopFormat), "-0.01");
    EXPECT_EQ(FormatTwoDecimals(0.0, kFullStopFormat), "0.00");
    EXPECT_EQ(FormatTwoDecimals(-0.0, kFullStopFormat), "0.00");
}

TEST(DecimalImage, CarriesIntoANewLeadingDigit) {
    const DecimalDigits nines = DecimalDigits::Of("999", 2);
    // The second argument counts the digits to keep, and the exponent is the power of ten of the
    // first digit. Keeping two digits of 999 rounds up to 1000, held as "1" with exponent 3.
    const DecimalDigits cut = CutImage(nines, 2);
    EXPECT_EQ(cut.View(), "1");
    EXPECT_EQ(cut.exponent, 3);
    EXPECT_TRUE(CutImage(nines, -1).IsZero());
    // Keeping no digits still rounds on the first one, so 0.05 becomes 0.1. A negative count, as
    // above, gives zero without rounding.
    const DecimalDigits half = CutImage(DecimalDigits::Of("5", -2), 0);
    EXPECT_EQ(half.View(), "1");
    EXPECT_EQ(half.exponent, -1);
}

TEST(DisplayForms, FollowTheDecimalSeparatorWhileTheResultTestLooksForAFullStop) {
    const NumberFormat comma(',');
    EXPECT_EQ(FormatGeneral(2.5, comma), "2,5");
    EXPECT_EQ(FormatTwoDecimals(2.5, comma), "2,50");
    // The general text "2,5" holds no full stop, so it is returned without going to two decimals.
    EXPECT_EQ(FormatResult(2.5, comma), "2,5");
    // Each call takes the format it is handed; none is left behind for the next.
    EXPECT_EQ(FormatResult(2.5, kFullStopFormat), "2.50");
    EXPECT_EQ(FormatGeneral(2.5, NumberFormat('\0')), "2.5") << "NUL stands for the full stop";
}

// Windows beyond the calculators cut a figure as a full stop would and write
// it with the symbol they are given, whatever the separator of the fields.
TEST(DisplayForms, WithAGivenSymbolCutAsAFullStopWould) {
    struct Row {
        double value;
        char symbol;
        std::string general, result, threeDigits;
    };
    // The three-digit column drops trailing zeros after rounding: 0.000119988 rounds to 0.000120
    // and is written 0,00012. Whole digits beyond the third become zeros, so 1234.5 gives 1230.
    const Row rows[] = {
        {4.62848214285714, ',', "4,62848214285714", "4,63", "4,63"},
        {4.62848214285714, '.', "4.62848214285714", "4.63", "4.63"},
        {5000, ',', "5000", "5000", "5000"},
        {1234.5, ',', "1234,5", "1234,50", "1230"},
        {-8.2625, ',', "-8,2625", "-8,26", "-8,26"},
        {1.19988e-4, ',', "0,000119988", "0,00", "0,00012"},
        {1.19988e-5, ',', "1,19988E-5", "0,00", "1,2E-5"},
        {1.5e20, ',', "1,5E20", "1,5E20", "1,5E20"},
        {0.999, '.', "0.999", "1.00", "0.999"},
        {0.9995, '.', "0.9995", "1.00", "1"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FormatGeneralWith(row.value, row.symbol), row.general) << row.value;
        EXPECT_EQ(FormatResultWith(row.value, row.symbol), row.result) << row.value;
        EXPECT_EQ(FormatSignificantWith(row.value, 3, row.symbol), row.threeDigits) << row.value;
    }
}

}  // namespace
}  // namespace ohmira
