#include "WTCommon/AVIpcBuffer.h"

#include "WTCommon/WireBytes.h"

#include <cstdlib>
#include <cstring>

AVIpcBuffer::AVIpcBuffer(uint32_t initialSize)
{
    Reserve(initialSize);
}

AVIpcBuffer::~AVIpcBuffer()
{
    std::free(m_data);
}

uint8_t* AVIpcBuffer::Reserve(uint32_t n)
{
    ClearError();
    if (n > kMaxSize) {
        SetError(kIpcErrorBufferAlloc);
        return nullptr;
    }
    if (m_capacity < n) {
        void* grown = std::realloc(m_data, n);
        if (grown == nullptr) {
            SetError(kIpcErrorBufferAlloc);
            return nullptr;
        }
        m_data = static_cast<uint8_t*>(grown);
        m_capacity = n;
    }
    m_length = n;
    return m_data;
}

bool AVIpcBuffer::Assign(const void* data, uint32_t n)
{
    if (Reserve(n) == nullptr && n != 0) {
        return false;
    }
    if (n != 0) {
        std::memcpy(m_data, data, n);
    }
    m_transferred = n;
    return true;
}

bool AVIpcBuffer::GetU8(uint32_t offset, uint8_t& value) const
{
    if (!Fits(offset, 1)) {
        return false;
    }
    value = m_data[offset];
    return true;
}

bool AVIpcBuffer::GetU16(uint32_t offset, uint16_t& value) const
{
    if (!Fits(offset, 2)) {
        return false;
    }
    value = static_cast<uint16_t>(::GetU16(m_data + offset));
    return true;
}

bool AVIpcBuffer::GetU32(uint32_t offset, uint32_t& value) const
{
    if (!Fits(offset, 4)) {
        return false;
    }
    value = ::GetU32(m_data + offset);
    return true;
}

bool AVIpcBuffer::PutU8(uint32_t offset, uint8_t value)
{
    if (!Fits(offset, 1)) {
        return false;
    }
    m_data[offset] = value;
    return true;
}

bool AVIpcBuffer::PutU16(uint32_t offset, uint16_t value)
{
    if (!Fits(offset, 2)) {
        return false;
    }
    ::PutU16(m_data + offset, value);
    return true;
}

bool AVIpcBuffer::PutU32(uint32_t offset, uint32_t value)
{
    if (!Fits(offset, 4)) {
        return false;
    }
    ::PutU32(m_data + offset, value);
    return true;
}
