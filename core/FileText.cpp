/*
 * Decides the encoding from the bytes alone and returns the text as UTF-8 or a refusal.
 * DecodeFileText rules out UTF-16 first, then tries UTF-8 and only then GBK, each over the whole
 * input, so one bad byte rejects a decoding. UTF-8 has to come first, because many of its byte
 * sequences also decode as GBK. When both fail, the two stopping offsets locate the reported byte.
 */
#include "core/FileText.h"

#include <algorithm>
#include <optional>

#include "core/GbkTable.h"

namespace ohmira {
namespace {

unsigned char Byte(std::string_view bytes, std::size_t i) {
    return static_cast<unsigned char>(bytes[i]);
}

bool IsTrail(unsigned char b) { return (b & 0xC0) == 0x80; }

// Where the bytes stop being well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF), or nothing when they all are.
std::optional<std::size_t> FirstNonUtf8(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = Byte(bytes, i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Only some lead bytes narrow this range: E0 with a second byte under A0 would be
        // overlong, ED with one above 9F a surrogate, F0 with one under 90 overlong, and F4 with
        // one above 8F past U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;  // the second byte's range
        if (b >= 0xC2 && b <= 0xDF) {
            length = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3;
            if (b == 0xE0) low = 0xA0;
            if (b == 0xED) high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4;
            if (b == 0xF0) low = 0x90;
            if (b == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        if (i + length > bytes.size()) return i;
        const unsigned char second = Byte(bytes, i + 1);
        if (second < low || second > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsTrail(Byte(bytes, i + k))) return i;
        i += length;
    }
    return std::nullopt;
}

// Returns 0 for a pair that is not GBK. Trail 7F has no column, so 7E is column 62 and 80 is
// column 63.
char16_t GbkCharacter(unsigned char lead, unsigned char trail) {
    if (lead < 0x81 || lead > 0xFE || trail < 0x40 || trail == 0x7F || trail > 0xFE) return 0;
    const int column = trail < 0x7F ? trail - 0x40 : trail - 0x41;
    return kGbkTable[(lead - 0x81) * kGbkTrailCount + column];
}

// Three bytes are enough, since a char16_t ends at U+FFFF.
void AppendUtf8(std::string& out, char16_t c) {
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

// The bytes as GBK in UTF-8, or where they stop being GBK.
std::optional<std::size_t> DecodeGbk(std::string_view bytes, std::string& out) {
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t i = 0;
    while (i < bytes.size()) {
        const unsigned char b = Byte(bytes, i);
        if (b < 0x80) {
            out.push_back(char(b));
            ++i;
            continue;
        }
        // A lead byte that ends the input has no trail and counts as not GBK.
        const char16_t c = i + 1 < bytes.size() ? GbkCharacter(b, Byte(bytes, i + 1)) : 0;
        if (c == 0) return i;
        AppendUtf8(out, c);
        i += 2;
    }
    return std::nullopt;
}

std::size_t LineAt(std::string_view bytes, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        // A CRLF counts once, at its LF.
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

}  // namespace

FileText DecodeFileText(std::string_view bytes) {
    FileText text;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF") ||
        bytes.find('\0') != std::string_view::npos) {
        text.refusal = FileTextRefusal::Utf16;
        return text;
    }
    const std::optional<std::size_t> utf8Stop = FirstNonUtf8(bytes);
    if (!utf8Stop) {
        text.utf8.assign(bytes);
        return text;
    }
    // Decoded aside, so that a refusal leaves text.utf8 empty.
    std::string decoded;
    const std::optional<std::size_t> gbkStop = DecodeGbk(bytes, decoded);
    if (!gbkStop) {
        text.encoding = FileEncoding::Gbk;
        text.utf8 = std::move(decoded);
        return text;
    }
    text.refusal = FileTextRefusal::NotUtf8Gbk;
    // Both stops are offsets of a byte that exists, so reading that byte below stays in range.
    text.offset = std::max(*utf8Stop, *gbkStop);
    text.line = LineAt(bytes, text.offset);
    text.byte = Byte(bytes, text.offset);
    return text;
}

}  // namespace ohmira
