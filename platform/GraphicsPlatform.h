#pragma once

#include "core/PlatformSlot.h"

#include <memory>
#include <string>
#include <vector>

class CDeviceContext;
class CImageCanvas;
struct TslWindow;

// One image encoder of the desktop's imaging library: the MIME type it writes
// ("image/jpeg") and the id under which the library knows it.
struct TslImageEncoder {
    std::string mimeType;
    std::string clsid;
};

// What the print helpers need of the desktop's graphics beyond a context.
class CGraphicsPlatform {
public:
    // A context measuring like the main window's screen; null when none can
    // be had. The caller owns it.
    virtual std::unique_ptr<CDeviceContext> GetScreenContext() = 0;
    // The window's current look as an image; null when it cannot be taken.
    // The caller owns it.
    virtual std::unique_ptr<CImageCanvas> GrabWindow(TslWindow* window) = 0;
    // Schedules a repaint of the whole active view of the main window (of
    // the given frame while there is no main window), erasing its background
    // first when asked; nothing without either.
    virtual void InvalidateActiveView(TslWindow* fallbackFrame, bool erase) = 0;
    // The image encoders, in the library's order.
    virtual std::vector<TslImageEncoder> GetImageEncoders() = 0;

protected:
    ~CGraphicsPlatform() = default;
};

using GraphicsPlatformSlot = CPlatformSlot<CGraphicsPlatform>;
