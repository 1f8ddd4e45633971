/*
 * Runs ReadDrawerList on lists of resistor values and checks which values come out, sorted and
 * each once, and which items are refused and why. Most rules are rows of ListCase, which one
 * parameterized test reads under the row's decimal mark and compares with the expected values and
 * problems. The standalone tests cover what a row has no field for: ignored tolerances, shortened
 * quotes, the ohms a problem carries, and the limits on problems and values. Values are compared
 * as exact doubles throughout.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/DrawerList.h"

namespace ohmira {
namespace {

using enum DrawerProblemReason;
using Values = std::vector<double>;

// Joined to other text with + because a hex escape takes in every hex digit that follows: written
// directly before 1k, \xBF would swallow the 1.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// A problem as the tests name it: line, quoted text, reason.
struct Problem {
    std::size_t line;
    std::string text;
    DrawerProblemReason reason;

    // EXPECT_EQ on vectors of problems needs this. All three fields must match, so a right refusal
    // with the wrong reason still fails.
    bool operator==(const Problem&) const = default;
};

// gtest finds this by argument-dependent lookup when a comparison fails. The reason prints as its
// enumerator's number.
void PrintTo(const Problem& p, std::ostream* os) {
    *os << "{line " << p.line << ", \"" << p.text << "\", reason " << int(p.reason) << "}";
}

// Keeps the order of the reading, so comparing the result checks the order of the problems too.
// The ohms and textShortened fields are dropped here and have tests of their own.
std::vector<Problem> ProblemsOf(const DrawerReading& reading) {
    std::vector<Problem> problems;
    for (const DrawerProblem& p : reading.problems) problems.push_back({p.line, p.text, p.reason});
    return problems;
}

struct ListCase {
    // Shown through PrintTo when a row fails; the suites pass no name generator, so gtest itself
    // only numbers the rows.
    std::string name;
    std::string text;
    // Ascending and without repeats, whatever the order in the text.
    Values values;
    std::vector<Problem> problems;
    // Comes last so that rows read with the point can leave it out.
    char decimalMark = '.';
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class DrawerList : public ::testing::TestWithParam<ListCase> {};

TEST_P(DrawerList, ValuesAndProblems) {
    const ListCase& c = GetParam();
    const DrawerReading reading = ReadDrawerList(c.text, c.decimalMark);
    EXPECT_EQ(reading.values, c.values);
    EXPECT_EQ(ProblemsOf(reading), c.problems);
    // The count is held separately from the kept problems, which are capped. These rows stay under
    // the cap, so the two must agree.
    EXPECT_EQ(reading.problemCount, c.problems.size());
}

INSTANTIATE_TEST_SUITE_P(
    Separators, DrawerList,
    ::testing::Values(
        ListCase{"Empty", "", {}, {}},
        ListCase{"EveryKind",
                 "470, 1k\t2.2k\uFF0C3.3k\u30014.7k\u30005.6k\n\n  100R  ",
                 {100, 470, 1000, 2200, 3300, 4700, 5600},
                 {}},
        ListCase{"NoBlanksAroundCommas", "1k,2k\uFF0C3k\u30014k", {1000, 2000, 3000, 4000}, {}},
        // The decimal comma is not read: "4,7k" is two items.
        ListCase{"CommaSplitsAFigure", "4,7k", {4, 7000}, {}},
        ListCase{"Comments",
                 "# my drawer\n470 # 1N4148 in the same box\n1k#2k\n   # 3k",
                 {470, 1000},
                 {}},
        ListCase{"SortedAndEachOnce",
                 "4k7 4700 4.7k 4K7 4700.000 4.7 kΩ 0R1 100m 0.1 100mΩ 2M2 2.2M",
                 {0.1, 4700, 2.2e6},
                 {}}));

INSTANTIATE_TEST_SUITE_P(
    LineNumbers, DrawerList,
    ::testing::Values(
        ListCase{"LfCrlfCrAndAByteOrderMark",
                 kByteOrderMark + "470\r\nx1\r\n\r\n1k\ry2\nz3\r\n",
                 {470, 1000},
                 {{2, "x1", NotANotation}, {5, "y2", NotANotation}, {6, "z3", NotANotation}}},
        ListCase{"CrAloneAndLfThenCr",
                 "a\r\rb\n\rc",
                 {},
                 {{1, "a", NotANotation}, {3, "b", NotANotation}, {5, "c", NotANotation}}},
        // Only at the start is the mark a byte-order mark.
        ListCase{"MarkInsideALine",
                 "470 " + kByteOrderMark + "1k",
                 {470},
                 {{1, kByteOrderMark + "1k", NotANotation}}}));

// Bad items are reported and left out; the good ones around them all count.
INSTANTIATE_TEST_SUITE_P(BadItems, DrawerList,
                         ::testing::Values(ListCase{
                             "EachReason",
                             "470\n1N4148\n4k7k 1e999\n2M2\n-470\n0\n1.5T\n330, 0.5m",
                             {330, 470, 2.2e6},
                             {{2, "1N4148", NotANotation},
                              {3, "4k7k", NotANotation},
                              {3, "1e999", AboveRange},
                              {5, "-470", NotANotation},
                              {6, "0", BelowRange},
                              {7, "1.5T", AboveRange},
                              {8, "0.5m", BelowRange}}}));

// A digitless item joins the value before it across blanks on its line,
// when the two read together.
INSTANTIATE_TEST_SUITE_P(
    LonePrefixAndUnit, DrawerList,
    ::testing::Values(ListCase{"PrefixAndUnit", "4.7 kΩ", {4700}, {}},
                      ListCase{"PrefixThenUnit", "4.7 k Ω  2.2 M", {4700, 2.2e6}, {}},
                      ListCase{"UnitAlone", "470 Ω 470 R 1 ohm", {1, 470}, {}},
                      ListCase{"AfterAnRkmCode", "4k7 Ω", {4700}, {}},
                      ListCase{"AfterAPrefix", "4.7k Ω", {4700}, {}},
                      ListCase{"IdeographicSpace", "4.7\u3000kΩ", {4700}, {}},
                      ListCase{"MilliAfterANumber", "470 m", {0.47}, {}},
                      ListCase{"OutOfRangeTogether", "0.5 m", {}, {{1, "0.5 m", BelowRange}}},
                      ListCase{"NotAcrossAComma", "4.7, k", {4.7}, {{1, "k", NotANotation}}},
                      ListCase{"NotAcrossALine", "4.7\nkΩ", {4.7}, {{2, "kΩ", NotANotation}}},
                      ListCase{"NotAtTheStart", "k 4.7", {4.7}, {{1, "k", NotANotation}}},
                      ListCase{"NotAfterABadItem",
                               "1N4148 k",
                               {},
                               {{1, "1N4148", NotANotation}, {1, "k", NotANotation}}},
                      // What follows a value and is no part of it takes the value with it.
                      ListCase{"ASecondUnit", "4.7kΩ Ω", {}, {{1, "4.7kΩ Ω", NotANotation}}},
                      ListCase{"ASecondPrefix", "4.7 k k", {}, {{1, "4.7 k k", NotANotation}}},
                      ListCase{"NotAnItemWithDigits", "4.7 k7", {4.7, 700}, {}}));

// A value and the prefix, unit or tolerance written after it are one item:
// read whole, or refused whole, never the number alone.
INSTANTIATE_TEST_SUITE_P(
    WholeItems, DrawerList,
    ::testing::Values(
        ListCase{"ChineseMega", "2.2 M欧", {2.2e6}, {}},
        ListCase{"ChineseWords",
                 "4.7 千欧 470 欧姆 2.2 兆欧 100 毫欧 4.7 k欧 4.7k 欧",
                 {0.1, 470, 4700, 2.2e6},
                 {}},
        ListCase{"UnknownPrefix", "4.7 kx", {}, {{1, "4.7 kx", NotANotation}}},
        ListCase{"Remark",
                 "4.7 kΩ（色环）\n4.7 kΩ (色环)",
                 {},
                 {{1, "4.7 kΩ（色环）", NotANotation}, {2, "4.7 kΩ (色环)", NotANotation}}},
        ListCase{"ToleranceAttached", "10 kΩ±5%", {1e4}, {}},
        ListCase{"ToleranceApart", "10 kΩ ±5% 10k 5%  4k7 ± 1 %", {4700, 1e4}, {}},
        ListCase{"BadTolerance", "10k ±5 1k", {1000}, {{1, "10k ±5", NotANotation}}},
        ListCase{"BareNumberAfterAValue", "10k 5 470 R47", {0.47, 5, 470, 1e4}, {}},
        ListCase{"Exponents", "1e3, 1.01e+03\n2.2E6", {1000, 1010, 2.2e6}, {}},
        ListCase{"Semicolons", "1k;2k；3k ; 4k", {1000, 2000, 3000, 4000}, {}},
        ListCase{"NoBreakSpaces", "4.7\u00A0kΩ 1\u202Fk 2\u3000k ± 5 %", {1000, 2000, 4700}, {}}));

// Under a decimal comma the comma is part of a figure; blanks, semicolons and
// line ends separate values, and the point still reads as a decimal mark.
INSTANTIATE_TEST_SUITE_P(
    DecimalComma, DrawerList,
    ::testing::Values(
        ListCase{"CommaIsAMark", "4,7k", {4700}, {}, ','},
        ListCase{
            "EitherMark", "4,7k 4.7k 0,47\n2,2 MΩ;1,5 千欧", {0.47, 1500, 4700, 2.2e6}, {}, ','},
        ListCase{"ChineseCommasStillSeparate", "1k，2k、3k", {1000, 2000, 3000}, {}, ','},
        ListCase{"ACommaListIsNotValues", "1k,2k", {}, {{1, "1k,2k", NotANotation}}, ','},
        ListCase{"ShownValuesReadBack", "470 mΩ\n4,7 kΩ\n1,5 MΩ", {0.47, 4700, 1.5e6}, {}, ','},
        ListCase{"ToleranceWithAComma", "4,7k ±0,5%", {4700}, {}, ','}));

TEST(DrawerTolerances, IgnoredAndNamedOnce) {
    const DrawerReading reading = ReadDrawerList("470\n10 kΩ ±5%\n10k 5%\n2k2 ±1%\n3k3 ±5 1k");
    EXPECT_EQ(reading.values, (Values{470, 1000, 2200, 1e4}));
    EXPECT_EQ(reading.ignoredToleranceCount, 3u);
    EXPECT_EQ(reading.firstIgnoredTolerance.line, 2u);
    EXPECT_EQ(reading.firstIgnoredTolerance.text, "10 kΩ ±5%");
    EXPECT_EQ(ProblemsOf(reading), (std::vector<Problem>{{5, "3k3 ±5", NotANotation}}));

    const DrawerReading none = ReadDrawerList("470 1k");
    EXPECT_EQ(none.ignoredToleranceCount, 0u);
    // Lines are numbered from 1, so 0 means that no tolerance was ignored.
    EXPECT_EQ(none.firstIgnoredTolerance.line, 0u);
}

// A file reads with the point in every locale, whatever the editor's mark.
TEST(DrawerFiles, ReadTheSameWithEitherMarkWhenOneValueALine) {
    const std::string saved = "0.47\n4.7k\n10\n2.2M\n";
    // The lists must hold no commas for this to be true: 1k,2k is two values under the point but
    // one bad item under the comma.
    EXPECT_EQ(ReadDrawerList(saved).values, ReadDrawerList(saved, ',').values);
    EXPECT_EQ(ReadDrawerList(saved).values, (Values{0.47, 10, 4700, 2.2e6}));
}

TEST(DrawerLimits, ProblemsKeptAndCounted) {
    std::string text;
    for (int i = 1; i <= 1000; ++i) text += "bad" + std::to_string(i) + "\n";
    // A good value after all the bad ones shows that reading goes on once no more problems are
    // kept.
    text += "4k7";
    const DrawerReading reading = ReadDrawerList(text);
    EXPECT_EQ(reading.values, Values{4700});
    EXPECT_EQ(reading.problemCount, 1000u);
    // An assertion, since front() and back() below need a vector that is not empty.
    ASSERT_EQ(reading.problems.size(), kDrawerProblemsKept);
    EXPECT_EQ(reading.problems.front().text, "bad1");
    // Line i holds "bad" and i, so the last kept problem shows that the first ones are kept, not
    // the latest.
    EXPECT_EQ(reading.problems.back().line, kDrawerProblemsKept);
    EXPECT_EQ(reading.problems.back().text, "bad" + std::to_string(kDrawerProblemsKept));
}

TEST(DrawerLimits, LongItemsAreQuotedShortAndWhole) {
    // The cut would fall inside the two bytes of Ω: it moves before it.
    const std::string head(kDrawerProblemTextLimit - 1, 'x');
    // The head is one byte short of the limit, so a cut at the limit would keep only the first
    // byte of Ω and leave broken UTF-8. The 2k on the same line must still be read after the long
    // item.
    const std::string text = "1k\n" + head + "Ω" + std::string(1 << 20, 'y') + " 2k\n3k";
    const DrawerReading reading = ReadDrawerList(text);
    EXPECT_EQ(reading.values, (Values{1000, 2000, 3000}));
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].line, 2u);
    EXPECT_EQ(reading.problems[0].text, head);
    EXPECT_TRUE(reading.problems[0].textShortened);

    // An item of exactly the limit is quoted whole and not marked as shortened.
    const std::string exact(kDrawerProblemTextLimit, 'x');
    const DrawerReading fits = ReadDrawerList(exact);
    ASSERT_EQ(fits.problems.size(), 1u);
    EXPECT_EQ(fits.problems[0].text, exact);
    EXPECT_FALSE(fits.problems[0].textShortened);
}

TEST(DrawerLimits, OutOfRangeProblemsCarryTheValue) {
    const DrawerReading reading = ReadDrawerList("0.5m 2T");
    ASSERT_EQ(reading.problems.size(), 2u);
    // The value is given in ohms with the prefix applied: 0.5m is 0.0005 and 2T is 2e12.
    EXPECT_EQ(reading.problems[0].ohms, 5e-4);
    EXPECT_EQ(reading.problems[1].ohms, 2e12);
}

// Every distinct value up to the limit loads; each new one beyond it is
// reported, while repeats of values already in the drawer are not.
TEST(DrawerLimits, ValuesBeyondTheLimitAreReported) {
    std::string text;
    const std::size_t count = kDrawerValueLimit + 5;
    for (std::size_t i = 1; i <= count; ++i) text += std::to_string(i) + "R\n";
    // All three repeat values loaded above, so they add no problems to the five. For 10000R this
    // needs kDrawerValueLimit to be at least 10000.
    text += "1R 4k7 10000R";
    const DrawerReading reading = ReadDrawerList(text);
    ASSERT_EQ(reading.values.size(), kDrawerValueLimit);
    EXPECT_EQ(reading.values.front(), 1);
    // Line i holds the value i, so the values that load are the first ones in the text, and the
    // first one refused is on the line after the limit.
    EXPECT_EQ(reading.values.back(), double(kDrawerValueLimit));
    EXPECT_EQ(reading.problemCount, 5u);
    ASSERT_EQ(reading.problems.size(), 5u);
    EXPECT_EQ(reading.problems[0].line, kDrawerValueLimit + 1);
    EXPECT_EQ(reading.problems[0].reason, DrawerFull);
    EXPECT_EQ(reading.problems[0].ohms, double(kDrawerValueLimit + 1));
}

}  // namespace
}  // namespace ohmira
