#pragma once

#include "WTCommon/AVIpcDriver.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The TCP transport (client side). Every message travels as a frame:
// u32 type, u32 payload length, the payload, little-endian, no padding.
// Type 2 carries one request or reply; type 1 carries a window message of
// the service (u32 window, message, wParam, lParam), handed to the
// process's message poster (SetIpcMessagePoster) in the order received.
// docs/PenBridge32-transport.md describes the protocol.
//
// A reader thread per connection waits on the socket, splits the stream into
// frames (a frame longer than the receive buffer grows it up to
// AVIpcBuffer::kMaxSize) and hands each reply to the waiting Input, or holds
// it until one waits. A frame of another type, or a length no message can
// have, ends the connection: the stream is then out of step and cannot be
// trusted.
//
// A reply that does not arrive within the reply wait fails the exchange and
// closes the connection, so that it can never be handed to a later request;
// any connection that ended is made again on the next Output.
class AVIpcSocket : public AVIpcDriver {
public:
    static constexpr uint32_t kFramePostMessage = 1;
    static constexpr uint32_t kFrameData = 2;
    static constexpr uint32_t kFrameHeader = 8;
    static constexpr uint32_t kPostMessagePayload = 16;
    static constexpr uint32_t kReceiveBuffer = 3000;
    // Replies held while no request waits; more than this means the service
    // answers what nobody asked.
    static constexpr size_t kMaxHeldReplies = 16;

    // Client mode only (mode 0): this library never listens.
    AVIpcSocket();
    // Closes the connection and waits for the reader thread.
    ~AVIpcSocket() override;
    AVIpcSocket(const AVIpcSocket&) = delete;
    AVIpcSocket& operator=(const AVIpcSocket&) = delete;

    uint32_t AVGetType() const override;

    // Connects to the server address at GetTcpPort() and starts the reader
    // thread; error 0x70001 when it fails (within the connect wait).
    bool Connect() override;
    bool Disconnect() override;
    uint32_t Input(AVIpcBuffer& buffer) override;
    uint32_t Output(AVIpcBuffer& buffer) override;

    const std::string& ServerAddress() const { return m_serverAddress; }
    const std::string& ClientAddress() const { return m_clientAddress; }
    // True while the connection is open and its reader runs.
    bool IsConnected();
    void SetConnectTimeout(uint32_t ms) { m_connectTimeoutMs = ms; }

private:
    bool TCPConnect();
    bool TCPSend(uint32_t type, uint32_t length, const uint8_t* payload);
    void TCPGetInfo();
    // One round of the reader; false when the connection ended.
    bool TCPRead();
    void ReadThread();
    void HandFrame(uint32_t type, const uint8_t* payload, uint32_t length);
    // Ends the connection (if any) and waits for its reader thread.
    void CloseConnection();

    int m_fd = -1;
    std::string m_serverAddress;
    std::string m_clientAddress;
    uint32_t m_connectTimeoutMs = 3000;
    std::thread m_reader;

    // Reader thread only.
    std::vector<uint8_t> m_receive;
    size_t m_received = 0;

    // Shared with the reader thread, under m_mutex.
    std::mutex m_mutex;
    std::condition_variable m_replyReady;
    AVIpcBuffer* m_pIoBuffer = nullptr;
    bool m_delivered = false;
    bool m_ended = false;
    uint32_t m_replyLength = 0;
    std::deque<std::vector<uint8_t>> m_held;
};

// The address of the tablet service: "127.0.0.1", or inside a remote (SSH)
// session the IPv4 address of the client machine, where the tablet is, taken
// from SSH_CONNECTION or else SSH_CLIENT.
std::string GetServerIP();

// Short text for a socket error number ("WSAECONNREFUSED - Connection
// refused. "); the long description goes to longText when given.
const char* LookupWinsockError(int code, std::string* longText = nullptr);
