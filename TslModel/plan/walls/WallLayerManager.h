#pragma once

#include "core/ObjectList.h"

#include <cstdint>

class CLineShape;
class CShape;
class CWallLayer;
class CWallShapeBase;

// How a wall's layers stack: up from the floor, down from the top (sizes are
// heights), or along the wall from the head or the tail of its base side
// (sizes are widths). Any other value stacks nothing.
enum WallLayerAnchor : int32_t {
    kWallLayerFromFloor = 0,
    kWallLayerFromCeiling = 1,
    kWallLayerFromLeft = 2,
    kWallLayerFromRight = 3,
};

// The project file's name of an anchor; null for an unknown one.
const char* GetWallLayerAnchorName(int anchor);

// The length over which a wall's layers stack: its height for anchors 0 and
// 1, the length of its (flattened) base side for 2 and 3, else 0.
int32_t GetWallLayerSpan(int anchor, CWallShapeBase* wall);
// dividend / divisor truncated; 0 for a divisor 0.
int32_t DivideOrZero(int32_t divisor, int32_t dividend);
// Fits the sizes into the span: the first size that overflows is cut to the
// rest and the walk stops; when they fall short the last one is stretched.
// Answers how many layers stay.
int FitLayerSizes(int32_t* sizes, int n, int32_t span);

// The layers of one wall in stacking order (index 0 at the anchor). Owns its
// layers; the wall and the owner reference are borrowed. Made by the wall
// with one layer.
class CWallLayerManager {
public:
    CWallLayerManager(CShape* owner, CWallShapeBase* wall);
    CWallLayerManager(const CWallLayerManager&) = delete;
    CWallLayerManager& operator=(const CWallLayerManager&) = delete;

    // Nothing is restacked until FitToWall.
    virtual void SetAnchor(int anchor);
    virtual int GetAnchor();
    // n layers, each of the span divided by n; the layers lose their settings.
    virtual void SetCount(int n);
    // The layers in the list, which may be fewer than requested.
    virtual int GetCount();
    virtual CWallLayer* GetLayerAt(int index);
    // Cuts every opening of the list out of every layer after dropping the
    // holes of earlier cuts; the list stays the caller's.
    virtual void CutOpenings(CObjectList* openings);
    virtual void SetWall(CWallShapeBase* wall);
    virtual void SetOwner(CShape* owner);
    virtual CWallShapeBase* GetWall();
    virtual CShape* GetOwner();
    // Fits the sizes to the span, drops layers with no room, and stacks.
    virtual void FitToWall();
    virtual ~CWallLayerManager();

    int GetRequestedCount() const { return m_requestedCount; }
    void StackLayers();

private:
    void RemoveLayerAt(int index);
    void ApplyBand(CLineShape* side, CWallLayer* layer, int size, int offset, int thickness);
    void StackAlong(bool fromTail);

    CObjectList m_layers;
    CShape* m_owner = nullptr;
    CWallShapeBase* m_wall = nullptr;
    int32_t m_anchor = kWallLayerFromFloor;
    int32_t m_requestedCount = 1;
};
