#include "WTCommon/AVIpcHandler.h"

#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/AVIpcDriver.h"
#include "WTCommon/DebugTrace.h"

namespace {

constexpr uint32_t kStatusComplete = 0;
constexpr uint32_t kStatusMore = 0x40000000;

} // namespace

AVIpcHandler::AVIpcHandler(std::unique_ptr<AVIpcDriver> driver)
{
    SetIpcDriver(std::move(driver));
}

AVIpcHandler::~AVIpcHandler()
{
    if (m_driver) {
        m_driver->SetIpcHandler(nullptr);
    }
}

bool AVIpcHandler::Connect()
{
    DebugTrace("AVIpcHandler::Connect() Started at:  %d\n", GetTickCount());
    if (!m_driver) {
        Connected();
        return false;
    }
    return m_driver->Connect();
}

bool AVIpcHandler::Disconnect()
{
    DebugTrace("AVIpcHandler::Disconnect() Started at:  %d\n", GetTickCount());
    if (!m_driver) {
        Disconnected();
        return false;
    }
    return m_driver->Disconnect();
}

uint32_t AVIpcHandler::Input(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    uint32_t moved = m_driver ? m_driver->Input(buffer) : 0;
    if (!m_driver || !m_driver->IsAsynchronous()) {
        InputComplete(buffer);
    }
    return moved;
}

uint32_t AVIpcHandler::Output(AVIpcBuffer& buffer)
{
    buffer.ClearError();
    buffer.SetTransferred(0);
    uint32_t moved = m_driver ? m_driver->Output(buffer) : 0;
    if (!m_driver || !m_driver->IsAsynchronous()) {
        OutputComplete(buffer);
    }
    return moved;
}

void AVIpcHandler::SetIpcDriver(std::unique_ptr<AVIpcDriver> driver)
{
    DebugTrace("AVIpcHandler::SetIpcDriver() Started at:  %d\n", GetTickCount());
    if (m_driver) {
        m_driver->SetIpcHandler(nullptr);
    }
    m_driver = std::move(driver);
    if (m_driver) {
        m_driver->SetIpcHandler(this);
    }
}

bool AVIpcHandler::Transact(AVIpcBuffer& buffer, int32_t awaited)
{
    ClearError();
    uint32_t length = buffer.Length();

    uint32_t written = Output(buffer);
    if (written != length || buffer.GetError() != 0 || GetError() != 0) {
        return false;
    }
    if (awaited == kNoReply) {
        return true;
    }
    if (awaited < 0 || (buffer.Reserve(static_cast<uint32_t>(awaited)) == nullptr && awaited != 0)) {
        return false;
    }

    uint32_t read = Input(buffer);
    if (GetError() != 0 || buffer.GetError() != 0) {
        return false;
    }
    if (awaited != kWholeReply && read != static_cast<uint32_t>(awaited)) {
        return false;
    }
    // The reply must hold at least its status, whatever was awaited.
    uint32_t status = 0;
    if (read != buffer.Length() || !buffer.GetU32(0, status)) {
        return false;
    }
    return status == kStatusComplete || status == kStatusMore;
}
