#include "projectfile/xml/TextEncoding.h"

#include <gtest/gtest.h>

namespace {

TEST(TextEncoding, Windows1252)
{
    EXPECT_EQ(Windows1252ToUtf8("plain"), "plain");
    EXPECT_EQ(Windows1252ToUtf8("\x80\x8A\x9F\xA0\xE9\xFF"),
        "\xE2\x82\xAC\xC5\xA0\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF");
    // Bytes the code page leaves undefined keep their number.
    EXPECT_EQ(Windows1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");
}

} // namespace
