#include "WTDll/AVWTClientBase.h"

#include "WTCommon/WireBytes.h"
#include "WTDll/RequestIds.h"

AVWTClientBase* g_pWTClient = nullptr;

bool ReplyAccepted(const uint8_t* reply, uint32_t length, int awaited)
{
    if (awaited == IPC_AWAIT_NONE)
        return true;
    if (awaited > 0 && length != static_cast<uint32_t>(awaited))
        return false;
    if (reply == nullptr || length < 4)
        return false;
    const uint32_t status = GetU32(reply);
    return status == IPC_STATUS_OK || status == IPC_STATUS_MORE;
}
