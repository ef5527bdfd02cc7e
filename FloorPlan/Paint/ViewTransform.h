#pragma once

#include "core/WorldTypes.h"

// The one mapping between world coordinates (tenths of a millimetre) and
// device pixels of the screen, a printer page or an image. Every painter,
// the view's mouse handling, printing and image export convert through the
// same instance, so a change of zoom or origin reaches all of them.
//
// Points are rounded half away from zero; lengths going to the device are
// truncated toward zero. No zoom is checked here: the view and the mapper
// refuse a zoom of 0 or less before it gets this far.
class CViewTransform {
public:
    CViewTransform() = default;
    virtual ~CViewTransform() = default;

    void SetZoom(double zoom) { m_zoom = zoom; }
    double GetZoom() const { return m_zoom; }
    double GetScaleX() const { return m_scaleX; }
    double GetScaleY() const { return m_scaleY; }

    TslPoint WorldToDevice(int32_t x, int32_t y) const;
    TslPoint WorldToDevice(const TslPoint& point) const { return WorldToDevice(point.x, point.y); }
    TslPoint DeviceToWorld(int32_t x, int32_t y) const;
    TslPoint DeviceToWorld(const TslPoint& point) const { return DeviceToWorld(point.x, point.y); }
    TslSize WorldLengthToDevice(int32_t width, int32_t height) const;
    TslSize DeviceLengthToWorld(int32_t width, int32_t height) const;

    // The origin in device pixels: the scroll position.
    TslPoint GetDeviceOrigin() const;
    TslPoint GetOrigin() const { return { m_originX, m_originY }; }
    void SetOrigin(int32_t x, int32_t y);
    void OffsetOrigin(int32_t dx, int32_t dy);
    void SetOriginFromDevice(int32_t x, int32_t y);
    void ScrollByDevice(int32_t dx, int32_t dy);

private:
    double m_zoom = 1.0;
    double m_scaleX = 0.005;
    double m_scaleY = 0.005;
    int32_t m_originX = 0;
    int32_t m_originY = 0;
};

// The process-wide transform, made with the defaults on first use.
CViewTransform* GetViewTransform();
