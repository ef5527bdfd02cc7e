#include "WTCommon/AVIpcSocket.h"

#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/DebugTrace.h"
#include "WTCommon/OsVersion.h"
#include "WTCommon/Settings.h"
#include "WTCommon/WireBytes.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string AddressText(const sockaddr_in& address)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&address.sin_addr.s_addr);
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "."
        + std::to_string(bytes[3]);
}

void TraceSocketError(const char* where, int error)
{
    DebugTrace("AVIpcSocket::%s() recv Error (%d) %s at:  %d\n", where, error, LookupWinsockError(error),
        GetTickCount());
}

} // namespace

AVIpcSocket::AVIpcSocket()
    : m_serverAddress(GetServerIP())
{
    DebugTrace("AVIpcSocket::AVIpcSocket() Started at:  %d\n", GetTickCount());
}

AVIpcSocket::~AVIpcSocket()
{
    // The handler is gone or going: end quietly.
    m_handler = nullptr;
    CloseConnection();
}

uint32_t AVIpcSocket::AVGetType() const
{
    DebugTrace("AVIpcSocket::AVGetType() Started at:  %d\n", GetTickCount());
    return 0x13u << 16;
}

bool AVIpcSocket::IsConnected()
{
    std::lock_guard lock(m_mutex);
    return m_fd >= 0 && !m_ended;
}

bool AVIpcSocket::Connect()
{
    DebugTrace("AVIpcSocket::Connect() Started at:  %d\n", GetTickCount());
    ClearError();
    CloseConnection();
    if (!TCPConnect()) {
        return false;
    }
    m_receive.assign(kReceiveBuffer, 0);
    m_received = 0;
    try {
        m_reader = std::thread(&AVIpcSocket::ReadThread, this);
    } catch (const std::system_error&) {
        ::close(m_fd);
        m_fd = -1;
        SetError(kIpcErrorConnect);
        return false;
    }
    return true;
}

bool AVIpcSocket::Disconnect()
{
    DebugTrace("AVIpcSocket::Disconnect() Started at:  %d\n", GetTickCount());
    CloseConnection();
    return true;
}

void AVIpcSocket::CloseConnection()
{
    if (m_fd < 0) {
        return;
    }
    // Wakes the reader out of its wait on the socket.
    ::shutdown(m_fd, SHUT_RDWR);
    if (m_reader.joinable()) {
        m_reader.join();
    }
    ::close(m_fd);
    {
        std::lock_guard lock(m_mutex);
        m_fd = -1;
        m_ended = false;
        m_delivered = false;
        m_pIoBuffer = nullptr;
        m_held.clear();
    }
    m_receive.clear();
    m_received = 0;
    RaiseDisconnected();
}

bool AVIpcSocket::TCPConnect()
{
    DebugTrace("AVIpcSocket::TCPConnect() Started at:  %d\n", GetTickCount());
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, IPPROTO_TCP);
    if (fd < 0) {
        int error = errno;
        DebugTrace("AVIpcSocket::TCPConnect() Couldn't Create Socket at:  %d\n", GetTickCount());
        TraceSocketError("TCPConnect", error);
        SetError(kIpcErrorConnect);
        return false;
    }
    // Requests are small and each waits for its reply: send at once.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);

    uint32_t port = GetTcpPort();
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    int error = 0;
    if (::inet_pton(AF_INET, m_serverAddress.c_str(), &address.sin_addr) != 1) {
        error = EDESTADDRREQ;
    } else if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        if (error == EINPROGRESS) {
            // Bounded: an address that drops our packets must not hold the
            // caller for the system's minutes-long connect time-out.
            pollfd entry { fd, POLLOUT, 0 };
            int ready = 0;
            do {
                ready = ::poll(&entry, 1, static_cast<int>(m_connectTimeoutMs));
            } while (ready < 0 && errno == EINTR);
            socklen_t size = sizeof error;
            if (ready <= 0) {
                error = ETIMEDOUT;
            } else if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0) {
                error = errno;
            }
        }
    }
    if (error != 0) {
        DebugTrace("AVIpcSocket::TCPConnect() Error occured connecting to a Listening Server at:  %d\n",
            GetTickCount());
        TraceSocketError("TCPConnect", error);
        ::close(fd);
        SetError(kIpcErrorConnect);
        return false;
    }

    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // A service that stops reading must not hold a request forever.
    timeval limit { static_cast<time_t>(m_replyTimeoutMs / 1000),
        static_cast<suseconds_t>((m_replyTimeoutMs % 1000) * 1000) };
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    {
        std::lock_guard lock(m_mutex);
        m_fd = fd;
        m_ended = false;
    }
    TCPGetInfo();
    DebugTrace("AVIpcSocket::TCPConnect() Connection was successful on Port (%d) at:  %d\n",
        static_cast<int>(port), GetTickCount());
    DebugTrace("AVIpcSocket::TCPConnect() We have established a connection with IP Address (%s) at:  %d\n",
        m_serverAddress.c_str(), GetTickCount());
    RaiseConnected();
    return true;
}

