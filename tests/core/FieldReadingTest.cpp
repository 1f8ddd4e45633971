/*
 * Checks how ReadField sorts a field's text into empty, number, too large or unreadable, and how
 * ResistorProblemOf then judges that reading as a resistance. Both tests walk a table of texts,
 * and the second feeds ReadField's result straight into ResistorProblemOf, so a change in the
 * first can break both.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/FieldReading.h"

namespace ohmira {
namespace {

// What the tools beside the calculators make of a field's text: the reasons
// follow what the calculators report for the same text.
TEST(ReadField, ReadingsAndReasons) {
    struct Row {
        std::string text;
        Reading reading;
        double value;
        // True where the text is not zero but too small for a double, which sets 1e-400 apart from
        // a plain 0 of the same value.
        bool belowDoubles;
    };
    const Row rows[] = {
        {"", Reading::Empty, 0, false},
        {"12", Reading::Number, 12, false},
        {" -5 ", Reading::Number, -5, false},
        {"1e-400", Reading::Number, 0, true},  // the calculators compute with 0
        {"-1e-400", Reading::Number, -0.0, true},
        {"0", Reading::Number, 0, false},
        {"1.7e308", Reading::Number, 1.7e308, false},
        {"1.8e308", Reading::TooLarge, 0, false},  // the calculators report an overflow
        {"1e400", Reading::TooLarge, 0, false},
        {"1.1e4932", Reading::TooLarge, 0, false},
        {"1e4933", Reading::Unreadable, 0, false},  // beyond every extended value
        {"1-2", Reading::Unreadable, 0, false},
        {" ", Reading::Unreadable, 0, false},
        {"4k7", Reading::Unreadable, 0, false},
    };
    for (const Row& row : rows) {
        const FieldValue field = ReadField(row.text, kFullStopFormat);
        EXPECT_EQ(field.reading, row.reading) << '"' << row.text << '"';
        // Readings other than Number are expected to carry the value 0.
        EXPECT_EQ(field.value, row.value) << '"' << row.text << '"';
        // -0.0 equals 0 in the comparison above, so only the sign bit shows that -1e-400 kept its
        // minus.
        EXPECT_EQ(std::signbit(field.value), std::signbit(row.value)) << '"' << row.text << '"';
        EXPECT_EQ(field.belowDoubles, row.belowDoubles) << '"' << row.text << '"';
    }
}

TEST(ResistorProblemOf, MilliohmToTeraohmAndWhyNot) {
    struct Row {
        std::string text;
        ResistorProblem problem;
    };
    // Both ends of the range count as inside: 0.001 and 1e12 pass, 0.00099 and 1.01e12 do not.
    // 1e-400 and 0 both read as the value 0 but get different answers, since the first is positive
    // and merely too small. Texts read as TooLarge are OutOfRange, while 1e4933 is already
    // Unreadable.
    const Row rows[] = {
        {"", ResistorProblem::Empty},
        {"abc", ResistorProblem::Unreadable},
        {"1e4933", ResistorProblem::Unreadable},
        {"0", ResistorProblem::NotPositive},
        {"-5", ResistorProblem::NotPositive},
        {"-1e-400", ResistorProblem::NotPositive},
        // Readable and positive, but no part is made there.
        {"1e-400", ResistorProblem::OutOfRange},
        {"0.00099", ResistorProblem::OutOfRange},
        {"1.01e12", ResistorProblem::OutOfRange},
        {"1.8e308", ResistorProblem::OutOfRange},
        {"1e400", ResistorProblem::OutOfRange},
        {"1e4932", ResistorProblem::OutOfRange},
        {"0.001", ResistorProblem::None},
        {"1000", ResistorProblem::None},
        {"1e12", ResistorProblem::None},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ResistorProblemOf(ReadField(row.text, kFullStopFormat)), row.problem)
            << '"' << row.text << '"';
}

}  // namespace
}  // namespace ohmira
