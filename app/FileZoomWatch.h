#pragma once

#include "core/ViewMapperBase.h"

// Tells whether opening a project set the view's zoom: a project file keeps
// the plan's zoom, older ones may not. For its life it stands between the
// engine and the installed view mapper, passing every call through and
// noting a zoom that was set. Made and dropped on the user-interface thread
// around one open.
class CFileZoomWatch final : public CViewMapperBase {
public:
    CFileZoomWatch();
    ~CFileZoomWatch();
    CFileZoomWatch(const CFileZoomWatch&) = delete;
    CFileZoomWatch& operator=(const CFileZoomWatch&) = delete;

    bool ZoomWasSet() const { return m_set; }

    int DeviceToWorldLength(int deviceLength) override;
    int WorldToDeviceLength(int worldLength) override;
    double GetZoom() override;
    bool SetZoom(float zoom) override;

private:
    CViewMapperBase* m_mapper;
    bool m_set = false;
};
