#include "WTCommon/ServiceLaunch.h"

#include "WTCommon/DebugTrace.h"
#include "WTCommon/Registry.h"

#include <chrono>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

std::mutex& LaunchMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Only the processes this library started: reaping any other child would
// steal its exit status from the calling program.
std::vector<pid_t>& LaunchedProcesses()
{
    static std::vector<pid_t> launched;
    return launched;
}

void ReapEnded(std::vector<pid_t>& launched)
{
    std::erase_if(launched, [](pid_t pid) {
        int status = 0;
        pid_t result = ::waitpid(pid, &status, WNOHANG);
        return result == pid || result < 0;
    });
}

} // namespace

bool LaunchApp(const std::string& directory, const std::string& fileName)
{
    DebugTrace("LaunchApp() Started at:  %d\n", GetTickCount());
    if (directory.empty() && fileName.empty()) {
        return false;
    }
    std::string path = directory + fileName;

    std::lock_guard lock(LaunchMutex());
    ReapEnded(LaunchedProcesses());

    char* argv[] = { path.data(), nullptr };
    pid_t pid = 0;
    bool started = ::posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ) == 0;
    if (started) {
        LaunchedProcesses().push_back(pid);
        DebugTrace("LaunchApp() Success(%s) at:  %d\n", path.c_str(), GetTickCount());
    } else {
        DebugTrace("LaunchApp() Failed(%s) at:  %d\n", path.c_str(), GetTickCount());
    }
    return started;
}

bool StartTabletService()
{
    std::string directory;
    std::string fileName;
    if (!RegReadString(kPreferencesSubkey, "WorkingDirectory", directory)
        || !RegReadString(kPreferencesSubkey, "Velmarch.exe", fileName)) {
        return false;
    }
    return LaunchApp(directory, fileName);
}

bool StartTabletServiceAndWait(const std::function<bool()>& answers, uint32_t timeoutMs, uint32_t pollMs)
{
    auto start = std::chrono::steady_clock::now();
    auto deadline = start + std::chrono::milliseconds(timeoutMs);
    StartTabletService();
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
        if (answers()) {
            return true;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
    }
}
