#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <variant>

#include "core/ResistanceNotation.h"
#include "core/ResistanceText.h"
#include "core/SeriesDividerCalc.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

// The window toolkit calls setlocale(LC_ALL, ""), after which the C library
// reads and writes numbers with the user's decimal comma. The core must not.
#if defined(_WIN32)
// Windows carries its locales with it.
constexpr const char* kCommaLocale = "German_Germany.1252";
bool BuildLocaleInto(const std::filesystem::path&) { return false; }
#else
constexpr const char* kCommaLocale = "de_DE.UTF-8";

// Without the locale on the system (it takes root to generate it there),
// the test builds it into a folder of its own and points the C library at it.
bool BuildLocaleInto(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / kCommaLocale).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0 && setenv("LOCPATH", folder.c_str(), 1) == 0;
}
#endif

class UnderDecimalCommaLocale : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::setlocale(LC_ALL, kCommaLocale)) {
            const auto folder = std::filesystem::temp_directory_path() / "ohmira-test-locales";
            if (!BuildLocaleInto(folder) || !std::setlocale(LC_ALL, kCommaLocale)) {
                GTEST_SKIP() << kCommaLocale << " is not installed and could not be built with "
                             << "localedef (Debian package locales); as root, "
                             << "scripts/install-deps.sh check generates it";
            }
        }
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(UnderDecimalCommaLocale, ReadingAndDisplayAreUnchanged) {
    EXPECT_EQ(ParseNumber("2.5", kFullStopFormat), 2.5);
    EXPECT_TRUE(ParseNumber("1.5e-3", kFullStopFormat)
                    .SameBits(Extended::FromEncoding(false, 0x3FF5, 0xC49BA5E353F7CED9ULL)));
    EXPECT_THROW(ParseNumber("2,5", kFullStopFormat), CalcFault);
    EXPECT_EQ(FormatResult(2.5, kFullStopFormat), "2.50");
    EXPECT_EQ(FormatGeneral(1.5e-7, kFullStopFormat), "1.5E-7");
    const auto outcome = SeriesDividerCalc::SolveVin({"", "5", "1000", "2000"});
    EXPECT_EQ(std::get<Solution>(outcome).text, "7.50");
}

TEST_F(UnderDecimalCommaLocale, ResistanceNotationsKeepThePoint) {
    EXPECT_EQ(ReadResistanceNotation("4.7k").ohms, 4700);
    EXPECT_EQ(ReadResistanceNotation("0R1").ohms, 0.1);
    EXPECT_EQ(ReadResistanceNotation("4,7k").verdict, NotationVerdict::NotANotation);
}

TEST_F(UnderDecimalCommaLocale, ResistanceTextsKeepTheFullStop) {
    EXPECT_EQ(CompactResistanceText(4700), "4.7k");
    EXPECT_EQ(CompactResistanceText(0.47), "470m");
    EXPECT_EQ(CompactResistanceText(4712.3), "4.7123k");
}

}  // namespace
}  // namespace ohmira
