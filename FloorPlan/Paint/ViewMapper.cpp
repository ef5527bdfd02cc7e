#include "FloorPlan/Paint/ViewMapper.h"

#include "FloorPlan/Paint/ViewTransform.h"

CViewMapper::CViewMapper(CViewTransform* transform)
    : m_transform(transform)
{
}

int CViewMapper::WorldToDeviceLength(int worldLength)
{
    return m_transform->WorldLengthToDevice(worldLength, 0).cx;
}

TslRect CViewMapper::WorldToDeviceRect(const TslRect& rect)
{
    const TslPoint topLeft = m_transform->WorldToDevice(rect.left, rect.top);
    const TslPoint bottomRight = m_transform->WorldToDevice(rect.right, rect.bottom);
    return { topLeft.x, topLeft.y, bottomRight.x, bottomRight.y };
}

TslSize CViewMapper::WorldToDeviceSize(const TslSize& size)
{
    return m_transform->WorldLengthToDevice(size.cx, size.cy);
}

TslPoint CViewMapper::WorldToDevicePoint(const TslPoint& point)
{
    return m_transform->WorldToDevice(point);
}

int CViewMapper::DeviceToWorldLength(int deviceLength)
{
    return m_transform->DeviceLengthToWorld(deviceLength, 0).cx;
}

TslRect CViewMapper::DeviceToWorldRect(const TslRect& rect)
{
    const TslPoint topLeft = m_transform->DeviceToWorld(rect.left, rect.top);
    const TslPoint bottomRight = m_transform->DeviceToWorld(rect.right, rect.bottom);
    return { topLeft.x, topLeft.y, bottomRight.x, bottomRight.y };
}

TslSize CViewMapper::DeviceToWorldSize(const TslSize& size)
{
    return m_transform->DeviceLengthToWorld(size.cx, size.cy);
}

TslPoint CViewMapper::DeviceToWorldPoint(const TslPoint& point)
{
    return m_transform->DeviceToWorld(point);
}

double CViewMapper::GetZoom()
{
    return m_transform->GetZoom();
}

bool CViewMapper::SetZoom(float zoom)
{
    // NaN fails the comparison too, and is refused with the rest.
    if (!(zoom > 0.0f)) {
        return false;
    }
    m_transform->SetZoom(zoom);
    return true;
}

void CViewMapper::WorldToDevicePoints(const TslPoint* points, TslPoint* out, int count)
{
    for (int i = 0; i < count; ++i) {
        out[i] = m_transform->WorldToDevice(points[i]);
    }
}

CViewMapper* GetViewMapper()
{
    static CViewMapper mapper(GetViewTransform());
    return &mapper;
}
