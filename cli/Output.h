#pragma once
// How ohmira-cli writes: figures with "." in every locale (scripts read
// them), tables aligned for a terminal by the width each character takes
// there, and JSON for programs.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmira::cli {

// ---- figures

// A double as JSON takes it: the shortest text that reads back to it;
// "null" for infinities and NaN, which JSON has no number for.
std::string JsonNumber(double value);
// At most `digits` significant digits under an SI prefix: "4.999 V", "1.2 mA", "0 W".
std::string PrefixedText(double value, std::string_view unit, int digits = 4);
// A resistance as the trade writes it, with its unit: "4.7 kΩ", "750 Ω".
std::string OhmsText(double ohms);
// A relative error as a signed per cent: "+0.43%", "-2.08%", "0.00%".
std::string PercentText(double relative, int decimals = 2);
// A tolerance: "±5%", "±0.5%".
std::string ToleranceText(double percent);

// ---- tables

// Columns two blanks apart, each as wide as its widest cell; figures are
// aligned right, texts (kLeft) left. The first row is the header.
enum class Align { kLeft, kRight };
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::span<const Align> aligns);
// How many terminal columns a UTF-8 text takes: two for a wide (East Asian) character.
std::size_t TerminalWidth(std::string_view text);

// ---- JSON

// One JSON value built up piece by piece: objects keep their keys in the
// order given.
class Json {
public:
    static Json Null() { return Json("null"); }
    static Json Number(double value) { return Json(JsonNumber(value)); }
    static Json Number(std::optional<double> value) { return value ? Number(*value) : Null(); }
    static Json Integer(long long value) { return Json(std::to_string(value)); }
    static Json Bool(bool value) { return Json(value ? "true" : "false"); }
    static Json String(std::string_view text);
    static Json Array(const std::vector<Json>& items);
    static Json Numbers(std::span<const double> values);
    static Json Strings(std::span<const std::string> values);

    // An object, its members added in order.
    static Json Object() { return Json("{}"); }
    Json& Add(std::string_view key, const Json& value);

    const std::string& Text() const { return text_; }

private:
    explicit Json(std::string text) : text_(std::move(text)) {}
    std::string text_;
};

}  // namespace ohmira::cli
