/*
 * Turns raw bytes into printable text and reports a broken rule on stderr before aborting the
 * process.
 */
#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace ohmira::fuzz {

std::string Quoted(std::string_view bytes) {
    std::string out = "\"";
    for (const char c : bytes) {
        // Taken as unsigned, so that 0xE9 falls outside the printable range and comes out as \xE9,
        // not as a sign-extended FFFFFFE9.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            out += escaped;
        }
    }
    return out + "\"";
}

void Fail(std::string_view rule, std::string_view detail) {
    std::fprintf(stderr, "\nBROKEN RULE: %.*s\n  %.*s\n", static_cast<int>(rule.size()),
                 rule.data(), static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace ohmira::fuzz