void AVIpcSocket::TCPGetInfo()
{
    // The client side keeps its client address empty; the names are traced.
    sockaddr_in address {};
    socklen_t size = sizeof address;
    if (::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        TraceSocketError("TCPGetInfo", errno);
    }
    size = sizeof address;
    if (::getpeername(m_fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        TraceSocketError("TCPGetInfo", errno);
    }
    DebugTrace("AVIpcSocket::TCPGetInfo() Velmarch IP Address (%s) at:  %d\n", m_serverAddress.c_str(),
        GetTickCount());
    DebugTrace("AVIpcSocket::TCPGetInfo() WTClient IP Address (%s) at:  %d\n", m_clientAddress.c_str(),
        GetTickCount());
}

bool AVIpcSocket::TCPSend(uint32_t type, uint32_t length, const uint8_t* payload)
{
    std::vector<uint8_t> frame(kFrameHeader + length);
    PutU32(frame.data(), type);
    PutU32(frame.data() + 4, length);
    if (length != 0) {
        std::memcpy(frame.data() + kFrameHeader, payload, length);
    }
    size_t sent = 0;
    while (sent < frame.size()) {
        ssize_t n = ::send(m_fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            int error = n < 0 ? errno : EPIPE;
            DebugTrace("AVIpcSocket::TCPSend() send failed with error (%d) at:  %d\n", error, GetTickCount());
            TraceSocketError("TCPSend", error);
            CloseConnection();
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

uint32_t AVIpcSocket::Output(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    // A connection that ended (or never came up) is made again for this request.
    if (!IsConnected()) {
        CloseConnection();
        if (!Connect()) {
            return 0;
        }
    }
    {
        // Whatever came before this request answers none that is waiting.
        std::lock_guard lock(m_mutex);
        if (!m_held.empty()) {
            DebugTrace("AVIpcSocket::Output() discarded %d replies nobody waited for at:  %d\n",
                static_cast<int>(m_held.size()), GetTickCount());
            m_held.clear();
        }
    }
    if (buffer.Length() > AVIpcBuffer::kMaxSize) {
        DebugTrace(
            "AVIpcSocket::Output() refused a request of %u bytes at:  %d\n", buffer.Length(), GetTickCount());
        SetError(kIpcErrorWrite);
        return 0;
    }
    if (!TCPSend(kFrameData, buffer.Length(), buffer.Data())) {
        SetError(kIpcErrorWrite);
        return 0;
    }
    buffer.SetTransferred(buffer.Length());
    return buffer.Length();
}

uint32_t AVIpcSocket::Input(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    std::unique_lock lock(m_mutex);
    if (!m_held.empty()) {
        std::vector<uint8_t> reply = std::move(m_held.front());
        m_held.pop_front();
        lock.unlock();
        if (!buffer.Assign(reply.data(), static_cast<uint32_t>(reply.size()))) {
            SetError(kIpcErrorRead);
            return 0;
        }
        return buffer.Length();
    }
    if (m_fd < 0 || m_ended) {
        lock.unlock();
        SetError(kIpcErrorRead);
        return 0;
    }

    m_pIoBuffer = &buffer;
    m_delivered = false;
    bool answered = m_replyReady.wait_for(
        lock, std::chrono::milliseconds(m_replyTimeoutMs), [this] { return m_delivered || m_ended; });
    if (m_delivered) {
        m_delivered = false;
        uint32_t length = m_replyLength;
        lock.unlock();
        if (buffer.GetError() != 0) {
            SetError(kIpcErrorRead);
            return 0;
        }
        return length;
    }
    // Withdrawn under the lock: the reader never writes into it from here on.
    m_pIoBuffer = nullptr;
    lock.unlock();
    if (!answered) {
        DebugTrace("AVIpcSocket::Input() no reply within %u ms at:  %d\n", m_replyTimeoutMs, GetTickCount());
        // The late reply would otherwise answer the next request.
        CloseConnection();
    }
    SetError(kIpcErrorRead);
    return 0;
}

void AVIpcSocket::ReadThread()
{
    DebugTrace("cIpcSocketReadThread::ThreadProc: Starting up...\n");
    while (TCPRead()) { }
    std::lock_guard lock(m_mutex);
    m_ended = true;
    m_replyLength = 0;
    m_replyReady.notify_all();
}

bool AVIpcSocket::TCPRead()
{
    ssize_t n = 0;
    do {
        n = ::recv(m_fd, m_receive.data() + m_received, m_receive.size() - m_received, 0);
    } while (n < 0 && errno == EINTR);
    if (n < 0) {
        TraceSocketError("TCPRead", errno);
        return false;
    }
    if (n == 0) {
        return false;
    }
    m_received += static_cast<size_t>(n);

    size_t offset = 0;
    while (m_received - offset >= kFrameHeader) {
        const uint8_t* frame = m_receive.data() + offset;
        uint32_t type = GetU32(frame);
        uint32_t length = GetU32(frame + 4);
        bool valid = (type == kFrameData && length <= AVIpcBuffer::kMaxSize)
            || (type == kFramePostMessage && length == kPostMessagePayload);
        if (!valid) {
            DebugTrace("AVIpcSocket::TCPRead() Invalid Message ID at:  %d\n", GetTickCount());
            m_received = 0;
            return false;
        }
        size_t whole = kFrameHeader + static_cast<size_t>(length);
        if (m_received - offset < whole) {
            break;
        }
        HandFrame(type, frame + kFrameHeader, length);
        offset += whole;
    }

    // Keep the incomplete rest at the start, and make room for all of a
    // frame longer than the buffer.
    if (offset > 0) {
        std::memmove(m_receive.data(), m_receive.data() + offset, m_received - offset);
        m_received -= offset;
    }
    size_t needed = kReceiveBuffer;
    if (m_received >= kFrameHeader) {
        needed = std::max(needed, kFrameHeader + static_cast<size_t>(GetU32(m_receive.data() + 4)));
    }
    if (m_receive.size() < needed || (m_receive.size() > needed && m_received <= needed)) {
        m_receive.resize(needed);
        m_receive.shrink_to_fit();
    }
    return true;
}

void AVIpcSocket::HandFrame(uint32_t type, const uint8_t* payload, uint32_t length)
{
    if (type == kFramePostMessage) {
        PostMessage(GetU32(payload), GetU32(payload + 4), GetU32(payload + 8), GetU32(payload + 12));
        return;
    }
    std::lock_guard lock(m_mutex);
    if (m_pIoBuffer == nullptr) {
        // No request waits yet (the reply can beat the caller to Input): hold it.
        if (m_held.size() >= kMaxHeldReplies) {
            DebugTrace(
                "AVIpcSocket::TCPRead() Error: m_pIoBuffer is NULL, oldest held reply dropped at:  %d\n",
                GetTickCount());
            m_held.pop_front();
        }
        m_held.emplace_back(payload, payload + length);
        return;
    }
    AVIpcBuffer* buffer = m_pIoBuffer;
    m_pIoBuffer = nullptr;
    if (!buffer->Assign(payload, length)) {
        buffer->SetError(kIpcErrorBufferAlloc);
    }
    m_replyLength = length;
    m_delivered = true;
    m_replyReady.notify_all();
}

std::string GetServerIP()
{
    std::string address = "127.0.0.1";
    std::string description;
    int osClass = 0;
    GetOsVersionClass(description, osClass);
    if (!IsNtFamily(osClass)) {
        return address;
    }
    // Inside a remote session the tablet is attached to the client machine.
    for (const char* name : { "SSH_CONNECTION", "SSH_CLIENT" }) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        std::string first(value);
        first = first.substr(0, first.find(' '));
        in_addr parsed {};
        if (::inet_pton(AF_INET, first.c_str(), &parsed) == 1) {
            sockaddr_in text {};
            text.sin_addr = parsed;
            return AddressText(text);
        }
        return address;
    }
    return address;
}
