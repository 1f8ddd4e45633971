#pragma once
// The text of a file the user chose, from its bytes: UTF-8 as it is (a
// byte-order mark kept for the reader to skip), else GBK, the way a Chinese
// Windows editor saves, when every byte decodes as GBK; otherwise refused
// whole, with the reason, so that no byte of a mis-decoded character is ever
// read as part of a value (the second byte of GBK's Ω is not a prefix).
// Every reader of a drawer file shares this; the core knows no files, so the
// caller reads the bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace ohmira {

enum class FileEncoding {
    Utf8,
    Gbk,
};

enum class FileTextRefusal {
    None,
    Utf16,       // a UTF-16 byte-order mark, or zero bytes, which no text of ours holds
    NotUtf8Gbk,  // neither UTF-8 nor GBK
};

struct FileText {
    FileTextRefusal refusal = FileTextRefusal::None;
    FileEncoding encoding = FileEncoding::Utf8;  // when read
    std::string utf8;                            // the text when read, else empty
    // When refused as neither: the first byte that fits neither, of the two
    // decodings the one that came further, and its line (LF, CR, CRLF end one).
    std::size_t offset = 0;
    std::size_t line = 0;
    unsigned char byte = 0;

    bool IsRead() const { return refusal == FileTextRefusal::None; }
};

FileText DecodeFileText(std::string_view bytes);

}  // namespace ohmira
