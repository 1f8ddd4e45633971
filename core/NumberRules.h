#pragma once
// Reading field texts into numbers, turning numbers into display texts, the
// entry filter's decision, and the fault every calculator raises. The
// arithmetic in which the solvers compute is in core/CheckedMath.h.
// Everything here is locale-free and toolkit-free.

#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Extended.h"

namespace ohmira {

// The one error of the calculators: an unreadable number or an arithmetic fault.
class CalcFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr std::string_view kInvalidOperationMessage = "Invalid floating point operation";
inline constexpr std::string_view kDivisionByZeroMessage = "Floating point division by zero";
inline constexpr std::string_view kOverflowMessage = "Floating point overflow";
// The unreadable-number message: "'" + text + "' is not a valid floating point value".
std::string UnreadableNumberMessage(std::string_view text);

Extended ParseNumber(std::string_view text);  // raises CalcFault for unreadable text

std::string FormatGeneral(double v);
std::string FormatTwoDecimals(double v);
std::string FormatResult(double v);

enum class EntryVariant { SignedEntry, UnsignedEntry };
bool EntryKeyFilter(EntryVariant variant, char32_t ch);  // true = accepted
inline constexpr std::string_view kRefusedKeyMessage = "请输入正确的数据！";

char DecimalSeparator();
void SetDecimalSeparator(char c);

std::string ErrorBoxText(std::string_view message);  // the full-stop rule
std::string ApplicationTitle(std::string_view executablePath);

}  // namespace ohmira
