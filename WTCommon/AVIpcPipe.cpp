#include "WTCommon/AVIpcPipe.h"

#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/AVIpcHandler.h"
#include "WTCommon/DebugTrace.h"

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Waits for the socket to become readable; false when the time is up.
bool WaitReadable(int fd, uint32_t timeoutMs, short& revents)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd entry { fd, POLLIN, 0 };
        int ready = ::poll(&entry, 1, static_cast<int>(std::max<int64_t>(left.count(), 0)));
        if (ready > 0) {
            revents = entry.revents;
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// recv, started again when a signal interrupts it.
ssize_t Receive(int fd, void* data, size_t size, int flags)
{
    ssize_t n = 0;
    do {
        n = ::recv(fd, data, size, flags);
    } while (n < 0 && errno == EINTR);
    return n;
}

} // namespace

AVIpcPipe::~AVIpcPipe()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void AVIpcPipe::DropConnection()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool AVIpcPipe::DiscardStale()
{
    // Bounded: a service that floods the socket must not hold the caller here.
    for (int i = 0; i < 64; ++i) {
        pollfd entry { m_fd, POLLIN, 0 };
        if (::poll(&entry, 1, 0) <= 0) {
            return true;
        }
        if ((entry.revents & POLLIN) == 0) {
            return (entry.revents & (POLLHUP | POLLERR)) == 0;
        }
        char byte = 0;
        ssize_t n = Receive(m_fd, &byte, 1, MSG_DONTWAIT | MSG_TRUNC);
        if (n <= 0) {
            // An orderly hang-up reads as 0; so does an empty message, which
            // is no valid reply either.
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
        DebugTrace("AVIpcPipe::Output() discarded a reply of %d bytes nobody waited for at:  %d\n",
            static_cast<int>(n), GetTickCount());
    }
    return true;
}

uint32_t AVIpcPipe::Input(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    if (m_fd < 0) {
        SetError(kIpcErrorRead);
        return 0;
    }

    short revents = 0;
    if (!WaitReadable(m_fd, m_replyTimeoutMs, revents)) {
        DebugTrace("AVIpcPipe::Input() no reply within %u ms at:  %d\n", m_replyTimeoutMs, GetTickCount());
        DropConnection();
        SetError(kIpcErrorRead);
        return 0;
    }

    // The real length of the waiting message, whatever the caller awaits.
    char probe = 0;
    ssize_t size = Receive(m_fd, &probe, 1, MSG_PEEK | MSG_TRUNC);
    if (size <= 0) {
        DebugTrace("AVIpcPipe::Input() the service closed the pipe at:  %d\n", GetTickCount());
        DropConnection();
        SetError(kIpcErrorRead);
        return 0;
    }
    if (static_cast<size_t>(size) > AVIpcBuffer::kMaxSize) {
        // Message boundaries keep the pipe in step: drop this one and fail.
        Receive(m_fd, &probe, 1, MSG_TRUNC);
        DebugTrace("AVIpcPipe::Input() refused a reply of %ld bytes at:  %d\n", static_cast<long>(size),
            GetTickCount());
        SetError(kIpcErrorRead);
        return 0;
    }
    uint32_t length = static_cast<uint32_t>(size);
    uint32_t previous = buffer.Length();
    if (buffer.Reserve(length) == nullptr) {
        Receive(m_fd, &probe, 1, MSG_TRUNC);
        buffer.Reserve(previous);
        SetError(kIpcErrorRead);
        return 0;
    }
    ssize_t got = Receive(m_fd, buffer.Data(), length, MSG_TRUNC);
    if (got != size) {
        DropConnection();
        SetError(kIpcErrorRead);
        return 0;
    }
    buffer.SetTransferred(length);
    return length;
}

uint32_t AVIpcPipe::Output(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    if (m_fd >= 0 && !DiscardStale()) {
        DropConnection();
    }
    // A connection lost earlier is made again for this request.
    if (m_fd < 0 && !Connect()) {
        return 0;
    }
    ssize_t sent = 0;
    do {
        sent = ::send(m_fd, buffer.Data(), buffer.Length(), MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    if (sent < 0 || static_cast<uint32_t>(sent) != buffer.Length()) {
        DebugTrace("AVIpcPipe::Output() write failed (%d) at:  %d\n", errno, GetTickCount());
        DropConnection();
        SetError(kIpcErrorWrite);
        return 0;
    }
    buffer.SetTransferred(static_cast<uint32_t>(sent));
    return static_cast<uint32_t>(sent);
}
