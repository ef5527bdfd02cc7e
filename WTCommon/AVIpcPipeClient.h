#pragma once

#include "WTCommon/AVIpcPipe.h"

#include <cstdint>
#include <string>

// The client end of the message pipe, connecting to the socket path given
// (see GetPipePath in Settings.h).
class AVIpcPipeClient : public AVIpcPipe {
public:
    explicit AVIpcPipeClient(std::string path);
    ~AVIpcPipeClient() override;

    uint32_t AVGetType() const override { return 0x09u << 16; }

    // Connects; while the service's queue of waiting connections is full,
    // tries again for up to the busy wait (5000 ms). Error 0x70001 on failure.
    bool Connect() override;
    // Closes the connection; error 0x70002 when there is none.
    bool Disconnect() override;

    const std::string& Path() const { return m_path; }
    void SetBusyWait(uint32_t ms) { m_busyWaitMs = ms; }

private:
    std::string m_path;
    uint32_t m_busyWaitMs = 5000;
};
