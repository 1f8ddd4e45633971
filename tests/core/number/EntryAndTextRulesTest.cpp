/*
 * Checks three small text rules by example: which characters an entry field lets through, when an
 * error message gains a closing full stop, and how a program path becomes a title. The tests call
 * the functions directly on literals and share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ErrorBoxTexts.h"
#include "core/number/NumberRules.h"

namespace ohmira {
namespace {

using enum EntryVariant;

TEST(EntryKeyFilter, AcceptsDigitsPointBackspaceEnterAndTheMinusOnlyWhenSigned) {
    for (char32_t ch = U'0'; ch <= U'9'; ++ch) {
        EXPECT_TRUE(EntryKeyFilter(SignedEntry, ch));
        EXPECT_TRUE(EntryKeyFilter(UnsignedEntry, ch));
    }
    for (char32_t ch : {char32_t{8}, char32_t{13}, U'.'}) {
        EXPECT_TRUE(EntryKeyFilter(SignedEntry, ch));
        EXPECT_TRUE(EntryKeyFilter(UnsignedEntry, ch));
    }
    EXPECT_TRUE(EntryKeyFilter(SignedEntry, U'-'));
    EXPECT_FALSE(EntryKeyFilter(UnsignedEntry, U'-'));
}

// Line feed (10) is refused although carriage return (13) is accepted, and a full-width digit is
// refused although it is a digit to Unicode.
TEST(EntryKeyFilter, RefusesEverythingElseInBothVariants) {
    // blank, plus, comma, letters, Esc, Ctrl+C/V/X/Z, Ctrl+Enter, Ctrl+Backspace, Tab,
    // bytes above 127, a full-width digit and a Chinese character
    const char32_t refused[] = {U' ', U'+', U',', U'e', U'E', U'a', 27,   3,      22,    24,
                                26,   10,   127,  9,    0,    0x80, 0xFF, 0xFF11, 0x4E00};
    for (char32_t ch : refused) {
        EXPECT_FALSE(EntryKeyFilter(SignedEntry, ch)) << static_cast<unsigned>(ch);
        EXPECT_FALSE(EntryKeyFilter(UnsignedEntry, ch)) << static_cast<unsigned>(ch);
    }
}

// The last byte is compared with '.', which is 46: '-' (45) and '!' (33) leave the text alone,
// while '/' (47) is the first to gain a stop. An empty text stays empty.
TEST(ErrorBoxText, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
    EXPECT_EQ(ErrorBoxText("Floating point division by zero"), "Floating point division by zero.");
    EXPECT_EQ(ErrorBoxText("'1.2.3' is not a valid floating point value"),
              "'1.2.3' is not a valid floating point value.");
    EXPECT_EQ(ErrorBoxText(""), "");
    EXPECT_EQ(ErrorBoxText("done."), "done.");
    EXPECT_EQ(ErrorBoxText("what!"), "what!");
    EXPECT_EQ(ErrorBoxText("a-"), "a-");
    EXPECT_EQ(ErrorBoxText("a "), "a ");
    EXPECT_EQ(ErrorBoxText("value 7"), "value 7.");  // '7' sorts after '.'
    EXPECT_EQ(ErrorBoxText("path/"), "path/.");
    // The comparison has to treat bytes as unsigned; as a negative signed char the last byte would
    // sort before '.'.
    EXPECT_EQ(ErrorBoxText("错误"), "错误.");  // UTF-8 bytes are above 127
}

// The folder goes first, so the dot in "x.y" does not cut the name. The first letter keeps its
// case: "ohMIRA" gives "ohmira", not "Ohmira".
TEST(ApplicationTitle, NameBeforeTheFirstDotWithTheRestLowered) {
    EXPECT_EQ(ApplicationTitle("C:\\Tools\\DIVIDER.EXE"), "Divider");
    EXPECT_EQ(ApplicationTitle("Ab.Cd.exe"), "Ab");
    EXPECT_EQ(ApplicationTitle("/usr/local/bin/Ohmira"), "Ohmira");
    EXPECT_EQ(ApplicationTitle("/opt/x.y/ohMIRA"), "ohmira");
    EXPECT_EQ(ApplicationTitle(".hidden"), "");
}

}  // namespace
}  // namespace ohmira
