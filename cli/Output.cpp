/*
 * Turns figures into the text a reader or a JSON parser gets. The readable side rounds a number to
 * fixed decimals, trims it, then adds a prefix, unit or sign; a value that is not finite becomes a
 * dash or, in JSON, null. Tables are padded by terminal columns rather than bytes, so UTF-8 labels
 * line up. JSON is built as finished text: arrays join the text of their items, and objects grow
 * by reopening their closing brace.
 */
#include "cli/Output.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/ResistanceText.h"

namespace ohmira::cli {
namespace {

// Fixed decimals, trailing zeros (and a bare point) dropped: "4.700" is "4.7".
std::string TrimmedFixed(double value, int decimals) {
    std::array<char, 64> buffer{};
    // to_chars ignores the locale, so the point searched for below is a '.' everywhere.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::fixed, decimals)
                         .ptr;
    std::string text(buffer.data(), end);
    // Without a point the zeros are part of the number: "100" must not become "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    // A small negative can round away: -0.0004 at 3 decimals is "-0.000", trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

// The decimals that leave `digits` significant digits of a figure of this size.
int DecimalsFor(double figure, int digits) {
    // The figure must not be zero, whose logarithm is no finite number; PrefixedText handles zero
    // first. With 3 digits, 4.7 has magnitude 0 and gets 2 decimals, 470 has magnitude 2 and gets
    // none.
    const int magnitude = int(std::floor(std::log10(std::abs(figure))));
    return std::max(0, digits - 1 - magnitude);
}

// The UTF-8 character starting at `i`, and where the next one starts.
char32_t NextCharacter(std::string_view text, std::size_t& i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // On a character cut short this may step past the end, so callers loop on i < size, not on
    // equality.
    i += std::size_t(length);
    return c;
}

// Ranges drawn two columns wide, mainly East Asian scripts and full-width forms; whatever lies
// outside them counts as one.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// A figure as written read back; one too small for a double is zero (where
// std::stod would throw).
double FigureValue(const std::string& figure) {
    // from_chars leaves this zero untouched when the text is out of range.
    double value = 0;
    std::from_chars(figure.data(), figure.data() + figure.size(), value);
    return value;
}

}  // namespace

std::string JsonNumber(double value) {
    if (!std::isfinite(value)) return "null";
    // Negative zero compares equal too, so "-0" is never written.
    if (value == 0) return "0";
    std::array<char, 64> buffer{};
    // With no precision given, to_chars writes the shortest text that reads back as the same
    // double.
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    // JSON wants a digit after "e" with an optional sign: to_chars writes "1e+20", which fits.
    return text;
}

std::string PrefixedText(double value, std::string_view unit, int digits) {
    if (!std::isfinite(value)) return "—";
    static constexpr std::array<std::string_view, 9> kPrefixes = {"p", "n", "µ", "m", "",
                                                                  "k", "M", "G", "T"};
    // Index of the empty prefix, so step -4 is "p" and step 4 is "T".
    constexpr int kUnprefixed = 4;
    std::string figure;
    std::string_view prefix;
    if (value == 0) {
        figure = "0";
    } else {
        // Floor, not truncation, keeps small values at 1 or more: 0.0047 gives -0.78, so step -1
        // and "4.7 m".
        int step = int(std::floor(std::log10(std::abs(value)) / 3));
        // Beyond the table the last prefix stays and the figure grows or shrinks: 1e15 is "1000
        // T".
        step = std::clamp(step, -kUnprefixed, int(kPrefixes.size()) - 1 - kUnprefixed);
        double mantissa = value / std::pow(10.0, 3 * step);
        figure = TrimmedFixed(mantissa, DecimalsFor(mantissa, digits));
        // Rounding may carry a figure to 1000: the next prefix writes it.
        if (std::abs(FigureValue(figure)) >= 1000 &&
            step + kUnprefixed + 1 < int(kPrefixes.size())) {
            // With 4 digits, 999.96 rounds to "1000"; one step up it is 0.99996, written "1 k".
            ++step;
            mantissa = value / std::pow(10.0, 3 * step);
            figure = TrimmedFixed(mantissa, DecimalsFor(mantissa, digits));
        }
        prefix = kPrefixes[std::size_t(step + kUnprefixed)];
    }
    return figure + " " + std::string(prefix) + std::string(unit);
}

std::string OhmsText(double ohms) {
    std::string compact = CompactResistanceText(ohms);
    if (compact.empty()) return "—";
    std::string prefix;
    // A trailing prefix letter moves behind the space, so a compact "4.7k" reads "4.7 kΩ".
    if (std::string_view("mkMGT").find(compact.back()) != std::string_view::npos) {
        prefix = compact.back();
        compact.pop_back();
    }
    return compact + " " + prefix + "Ω";
}

// Takes a fraction, not a percentage: 0.05 at 2 decimals is trimmed to "5", refilled to "5.00" and
// returned as "+5.00%". A value that rounds to zero carries no sign.
std::string PercentText(double relative, int decimals) {
    if (!std::isfinite(relative)) return "—";
    std::string figure = TrimmedFixed(relative * 100, decimals);
    // Every figure keeps its decimals, so a column of them lines up.
    const std::size_t point = figure.find('.');
    const int shown = point == std::string::npos ? 0 : int(figure.size() - point - 1);
    if (decimals > 0 && point == std::string::npos) figure += '.';
    // Never negative, since TrimmedFixed leaves at most `decimals` digits after the point.
    figure.append(std::size_t(decimals - shown), '0');
    const bool zero = figure.find_first_not_of("-0.") == std::string::npos;
    if (zero && figure[0] == '-') figure.erase(0, 1);
    // A sign of its own in front, not inserted: GCC 12 misreads an insert at 0 (-Wrestrict).
    const std::string sign = !zero && figure[0] != '-' ? "+" : "";
    return sign + figure + "%";
}

// Takes a figure already in percent, unlike PercentText: 5 gives "±5%".
std::string ToleranceText(double percent) { return "±" + TrimmedFixed(percent, 3) + "%"; }

std::size_t TerminalWidth(std::string_view text) {
    std::size_t width = 0;
    // NextCharacter moves `i` on, which is why the loop has no step of its own.
    for (std::size_t i = 0; i < text.size();) width += IsWide(NextCharacter(text, i)) ? 2 : 1;
    return width;
}

// Measures every cell first, then pads. Rows may differ in length, and a column without an entry
// in `aligns` is set left.
std::string AlignedTable(const std::vector<std::vector<std::string>>& rows,
                         std::span<const Align> aligns) {
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        if (widths.size() < row.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], TerminalWidth(row[c]));
    }
    std::string table;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string padding(widths[c] - TerminalWidth(row[c]), ' ');
            const bool right = c < aligns.size() && aligns[c] == Align::kRight;
            if (c > 0) line += "  ";
            line += right ? padding + row[c] : row[c] + padding;
        }
        // Drops the padding after the last cell; a line of spaces alone becomes empty, as npos + 1
        // is 0.
        line.erase(line.find_last_not_of(' ') + 1);
        table += line + "\n";
    }
    return table;
}

