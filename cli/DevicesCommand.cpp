// devices: the regulator device presets with their figures, and the device
// the regulator's pairs and parts are worked for: a preset by its name on
// the command line, or the user's own device, its every figure given as the
// tool windows' own device boxes take them.

#include <array>
#include <cctype>
#include <span>
#include <vector>

#include "cli/Commands.h"
#include "cli/Reading.h"

namespace ohmira::cli {
namespace {

// The presets in the order core/circuits/RegulatorDevices.h gives them: the
// word a command line names each by and the datasheet its figures come from.
struct DeviceWords {
    // Compared without regard to case by SameWord, and printed in this spelling.
    std::string_view word;
    std::string_view source;
};

// Matched to RegulatorDevicePresets() by position, not by name: a preset added, removed or moved
// there needs the same change here. The first entry must stay the calculator's own device, because
// ReadPreset marks index 0 as such.
constexpr std::array<DeviceWords, 9> kDeviceWords = {{
    {"default", "计算器自带（1.25 V、50 µA），公差范围同“元件与公差”窗口"},
    {"LM317", "Texas Instruments, LM317 3-Pin Adjustable Regulator, SLVS044"},
    {"LM350", "Texas Instruments, LM150/LM350A/LM350 3-Amp Adjustable Regulators, SNVS772"},
    {"LM338", "Texas Instruments, LM138 and LM338 5-Amp Adjustable Regulators, SNVS771"},
    {"LM1117-ADJ", "Texas Instruments, LM1117 800-mA Low-Dropout Linear Regulator, SNOS412"},
    {"LM337", "Texas Instruments, LM337 3-Terminal Adjustable Negative Regulators, SLVS047"},
    {"TL431", "Texas Instruments, TL431, TL432 Precision Programmable Reference, SLVS543"},
    {"FB-0.6", "通用占位（±1%）：请换成所用转换器数据手册的数值"},
    {"FB-0.8", "通用占位（±1%）：请换成所用转换器数据手册的数值"},
}};

// A literal with static storage, so a view of it held in a device's name does not outlive its
// text.
constexpr std::string_view kOwnName = "自定义器件";

// ASCII comparison without case, so "lm317" finds LM317. The casts are needed because std::toupper
// is undefined for a negative char, which a byte of Chinese text can be.
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The names joined by "、" for the message about an unknown device, taken from the table so that
// the message follows it.
std::string DeviceWordList() {
    std::string list;
    for (const DeviceWords& words : kDeviceWords)
        list += (list.empty() ? "" : "、") + std::string(words.word);
    return list;
}

// Cuts at each separator and keeps empty pieces: "1.2//1.3" gives three, the middle one empty, and
// an empty text gives one. The pieces are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char by) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(by, start);
        // For the last piece the length is npos, which substr takes as "to the end".
        pieces.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

// "MIN/TYP/MAX" or "TYP/MAX": each piece read as `read` reads it.
std::vector<double> ReadFigures(std::string_view text, std::string_view what, std::size_t count,
                                std::string_view form,
                                double (*read)(std::string_view, std::string_view)) {
    // The number of pieces is checked before any is read, so "1.2/1.25" for --vref is refused with
    // the expected form and not with a complaint about a figure. The order of the figures is left
    // to ProblemOf.
    const std::vector<std::string_view> pieces = Split(text, '/');
    if (pieces.size() != count)
        throw UsageError(std::string(what) + " 的值“" + std::string(text) + "”须写成 " +
                         std::string(form));
    std::vector<double> figures;
    for (const std::string_view piece : pieces) figures.push_back(read(piece, what));
    return figures;
}

// A negative device adds "负压" to its kind, since the figures themselves are listed without a sign.
std::string KindWords(const DeviceFigures& device) {
    const std::string kind = device.kind == DeviceKind::Feedback ? "反馈型" : "三端可调";
    return device.sign < 0 ? kind + "，负压" : kind;
}

std::string FiguresText(std::span<const double> figures, std::string_view unit) {
    std::string text;
    for (const double figure : figures)
        text += (text.empty() ? "" : " / ") + PrefixedText(figure, unit);
    return text;
}

// ------------------------------------------------------------ devices

std::array<double, 3> ReferenceFigures(const DeviceFigures& device) {
    // Minimum, typical, maximum: the same order as --vref takes them, so a listed row can be typed
    // back.
    return {device.reference.minimum, device.reference.typical, device.reference.maximum};
}

// Typical before maximum, as --pin-current takes them.
std::array<double, 2> PinFigures(const DeviceFigures& device) {
    return {device.pinTypical, device.pinMaximum};
}

// The cells must keep the order of the header in RunDevices and of its alignments.
std::vector<std::string> DeviceCells(const DeviceFigures& device, const DeviceWords& word) {
    // A feedback device without a minimum load shows a dash; a three-terminal one with zero would
    // still show the figure.
    const bool noLoad = device.kind == DeviceKind::Feedback && device.minimumLoad == 0;
    return {std::string(word.word),
            std::string(device.name),
            KindWords(device),
            FiguresText(ReferenceFigures(device), "V"),
            FiguresText(PinFigures(device), "A"),
            noLoad ? std::string("—") : PrefixedText(device.minimumLoad, "A"),
            std::string(word.source)};
}

// Figures go out as plain numbers in volts and amperes. The minimum load is written even where the
// table shows a dash.
Json DeviceJson(const DeviceFigures& device, const DeviceWords& word) {
    return Json::Object()
        .Add("name", Json::String(word.word))
        .Add("window_name", Json::String(device.name))
        .Add("kind",
             Json::String(device.kind == DeviceKind::Feedback ? "feedback" : "three-terminal"))
        .Add("sign", Json::Integer(device.sign))
        .Add("vref", Json::Numbers(ReferenceFigures(device)))
        .Add("pin_current", Json::Numbers(PinFigures(device)))
        .Add("min_load", Json::Number(device.minimumLoad))
        .Add("source", Json::String(word.source));
}

// Builds the table and the JSON in one pass over the presets, so both list the same devices in the
// same order.
int RunDevices(const Arguments& arguments, Streams& streams) {
    if (!arguments.Positionals().empty())
        throw UsageError("多余的参数“" + arguments.Positionals().front() + "”");
    const std::span<const DeviceFigures> presets = RegulatorDevicePresets();
    std::vector<std::vector<std::string>> table = {{"名称", "窗口中的名称", "类型",
                                                    "基准电压 最小/典型/最大", "引脚电流 典型/最大",
                                                    "最小负载", "资料来源"}};
    std::vector<Json> devices;
    // Bounded by both lists, so an index is good for the preset and for its words.
    for (std::size_t i = 0; i < presets.size() && i < kDeviceWords.size(); ++i) {
        table.push_back(DeviceCells(presets[i], kDeviceWords[i]));
        devices.push_back(DeviceJson(presets[i], kDeviceWords[i]));
    }
    // One alignment for each of the seven columns; figures stand to the right so their units line
    // up.
    constexpr std::array kAligns = {Align::kLeft,  Align::kLeft,  Align::kLeft, Align::kRight,
                                    Align::kRight, Align::kRight, Align::kLeft};
    const std::string text =
        AlignedTable(table, kAligns) +
        "三端可调：基准电压在 R1 两端，R1 电流不低于最小负载；反馈型：基准电压在下电阻 R2 "
        "两端，分压电流不低于引脚电流最大值的 100 倍。\n";
    return Answer(arguments, streams, kAnswered,
                  Json::Object().Add("devices", Json::Array(devices)), text);
}

constexpr std::string_view kDevicesHelp =
    "用法：ohmira-cli devices [--json]\n"
    "\n"
    "稳压器的器件预设及其参数，与“标准阻值组合”和“元件与公差”窗口的“器件”相同；\n"
    "名称一列是 pairs 与 parts 的 --device 所用的名称（不区分大小写）。\n"
    "\n"
    "  --json  输出 JSON：{\"devices\": [{\"name\", \"kind\", \"sign\", \"vref\", "
    "\"pin_current\", \"min_load\", \"source\"}]}\n"
    "\n"
    "示例：\n"
    "  ohmira-cli devices\n"
    "  ohmira-cli pairs regulator --vout 5 --device LM1117-ADJ\n";

// What the own device's figures are given by, beside --device.
const std::array<KnownOption, 6> kDeviceOptions = {
    {{"device"}, {"kind"}, {"vref"}, {"pin-current"}, {"min-load"}, {"negative", false}}};

}  // namespace

// Tells "no device asked for" from "an own device with some figures left out"; ReadDevice treats
// these differently.
bool GivesDevice(const Arguments& arguments) {
    for (const KnownOption& option : kDeviceOptions)
        if (arguments.Has(option.name)) return true;
    return false;
}

namespace {

// A preset by --device NAME, which the own device's options may not join.
DeviceRead ReadPreset(const Arguments& arguments, const std::string& name) {
    // Checked before the name is looked up, so a preset mixed with own figures is refused even
    // when the name is unknown.
    for (const KnownOption& option : kDeviceOptions) {
        if (option.name != "device" && arguments.Has(option.name))
            throw UsageError("--device 与 --" + std::string(option.name) +
                             " 只能选一个：自定义器件不给 --device");
    }
    const std::span<const DeviceFigures> presets = RegulatorDevicePresets();
    for (std::size_t i = 0; i < presets.size() && i < kDeviceWords.size(); ++i) {
        // The table's spelling is returned, not the user's: "lm1117-adj" is reported as
        // LM1117-ADJ. The third member is true just for the first entry, the calculator's own
        // device.
        if (SameWord(name, kDeviceWords[i].word))
            return {presets[i], std::string(kDeviceWords[i].word), i == 0, {}};
    }
    throw UsageError("未知器件“" + name + "”：应为 " + DeviceWordList() +
                     "（见 ohmira-cli devices）");
}

// Matched exactly, in lower case, unlike the preset names.
DeviceKind ReadKind(const std::string& kind) {
    if (kind == "three-terminal") return DeviceKind::ThreeTerminal;
    if (kind == "feedback") return DeviceKind::Feedback;
    throw UsageError("--kind 的值“" + kind + "”应为 three-terminal 或 feedback");
}

// The own device starts from the calculator's figures, as the windows' boxes do.
DeviceFigures ReadOwnFigures(const Arguments& arguments) {
    // A copy, so the changes below stay out of the calculator's device. With --vref 1.2/1.25/1.3
    // alone, the reference changes while kind, pin current, minimum load and sign remain as they
    // were.
    DeviceFigures own = CalculatorsOwnDevice();
    own.name = kOwnName;
    if (const auto kind = arguments.Value("kind")) own.kind = ReadKind(*kind);
    if (const auto vref = arguments.Value("vref")) {
        const std::vector<double> figures =
            ReadFigures(*vref, "--vref", 3, "最小/典型/最大，例：1.2/1.25/1.3", ReadVolts);
        // Taken in the order typed, even if the minimum is above the maximum; ReadDevice has the
        // finished device checked afterwards.
        own.reference = {figures[0], figures[1], figures[2]};
    }
    if (const auto pin = arguments.Value("pin-current")) {
        const std::vector<double> figures =
            ReadFigures(*pin, "--pin-current", 2, "典型/最大，例：50u/100u", ReadAmps);
        own.pinTypical = figures[0];
        own.pinMaximum = figures[1];
    }
    if (const auto load = arguments.Value("min-load"))
        own.minimumLoad = ReadAmps(*load, "--min-load");
    // The figures are given as magnitudes and the direction is held in the sign alone, so --vref
    // needs no minus for a negative device.
    if (arguments.Has("negative")) own.sign = -1;
    return own;
}

// The windows' words for an own device whose figures are out of order.
std::string OwnProblemWords(DeviceProblem problem) {
    // An empty string stands for figures in order, and ReadDevice relies on that to decide whether
    // the device may be used.
    switch (problem) {
        case DeviceProblem::None: return {};
        case DeviceProblem::ReferenceOrder:
            return "自定义器件的基准电压须为 0 < 最小值 ≤ 典型值 ≤ 最大值，请更正";
        case DeviceProblem::PinCurrentOrder: return "自定义器件的引脚电流典型值超过最大值，请更正";
        case DeviceProblem::NotFinite: return "自定义器件的参数不成立，请更正";
    }
    return {};
}

}  // namespace

DeviceRead ReadDevice(const Arguments& arguments) {
    // A preset comes first, then no device at all, then the own device. Without any device option
    // the result has no figures, no word and no problem, and the callers go on with the
    // calculator's device.
    if (const auto name = arguments.Value("device")) return ReadPreset(arguments, *name);
    DeviceRead read;
    if (!GivesDevice(arguments)) return read;
    const DeviceFigures own = ReadOwnFigures(arguments);
    read.word = std::string(kOwnName);
    read.problem = OwnProblemWords(ProblemOf(own));
    // Figures out of order are withheld, so callers must look at `problem` before they take
    // missing figures to mean that none were asked for.
    if (read.problem.empty()) read.figures = own;
    return read;
}

// The tests are written as !(r > 0) so that a NaN is refused along with zero and negative values,
// before the division.
std::optional<double> UpperResistorCurrent(const DeviceFigures& device, double r1, double r2) {
    if (!(r1 > 0) || !(r2 > 0)) return std::nullopt;
    // Three-terminal: 1.25 V across an R1 of 240 Ω gives about 5.21 mA. Feedback: 0.8 V across an
    // R2 of 10 kΩ gives 80 µA, and a pin current of 50 nA makes it 80.05 µA in R1.
    const double magnitude = device.kind == DeviceKind::ThreeTerminal
                                 ? device.reference.typical / r1
                                 : device.reference.typical / r2 + device.pinTypical;
    return device.sign < 0 ? -magnitude : magnitude;
}

const Subcommand kDevicesCommand = {
    "devices", "稳压器的器件预设及其参数", kDevicesHelp, {}, RunDevices};

// The figures are tested first because the later checks dereference them. The preset "default" is
// left out by its flag, and an own device that ends up with the calculator's figures by the last
// check.
bool ShowsCalculatorsResult(const DeviceRead& device) {
    return device.figures && !device.calculatorsOwn && FitsCalculatorsFields(*device.figures) &&
           !HasCalculatorsFigures(*device.figures);
}

std::string CalculatorsFiguresText() {
    // Read from the core's device rather than written out, so the text follows its figures.
    const DeviceFigures& own = CalculatorsOwnDevice();
    std::string text = PrefixedText(own.reference.typical, "V");
    text += "、";
    text += PrefixedText(own.pinTypical, "A");
    return text;
}

}  // namespace ohmira::cli
