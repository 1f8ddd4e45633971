/*
 * Turns the words of a command line into numbers, series and ranges, and throws UsageError with
 * the offending text quoted when a word does not fit. Resistances, voltages and currents all go
 * through ReadResistanceNotation, so they share one notation and differ in range, sign and unit.
 * Stock files are handled more leniently: one that cannot be read or decoded throws, while bad
 * entries are reported to the error stream and the good values are still returned. FieldTextOf
 * goes the other way and writes a number as text for a field to read again.
 */
#include "cli/Reading.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/DrawerList.h"
#include "core/FileText.h"
#include "core/ResistanceNotation.h"
#include "core/ResistorRange.h"

namespace ohmira::cli {
namespace {

std::string Quoted(std::string_view text) { return "“" + std::string(text) + "”"; }

// "--r1 的值“x”" for an option's value, "阻值“x”" for a word of its own.
std::string Named(std::string_view what, std::string_view text) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    const bool option = what.rfind("--", 0) == 0;
    return std::string(what) + (option ? " 的值" : "") + Quoted(text);
}

std::string RangeWords() {
    return OhmsText(kLowestStandardResistance) + " 至 " + OhmsText(kHighestStandardResistance);
}

// Returns a view into the same characters, so it is valid only as long as the caller's text. Only
// blanks and tabs are dropped, and a text of nothing else becomes empty.
std::string_view TrimmedBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// A voltage's or current's figure: a sign, the figure as a resistance's
// would read, its unit letter optional; µ (or u) before it for micro.
double ReadQuantity(std::string_view text, std::string_view what, char unit,
                    std::string_view quantity) {
    // Peels the text from the outside in: sign, unit letter, micro sign, figure. "-50 uA" loses
    // its sign, then the A, then the u, and 50 is read and scaled to -0.00005.
    std::string_view figure = TrimmedBlanks(text);
    double sign = 1;
    if (!figure.empty() && (figure.front() == '-' || figure.front() == '+')) {
        sign = figure.front() == '-' ? -1 : 1;
        figure.remove_prefix(1);
    }
    const char lower = char(std::tolower(static_cast<unsigned char>(unit)));
    // Takes one unit letter in either case, then the blank that may stand before it, as in "5 V".
    if (!figure.empty() && (figure.back() == unit || figure.back() == lower)) {
        figure.remove_suffix(1);
        figure = TrimmedBlanks(figure);
    }
    double scale = 1;
    // The micro sign and the Greek mu look alike but are different characters, each two bytes in
    // UTF-8, so they are compared as strings. Only currents take them. The size test leaves a lone
    // "u" in place, so it is never taken for a prefix without a figure.
    for (const std::string_view micro : {"µ", "μ", "u"}) {
        if (unit == 'A' && figure.size() > micro.size() && figure.ends_with(micro)) {
            figure.remove_suffix(micro.size());
            scale = 1e-6;
            break;
        }
    }
    // The figure reads as a resistance's would; 0 V is a voltage all the same.
    const NotationReading reading = ReadResistanceNotation(figure, '.');
    // The limits for resistors do not apply to volts and amperes, so figures outside them are used
    // as well. Above the range the figure must still be finite, which refuses one that overflowed.
    if (reading.IsRead() || reading.verdict == NotationVerdict::BelowRange)
        return sign * reading.ohms * scale;
    if (reading.verdict == NotationVerdict::AboveRange && std::isfinite(reading.ohms))
        return sign * reading.ohms * scale;
    throw UsageError(Named(what, text) + "不是" + std::string(quantity) + "写法");
}

}  // namespace

// Both range verdicts leave the switch and share the message after it, which names the limits.
double ReadOhms(std::string_view text, std::string_view what) {
    const NotationReading reading = ReadResistanceNotation(text, '.');
    switch (reading.verdict) {
        case NotationVerdict::Read: return reading.ohms;
        case NotationVerdict::NotANotation: throw UsageError(Named(what, text) + "不是阻值写法");
        case NotationVerdict::BelowRange:
        case NotationVerdict::AboveRange: break;
    }
    throw UsageError(Named(what, text) + "超出 " + RangeWords());
}

double ReadVolts(std::string_view text, std::string_view what) {
    return ReadQuantity(text, what, 'V', "电压");
}

double ReadAmps(std::string_view text, std::string_view what) {
    return ReadQuantity(text, what, 'A', "电流");
}

// Case is ignored by raising the input only, so the names in kSeriesTable must be in capitals:
// "e96" finds E96. Comparing the lengths first keeps the index inside both texts.
ESeries ReadSeries(std::string_view text) {
    for (const SeriesRow& row : kSeriesTable) {
        if (row.name.size() != text.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < text.size(); ++i)
            same = same && std::toupper(static_cast<unsigned char>(text[i])) == row.name[i];
        if (same) return row.series;
    }
    std::string names;
    for (const SeriesRow& row : kSeriesTable)
        names += (names.empty() ? "" : "、") + std::string(row.name);
    throw UsageError("--series 的值" + Quoted(text) + "不是系列名（" + names + "）");
}

