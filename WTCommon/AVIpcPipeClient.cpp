#include "WTCommon/AVIpcPipeClient.h"

#include "WTCommon/DebugTrace.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

AVIpcPipeClient::AVIpcPipeClient(std::string path)
    : m_path(std::move(path))
{
}

AVIpcPipeClient::~AVIpcPipeClient()
{
    if (m_fd >= 0) {
        Disconnect();
    }
}

bool AVIpcPipeClient::Connect()
{
    DebugTrace("AVIpcPipeClient::Connect() Started at:  %d\n", GetTickCount());
    ClearError();
    DropConnection();

    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (m_path.empty() || m_path.size() >= sizeof address.sun_path) {
        DebugTrace(
            "AVIpcPipeClient::Connect() unusable pipe path (%s) at:  %d\n", m_path.c_str(), GetTickCount());
        SetError(kIpcErrorConnect);
        return false;
    }
    std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);

    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_busyWaitMs);
    for (;;) {
        int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) {
            break;
        }
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // Blocking from here on, with the reply wait bounding every send.
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            timeval limit { static_cast<time_t>(m_replyTimeoutMs / 1000),
                static_cast<suseconds_t>((m_replyTimeoutMs % 1000) * 1000) };
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
            m_fd = fd;
            DebugTrace(
                "AVIpcPipeClient::Connect() connected to (%s) at:  %d\n", m_path.c_str(), GetTickCount());
            RaiseConnected();
            return true;
        }
        int error = errno;
        ::close(fd);
        // A full queue is the busy pipe: wait for the service to take us.
        if (error != EAGAIN || std::chrono::steady_clock::now() >= deadline) {
            DebugTrace("AVIpcPipeClient::Connect() failed (%d) %s at:  %d\n", error, std::strerror(error),
                GetTickCount());
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    SetError(kIpcErrorConnect);
    return false;
}

bool AVIpcPipeClient::Disconnect()
{
    DebugTrace("AVIpcPipeClient::Disconnect() Started at:  %d\n", GetTickCount());
    ClearError();
    if (m_fd < 0 || ::close(m_fd) != 0) {
        m_fd = -1;
        SetError(kIpcErrorClose);
        return false;
    }
    m_fd = -1;
    RaiseDisconnected();
    return true;
}
