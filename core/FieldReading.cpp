/*
 * Turns a field's text into a FieldValue by parsing it exactly and then rounding it to a double;
 * the narrower readers and the resistor check all work from that one result.
 */
#include "core/FieldReading.h"

#include <cmath>

#include "core/ResistorRange.h"
#include "core/number/CheckedMath.h"

namespace ohmira {

FieldValue ReadField(std::string_view text, NumberFormat format) {
    if (text.empty()) return {Reading::Empty};
    Extended exact;
    try {
        exact = ParseNumber(text, format);
    } catch (const CalcFault&) {
        return {Reading::Unreadable};
    }
    double value = 0;
    try {
        value = ToDouble(exact);
    } catch (const CalcFault&) {
        return {Reading::TooLarge};
    }
    return {Reading::Number, value, value == 0 && !exact.IsZero()};
}

std::optional<double> ReadNumber(std::string_view text, NumberFormat format) {
    return ReadField(text, format).Number();
}

std::optional<double> ReadPositive(std::string_view text, NumberFormat format) {
    const std::optional<double> value = ReadNumber(text, format);
    if (value && *value > 0) return value;
    return std::nullopt;
}

ResistorProblem ResistorProblemOf(const FieldValue& field) {
    switch (field.reading) {
        case Reading::Empty: return ResistorProblem::Empty;
        case Reading::Unreadable: return ResistorProblem::Unreadable;
        case Reading::TooLarge: return ResistorProblem::OutOfRange;
        case Reading::Number: break;
    }
    // A text below the doubles keeps its sign in the zero it rounds to.
    if (std::signbit(field.value) || (field.value == 0 && !field.belowDoubles))
        return ResistorProblem::NotPositive;
    // "1e-400" passes the sign test above as a positive zero below the doubles, so the range check
    // decides it.
    return HasStandardValues(field.value) ? ResistorProblem::None : ResistorProblem::OutOfRange;
}

}  // namespace ohmira
