// decode: a part's marking read back to the part, as the marking reader
// window reads it: colour bands by name (中文 or English) or one printed
// code. A text that is two markings is not guessed; bands that read a
// standard value from the other end as well say so.

#include <array>
#include <vector>

#include "cli/Commands.h"
#include "cli/Reading.h"
#include "core/MarkingReader.h"
#include "core/StandardValues.h"

namespace ohmira::cli {
namespace {

// The kind in words for the text answer. A kind the switch does not list gives an empty string.
std::string KindText(MarkingKind kind) {
    switch (kind) {
        case MarkingKind::Bands: return "色环";
        case MarkingKind::ThreeDigitCode: return "三位数字代码";
        case MarkingKind::FourDigitCode: return "四位数字代码";
        case MarkingKind::RCode: return "R 作小数点的代码";
        case MarkingKind::RkmCode: return "RKM 代码";
        case MarkingKind::Eia96Code: return "EIA-96 代码";
        case MarkingKind::ZeroOhmLink: return "零欧姆跳线";
    }
    return {};
}

// The same kinds as fixed keys for the JSON, kept apart from KindText so that rewording the text
// does not change what scripts compare against.
std::string KindKey(MarkingKind kind) {
    switch (kind) {
        case MarkingKind::Bands: return "bands";
        case MarkingKind::ThreeDigitCode: return "three-digit";
        case MarkingKind::FourDigitCode: return "four-digit";
        case MarkingKind::RCode: return "r-code";
        case MarkingKind::RkmCode: return "rkm";
        case MarkingKind::Eia96Code: return "eia-96";
        case MarkingKind::ZeroOhmLink: return "zero-ohm-link";
    }
    return {};
}

// Turns a failed reading into the refusal shown to the user; an empty string means there was no
// problem. `bands` matters just for a leading zero, which bands and printed codes word
// differently, and `typed` just for an unreadable code, so DecodeBands can pass an empty text.
std::string ProblemText(const MarkingReading& reading, bool bands, std::string_view typed) {
    // Not every reading carries a colour, so the name stays empty where the optional does; the
    // messages about a band's place are the ones that use it.
    const std::string band = reading.colour ? std::string(ChineseBandName(*reading.colour)) : "";
    const std::string place = std::to_string(reading.place);
    switch (reading.problem) {
        case MarkingProblem::None: break;
        case MarkingProblem::Empty: return "请给出色环，或元件上印的代码";
        case MarkingProblem::BandCount: return "色环须为 3 到 6 环";
        case MarkingProblem::NotADigit: return "第 " + place + " 环“" + band + "”不能作数字环";
        case MarkingProblem::NotAMultiplier: return "第 " + place + " 环“" + band + "”不能作倍率环";
        case MarkingProblem::NotATolerance: return "第 " + place + " 环“" + band + "”不能作公差环";
        case MarkingProblem::NotATemperatureCoefficient:
            return "第 " + place + " 环“" + band + "”不能作温度系数环";
        case MarkingProblem::LeadingZero:
            return bands ? "第 1 环“" + band + "”不能作首位数字"
                         : "数字代码不以 0 开头（“0”“00”“000”是零欧姆跳线）";
        case MarkingProblem::UnreadableCode:
            return "读不出“" + std::string(typed) +
                   "”：可输入 472、4701、4R7、4K7、01C，或色环颜色 " + BandNameList();
        case MarkingProblem::Eia96Index: return "EIA-96 代码的前两位须在 01 到 96 之间";
    }
    return {};
}

// The words split into UTF-8 characters where they are written in Chinese
// without blanks ("黄紫红金"), each a band's name.
std::vector<std::string> BandWordsOf(const std::vector<std::string>& words) {
    // One word may hold several bands: "黄紫红金" is twelve bytes, three for each character, and
    // becomes the four names 黄, 紫, 红 and 金. Order is kept, since a band's place decides its
    // meaning.
    std::vector<std::string> names;
    for (const std::string& word : words) {
        // A word that starts with an ASCII byte is an English name and must stay whole, or "red"
        // would fall into three letters. An empty word is passed on too, for the colour lookup to
        // judge.
        if (word.empty() || static_cast<unsigned char>(word.front()) < 0x80) {
            names.push_back(word);
            continue;
        }
        for (std::size_t i = 0; i < word.size();) {
            std::size_t length = 1;
            // The lead byte tells how long a UTF-8 character is: 黄 starts with 0xe9, so it takes
            // three bytes. A byte below 0xc0 counts as one, so the loop moves forward whatever the
            // input holds.
            const auto lead = static_cast<unsigned char>(word[i]);
            if (lead >= 0xf0) {
                length = 4;
            } else if (lead >= 0xe0) {
                length = 3;
            } else if (lead >= 0xc0) {
                length = 2;
            }
            // substr stops at the word's end, so a character cut short gives a shorter piece
            // instead of reading past the text.
            names.push_back(word.substr(i, length));
            i += length;
        }
    }
    return names;
}

// One entry of the "readings" list. What the marking does not tell, such as a temperature
// coefficient, is written as null so that the keys stay the same for each part.
Json PartJson(const MarkedPart& part, bool reversed) {
    return Json::Object()
        .Add("kind", Json::String(KindKey(part.kind)))
        .Add("ohms", Json::Number(part.ohms))
        .Add("tolerance_percent", Json::Number(part.tolerancePercent))
        .Add("tempco_ppm_per_k", part.temperatureCoefficientPpmK
                                     ? Json::Integer(*part.temperatureCoefficientPpmK)
                                     : Json::Null())
        .Add("series", part.series ? Json::String(SeriesName(*part.series)) : Json::Null())
        .Add("significant_digits", Json::Integer(part.significantDigits))
        .Add("reversed", Json::Bool(reversed));
}

// The part's lines in the marking reader's words.
std::string PartText(const MarkedPart& part) {
    // Returns before the tolerance and series lines, which would make no sense for a link of 0 Ω.
    if (part.kind == MarkingKind::ZeroOhmLink)
        return "零欧姆跳线（0 Ω）：一段导线，不是电路里的电阻\n";
    std::string text = "阻值：" + OhmsText(part.ohms) + "（" + KindText(part.kind) + "）\n";
    // Only three bands read as ±20 %, which they do not mark.
    const bool unmarked = part.kind == MarkingKind::Bands && part.tolerancePercent == 20.0;
    // An empty tolerance compares unequal to 20.0, so a code without one gets "代码未标" and not the
    // note about three bands.
    const std::string tolerance = part.tolerancePercent ? ToleranceText(*part.tolerancePercent) +
                                                              (unmarked ? "（三环不标公差）" : "")
                                                        : "代码未标";
    const std::string tempco = part.temperatureCoefficientPpmK
                                   ? std::to_string(*part.temperatureCoefficientPpmK) + " ppm/K"
                                   : "未标";
    text += "公差：" + tolerance + "    温度系数：" + tempco + "\n";
    if (part.series) {
        text += "系列：" + std::string(SeriesName(*part.series)) + "\n";
    } else {
        // Outside the standard series the user has probably misread a band, so the neighbours in
        // E24 and E96 are offered for comparison.
        std::string nearest;
        for (const ESeries series : {ESeries::E24, ESeries::E96}) {
            const Neighbours n = NearestStandardValues(series, part.ohms);
            std::string line = std::string(SeriesName(series)) + " " + OhmsText(n.below.value);
            // Where both neighbours are the same value it is written once, not as "x / x".
            if (n.above.value != n.below.value) line += " / " + OhmsText(n.above.value);
            nearest += (nearest.empty() ? "" : "；") + line;
        }
        text += "不在标准系列中（常因读错一环）；最接近的标准值：" + nearest + "\n";
    }
    return text;
}

// Bands where the first word is a colour's name or written in Chinese.
bool AreBands(const std::vector<std::string>& words) {
    // Needs at least one word; RunDecode refuses an empty command line before calling this. The
    // first word alone decides, so a later word that is no colour is refused as a band and not
    // tried as a code.
    const std::string& first = words.front();
    // The cast matters where char is signed: the first byte of 黄, 0xe9, would otherwise be
    // negative and fail the comparison with 0x80.
    return static_cast<unsigned char>(first.empty() ? 0 : first[0]) >= 0x80 ||
           BandColourOfName(first).has_value();
}

// What was read, and the words refusing it where nothing was.
struct Decoded {
    // Left as constructed when a colour name is not known; RunDecode recognises a refusal by its
    // having no parts.
    MarkingReading reading;
    // In the order typed, which ReversedLine needs to name the bands from the other end.
    std::vector<BandColour> colours;
    std::string refusal;
};

// Looks up each name first and reads the bands as a whole afterwards, because the meaning of a
// band depends on how many there are.
Decoded DecodeBands(const std::vector<std::string>& words) {
    Decoded decoded;
    for (const std::string& name : BandWordsOf(words)) {
        const auto colour = BandColourOfName(name);
        if (!colour) {
            // Stops at the first unknown name, so the message names that one and no reading is
            // tried on the rest.
            decoded.refusal = "“" + name + "”不是色环颜色（可用：" + BandNameList() + "）";
            return decoded;
        }
        decoded.colours.push_back(*colour);
    }
    decoded.reading = ReadBands(decoded.colours);
    decoded.refusal = ProblemText(decoded.reading, true, {});
    return decoded;
}

// A printed code is one word. More words are a misuse of the command and throw, while a code that
// cannot be read comes back as a refusal with the exit status for no answer.
Decoded DecodeCode(const std::vector<std::string>& words) {
    if (words.size() > 1) throw UsageError("decode 只读一个印字代码，多余的参数“" + words[1] + "”");
    Decoded decoded;
    decoded.reading = ReadCode(words.front());
    decoded.refusal = ProblemText(decoded.reading, false, words.front());
    return decoded;
}

// A text that is two markings gives no one value: each reading says its own.
const MarkedPart* OnlyPart(const MarkingReading& reading) {
    // Null both for no part and for two, so callers that must tell these apart look at `parts`
    // themselves. The pointer leads into `reading` and is good as long as that lives.
    return reading.parts.size() == 1 ? &reading.parts.front() : nullptr;
}

// The top-level figures are filled just when there is a single part; with two markings they are
// null and the values stand in "readings". A reading from the other end is added last, marked as
// reversed, and does not make the top level null.
Json DecodedJson(const Decoded& decoded) {
    const MarkingReading& reading = decoded.reading;
    std::vector<Json> readings;
    for (const MarkedPart& part : reading.parts) readings.push_back(PartJson(part, false));
    if (reading.reversed) readings.push_back(PartJson(*reading.reversed, true));
    const MarkedPart* only = OnlyPart(reading);
    return Json::Object()
        .Add("ohms", only ? Json::Number(only->ohms) : Json::Null())
        .Add("tolerance_percent", only ? Json::Number(only->tolerancePercent) : Json::Null())
        .Add("tempco_ppm_per_k", only && only->temperatureCoefficientPpmK
                                     ? Json::Integer(*only->temperatureCoefficientPpmK)
                                     : Json::Null())
        .Add("series",
             only && only->series ? Json::String(SeriesName(*only->series)) : Json::Null())
        .Add("readings", Json::Array(readings))
        .Add("problem", reading.parts.empty() ? Json::String(decoded.refusal) : Json::Null());
}

// Lists each reading with its kind, joined by "；", so the user can tell which marking is meant.
std::string TwoMarkingsText(const MarkingReading& reading) {
    std::string ways;
    for (const MarkedPart& part : reading.parts) {
        if (!ways.empty()) ways += "；";
        ways += KindText(part.kind) + " " + OhmsText(part.ohms);
    }
    return "可读作两种标记，不作猜测：" + ways + "\n请看元件的种类或改用色环、另一种写法确认\n";
}

// The bands read from the other end, where that is a standard value too.
std::string ReversedLine(const MarkedPart& other, const std::vector<BandColour>& colours) {
    // Walks the typed colours backwards: 棕 黑 黑 红 棕, which is 10 kΩ, is written as 棕 红 黑 黑 棕, which
    // is 120 Ω.
    std::string backwards;
    for (auto colour = colours.rbegin(); colour != colours.rend(); ++colour) {
        if (!backwards.empty()) backwards += ' ';
        backwards += ChineseBandName(*colour);
    }
    // Tolerance and series are each optional, so the blank between them is added just when both
    // are there.
    std::string kind =
        other.tolerancePercent ? ToleranceText(*other.tolerancePercent) : std::string();
    if (other.series) {
        if (!kind.empty()) kind += ' ';
        kind += SeriesName(*other.series);
    }
    return "反向读作 " + backwards + "：" + OhmsText(other.ohms) +
           (kind.empty() ? "" : " " + kind) + "\n";
}

// Expects at least one part. With none, OnlyPart is null as well and the text would claim two
// markings.
std::string DecodedText(const Decoded& decoded) {
    const MarkedPart* only = OnlyPart(decoded.reading);
    if (!only) return TwoMarkingsText(decoded.reading);
    std::string text = PartText(*only);
    if (decoded.reading.reversed) text += ReversedLine(*decoded.reading.reversed, decoded.colours);
    return text;
}

// Chooses bands or code, decodes, and answers once. Misuse of the command leaves by UsageError, an
// unreadable marking by kNoAnswer.
int RunDecode(const Arguments& arguments, Streams& streams) {
    const std::vector<std::string>& words = arguments.Positionals();
    if (words.empty()) throw UsageError("decode 需要色环颜色或一个印字代码");
    const Decoded decoded = AreBands(words) ? DecodeBands(words) : DecodeCode(words);
    const Json json = DecodedJson(decoded);
    // The JSON is built before this test because a refusal is answered with it too: "problem" then
    // holds the same words that go to standard error.
    if (decoded.reading.parts.empty())
        return Answer(arguments, streams, kNoAnswer, json, {}, decoded.refusal);
    return Answer(arguments, streams, kAnswered, json, DecodedText(decoded));
}

constexpr std::string_view kDecodeHelp =
    "用法：ohmira-cli decode 色环颜色... | 印字代码\n"
    "\n"
    "把元件上的标记读回阻值，与“识别元件标记”窗口相同：3 至 6 道色环（IEC 60062），\n"
    "或一个印字代码（472、4701、4R7、R47、4K7、EIA-96 的 01C，零欧姆跳线 0）。\n"
    "色环从靠近引线一端的第一环起，写中文（黄 紫 红 金，或连写 黄紫红金）或英文\n"
    "（yellow violet red gold）。可读作两种标记的代码不作猜测，两种都列出；\n"
    "色环反过来读也是标准阻值时一并说明。\n"
    "\n"
    "  --json  输出 JSON：{\"ohms\", \"tolerance_percent\", \"tempco_ppm_per_k\", \"series\", "
    "\"readings\": [{\"kind\", \"ohms\", \"tolerance_percent\", \"tempco_ppm_per_k\", \"series\", "
    "\"significant_digits\", \"reversed\"}], \"problem\"}\n"
    "\n"
    "读不出时退出状态为 1，原因写在标准错误。\n"
    "\n"
    "示例：\n"
    "  ohmira-cli decode 黄 紫 红 金\n"
    "  ohmira-cli decode brown black black red brown\n"
    "  ohmira-cli decode 01C\n";

}  // namespace

// No options of its own are listed; RunDecode reads just the positional words.
const Subcommand kDecodeCommand = {
    "decode", "把色环或印字代码读回阻值", kDecodeHelp, {}, RunDecode};

}  // namespace ohmira::cli
