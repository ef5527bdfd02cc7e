#pragma once

#include "core/WorldTypes.h"

#include <QRegion>

#include <optional>

// Polygon fill modes and region combinations.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;

// A region in device pixels. A region object may hold no region yet (no
// handle); operations on such an object fail and change nothing.
class CRgn {
public:
    CRgn() = default;
    virtual ~CRgn() = default;

    bool HasHandle() const { return m_region.has_value(); }
    const QRegion* GetRegion() const { return m_region ? &*m_region : nullptr; }
    void Attach(const QRegion& region) { m_region = region; }
    void DeleteObject() { m_region.reset(); }

    // Device-pixel creation.
    bool CreateDeviceRectRgn(int x1, int y1, int x2, int y2);
    bool CreateDevicePolygonRgn(const TslPoint* points, int count, int fillMode);

    // Combines a and b into this region (made when it has none) by the mode;
    // RGN_COPY takes a alone. False when an operand holds no region.
    bool CombineRgn(const CRgn* a, const CRgn* b, int mode);
    bool OffsetRgn(int dx, int dy);
    // The bounding box (right and bottom exclusive); an empty rectangle for
    // an empty region or none.
    TslRect GetRgnBox() const;
    bool PtInRegion(int x, int y) const;

private:
    std::optional<QRegion> m_region;
};
