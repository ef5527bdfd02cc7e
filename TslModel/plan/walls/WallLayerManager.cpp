#include "TslModel/plan/walls/WallLayerManager.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/SideBands.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShapeBase.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr double kArcTolerance = 0.0005;
constexpr int kSizesOnStack = 8;

// The two points a layer stack runs between along the wall.
void StackEnds(CLineShape* side, TslPoint& head, TslPoint& tail)
{
    side->GetEnds(head, tail);
    if (std::abs(side->GetArcHeight()) >= kArcTolerance)
        FlattenArcSide(side, head, tail);
}

} // namespace

const char* GetWallLayerAnchorName(int anchor)
{
    switch (anchor) {
    case kWallLayerFromFloor:
        return "fromFloor";
    case kWallLayerFromCeiling:
        return "fromCeiling";
    case kWallLayerFromLeft:
        return "fromLeft";
    case kWallLayerFromRight:
        return "fromRight";
    default:
        return nullptr;
    }
}

int32_t GetWallLayerSpan(int anchor, CWallShapeBase* wall)
{
    if (wall == nullptr || anchor < 0 || anchor > 3)
        return 0;
    if (anchor <= kWallLayerFromCeiling)
        return wall->GetBandHeight(0);
    CLineShape* side = wall->GetBaseSide();
    if (side == nullptr)
        return 0;
    TslPoint head;
    TslPoint tail;
    StackEnds(side, head, tail);
    return static_cast<int32_t>(GetDistance(head, tail) + 0.5);
}

int32_t DivideOrZero(int32_t divisor, int32_t dividend)
{
    return divisor == 0 ? 0 : dividend / divisor;
}

int FitLayerSizes(int32_t* sizes, int n, int32_t span)
{
    if (sizes == nullptr || n <= 0)
        return 0;
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const int64_t rest = span - sum;
        sum += sizes[i];
        if (sum > span) {
            sizes[i] = static_cast<int32_t>(rest);
            return i + 1;
        }
    }
    if (sum < span)
        sizes[n - 1] = static_cast<int32_t>(span - (sum - sizes[n - 1]));
    return n;
}

CWallLayerManager::CWallLayerManager(CShape* owner, CWallShapeBase* wall)
    : m_owner(owner)
    , m_wall(wall)
{
    m_layers.Add(new CWallLayer(m_owner, m_wall));
    SetCount(1);
}

CWallLayerManager::~CWallLayerManager()
{
    for (int i = 0; i < m_layers.GetCount(); ++i) {
        if (auto* layer = static_cast<CWallLayer*>(m_layers.GetAt(i)))
            layer->Destroy();
    }
    m_layers.RemoveAll();
}

void CWallLayerManager::SetAnchor(int anchor)
{
    m_anchor = anchor;
}

int CWallLayerManager::GetAnchor()
{
    return m_anchor;
}

void CWallLayerManager::SetCount(int n)
{
    if (n < 1)
        return;
    const int32_t size = DivideOrZero(n, GetWallLayerSpan(m_anchor, m_wall));
    for (int i = 0; i < m_layers.GetCount(); ++i) {
        if (auto* layer = static_cast<CWallLayer*>(m_layers.GetAt(i))) {
            layer->Reset();
            layer->SetHeight(size);
        }
    }
    while (m_layers.GetCount() < n) {
        auto* layer = new CWallLayer(m_owner, m_wall);
        layer->Reset();
        layer->SetHeight(size);
        m_layers.Add(layer);
    }
    while (m_layers.GetCount() > n)
        RemoveLayerAt(n);
    m_requestedCount = n;
}

int CWallLayerManager::GetCount()
{
    return m_layers.GetCount();
}

CWallLayer* CWallLayerManager::GetLayerAt(int index)
{
    if (index < 0 || index >= m_layers.GetCount())
        return nullptr;
    return static_cast<CWallLayer*>(m_layers.GetAt(index));
}

void CWallLayerManager::RemoveLayerAt(int index)
{
    auto* layer = static_cast<CWallLayer*>(m_layers.RemoveAt(index));
    if (layer == nullptr)
        return;
    GetModelManager()->Deselect(layer);
    layer->Destroy();
}

void CWallLayerManager::CutOpenings(CObjectList* openings)
{
    if (openings == nullptr)
        return;
    for (int i = 0; i < m_layers.GetCount(); ++i) {
        auto* layer = static_cast<CWallLayer*>(m_layers.GetAt(i));
        if (layer == nullptr)
            continue;
        for (int k = 0; k < layer->GetPlanRegionCount(); ++k) {
            if (CPlanRegionShape* region = layer->GetPlanRegionAt(k))
                region->RemoveAllHoles();
        }
    }
    for (int i = 0; i < m_layers.GetCount(); ++i) {
        auto* layer = static_cast<CWallLayer*>(m_layers.GetAt(i));
        if (layer == nullptr)
            continue;
        for (int k = 0; k < openings->GetCount(); ++k)
            layer->CutOut(static_cast<CShape*>(openings->GetAt(k)));
    }
}

