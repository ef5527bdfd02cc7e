#include "WTCommon/DebugTrace.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace {

constexpr size_t kMaxLine = 1024;

std::mutex& SinkMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<DebugTraceSink>& Sink()
{
    static std::shared_ptr<DebugTraceSink> sink;
    return sink;
}

void WriteWhole(int fd, const char* text, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, text, size);
        if (n < 0) {
            return;
        }
        text += n;
        size -= static_cast<size_t>(n);
    }
}

} // namespace

uint32_t GetTickCount()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    uint64_t ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void SetDebugTraceSink(DebugTraceSink sink)
{
    std::lock_guard lock(SinkMutex());
    Sink() = sink ? std::make_shared<DebugTraceSink>(std::move(sink)) : nullptr;
}

void DebugTrace(const char* format, ...)
{
    char line[kMaxLine + 1];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0) {
        return;
    }
    size_t size = std::min(static_cast<size_t>(n), kMaxLine);

    std::shared_ptr<DebugTraceSink> sink;
    {
        std::lock_guard lock(SinkMutex());
        sink = Sink();
    }
    if (sink) {
        (*sink)(std::string_view(line, size));
        return;
    }

    const char* target = std::getenv("PENBRIDGE_TRACE");
    if (target == nullptr || *target == '\0') {
        return;
    }
    if (std::strcmp(target, "stderr") == 0) {
        WriteWhole(STDERR_FILENO, line, size);
        return;
    }
    // O_APPEND makes every line land whole at the end, whichever thread or
    // process writes it.
    int fd = ::open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    WriteWhole(fd, line, size);
    ::close(fd);
}
