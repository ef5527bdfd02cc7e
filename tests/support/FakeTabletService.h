#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using Bytes = std::vector<uint8_t>;

// One accepted connection of the fake service, handed to its responder.
class CFakeConnection {
public:
    CFakeConnection(int fd, bool tcp)
        : m_fd(fd)
        , m_tcp(tcp)
    {
    }

    bool IsTcp() const { return m_tcp; }
    // One reply: a pipe message, or a TCP frame of type 2.
    bool Reply(const Bytes& message);
    // A window message for the client (TCP only): a frame of type 1.
    bool PostWindowMessage(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam);
    // Bytes as they stand (TCP: any part of any frames; pipe: one message).
    bool SendRaw(const Bytes& bytes);
    // Closes the connection; the service reads no more from it.
    void HangUp();
    bool IsOpen() const { return !m_hungUp; }

private:
    int m_fd;
    bool m_tcp;
    bool m_hungUp = false;
};

// A stand-in for the tablet service. It serves the message pipe (a
// SOCK_SEQPACKET socket at a given path) and TCP on 127.0.0.1 (a free port)
// at the same time, every connection on its own thread, reading whole
// requests and passing each to the responder. The default responder answers
// status 0 followed by the request's bytes.
class CFakeTabletService {
public:
    using Responder = std::function<void(CFakeConnection& connection, const Bytes& request)>;

    CFakeTabletService();
    ~CFakeTabletService();
    CFakeTabletService(const CFakeTabletService&) = delete;
    CFakeTabletService& operator=(const CFakeTabletService&) = delete;

    bool StartPipe(const std::string& path);
    // Listens on 127.0.0.1; the port is TcpPort().
    bool StartTcp();
    uint16_t TcpPort() const { return m_tcpPort; }
    // Closes every connection and the listening sockets, and waits for them.
    void Stop();

    // Set before the first request arrives (not guarded).
    void SetResponder(Responder responder) { m_responder = std::move(responder); }

    // Every request received so far, in arrival order.
    std::vector<Bytes> Requests() const;
    int Connections() const { return m_connections; }

    static Bytes Frame(uint32_t type, const Bytes& payload);
    static Bytes Status(uint32_t status, const Bytes& rest = {});

private:
    void AcceptLoop();
    void Serve(int fd, bool tcp);

    std::atomic<int> m_pipeFd { -1 };
    std::atomic<int> m_tcpFd { -1 };
    uint16_t m_tcpPort = 0;
    std::string m_pipePath;
    std::atomic<bool> m_stop { false };
    std::atomic<int> m_connections { 0 };
    Responder m_responder;
    std::thread m_acceptThread;
    mutable std::mutex m_mutex;
    std::vector<std::thread> m_threads;
    std::vector<int> m_openFds;
    std::vector<Bytes> m_requests;
};
