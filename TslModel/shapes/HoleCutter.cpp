#include "TslModel/shapes/HoleCutter.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/SideRangeCursor.h"

#include <vector>

namespace {

struct CSideGeometry {
    TslPoint head;
    TslPoint tail;
    double arcHeight = 0.0;
};

bool SamePoint(const TslPoint& a, const TslPoint& b)
{
    return IsWithinBox(a.x, a.y, b.x, b.y, 1);
}

double CornerArea(CPolygonShape* outline)
{
    std::vector<TslPoint> corners(static_cast<size_t>(outline->GetPointCount()));
    for (size_t i = 0; i < corners.size(); ++i)
        corners[i] = outline->GetPointAt(static_cast<int>(i));
    return GetPolygonArea(corners.data(), static_cast<int>(corners.size()));
}

int IndexOfSide(CPolygonShape* outline, CLineShape* side)
{
    if (side == nullptr)
        return -1;
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        if (outline->GetSideAt(i) == side)
            return i;
    }
    return -1;
}

void DestroyQuietly(CShape* shape) noexcept
{
    if (shape == nullptr)
        return;
    try {
        shape->Destroy();
    } catch (...) {
        // A side that cannot be given up is dropped from the lists all the same.
    }
}

} // namespace

CHoleCutter::CHoleCutter() = default;

CHoleCutter::~CHoleCutter()
{
    m_added.RemoveAll();
    m_removed.RemoveAll();
}

int CHoleCutter::SetShapes(CPolygonShape* target, CShape* hole)
{
    m_target = target;
    m_hole = hole;
    if (target == nullptr || hole == nullptr)
        return 0;
    TslPoint seed[3] = { { 0, 0 }, { 1, 0 }, { 1, 1 } };
    CObjectList* points = CreateObjectList();
    if (points == nullptr)
        return 0;
    for (TslPoint& p : seed)
        points->Add(&p);
    CPolygonShape* cut = GetShapeFactory()->CreatePolygon(0, 0, points, nullptr, nullptr, 0);
    DestroyObjectList(points);
    if (cut == nullptr)
        return 0;
    int result = GetRelation(cut);
    if (result == 1)
        result = ReconcileOutline(cut);
    // The scratch outline is the cutter's own: nobody else would free it.
    cut->Destroy();
    return result;
}

int CHoleCutter::GetRelation(CPolygonShape* cut)
{
    CRegionShape* target = MakeOutlineRegion(m_target);
    CRegionShape* hole = MakeOutlineRegion(m_hole);
    CObjectList* rest = nullptr;
    if (target != nullptr && hole != nullptr)
        rest = BooleanOpShapes(target, hole, 0);
    if (target != nullptr)
        target->Destroy();
    if (hole != nullptr)
        hole->Destroy();
    const int count = rest != nullptr ? rest->GetCount() : 0;
    int relation = 3;
    if (count >= 2) {
        relation = 2;
    } else if (count == 1) {
        cut->CopySidesFrom(static_cast<CRegionShape*>(rest->GetAt(0)));
        relation = 1;
    }
    DeleteShapeList(rest);
    return relation;
}

