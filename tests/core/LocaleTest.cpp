#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <variant>

#include "core/NumberRules.h"
#include "core/SeriesDividerCalc.h"

namespace ohmira {
namespace {

// The window toolkit calls setlocale(LC_ALL, ""), after which the C library
// reads and writes numbers with the user's decimal comma. The core must not.
#if defined(_WIN32)
constexpr const char* kDecimalCommaLocale = "German_Germany.1252";
#else
constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";
#endif

class UnderDecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, kDecimalCommaLocale), nullptr)
            << "the locale " << kDecimalCommaLocale << " is missing; scripts/install-deps.sh generates it";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderDecimalCommaLocale, ReadingAndDisplayAreUnchanged) {
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_TRUE(ParseNumber("1.5e-3").SameBits(Extended::FromEncoding(false, 0x3FF5, 0xC49BA5E353F7CED9ULL)));
    EXPECT_THROW(ParseNumber("2,5"), CalcFault);
    EXPECT_EQ(FormatResult(2.5), "2.50");
    EXPECT_EQ(FormatGeneral(1.5e-7), "1.5E-7");
    const auto outcome = SeriesDividerCalc::SolveVin({"", "5", "1000", "2000"});
    EXPECT_EQ(std::get<Solution>(outcome).text, "7.50");
}

}  // namespace
}  // namespace ohmira
