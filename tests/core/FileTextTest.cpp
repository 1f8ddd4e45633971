/*
 * Checks that DecodeFileText turns a file's bytes into UTF-8 text, from either UTF-8 or GBK, or
 * refuses the file whole with a reason. One parameterized suite holds the files that decode and
 * another those refused. A last test passes decoded GBK on to ReadDrawerList, to show that the two
 * work together.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/DrawerList.h"
#include "core/FileText.h"

namespace ohmira {
namespace {

using enum FileTextRefusal;

struct DecodedCase {
    std::string name;
    std::string bytes;
    FileEncoding encoding;
    std::string text;  // as UTF-8
};

void PrintTo(const DecodedCase& c, std::ostream* os) { *os << c.name; }

class ReadFileText : public ::testing::TestWithParam<DecodedCase> {};

TEST_P(ReadFileText, AsUtf8) {
    const DecodedCase& c = GetParam();
    const FileText text = DecodeFileText(c.bytes);
    // The remaining checks mean nothing for a refused file, so the test stops here.
    ASSERT_TRUE(text.IsRead());
    EXPECT_EQ(text.encoding, c.encoding);
    EXPECT_EQ(text.utf8, c.text);
}

// Literals are split after a hex escape where the next character is a hex digit, which the escape
// would otherwise take in. \xC0\xAF is an overlong form that UTF-8 forbids, so it falls to GBK. In
// the last row the k is the second byte of the pair \xB5k, so no k is left in the text.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadFileText,
    ::testing::Values(
        DecodedCase{"Empty", "", FileEncoding::Utf8, ""},
        DecodedCase{"Ascii", "470\n4.7k\r\n", FileEncoding::Utf8, "470\n4.7k\r\n"},
        DecodedCase{"Utf8", "4.7 千欧\n10 kΩ", FileEncoding::Utf8, "4.7 千欧\n10 kΩ"},
        DecodedCase{"Utf8MarkKept",
                    "\xEF\xBB\xBF"
                    "1k",
                    FileEncoding::Utf8,
                    "\xEF\xBB\xBF"
                    "1k"},
        // What a Chinese Windows editor saves.
        DecodedCase{"GbkOmega", "4.7 k\xA6\xB8", FileEncoding::Gbk, "4.7 kΩ"},
        DecodedCase{"GbkWords",
                    "# \xBF\xE2\xB4\xE6\xA3\xBA\n4.7 \xC7\xA7\xC5\xB7\n"
                    "2.2 \xD5\xD7\xC5\xB7\r\n",
                    FileEncoding::Gbk, "# 库存：\n4.7 千欧\n2.2 兆欧\r\n"},
        DecodedCase{"GbkIdeographicSpace", "4.7\xA1\xA1k", FileEncoding::Gbk, "4.7\u3000k"},
        // Each byte pair of these is GBK, though the first is meant as UTF-8 or Latin-1.
        DecodedCase{"OverlongUtf8IsNotUtf8", "\xC0\xAF", FileEncoding::Gbk, "蜡"},
        DecodedCase{"Latin1MicroBeforeALetter", "4.7 \xB5k", FileEncoding::Gbk, "4.7 祂"}));

struct RefusedCase {
    std::string name;
    std::string bytes;
    FileTextRefusal refusal;
    // Counted in bytes from 0, while line counts from 1. Both are compared only for NotUtf8Gbk, so
    // the UTF-16 rows leave them at 0.
    std::size_t offset;
    std::size_t line;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class RefuseFileText : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefuseFileText, WholeWithTheReason) {
    const RefusedCase& c = GetParam();
    const FileText text = DecodeFileText(c.bytes);
    EXPECT_FALSE(text.IsRead());
    EXPECT_EQ(text.refusal, c.refusal);
    EXPECT_TRUE(text.utf8.empty());
    if (c.refusal == NotUtf8Gbk) {
        EXPECT_EQ(text.offset, c.offset);
        EXPECT_EQ(text.line, c.line);
        // Plain char may be signed, where \xFF would be -1 and not the 255 expected here.
        EXPECT_EQ(text.byte, static_cast<unsigned char>(c.bytes[c.offset]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefuseFileText,
    ::testing::Values(
        RefusedCase{"Utf16LittleEndian",
                    std::string("\xFF\xFE"
                                "4\0",
                                4),
                    Utf16, 0, 0},
        RefusedCase{"Utf16BigEndian",
                    std::string("\xFE\xFF\0"
                                "4",
                                4),
                    Utf16, 0, 0},
        RefusedCase{"ZeroBytes",
                    std::string("4\0"
                                "7\0",
                                4),
                    Utf16, 0, 0},
        RefusedCase{"EuroByteAlone", "470\r\n1k\r\x80", NotUtf8Gbk, 8, 3},
        RefusedCase{"LeadByteAtTheEnd", "4.7 k\xA6", NotUtf8Gbk, 5, 1},
        RefusedCase{"TrailByte7F", "1k\n\x81\x7F", NotUtf8Gbk, 3, 2},
        RefusedCase{"EmptyGbkCell", "\xAA\xA1", NotUtf8Gbk, 0, 1},
        RefusedCase{"ByteFF", "1k \xFF", NotUtf8Gbk, 3, 1},
        // UTF-8 up to a broken character far in: the decoding that came further is named.
        RefusedCase{"Utf8BrokenLate", "千欧 千欧\n\xFF", NotUtf8Gbk, 14, 2}));

// A GBK file and the same list in UTF-8 give the drawer the same values; the
// bytes of a GBK character are never read as a prefix.
TEST(GbkDrawerFile, ReadsLikeItsUtf8) {
    const FileText gbk = DecodeFileText("4.7 k\xA6\xB8\n2.2 \xD5\xD7\xC5\xB7\n4.7 \xB5k");
    ASSERT_TRUE(gbk.IsRead());
    const DrawerReading reading = ReadDrawerList(gbk.utf8);
    EXPECT_EQ(reading.values, (std::vector<double>{4700, 2.2e6}));
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].line, 3u);
    // The k went into the character 祂, so the item is refused whole: neither 4.7 nor a second 4.7k
    // reaches the values.
    EXPECT_EQ(reading.problems[0].text, "4.7 祂");
}

}  // namespace
}  // namespace ohmira
