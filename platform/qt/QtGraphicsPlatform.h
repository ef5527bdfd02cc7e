#pragma once

#include "platform/GraphicsPlatform.h"

// The graphics services through Qt: measuring at the primary screen's
// resolution, grabbing widgets, repainting the main window's central widget
// and the image writers' MIME types.
class CQtGraphicsPlatform : public CGraphicsPlatform {
public:
    std::unique_ptr<CDeviceContext> GetScreenContext() override;
    std::unique_ptr<CImageCanvas> GrabWindow(TslWindow* window) override;
    void InvalidateActiveView(TslWindow* fallbackFrame, bool erase) override;
    // One encoder per MIME type the image writers offer; the id is Qt's
    // format name for it ("jpeg").
    std::vector<TslImageEncoder> GetImageEncoders() override;
};
