#include "app/online/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Encode(const std::string& bytes)
{
    std::string text(Base64EncodedLength(bytes.size()), '\0');
    std::size_t length = text.size();
    if (!Base64Encode(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), text.data(), &length))
        return "<failed>";
    text.resize(length);
    return text;
}

// Decodes into a buffer of the given room, with guard bytes after it that
// must stay untouched.
std::string Decode(const std::string& text, std::size_t room, bool* ok)
{
    std::vector<std::uint8_t> buffer(room + 16, 0xAB);
    std::size_t capacity = room;
    *ok = Base64Decode(text.data(), text.size(), buffer.data(), &capacity);
    for (std::size_t i = room; i < buffer.size(); ++i)
        EXPECT_EQ(buffer[i], 0xAB) << "written past the room at " << i;
    return *ok ? std::string(buffer.begin(), buffer.begin() + static_cast<long>(capacity)) : std::string();
}

TEST(Base64Test, EncodesWithPadding)
{
    EXPECT_EQ(Encode("hello"), "aGVsbG8=");
    EXPECT_EQ(Encode("abc"), "YWJj");
    EXPECT_EQ(Encode("ab"), "YWI=");
    EXPECT_EQ(Encode(""), "<failed>");
    EXPECT_EQ(Base64EncodedLength(5), 8u);
    EXPECT_EQ(Base64DecodedLength(8), 6u);
    EXPECT_EQ(Base64DecodedLength(10), 0u);
}

TEST(Base64Test, EncodeRefusesTooSmallBuffer)
{
    char text[7];
    std::size_t length = sizeof text;
    const std::uint8_t bytes[] = { 'h', 'e', 'l', 'l', 'o' };
    EXPECT_FALSE(Base64Encode(bytes, sizeof bytes, text, &length));
}

TEST(Base64Test, DecodeSkipsLineBreaksAndRoundTrips)
{
    bool ok = false;
    EXPECT_EQ(Decode("YW\r\nJj", 3, &ok), "abc");
    EXPECT_TRUE(ok);
    EXPECT_EQ(Decode("aGVsbG8=", 6, &ok), "hello");
    EXPECT_TRUE(ok);
    Decode("YWJ", 3, &ok);
    EXPECT_FALSE(ok);
    Decode("\r\n", 3, &ok);
    EXPECT_FALSE(ok);
}

// Line breaks make the raw length no multiple of 4: the room must still be
// checked against what the text decodes to.
TEST(Base64Test, DecodeChecksRoomWithoutLineBreaks)
{
    bool ok = true;
    Decode("aGVs\r\nbG8=", 2, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Decode("aGVs\r\nbG8=", 6, &ok), "hello");
    EXPECT_TRUE(ok);
}

} // namespace
