#include "support/FakeTabletService.h"

#include "WTCommon/WireBytes.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool SendAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool RecvAll(int fd, uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::recv(fd, data, size, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

bool CFakeConnection::Reply(const Bytes& message)
{
    return m_tcp ? SendRaw(CFakeTabletService::Frame(2, message)) : SendRaw(message);
}

bool CFakeConnection::PostWindowMessage(uint32_t window, uint32_t message, uint32_t wParam, uint32_t lParam)
{
    Bytes payload;
    for (uint32_t value : { window, message, wParam, lParam }) {
        AppendU32(payload, value);
    }
    return SendRaw(CFakeTabletService::Frame(1, payload));
}

bool CFakeConnection::SendRaw(const Bytes& bytes)
{
    if (m_hungUp) {
        return false;
    }
    if (!m_tcp) {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    return SendAll(m_fd, bytes.data(), bytes.size());
}

void CFakeConnection::HangUp()
{
    m_hungUp = true;
    ::shutdown(m_fd, SHUT_RDWR);
}

CFakeTabletService::CFakeTabletService()
    : m_responder(
        [](CFakeConnection& connection, const Bytes& request) { connection.Reply(Status(0, request)); })
{
}

CFakeTabletService::~CFakeTabletService()
{
    Stop();
}

Bytes CFakeTabletService::Frame(uint32_t type, const Bytes& payload)
{
    // Sized once: GCC 12 at -O3 takes growing a small vector twice for an
    // overflow.
    Bytes frame(8 + payload.size());
    PutU32(frame.data(), type);
    PutU32(frame.data() + 4, static_cast<uint32_t>(payload.size()));
    std::copy(payload.begin(), payload.end(), frame.begin() + 8);
    return frame;
}

Bytes CFakeTabletService::Status(uint32_t status, const Bytes& rest)
{
    Bytes reply(4 + rest.size());
    PutU32(reply.data(), status);
    std::copy(rest.begin(), rest.end(), reply.begin() + 4);
    return reply;
}

bool CFakeTabletService::StartPipe(const std::string& path)
{
    sockaddr_un address {};
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ::unlink(path.c_str());
    int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, 16) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    m_pipeFd = fd;
    m_pipePath = path;
    if (!m_acceptThread.joinable()) {
        m_acceptThread = std::thread(&CFakeTabletService::AcceptLoop, this);
    }
    return true;
}

bool CFakeTabletService::StartTcp()
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(fd, 16) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return false;
    }
    m_tcpFd = fd;
    m_tcpPort = ntohs(address.sin_port);
    if (!m_acceptThread.joinable()) {
        m_acceptThread = std::thread(&CFakeTabletService::AcceptLoop, this);
    }
    return true;
}

void CFakeTabletService::AcceptLoop()
{
    // Polls with a short wait so that Stop is seen promptly; a listening
    // socket added after the start is picked up on the next round.
    while (!m_stop) {
        pollfd entries[2] = { { m_pipeFd.load(), POLLIN, 0 }, { m_tcpFd.load(), POLLIN, 0 } };
        if (::poll(entries, 2, 20) <= 0) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if ((entries[i].revents & POLLIN) == 0) {
                continue;
            }
            int fd = ::accept4(entries[i].fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) {
                continue;
            }
            ++m_connections;
            std::lock_guard lock(m_mutex);
            m_openFds.push_back(fd);
            m_threads.emplace_back(&CFakeTabletService::Serve, this, fd, i == 1);
        }
    }
}

void CFakeTabletService::Serve(int fd, bool tcp)
{
    CFakeConnection connection(fd, tcp);
    while (!m_stop && connection.IsOpen()) {
        Bytes request;
        if (tcp) {
            uint8_t header[8];
            if (!RecvAll(fd, header, sizeof header)) {
                break;
            }
            uint32_t length = GetU32(header + 4);
            if (GetU32(header) != 2 || length > (1u << 20)) {
                break;
            }
            request.resize(length);
            if (!RecvAll(fd, request.data(), length)) {
                break;
            }
        } else {
            char probe = 0;
            ssize_t size = ::recv(fd, &probe, 1, MSG_PEEK | MSG_TRUNC);
            if (size <= 0) {
                break;
            }
            request.resize(static_cast<size_t>(size));
            if (::recv(fd, request.data(), request.size(), 0) != size) {
                break;
            }
        }
        {
            std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
        }
        m_responder(connection, request);
    }
    ::shutdown(fd, SHUT_RDWR);
}

void CFakeTabletService::Stop()
{
    m_stop = true;
    if (m_acceptThread.joinable()) {
        m_acceptThread.join();
    }
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_mutex);
        for (int fd : m_openFds) {
            ::shutdown(fd, SHUT_RDWR);
        }
        threads.swap(m_threads);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::lock_guard lock(m_mutex);
    for (int fd : m_openFds) {
        ::close(fd);
    }
    m_openFds.clear();
    for (std::atomic<int>* fd : { &m_pipeFd, &m_tcpFd }) {
        int open = fd->exchange(-1);
        if (open >= 0) {
            ::close(open);
        }
    }
    if (!m_pipePath.empty()) {
        ::unlink(m_pipePath.c_str());
        m_pipePath.clear();
    }
}

std::vector<Bytes> CFakeTabletService::Requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}
