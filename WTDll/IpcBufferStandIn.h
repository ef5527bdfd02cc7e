#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

// Stand-in for the transport's message buffer until WTCommon provides it:
// one growable block; Reserve(n) grows it to n bytes, keeping the content,
// sets the length to n and returns the data (null when it cannot grow).
class AVIpcBuffer {
public:
    explicit AVIpcBuffer(uint32_t initialSize = 0) { Reserve(initialSize); }
    AVIpcBuffer(const AVIpcBuffer&) = delete;
    AVIpcBuffer& operator=(const AVIpcBuffer&) = delete;
    ~AVIpcBuffer() { std::free(m_data); }

    uint8_t* Reserve(uint32_t n)
    {
        if (n > m_capacity) {
            void* grown = std::realloc(m_data, n);
            if (!grown)
                return nullptr;
            m_data = static_cast<uint8_t*>(grown);
            m_capacity = n;
        }
        m_length = n;
        return m_data;
    }
    uint8_t* Data() { return m_data; }
    uint32_t Length() const { return m_length; }

private:
    uint8_t* m_data = nullptr;
    uint32_t m_capacity = 0;
    uint32_t m_length = 0;
};
