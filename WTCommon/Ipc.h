#pragma once

// The transport of PenBridge32: message buffers, the drivers (message pipe
// and TCP) and the handler that runs a request/reply exchange.
#include "WTCommon/AVIpcBuffer.h"
#include "WTCommon/AVIpcDriver.h"
#include "WTCommon/AVIpcHandler.h"
#include "WTCommon/AVIpcPipeClient.h"
#include "WTCommon/AVIpcSocket.h"

#include <memory>

// A new driver for the current settings: the message pipe at GetPipePath()
// when IsPipeSupportEnabled(), else a TCP client. Not yet connected.
std::unique_ptr<AVIpcDriver> CreateIpcDriver();
