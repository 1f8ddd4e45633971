// Any bytes as a drawer list. Reading must stay within its bounds whatever the
// text: values ascending, each once, each a resistance from 1 milliohm to
// 1 teraohm and each read back from its plain decimal text; problems in line
// order, no more kept than the limit, their count never below those kept,
// their texts short; every reason true of the value it carries.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DrawerList.h"
#include "core/ResistanceNotation.h"
#include "core/StandardValues.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

// Line ends as the list counts them: LF, CR, and CRLF as one.
std::size_t LineCount(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++lines;
    }
    return lines;
}

void CheckValues(const std::string& shown, const DrawerReading& reading) {
    Require(reading.values.size() <= kDrawerValueLimit, "no more values than the limit", shown);
    Require(std::adjacent_find(reading.values.begin(), reading.values.end(),
                               [](double a, double b) { return !(a < b); }) == reading.values.end(),
            "values ascend, each once", shown);
    for (const double value : reading.values) {
        Require(HasStandardValues(value), "every value lies from 1 milliohm to 1 teraohm", shown);
        char buffer[512];
        const auto written =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        const std::string_view plain(buffer, std::size_t(written.ptr - buffer));
        const NotationReading again = ReadResistanceNotation(plain);
        Require(again.IsRead() && again.ohms == value, "a value reads back from its decimal text",
                Quoted(plain));
    }
}

void CheckProblem(const std::string& shown, const DrawerProblem& problem) {
    Require(problem.text.size() <= kDrawerProblemTextLimit, "a problem's text is short",
            Quoted(problem.text));
    switch (problem.reason) {
        case DrawerProblemReason::NotANotation:
            // A whole item of its own never joined another, so it reads alone the same way.
            if (!problem.textShortened)
                Require(
                    ReadResistanceNotation(problem.text).verdict == NotationVerdict::NotANotation,
                    "an item reported unreadable is unreadable", Quoted(problem.text));
            break;
        case DrawerProblemReason::BelowRange:
            Require(problem.ohms < kLowestStandardResistance, "below the range is below it", shown);
            break;
        case DrawerProblemReason::AboveRange:
            Require(problem.ohms > kHighestStandardResistance, "above the range is above it",
                    shown);
            break;
        case DrawerProblemReason::DrawerFull:
            Require(HasStandardValues(problem.ohms), "only a readable value finds the drawer full",
                    shown);
            break;
    }
}

void CheckProblems(std::string_view text, const std::string& shown, const DrawerReading& reading) {
    Require(reading.problems.size() == std::min(reading.problemCount, kDrawerProblemsKept),
            "the first problems are kept and all are counted", shown);
    const std::size_t lines = LineCount(text);
    std::size_t previousLine = 1;
    for (const DrawerProblem& problem : reading.problems) {
        Require(problem.line >= previousLine && problem.line <= lines,
                "problems come in line order, on lines of the text", shown);
        previousLine = problem.line;
        CheckProblem(shown, problem);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const DrawerReading reading = ReadDrawerList(text);
    const std::string shown = Quoted(text);  // once: the checks below are many
    CheckValues(shown, reading);
    CheckProblems(text, shown, reading);
    return 0;
}