// Both bounds are allowed values. from_chars skips no blanks and takes no plus sign, the test on
// end refuses trailing characters as in "12x", and a number too large for int comes back as an
// error.
int ReadWhole(std::string_view text, std::string_view what, int lowest, int highest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        value < lowest || value > highest) {
        throw UsageError(Named(what, text) + "须是 " + std::to_string(lowest) + " 至 " +
                         std::to_string(highest) + " 的整数");
    }
    return value;
}

// Split at the first "..", so "1k..10k" gives 1000 and 10000. The ends are returned in the order
// written, and the lower one is read first, so its mistake is reported first.
OhmsRange ReadOhmsRange(std::string_view text, std::string_view what) {
    const std::size_t dots = text.find("..");
    if (dots == std::string_view::npos) throw UsageError(Named(what, text) + "须写成 下限..上限");
    return {ReadOhms(text.substr(0, dots), what), ReadOhms(text.substr(dots + 2), what)};
}

// Returns the per cent figure itself, 5 for "5%" and not 0.05. Both 0 and 100 are excluded. The
// comparison is written as a negation so that NaN, which from_chars accepts, is refused too. A
// blank before the sign, as in "5 %", is not accepted.
double ReadPercent(std::string_view text, std::string_view what) {
    std::string_view figure = TrimmedBlanks(text);
    if (!figure.empty() && figure.back() == '%') figure.remove_suffix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(figure.data(), figure.data() + figure.size(), value);
    if (error != std::errc() || end != figure.data() + figure.size() || figure.empty() ||
        !(value > 0 && value < 100)) {
        throw UsageError(Named(what, text) + "须是 0 至 100 之间的百分数");
    }
    return value;
}

std::string BandNameList() {
    std::string chinese, english;
    // Appended piece by piece: GCC 12 misreads a string built at its front.
    for (const BandColour colour : kBandColours) {
        // Both lists grow together, so testing one is enough to place the blanks in both.
        if (!chinese.empty()) {
            chinese += ' ';
            english += ' ';
        }
        chinese += ChineseBandName(colour);
        english += EnglishBandName(colour);
    }
    return chinese + "（" + english + "）";
}

std::vector<double> ReadStock(const std::string& path, Streams& streams) {
    const std::string name = path == "-" ? std::string("标准输入") : path;
    const FileBytes file = streams.readFile(path);
    if (!file.bytes) throw UsageError("无法读取 " + name + "：" + file.why);
    const FileText text = DecodeFileText(*file.bytes);
    if (text.refusal == FileTextRefusal::Utf16)
        throw UsageError("无法读取 " + name + "：是 UTF-16 编码或含空字节，不是 UTF-8 或 GBK 文本");
    if (!text.IsRead()) {
        static constexpr char kHex[] = "0123456789abcdef";
        // The high four bits pick the first digit and the low four the second, so byte 163 is
        // shown as 0xa3.
        const std::string byte = {kHex[text.byte >> 4], kHex[text.byte & 15]};
        throw UsageError("无法读取 " + name + "：既不是 UTF-8 也不是 GBK 文本（第 " +
                         std::to_string(text.line) + " 行有字节 0x" + byte + "）");
    }
    const DrawerReading reading = ReadDrawerList(text.utf8, '.');
    for (const DrawerProblem& problem : reading.problems) {
        std::string line = name + "：第 " + std::to_string(problem.line) + " 行" +
                           Quoted(problem.text + (problem.textShortened ? "…" : ""));
        switch (problem.reason) {
            case DrawerProblemReason::NotANotation: line += "不是阻值写法"; break;
            case DrawerProblemReason::BelowRange:
            case DrawerProblemReason::AboveRange: line += "超出 " + RangeWords(); break;
            case DrawerProblemReason::DrawerFull:
                line += "未收：库存最多 " + std::to_string(kDrawerValueLimit) + " 个不同阻值";
                break;
        }
        streams.err += line + "\n";
    }
    // The reader may count more problems than it lists, and the rest are reported as one number.
    if (reading.problemCount > reading.problems.size()) {
        streams.err += name + "：另有 " +
                       std::to_string(reading.problemCount - reading.problems.size()) +
                       " 处未读入\n";
    }
    // Can be empty when no entry was readable; EmptyStockMessage has the words for that.
    return reading.values;
}

std::string EmptyStockMessage(const std::string& path) {
    return "库存为空：" + (path == "-" ? std::string("标准输入") : path) + " 中没有可读的阻值";
}

// to_chars ignores the locale and writes the shortest text that reads back to the same double,
// which fits easily in 64 characters. That can be an exponent, as 100000 becomes "1e+05", so the
// field's reader must accept one. No terminating null is written, hence the end pointer.
std::string FieldTextOf(double value) {
    std::array<char, 64> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

}  // namespace ohmira::cli
