#pragma once

class AVIpcHandler;

// The per-thread connections of the client object: a handler over a new
// transport driver, connected (null when no connection could be made); and
// the goodbye (IPC_DISCONNECT with its 4-byte reply awaited and ignored),
// the disconnect and the deletion of the handler with its driver.
AVIpcHandler* CreateClientHandler();
void DestroyClientHandler(AVIpcHandler* handler);
