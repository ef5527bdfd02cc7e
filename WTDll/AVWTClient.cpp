#include "WTDll/AVWTClient.h"

#include "WTCommon/DebugTrace.h"
#include "WTCommon/Ipc.h"
#include "WTCommon/ServiceLaunch.h"
#include "WTDll/PenBridge32.h"

#include <chrono>
#include <new>
#include <unistd.h>

uint32_t CurrentThreadId()
{
    return static_cast<uint32_t>(::gettid());
}

namespace {

// Closes the thread's connection when the thread ends. Armed on the thread's
// first exchange; threads that never talk to the service leave nothing behind.
struct CThreadExitHook {
    bool m_armed = false;
    ~CThreadExitHook()
    {
        if (m_armed) {
            if (auto* client = dynamic_cast<AVWTClient*>(g_pWTClient))
                client->ThreadDetach();
        }
    }
};

thread_local CThreadExitHook t_exitHook;

// Closes the open connections when the process exits or the library is
// unloaded. Made after the first connection, and so after the transport's
// own statics (its trace among them), it is destroyed before them and the
// goodbyes still find the transport whole.
struct CUnloadTeardown {
    ~CUnloadTeardown()
    {
        if (auto* client = dynamic_cast<AVWTClient*>(g_pWTClient)) {
            if (AVThreadConnections* connections = client->GetConnections())
                connections->Destroy();
        }
    }
};

void ArmUnloadTeardown()
{
    static CUnloadTeardown teardown;
}

} // namespace

AVWTClient::AVWTClient(
    void* module, AVThreadConnections::Factory create, AVThreadConnections::Destroyer destroy)
    : m_connections(new (std::nothrow) AVThreadConnections(std::move(create), std::move(destroy)))
{
    m_module = module;
}

AVWTClient::~AVWTClient()
{
    if (m_connections)
        m_connections->Destroy();
}

bool AVWTClient::IsReady()
{
    if (!m_connections)
        return false;
    // Without a service every call would wait the whole start-up again.
    if (m_started == 0 && StartupFailedLately())
        return false;
    // The flag goes up before start-up runs, so that the start-up's own
    // WTInfoA calls pass here, and so that a second thread calling meanwhile
    // does not start the service again.
    if (m_started.exchange(1) == 1)
        return true;
    m_noAnswer = false;
    const bool started = Startup();
    m_failedAt = !started && m_noAnswer ? std::chrono::steady_clock::now().time_since_epoch().count() : 0;
    if (!started)
        m_started = 0;
    return m_started == 1;
}

bool AVWTClient::StartupFailedLately() const
{
    const int64_t failedAt = m_failedAt;
    if (failedAt == 0)
        return false;
    const auto since = std::chrono::steady_clock::now().time_since_epoch()
        - std::chrono::steady_clock::duration(failedAt);
    return since < std::chrono::milliseconds(m_retryDelayMs);
}

bool AVWTClient::Startup()
{
    DebugTrace("AVWTClient::Startup() Started at:  %d\n", GetTickCount());
    UINT standard = 0;
    UINT impl = 0;
    const bool answered = StartTabletServiceAndWait(
        [&standard, &impl] {
            return WTInfoA(WTI_INTERFACE, IFC_SPECVERSION, &standard) != 0
                && WTInfoA(WTI_INTERFACE, IFC_IMPLVERSION, &impl) != 0;
        },
        m_startupTimeoutMs, 100);
    if (!answered) {
        m_noAnswer = true;
        DebugTrace("AVWTClient::Startup() the tablet service does not answer at:  %d\n", GetTickCount());
        return false;
    }
    if ((impl & 0xFFFF) < kMinImplVersion || (standard & 0xFFFF) < kMinStandardVersion) {
        DebugTrace("AVWTClient::Startup() service version 0x%x / 0x%x is too old at:  %d\n", impl & 0xFFFF,
            standard & 0xFFFF, GetTickCount());
        return false;
    }

    UINT saveSize = 0;
    UINT extensionMask = 0;
    if (WTInfoA(WTI_INTERFACE, IFC_CTXSAVESIZE, &saveSize) == 0
        || WTInfoA(WTI_EXTENSIONS + 1, EXT_MASK, &extensionMask) == 0)
        return false;
    const UINT defaultBytes = WTInfoA(WTI_EXTENSIONS, EXT_DEFAULT, nullptr);
    if (defaultBytes / 4 == 0)
        return false;
    m_contextSaveSize = saveSize;
    m_extensionMask = extensionMask;
    m_extensionValueCount = static_cast<uint16_t>(defaultBytes / 4);

    static const UINT kCategories[] = { WTI_INTERFACE, WTI_STATUS, WTI_DEFCONTEXT, WTI_DEFSYSCTX, WTI_DEVICES,
        WTI_CURSORS, WTI_EXTENSIONS, WTI_EXTENSIONS + 1 };
    UINT largest = 0;
    for (UINT category : kCategories) {
        const UINT size = WTInfoA(category, 0, nullptr);
        if (size == 0) {
            DebugTrace("AVWTClient::Startup() no size for category %u at:  %d\n", category, GetTickCount());
            return false;
        }
        largest = size > largest ? size : largest;
    }
    m_largestInfoSize = largest;
    return true;
}

bool AVWTClient::Transact(AVIpcBuffer* buffer, int awaited)
{
    if (!m_connections || buffer == nullptr)
        return false;
    const uint32_t id = CurrentThreadId();
    AVIpcHandler* handler = m_connections->Get(id);
    if (handler == nullptr) {
        if (!m_connections->GetOrCreate(id))
            return false;
        t_exitHook.m_armed = true;
        ArmUnloadTeardown();
        handler = m_connections->Get(id);
        if (handler == nullptr)
            return false;
    }
    return handler->Transact(*buffer, awaited);
}

void AVWTClient::ThreadDetach()
{
    if (m_connections)
        m_connections->Remove(CurrentThreadId());
}
