#pragma once

#include "WTCommon/AVIpcObject.h"

#include <cstddef>
#include <cstdint>

// One request or reply message: a growable block that the buffer owns, the
// message length and the bytes moved by the last read or write. The same
// buffer carries a request out and its reply back.
//
// Multi-byte values on the wire are little-endian; the Get/Put helpers check
// every offset against the message length, so a short reply from the service
// can never be read past its end.
class AVIpcBuffer : public AVIpcObject {
public:
    // Largest message the library sends or accepts. The biggest replies (a
    // full packet queue of 65535 records) stay well below it; anything larger
    // from the service is nonsense and refused.
    static constexpr uint32_t kMaxSize = 4u * 1024u * 1024u;

    explicit AVIpcBuffer(uint32_t initialSize = 0);
    ~AVIpcBuffer() override;
    AVIpcBuffer(const AVIpcBuffer&) = delete;
    AVIpcBuffer& operator=(const AVIpcBuffer&) = delete;

    uint32_t AVGetType() const override { return 0x12u << 16; }

    // Clears the error, grows the block to n bytes when it is smaller (keeping
    // the content) and sets the length to n. Returns the data, or null with
    // error 0x120001 (block and length unchanged) when n is above kMaxSize or
    // cannot be allocated. Reserve(0) empties the message.
    uint8_t* Reserve(uint32_t n);

    uint8_t* Data() { return m_data; }
    const uint8_t* Data() const { return m_data; }
    uint32_t Length() const { return m_length; }
    uint32_t Capacity() const { return m_capacity; }
    uint32_t Transferred() const { return m_transferred; }
    void SetTransferred(uint32_t n) { m_transferred = n; }

    // Reserves n bytes and copies them in; the transferred count becomes n.
    bool Assign(const void* data, uint32_t n);

    // Bounds-checked little-endian access within the message length.
    bool GetU8(uint32_t offset, uint8_t& value) const;
    bool GetU16(uint32_t offset, uint16_t& value) const;
    bool GetU32(uint32_t offset, uint32_t& value) const;
    bool PutU8(uint32_t offset, uint8_t value);
    bool PutU16(uint32_t offset, uint16_t value);
    bool PutU32(uint32_t offset, uint32_t value);

private:
    bool Fits(uint32_t offset, uint32_t size) const
    {
        return offset <= m_length && size <= m_length - offset;
    }

    uint8_t* m_data = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_transferred = 0;
    uint32_t m_length = 0;
};
