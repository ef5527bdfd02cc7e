#include "FloorPlan/Paint/ViewTransform.h"

#include "TslModel/geometry/GeometryBasics.h"

#include <cstdint>

namespace {

// The world difference is formed in 64 bits so that far-apart points cannot
// wrap before they are scaled; every value a plan holds gives the same
// result as the 32-bit difference.
double Difference(int32_t value, int32_t origin)
{
    return static_cast<double>(static_cast<int64_t>(value) - origin);
}

} // namespace

TslPoint CViewTransform::WorldToDevice(int32_t x, int32_t y) const
{
    const double fx = m_scaleX * m_zoom;
    const double fy = m_scaleY * m_zoom;
    return { RoundHalfAway(Difference(x, m_originX) * fx), RoundHalfAway(Difference(y, m_originY) * fy) };
}

TslPoint CViewTransform::DeviceToWorld(int32_t x, int32_t y) const
{
    const double fx = m_scaleX * m_zoom;
    const double fy = m_scaleY * m_zoom;
    return { RoundHalfAway(static_cast<double>(m_originX) + x / fx),
        RoundHalfAway(static_cast<double>(m_originY) + y / fy) };
}

TslSize CViewTransform::WorldLengthToDevice(int32_t width, int32_t height) const
{
    return { TruncateToInt(width * m_scaleX * m_zoom), TruncateToInt(height * m_scaleY * m_zoom) };
}

TslSize CViewTransform::DeviceLengthToWorld(int32_t width, int32_t height) const
{
    const double fx = m_scaleX * m_zoom;
    const double fy = m_scaleY * m_zoom;
    return { RoundHalfAway(width / fx), RoundHalfAway(height / fy) };
}

TslPoint CViewTransform::GetDeviceOrigin() const
{
    return { RoundHalfAway(m_originX * m_scaleX * m_zoom), RoundHalfAway(m_originY * m_scaleY * m_zoom) };
}

void CViewTransform::SetOrigin(int32_t x, int32_t y)
{
    m_originX = x;
    m_originY = y;
}

void CViewTransform::OffsetOrigin(int32_t dx, int32_t dy)
{
    m_originX += dx;
    m_originY += dy;
}

void CViewTransform::SetOriginFromDevice(int32_t x, int32_t y)
{
    const double fx = m_scaleX * m_zoom;
    const double fy = m_scaleY * m_zoom;
    m_originX = RoundHalfAway(x / fx);
    m_originY = RoundHalfAway(y / fy);
}

void CViewTransform::ScrollByDevice(int32_t dx, int32_t dy)
{
    const TslSize world = DeviceLengthToWorld(dx, dy);
    OffsetOrigin(world.cx, world.cy);
}

CViewTransform* GetViewTransform()
{
    static CViewTransform transform;
    return &transform;
}