int CHoleCutter::ReconcileOutline(CPolygonShape* cut)
{
    const int n = m_target->GetSideCount();
    const int m = cut->GetSideCount();
    if (n == 0 || m == 0)
        return 3;
    // The cut outline as sides running the same way round as the target's.
    std::vector<CSideGeometry> sides(static_cast<size_t>(m));
    const bool reverse = (CornerArea(m_target) > 0.0) != (CornerArea(cut) > 0.0);
    for (int k = 0; k < m; ++k) {
        CLineShape* side = cut->GetSideAt(reverse ? m - 1 - k : k);
        if (side == nullptr)
            return 3;
        if (reverse)
            sides[static_cast<size_t>(k)] = { side->GetTail(), side->GetHead(), -side->GetArcHeight() };
        else
            sides[static_cast<size_t>(k)] = { side->GetHead(), side->GetTail(), side->GetArcHeight() };
    }

    // The shared corners: cut side k starts where target side anchorOf[k]
    // starts.
    std::vector<int> anchorOf(static_cast<size_t>(m), -1);
    int firstAnchor = -1;
    for (int k = 0; k < m; ++k) {
        for (int j = 0; j < n; ++j) {
            CLineShape* side = m_target->GetSideAt(j);
            if (side != nullptr && SamePoint(side->GetHead(), sides[static_cast<size_t>(k)].head)) {
                anchorOf[static_cast<size_t>(k)] = j;
                break;
            }
        }
        if (firstAnchor < 0 && anchorOf[static_cast<size_t>(k)] >= 0)
            firstAnchor = k;
    }
    if (firstAnchor < 0)
        return 3;

    // Walk the stretches between consecutive shared corners. In each, the
    // target's sides are reused in order for the cut's sides; what the cut
    // needs beyond them is made, what it leaves over is taken out.
    std::vector<CLineShape*> order;
    std::vector<bool> reused(static_cast<size_t>(n), false);
    order.reserve(static_cast<size_t>(m));
    int k = firstAnchor;
    int j = anchorOf[static_cast<size_t>(k)];
    for (int walked = 0; walked < m;) {
        int kEnd = k + 1;
        while (kEnd - firstAnchor < m && anchorOf[static_cast<size_t>(kEnd % m)] < 0)
            ++kEnd;
        const int cutCount = kEnd - k;
        const int jEnd = anchorOf[static_cast<size_t>(kEnd % m)];
        int targetCount = ((jEnd - j) % n + n) % n;
        if (targetCount == 0)
            targetCount = kEnd - firstAnchor < m ? 0 : n;
        for (int c = 0; c < cutCount; ++c) {
            CLineShape* side = nullptr;
            if (c < targetCount) {
                const int index = (j + c) % n;
                if (!reused[static_cast<size_t>(index)]) {
                    side = m_target->GetSideAt(index);
                    reused[static_cast<size_t>(index)] = true;
                }
            }
            order.push_back(side);
        }
        walked += cutCount;
        k = kEnd % m;
        j = jEnd;
    }

    // Sides the new outline does not use leave it first, so that the sides
    // made next are stitched between their final neighbours.
    for (int index = n - 1; index >= 0; --index) {
        if (!reused[static_cast<size_t>(index)]) {
            if (CLineShape* side = m_target->RemoveSideAt(index))
                m_removed.Add(side);
        }
    }
    CShape* category = m_target->GetOwner();
    for (size_t c = 0; c < order.size(); ++c) {
        if (order[c] != nullptr)
            continue;
        const CSideGeometry& g = sides[(static_cast<size_t>(firstAnchor) + c) % static_cast<size_t>(m)];
        CLineShape* made = GetShapeFactory()->CreateLine(
            g.head.x, g.head.y, g.tail.x, g.tail.y, g.arcHeight, category, m_target);
        if (made == nullptr)
            continue;
        // After the side before it in the new outline (first when none).
        const int at = c > 0 ? IndexOfSide(m_target, order[c - 1]) : -1;
        m_target->InsertSideAt(at, made);
        order[c] = made;
        m_added.Add(made);
    }
    // Every side of the new outline takes its geometry from the cut, the
    // height cleared while the ends move so that no end clamps it.
    for (size_t c = 0; c < order.size(); ++c) {
        CLineShape* side = order[c];
        if (side == nullptr)
            continue;
        const CSideGeometry& g = sides[(static_cast<size_t>(firstAnchor) + c) % static_cast<size_t>(m)];
        if (side->GetHead() == g.head && side->GetTail() == g.tail && side->GetArcHeight() == g.arcHeight)
            continue;
        side->SetArcHeight(0.0);
        side->SetHead(g.head.x, g.head.y);
        side->SetTail(g.tail.x, g.tail.y);
        side->SetArcHeight(g.arcHeight);
    }
    return 1;
}

void CHoleCutter::RemoveShape(CLineShape* side)
{
    if (side == nullptr)
        return;
    if (m_added.Find(side) >= 0) {
        m_added.Remove(side);
        DestroyQuietly(side);
    } else if (m_removed.Find(side) >= 0) {
        m_removed.Remove(side);
        DestroyQuietly(side);
    }
}

bool OverlapsAnyShape(CObjectList* shapes, CShape* test, CShape* skip)
{
    if (shapes == nullptr || test == nullptr)
        return false;
    for (int i = 0; i < shapes->GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(shapes->GetAt(i));
        if (shape == nullptr || shape == test || shape == skip)
            continue;
        const int relation = ClassifyShapeOverlap(shape, test);
        if (relation == 0 || relation == 1)
            return true;
    }
    return false;
}
