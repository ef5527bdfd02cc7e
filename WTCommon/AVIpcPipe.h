#pragma once

#include "WTCommon/AVIpcDriver.h"

// The message pipe: a connected Unix-domain SOCK_SEQPACKET socket, which
// keeps the boundaries of the messages it carries. One request message goes
// out, one reply message comes back, read whole at its real length.
//
// A reply that does not come within the reply wait fails the exchange and
// closes the connection, so that when it does come it cannot be taken for the
// reply of the next request; the next Output connects again.
class AVIpcPipe : public AVIpcDriver {
public:
    AVIpcPipe() = default;
    // Closes the connection without a notification.
    ~AVIpcPipe() override;
    AVIpcPipe(const AVIpcPipe&) = delete;
    AVIpcPipe& operator=(const AVIpcPipe&) = delete;

    uint32_t AVGetType() const override { return 0x08u << 16; }

    uint32_t Input(AVIpcBuffer& buffer) override;
    uint32_t Output(AVIpcBuffer& buffer) override;

    bool IsConnected() const { return m_fd >= 0; }

protected:
    // Closes the socket after a failure: the service's side of the exchange
    // is in an unknown state.
    void DropConnection();
    // Discards messages that came without a request (a reply the caller did
    // not read); false when the service has hung up.
    bool DiscardStale();

    int m_fd = -1;
};
