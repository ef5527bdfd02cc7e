#include "platform/GuidGenerator.h"

#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/random.h>

namespace {

constexpr unsigned int kGuidFailedMessageId = 41570u; // "Unable to create new GUID."

bool IsZero(const TslGuid& guid)
{
    if (guid.data1 != 0 || guid.data2 != 0 || guid.data3 != 0)
        return false;
    for (std::uint8_t byte : guid.data4) {
        if (byte != 0)
            return false;
    }
    return true;
}

} // namespace

bool SystemRandomBytes(unsigned char* buffer, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t result = ::getrandom(buffer + filled, size - filled, 0);
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        filled += static_cast<std::size_t>(result);
    }
    return true;
}

CGuidGenerator::CGuidGenerator()
    : CGuidGenerator(SystemRandomBytes)
{
}

CGuidGenerator::CGuidGenerator(RandomSource source)
    : m_messageHelper(GetMessageHelper())
    , m_source(std::move(source))
{
}

std::string CGuidGenerator::GetGuidText()
{
    unsigned char bytes[16] = {};
    m_guid = TslGuid {};
    if (m_source && m_source(bytes, sizeof(bytes))) {
        std::memcpy(&m_guid.data1, bytes, 4);
        std::memcpy(&m_guid.data2, bytes + 4, 2);
        std::memcpy(&m_guid.data3, bytes + 6, 2);
        std::memcpy(m_guid.data4, bytes + 8, 8);
        // Mark it as a random identifier, as the system's GUID service does.
        m_guid.data3 = static_cast<std::uint16_t>((m_guid.data3 & 0x0FFFu) | 0x4000u);
        m_guid.data4[0] = static_cast<std::uint8_t>((m_guid.data4[0] & 0x3Fu) | 0x80u);
    }
    if (IsZero(m_guid)) {
        if (m_messageHelper != nullptr) {
            CMessageBoxPlatform* platform = GetMessageBoxPlatform();
            m_messageHelper->Warning(
                kGuidFailedMessageId, MB_OK, platform != nullptr ? platform->GetMainWindow() : nullptr);
        }
        return std::string();
    }
    return FormatGuid(m_guid);
}

std::string CGuidGenerator::FormatGuid(const TslGuid& guid)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%08lX%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X",
        static_cast<unsigned long>(guid.data1), static_cast<unsigned int>(guid.data2),
        static_cast<unsigned int>(guid.data3), static_cast<unsigned int>(guid.data4[0]),
        static_cast<unsigned int>(guid.data4[1]), static_cast<unsigned int>(guid.data4[2]),
        static_cast<unsigned int>(guid.data4[3]), static_cast<unsigned int>(guid.data4[4]),
        static_cast<unsigned int>(guid.data4[5]), static_cast<unsigned int>(guid.data4[6]),
        static_cast<unsigned int>(guid.data4[7]));
    return text;
}

CGuidGenerator* GetGuidGenerator()
{
    static CGuidGenerator generator;
    return &generator;
}