void CWallLayerManager::SetWall(CWallShapeBase* wall)
{
    m_wall = wall;
}

void CWallLayerManager::SetOwner(CShape* owner)
{
    m_owner = owner;
}

CWallShapeBase* CWallLayerManager::GetWall()
{
    return m_wall;
}

CShape* CWallLayerManager::GetOwner()
{
    return m_owner;
}

void CWallLayerManager::FitToWall()
{
    const int count = m_layers.GetCount();
    // Every wall is fitted as it is made, most with one layer: a few sizes
    // are worked on the stack rather than in a block of the heap.
    std::array<int32_t, kSizesOnStack> few {};
    std::vector<int32_t> many;
    int32_t* sizes = few.data();
    if (count > kSizesOnStack) {
        many.assign(static_cast<size_t>(count), 0);
        sizes = many.data();
    }
    for (int i = 0; i < count; ++i) {
        if (CWallLayer* layer = GetLayerAt(i))
            sizes[i] = layer->GetHeight();
    }
    const int kept = FitLayerSizes(sizes, count, GetWallLayerSpan(m_anchor, m_wall));
    if (kept > 0) {
        if (CWallLayer* layer = GetLayerAt(kept - 1))
            layer->SetHeight(sizes[kept - 1]);
    }
    while (m_layers.GetCount() > kept)
        RemoveLayerAt(kept);
    StackLayers();
}

void CWallLayerManager::ApplyBand(CLineShape* side, CWallLayer* layer, int size, int offset, int thickness)
{
    if (side == nullptr || layer == nullptr)
        return;
    // The layer takes the band's sides: its outline and region are copies of
    // the band, which need not be made for them.
    TslPoint at;
    std::array<TslSide, 4> sides;
    if (MakeSideBandSides(side, size, offset, thickness, at, sides))
        layer->SetBand(at, sides);
}

void CWallLayerManager::StackLayers()
{
    if (m_wall == nullptr || m_wall->GetBaseSide() == nullptr)
        return;
    CLineShape* side = m_wall->GetBaseSide();
    const int thickness = m_wall->GetThickness();
    switch (m_anchor) {
    case kWallLayerFromFloor: {
        int offset = 0;
        for (int i = 0; i < m_requestedCount; ++i) {
            CWallLayer* layer = GetLayerAt(i);
            if (layer == nullptr)
                continue;
            ApplyBand(side, layer, layer->GetHeight(), offset, thickness);
            offset += layer->GetHeight();
        }
        break;
    }
    case kWallLayerFromCeiling: {
        int sum = 0;
        for (int i = 0; i < m_requestedCount; ++i) {
            CWallLayer* layer = GetLayerAt(i);
            if (layer == nullptr)
                continue;
            sum += layer->GetHeight();
            ApplyBand(side, layer, layer->GetHeight(), m_wall->GetBandHeight(0) - sum, thickness);
        }
        break;
    }
    case kWallLayerFromLeft:
        StackAlong(false);
        break;
    case kWallLayerFromRight:
        StackAlong(true);
        break;
    default:
        break;
    }
}

void CWallLayerManager::StackAlong(bool fromTail)
{
    CLineShape* side = m_wall->GetBaseSide();
    const int thickness = m_wall->GetThickness();
    TslPoint head;
    TslPoint tail;
    StackEnds(side, head, tail);
    CLineShape* line = GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, 0.0, nullptr, nullptr);
    if (line == nullptr)
        return;
    const double angle = GetVectorAngle(head, tail);
    const TslPoint pivot = fromTail ? tail : head;
    TslPoint cursor = pivot;
    for (int i = 0; i < m_requestedCount; ++i) {
        CWallLayer* layer = GetLayerAt(i);
        if (layer == nullptr)
            continue;
        // Lay the working line along +x about the pivot, size it there, and
        // turn it back.
        line->Rotate(-angle, pivot.x, pivot.y);
        const int w = layer->GetHeight();
        if (fromTail) {
            line->SetHead(cursor.x - w, cursor.y);
            line->SetTail(cursor.x, cursor.y);
            cursor = line->GetHead();
        } else {
            line->SetHead(cursor.x, cursor.y);
            line->SetTail(cursor.x + w, cursor.y);
            cursor = line->GetTail();
        }
        line->Rotate(angle, pivot.x, pivot.y);
        ApplyBand(line, layer, m_wall->GetBandHeight(0), 0, thickness);
    }
    line->Destroy();
}
