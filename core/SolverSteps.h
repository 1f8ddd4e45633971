#pragma once
// The steps every solve command shares: emptiness checks, reading, and
// building the solution with its marker texts.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/SolveOutcome.h"
#include "core/number/CheckedMath.h"
#include "core/number/NumberRules.h"

namespace ohmira::steps {

inline std::size_t IndexOf(Field field) { return static_cast<std::size_t>(field); }

struct EmptinessCheck {
    Field field;
    std::string_view message;
};

// The first empty field in the command's order gives its refusal. A field of
// blanks is not empty.
template <std::size_t C>
std::optional<Refusal> FirstEmpty(FieldTexts texts, const std::array<EmptinessCheck, C>& checks) {
    for (const auto& check : checks)
        if (texts[IndexOf(check.field)].empty())
            return Refusal{std::string(check.message), check.field};
    return std::nullopt;
}

inline Extended ReadExtended(FieldTexts texts, Field field, NumberFormat format) {
    return ParseNumber(texts[IndexOf(field)], format);
}

// A field's value as a double, the way the formulas take their operands.
inline Extended ReadRounded(FieldTexts texts, Field field, NumberFormat format) {
    return ToDouble(ReadExtended(texts, field, format));
}

struct MarkerSource {
    Field field;
    std::string_view suffix;
};

// The result is written into the target first, so each marker shows its
// field's text as it stands afterwards, not normalised.
template <std::size_t M>
Solution MakeSolution(FieldTexts texts, Field target, Extended result,
                      const std::array<MarkerSource, M>& markers, NumberFormat format) {
    Solution solution{target, FormatResult(ToDouble(result), format), {}};
    solution.markers.reserve(M);
    for (const auto& marker : markers) {
        const std::string& shown =
            marker.field == target ? solution.text : texts[IndexOf(marker.field)];
        solution.markers.emplace_back().append(shown).append(marker.suffix);
    }
    return solution;
}

inline constexpr std::string_view kVoltSuffix = " V ";
inline constexpr std::string_view kOhmSuffix = " Ω";

inline constexpr std::string_view kEnterR1 = "请输入R1阻值！";
inline constexpr std::string_view kEnterR2 = "请输入R2阻值！";
inline constexpr std::string_view kEnterVin = "请输入输入电压！";
inline constexpr std::string_view kEnterVout = "请输入输出电压！";

}  // namespace ohmira::steps
