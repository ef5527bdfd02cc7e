#include "WTDll/ClientHandler.h"

#include "WTCommon/DebugTrace.h"
#include "WTCommon/Ipc.h"
#include "WTCommon/WireBytes.h"
#include "WTDll/RequestIds.h"

#include <new>

AVIpcHandler* CreateClientHandler()
{
    std::unique_ptr<AVIpcDriver> driver = CreateIpcDriver();
    if (!driver)
        return nullptr;
    auto* handler = new (std::nothrow) AVIpcHandler(std::move(driver));
    if (handler == nullptr)
        return nullptr;
    if (!handler->Connect() || handler->GetError() != 0) {
        DebugTrace(
            "CreateClientHandler() connection failed (0x%x) at:  %d\n", handler->GetError(), GetTickCount());
        // No goodbye over a connection that never opened: the driver would
        // only try to connect again to send it.
        handler->Disconnect();
        delete handler;
        return nullptr;
    }
    return handler;
}

void DestroyClientHandler(AVIpcHandler* handler)
{
    if (handler == nullptr)
        return;
    AVIpcBuffer buffer;
    if (uint8_t* data = buffer.Reserve(2)) {
        PutU16(data, IPC_DISCONNECT);
        handler->ClearError();
        if (handler->Output(buffer) == 2 && handler->GetError() == 0 && buffer.Reserve(4) != nullptr)
            handler->Input(buffer);
    }
    handler->Disconnect();
    delete handler;
}
