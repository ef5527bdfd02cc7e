#include "platform/GuidGenerator.h"

#include "platform/MessageBox.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <set>

namespace {

TEST(GuidGenerator, FormatsTheFieldsInOrder)
{
    TslGuid guid;
    guid.data1 = 0x12345678u;
    guid.data2 = 0x9ABCu;
    guid.data3 = 0xDEF0u;
    for (int i = 0; i < 8; ++i)
        guid.data4[i] = static_cast<std::uint8_t>(i + 1);
    EXPECT_EQ(CGuidGenerator::FormatGuid(guid), "123456789ABCDEF00102030405060708");
    // Leading zeros are kept in every field.
    EXPECT_EQ(CGuidGenerator::FormatGuid(TslGuid { 0xAu, 0xBu, 0xCu, { 0, 0, 0, 0, 0, 0, 0, 0xFFu } }),
        "0000000A000B000C00000000000000FF");
}

TEST(GuidGenerator, DrawsDistinctVersionFourTexts)
{
    CFakeMessageBox fake;
    const std::regex form("[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}");
    std::set<std::string> seen;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const std::string text = GetGuidGenerator()->GetGuidText();
        ASSERT_TRUE(std::regex_match(text, form)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kDraws));
    EXPECT_TRUE(fake.GetShown().empty());
}

TEST(GuidGenerator, BytesOfTheSourceBecomeTheIdentifier)
{
    CGuidGenerator generator([](unsigned char* buffer, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            buffer[i] = static_cast<unsigned char>(0x11u * (i + 1));
        return true;
    });
    // Bytes 11 22 ... FF 10, read in the machine's (x86) order; the version
    // nibble of data3 and the variant bits of the first byte are set over them.
    EXPECT_EQ(generator.GetGuidText(), "443322116655487799AABBCCDDEEFF10");
    EXPECT_EQ(generator.GetGuid().data3, 0x4877u);
}

TEST(GuidGenerator, FailingSourceWarnsAndGivesEmptyText)
{
    CFakeMessageBox fake;
    TslWindow* main = fake.MakeWindow();
    TslWindow* focus = fake.MakeWindow();
    fake.SetMainWindow(main);
    fake.SetFocusWindow(focus);
    CGuidGenerator generator([](unsigned char*, std::size_t) { return false; });

    EXPECT_EQ(generator.GetGuidText(), "");
    ASSERT_EQ(fake.GetShown().size(), 1u);
    EXPECT_EQ(fake.Last().text, "Unable to create new GUID.");
    EXPECT_EQ(fake.Last().caption, "Warning");
    EXPECT_EQ(fake.Last().type, MB_OK | MB_ICONEXCLAMATION);
    // The main window owns the warning even when another window has the focus.
    EXPECT_EQ(fake.Last().owner, main);
}

} // namespace
