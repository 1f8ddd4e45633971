// Any bytes as a printed code, and as a row of colour bands (each byte a
// colour). Whatever the input: a reading either gives parts or names its
// problem, never both; each part is a resistance the reader could have
// meant (finite, zero only for the zero-ohm link, a tolerance a band or
// code gives, a series that holds the value); two parts only where the text
// is two markings; a refused band or character stands inside the input.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/MarkingReader.h"
#include "fuzz/FuzzCheck.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

constexpr int kColours = int(BandColour::Pink) + 1;

void CheckPart(const std::string& shown, const MarkedPart& part) {
    Require(std::isfinite(part.ohms) && part.ohms >= 0, "a part's value is finite", shown);
    Require((part.ohms == 0) == (part.kind == MarkingKind::ZeroOhmLink),
            "zero ohms is the zero-ohm link alone", shown);
    if (part.tolerancePercent)
        Require(*part.tolerancePercent > 0 && *part.tolerancePercent <= 20,
                "a tolerance the markings give", shown);
    if (part.series)
        Require(SeriesHolds(*part.series, part.ohms), "the series named holds the value", shown);
}

void CheckReading(const std::string& shown, const MarkingReading& reading, std::size_t length) {
    Require(reading.parts.empty() == (reading.problem != MarkingProblem::None),
            "parts or a problem, never both", shown);
    Require(reading.parts.size() <= 2, "at most two markings share a text", shown);
    Require(reading.place >= 0 && std::size_t(reading.place) <= length + 1,
            "a refused place lies in the input", shown);
    for (const MarkedPart& part : reading.parts) CheckPart(shown, part);
    if (reading.reversed) {
        Require(!reading.parts.empty(), "a reversed reading beside a reading", shown);
        CheckPart(shown, *reading.reversed);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string shown = Quoted(text);
    CheckReading(shown, ReadCode(text), size);
    std::vector<BandColour> bands;
    for (std::size_t i = 0; i < size && i < 8; ++i) bands.push_back(BandColour(data[i] % kColours));
    const MarkingReading read = ReadBands(bands);
    CheckReading(shown, read, bands.size());
    if (read.problem == MarkingProblem::None)
        Require(read.parts.size() == 1 && read.parts[0].kind == MarkingKind::Bands,
                "bands read one way", shown);
    return 0;
}
