#pragma once

#include <cstdint>

// Error codes of the transport: the class's type code shifted left 16 bits,
// combined with a number. Kept in each object and cleared at the start of
// each exchange, so one failure does not poison the next request.
inline constexpr uint32_t kIpcErrorBufferAlloc = 0x120001; // the data block could not be allocated
inline constexpr uint32_t kIpcErrorConnect = 0x70001; // connect failed
inline constexpr uint32_t kIpcErrorClose = 0x70002; // close failed
inline constexpr uint32_t kIpcErrorRead = 0x70003; // read failed or timed out
inline constexpr uint32_t kIpcErrorWrite = 0x70004; // write failed

// Common base of the transport classes: one error code and the operations on it.
class AVIpcObject {
public:
    virtual ~AVIpcObject() = default;

    virtual uint32_t GetError() const { return m_error; }
    // The class's type code shifted left 16 bits.
    virtual uint32_t AVGetType() const = 0;
    virtual void ClearError() { m_error = 0; }
    // Sets a held error again through SetError, so that it is handed on.
    virtual void RaiseError()
    {
        if (m_error != 0) {
            SetError(m_error);
        }
    }
    virtual void SetError(uint32_t code) { m_error = code; }

protected:
    uint32_t m_error = 0;
};
