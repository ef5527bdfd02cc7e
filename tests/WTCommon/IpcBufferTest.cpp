#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/AVIpcHandler.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(IpcBufferTest, GrowingKeepsTheContentAndShrinkingKeepsTheBlock)
{
    AVIpcBuffer buffer(6);
    ASSERT_NE(buffer.Data(), nullptr);
    std::memcpy(buffer.Data(), "\x01\x01\x01\x00\x03\x00", 6);
    ASSERT_NE(buffer.Reserve(2000), nullptr);
    EXPECT_EQ(buffer.Length(), 2000u);
    EXPECT_EQ(std::memcmp(buffer.Data(), "\x01\x01\x01\x00\x03\x00", 6), 0);
    ASSERT_NE(buffer.Reserve(4), nullptr);
    EXPECT_EQ(buffer.Length(), 4u);
    EXPECT_EQ(buffer.Capacity(), 2000u);
    buffer.Reserve(0);
    EXPECT_EQ(buffer.Length(), 0u);
    EXPECT_EQ(buffer.GetError(), 0u);
}

TEST(IpcBufferTest, AReservationAboveTheCapFailsAndLeavesTheMessageAsItWas)
{
    AVIpcBuffer buffer(8);
    buffer.PutU32(0, 0xDEADBEEF);
    EXPECT_EQ(buffer.Reserve(AVIpcBuffer::kMaxSize + 1), nullptr);
    EXPECT_EQ(buffer.GetError(), kIpcErrorBufferAlloc);
    EXPECT_EQ(buffer.Length(), 8u);
    uint32_t value = 0;
    EXPECT_TRUE(buffer.GetU32(0, value));
    EXPECT_EQ(value, 0xDEADBEEFu);
    // The next reservation clears the error.
    EXPECT_NE(buffer.Reserve(16), nullptr);
    EXPECT_EQ(buffer.GetError(), 0u);
}

TEST(IpcBufferTest, ValuesAreLittleEndianAndNeverReadPastTheLength)
{
    AVIpcBuffer buffer(7);
    EXPECT_TRUE(buffer.PutU16(0, 0x0101));
    EXPECT_TRUE(buffer.PutU32(2, 0x40000000));
    EXPECT_TRUE(buffer.PutU8(6, 0x7F));
    EXPECT_EQ(std::memcmp(buffer.Data(), "\x01\x01\x00\x00\x00\x40\x7F", 7), 0);

    uint32_t u32 = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    EXPECT_TRUE(buffer.GetU32(3, u32));
    EXPECT_FALSE(buffer.GetU32(4, u32));
    EXPECT_FALSE(buffer.GetU16(6, u16));
    EXPECT_FALSE(buffer.GetU8(7, u8));
    EXPECT_FALSE(buffer.GetU32(0xFFFFFFFEu, u32));
    EXPECT_FALSE(buffer.PutU32(5, 1));
    EXPECT_TRUE(buffer.GetU8(6, u8));
    EXPECT_EQ(u8, 0x7F);
}

TEST(IpcHandlerTest, WithoutADriverAnExchangeFailsAndMovesNothing)
{
    AVIpcHandler handler;
    AVIpcBuffer buffer(6);
    EXPECT_EQ(handler.Output(buffer), 0u);
    EXPECT_EQ(handler.Input(buffer), 0u);
    EXPECT_FALSE(handler.Transact(buffer, AVIpcHandler::kWholeReply));
}

} // namespace
