#pragma once
// What a field's text holds for the tools beside the calculators, read once:
// a number as the solve commands would round it, or why there is none. The
// reasons follow the calculators: a text they cannot read is not a number,
// while one they read and then find too large for a double is a number out of
// range, not an unreadable one.

#include <optional>
#include <string_view>

#include "core/number/NumberFormat.h"

namespace ohmira {

enum class Reading {
    Empty,       // no text at all
    Unreadable,  // the calculators would report it as not a valid number
    TooLarge,    // readable, beyond a double: the calculators report an overflow
    Number,
};

struct FieldValue {
    Reading reading = Reading::Empty;
    double value = 0;  // Number: the double the solve commands compute with
    // Number: a text that is not zero but lies too close to it for a double
    // ("1e-400"), so that `value` is zero of the text's sign.
    bool belowDoubles = false;

    bool IsNumber() const { return reading == Reading::Number; }
    std::optional<double> Number() const {
        return IsNumber() ? std::optional(value) : std::nullopt;
    }
};

// The text as the solve commands read it with the same format.
FieldValue ReadField(std::string_view text, NumberFormat format);
// A field text read as a number, or nothing when it is empty, unreadable or
// beyond a double.
std::optional<double> ReadNumber(std::string_view text, NumberFormat format);
// The same, and nothing for a number that is not positive.
std::optional<double> ReadPositive(std::string_view text, NumberFormat format);

// Why a field's text gives no resistance a part can be made in; None when
// it does (1 mOhm to 1 TOhm, as kLowest/HighestStandardResistance).
enum class ResistorProblem { None, Empty, Unreadable, NotPositive, OutOfRange };
ResistorProblem ResistorProblemOf(const FieldValue& field);

}  // namespace ohmira
