#pragma once
// Reading field texts into numbers, turning numbers into display texts, the
// entry filter's decision, and the fault every calculator raises. The
// arithmetic in which the solvers compute is in core/number/CheckedMath.h.
// Everything here is toolkit-free and reads no locale: where the decimal
// separator matters the caller passes its NumberFormat.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/number/Extended.h"
#include "core/number/NumberFormat.h"

namespace ohmira {

// Where a fault's message quotes a field text, in bytes of the message.
struct QuotedSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The one error of the calculators: an unreadable number or an arithmetic fault.
// The message is kept whole, NUL bytes included; what() is the C-string view
// of it, for logging only.
class CalcFault : public std::runtime_error {
public:
    explicit CalcFault(std::string message, std::optional<QuotedSpan> quoted = std::nullopt);

    const std::string& message() const noexcept { return message_; }
    // The field text the message quotes, if it quotes one; a display may
    // treat that part apart (shorten it, isolate its writing direction).
    std::optional<QuotedSpan> quoted() const noexcept { return quoted_; }

private:
    std::string message_;
    std::optional<QuotedSpan> quoted_;
};

inline constexpr std::string_view kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
// The unreadable-number message: "'" + text + "' is not a valid floating point value".
std::string UnreadableNumberMessage(std::string_view text);

// Raises CalcFault for unreadable text; the fraction follows the format's separator.
Extended ParseNumber(std::string_view text, NumberFormat format);

std::string FormatGeneral(double v, NumberFormat format);
std::string FormatTwoDecimals(double v, NumberFormat format);
// Two decimals where the general text holds a full stop, whatever the format's
// separator: with a decimal comma a fraction keeps its general form.
std::string FormatResult(double v, NumberFormat format);
// The same rules as they are with a full stop, written with another decimal
// symbol: what windows beyond the calculators show, so that a figure is cut
// the same way in every locale ("4,63" where a full stop gives "4.63").
std::string FormatGeneralWith(double v, char decimalSymbol);
std::string FormatResultWith(double v, char decimalSymbol);
// The general form with at most `digits` (1 to 15) significant digits: "0.00012", "1.2E-5".
std::string FormatSignificantWith(double v, int digits, char decimalSymbol);

enum class EntryVariant { SignedEntry, UnsignedEntry };
bool EntryKeyFilter(EntryVariant variant, char32_t ch);  // true = accepted
inline constexpr std::string_view kRefusedKeyMessage = "请输入正确的数据！";

}  // namespace ohmira
