// Any bytes as a field text. ParseNumber either returns the correctly rounded
// extended value of a text the grammar accepts, or raises CalcFault with the
// unreadable-number message, exactly when the reference finds it unreadable.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/number/NumberRules.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/ReferenceNumber.h"

namespace {

using namespace ohmira;
using namespace ohmira::fuzz;

void CheckReading(std::string_view text) {
    const ReferenceReading expected = ReadReference(text);
    try {
        const Extended value = ParseNumber(text, kFullStopFormat);
        Require(expected.verdict == Verdict::Readable,
                "ParseNumber reads only what the reference reads", Quoted(text));
        Require(SameExtended(value, expected.value),
                "ParseNumber rounds like MPFR to the extended format", Quoted(text));
    } catch (const CalcFault& fault) {
        Require(expected.verdict != Verdict::Readable,
                "ParseNumber refuses only what the reference refuses", Quoted(text));
        Require(fault.message() == UnreadableMessageAsThrown(text),
                "the unreadable-number message names the text",
                Quoted(text) + " gave " + Quoted(fault.message()));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckReading(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
