#pragma once

#include "core/ViewMapperBase.h"
#include "core/WorldTypes.h"

class CViewTransform;

// The converter through which the states, dialogs, regions and the engine
// reach the floor-plan view's mapping; it holds only the shared transform.
// Lengths and sizes to the device truncate; everything else rounds.
class CViewMapper : public CViewMapperBase {
public:
    explicit CViewMapper(CViewTransform* transform);
    virtual ~CViewMapper() = default;

    int WorldToDeviceLength(int worldLength) override;
    virtual TslRect WorldToDeviceRect(const TslRect& rect);
    virtual TslSize WorldToDeviceSize(const TslSize& size);
    virtual TslPoint WorldToDevicePoint(const TslPoint& point);
    int DeviceToWorldLength(int deviceLength) override;
    virtual TslRect DeviceToWorldRect(const TslRect& rect);
    virtual TslSize DeviceToWorldSize(const TslSize& size);
    virtual TslPoint DeviceToWorldPoint(const TslPoint& point);
    double GetZoom() override;
    // Refuses a zoom of 0 or less (false, nothing changes).
    bool SetZoom(float zoom) override;

    // Converts count points from world to device into out (which may be
    // points itself).
    void WorldToDevicePoints(const TslPoint* points, TslPoint* out, int count);

private:
    CViewTransform* m_transform;
};

// The process-wide mapper over GetViewTransform(), made on first use.
CViewMapper* GetViewMapper();
