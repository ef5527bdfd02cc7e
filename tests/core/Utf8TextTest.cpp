#include "core/Utf8Text.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8Text, Utf8Validity)
{
    const std::string ascii(40, 'a');
    for (const std::string& good : { std::string(), ascii, ascii + "caf\xC3\xA9" + ascii,
             std::string("\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"), ascii + "\xEF\xBF\xBD" }) {
        EXPECT_TRUE(IsValidUtf8(good)) << good;
    }
    const struct {
        const char* name;
        std::string bytes;
    } bad[] = {
        { "Windows-1252 byte after a long ASCII run", ascii.substr(0, 9) + "\xE9" + ascii },
        { "overlong slash", "\xC0\xAF" },
        { "overlong three bytes", "\xE0\x80\xAF" },
        { "surrogate", "\xED\xA0\x80" },
        { "above U+10FFFF", "\xF4\x90\x80\x80" },
        { "cut short at the end", ascii + "\xE2\x82" },
        { "lone continuation", "a\x80z" },
    };
    for (const auto& c : bad)
        EXPECT_FALSE(IsValidUtf8(c.bytes)) << c.name;
}

// A text that is part of a longer one (the reader checks a file piece by
// piece) is judged by its own bytes only, also where its ASCII runs end
// exactly at its end and a sequence starts right behind it.
TEST(Utf8Text, Utf8ValidityOfAPart)
{
    const std::string whole = std::string(64, 'a') + "\xC3\xA9" + std::string(40, 'b') + "\xE2\x82\xAC";
    for (const std::size_t size : { std::size_t(32), std::size_t(64), std::size_t(66), std::size_t(106) })
        EXPECT_TRUE(IsValidUtf8(std::string_view(whole).substr(0, size))) << size;
    for (const std::size_t size : { std::size_t(65), std::size_t(107), std::size_t(108) })
        EXPECT_FALSE(IsValidUtf8(std::string_view(whole).substr(0, size))) << size;
}

TEST(Utf8Text, InvalidBytesAreReplaced)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string valid;
    } cases[] = {
        { "valid text as it is", "M\xC3\xBCller \xF0\x9F\x98\x80", "M\xC3\xBCller \xF0\x9F\x98\x80" },
        { "Windows-1252 byte", "M\xFCller", "M\xEF\xBF\xBDller" },
        { "surrogate", "a\xED\xA0\x80z", "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz" },
        { "overlong", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD" },
        { "cut short", "ab\xE2\x82", "ab\xEF\xBF\xBD\xEF\xBF\xBD" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToValidUtf8(c.bytes), c.valid) << c.name;
        EXPECT_TRUE(IsValidUtf8(ToValidUtf8(c.bytes))) << c.name;
    }
}

TEST(Utf8Text, DialogTextHasNoControlCharacters)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string shown;
    } cases[] = {
        { "tab and line feed kept", "a\tb\nc", "a\tb\nc" },
        { "CR LF and bare CR become line feeds", "a\r\nb\rc", "a\nb\nc" },
        { "C0 controls, DEL and escape dropped", "a\x01\x1B[2Jb\x7F", "a[2Jb" },
        { "C1 controls dropped, no-break space kept", "a\xC2\x85\xC2\x9B\xC2\xA0" "b", "a\xC2\xA0" "b" },
        { "a NUL inside", std::string("a\0b", 3), "ab" },
        { "not UTF-8", "\xE9t\xE9", "\xEF\xBF\xBDt\xEF\xBF\xBD" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToDialogText(c.bytes), c.shown) << c.name;
}

} // namespace
