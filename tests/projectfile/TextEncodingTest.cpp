#include "projectfile/xml/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Utf8Validity)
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
TEST(TextEncoding, Utf8ValidityOfAPart)
{
    const std::string whole = std::string(64, 'a') + "\xC3\xA9" + std::string(40, 'b') + "\xE2\x82\xAC";
    for (const std::size_t size : { std::size_t(32), std::size_t(64), std::size_t(66), std::size_t(106) })
        EXPECT_TRUE(IsValidUtf8(std::string_view(whole).substr(0, size))) << size;
    for (const std::size_t size : { std::size_t(65), std::size_t(107), std::size_t(108) })
        EXPECT_FALSE(IsValidUtf8(std::string_view(whole).substr(0, size))) << size;
}

TEST(TextEncoding, Windows1252)
{
    EXPECT_EQ(Windows1252ToUtf8("plain"), "plain");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x8A\x9F\xA0\xE9\xFF"),
        "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF");
    // Bytes the code page leaves undefined keep their number.
    EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

} // namespace
