#pragma once
// A second reading of field texts, written apart from the core: the number
// grammar checked on its own, and the value rounded by MPFR to the x87
// extended format (64-bit significand, its exponent range, subnormals).

#include <string>
#include <string_view>

#include "core/number/Extended.h"

namespace ohmira::fuzz {

enum class Verdict { Rejected, TooLarge, Readable };

struct ReferenceReading {
    Verdict verdict = Verdict::Rejected;
    Extended value;  // only for Readable
};

ReferenceReading ReadReference(std::string_view text);

inline bool IsReadable(std::string_view text) {
    return ReadReference(text).verdict == Verdict::Readable;
}

// The unreadable-number message as the fault carries it: the text whole, NUL
// bytes included.
std::string UnreadableMessageAsThrown(std::string_view text);

// Sign, exponent and significand equal.
inline bool SameExtended(Extended a, Extended b) { return a.SameBits(b); }

}  // namespace ohmira::fuzz
