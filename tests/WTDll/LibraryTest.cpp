// libPenBridge32.so as client programs see it: its export table, a Wintab
// client program run against the fake tablet service that the library
// launches itself, and a library that finds no service.

#include "WTDll/PenBridge32.h"
#include "support/WtTestEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const char* const kExports[] = { "WTInfoA", "WTInfoW", "WTOpenA", "WTOpenW", "WTClose", "WTPacketsGet",
    "WTPacket", "WTEnable", "WTOverlap", "WTConfig", "WTGetA", "WTGetW", "WTSetA", "WTSetW", "WTExtGet",
    "WTExtSet", "WTSave", "WTRestore", "WTPacketsPeek", "WTDataGet", "WTDataPeek", "WTQueuePackets",
    "WTQueuePacketsEx", "WTQueueSizeGet", "WTQueueSizeSet", "WTMgrOpen", "WTMgrClose", "WTMgrContextEnum",
    "WTMgrContextOwner", "WTMgrDefContext", "WTMgrDeviceConfig", "WTMgrConfigReplace", "WTMgrPacketHook",
    "WTMgrPacketHookDefProc", "WTMgrExt", "WTMgrCsrEnable", "WTMgrCsrButtonMap", "WTMgrCsrPressureBtnMarks",
    "WTMgrCsrPressureBtnMarksEx", "WTMgrCsrPressureResponse", "WTMgrCsrExt", "WTMgrConfigReplaceExA",
    "WTMgrConfigReplaceExW", "WTMgrPacketHookExA", "WTMgrPacketHookExW", "WTMgrPacketUnhook",
    "WTMgrPacketHookNext", "AVWTShutdown", "AVWTDebugLog", "AVVelmarchRunning", "AVWTDllVersion" };

TEST(LibraryExports, EveryWintabFunctionHasCLinkageAndNothingElseLeaks)
{
    void* lib = ::dlopen(PENBRIDGE32_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(lib, nullptr) << ::dlerror();
    for (const char* name : kExports)
        EXPECT_NE(::dlsym(lib, name), nullptr) << name;
    for (const char* inner : { "g_pWTClient", "_Z11PackContextPhPKvb", "_Z19CreateClientHandlerv",
             "_Z13ReplyAcceptedPKhji", "_ZN10AVWTClient7IsReadyEv", "_Z10DebugTracePKcz" })
        EXPECT_EQ(::dlsym(lib, inner), nullptr) << inner;
    ::dlclose(lib);
}

// Runs a program with this process's environment, its output into `log`;
// the exit status, or -1 when it had to be killed after `limit`.
int RunProgram(const std::string& path, const std::filesystem::path& log, std::chrono::seconds limit)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    char* argv[] = { const_cast<char*>(path.c_str()), nullptr };
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -2;
    const auto end = Clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (Clock::now() > end) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

TEST(ClientProgram, OpensAContextReadsPacketsAndUsesTheManager)
{
    CWtTestEnvironment env;
    const std::filesystem::path service(FAKE_SERVICE_PATH);
    CWtTestEnvironment::WriteFile(env.UserFile(),
        "[Preferences]\nWintabPipeSupport=1\nWorkingDirectory=" + service.parent_path().string()
            + "/\nVelmarch.exe=" + service.filename().string() + "\n");
    const std::filesystem::path log = env.Root() / "client.log";
    const int status = RunProgram(CLIENT_PROGRAM_PATH, log, std::chrono::seconds(30));
    EXPECT_EQ(status, 0) << CWtTestEnvironment::ReadFile(log);
}

TEST(ClientProgram, WithoutAServiceEveryCallFailsPromptly)
{
    CWtTestEnvironment env;
    CWtTestEnvironment::WriteFile(env.UserFile(), "[Preferences]\nWintabPipeSupport=1\n");
    const auto start = Clock::now();
    EXPECT_EQ(WTInfoA(0, 0, nullptr), 0u);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(4)) << "one start-up attempt of 3 s at most";
    const auto second = Clock::now();
    LOGCONTEXTA ctx {};
    EXPECT_EQ(WTOpenA(nullptr, &ctx, TRUE), nullptr);
    EXPECT_LT(Clock::now() - second, std::chrono::milliseconds(500)) << "the failed start is remembered";
    EXPECT_FALSE(AVVelmarchRunning());
    EXPECT_EQ(AVWTShutdown(0), 1) << "nothing to shut down";
    char text[40];
    WORD impl = 0, standard = 0;
    EXPECT_TRUE(AVWTDllVersion(text, &impl, &standard));
}

} // namespace