Json Json::String(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Plain char may be signed; without the cast, UTF-8 bytes from 0x80 up would look like
        // control characters and be escaped.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': quoted += "\\\""; break;
            case '\\': quoted += "\\\\"; break;
            case '\n': quoted += "\\n"; break;
            case '\r': quoted += "\\r"; break;
            case '\t': quoted += "\\t"; break;
            default:
                if (byte < 0x20) {
                    static constexpr char kHex[] = "0123456789abcdef";
                    quoted += "\\u00";
                    quoted += kHex[byte >> 4];
                    quoted += kHex[byte & 15];
                } else {
                    quoted += c;
                }
        }
    }
    return Json(quoted + "\"");
}

Json Json::Array(const std::vector<Json>& items) {
    std::string text = "[";
    // Items are already JSON text and go in unescaped; an empty list gives "[]".
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? ", " : "") + items[i].Text();
    return Json(text + "]");
}

Json Json::Numbers(std::span<const double> values) {
    std::vector<Json> items;
    for (const double v : values) items.push_back(Number(v));
    return Array(items);
}

Json Json::Strings(std::span<const std::string> values) {
    std::vector<Json> items;
    for (const std::string& v : values) items.push_back(String(v));
    return Array(items);
}

// Works only on an object, whose text ends in "}". Keys are not checked for duplicates, and
// returning *this lets calls be chained.
Json& Json::Add(std::string_view key, const Json& value) {
    text_.pop_back();  // the closing brace
    // Only "{" is left of an empty object, so the first member gets no comma.
    if (text_.size() > 1) text_ += ", ";
    text_ += String(key).Text() + ": " + value.Text() + "}";
    return *this;
}

}  // namespace ohmira::cli
