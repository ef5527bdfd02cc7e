#include "TslModel/handles/HandleSet.h"

#include "TslModel/handles/ArcSideHandle.h"
#include "TslModel/handles/CircleHandle.h"
#include "TslModel/handles/HoleHandle.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/handles/PointHandle.h"
#include "TslModel/shapes/PolygonShape.h"

#include <new>

CHandleSet::CHandleSet(
    CPolygonShape* outline, int holeHandle, int arcSideHandles, int sideHandles, int pointHandles)
    : m_outline(outline)
    , m_holeHandle(holeHandle)
    , m_arcSideHandles(arcSideHandles)
    , m_sideHandles(sideHandles)
    , m_pointHandles(pointHandles)
{
}

CHandleSet::~CHandleSet()
{
    m_result.RemoveAll();
}

void CHandleSet::SetOutline(CPolygonShape* outline)
{
    m_outline = outline;
    m_result.RemoveAll();
}

void CHandleSet::SetHoleHandles(int flag)
{
    m_holeHandle = flag;
}

CObjectList* CHandleSet::BuildHandles()
{
    if (m_outline == nullptr)
        return &m_result;
    CShape* owner = m_outline->GetOwner();
    const int n = m_outline->GetSideCount();
    // Emptied for a circle too: handles left over from an earlier build
    // belong to whoever took them, and handing them out twice would have
    // them destroyed twice.
    m_result.RemoveAll();
    if (m_outline->IsCircle() != 0) {
        for (int i = 0; i < n; ++i)
            m_result.Add(new (std::nothrow) CCircleHandle(m_outline->GetSideAt(i), m_outline, owner));
        return &m_result;
    }
    for (int i = 0; i < n; ++i) {
        CLineShape* side = m_outline->GetSideAt(i);
        if (side == nullptr)
            continue;
        CLineShape* before = m_outline->GetSideAt(i == 0 ? n - 1 : i - 1);
        if (m_pointHandles != 0) {
            CObjectList sides;
            sides.Add(before);
            sides.Add(side);
            const TslPoint at = side->GetHead();
            m_result.Add(new (std::nothrow)
                    CPointHandle(&sides, at.x, at.y, CPointHandle::kCornerMode, owner, m_outline));
        }
        if (m_sideHandles != 0) {
            CObjectList sides;
            sides.Add(before);
            sides.Add(side);
            sides.Add(m_outline->GetSideAt(i == n - 1 ? 0 : i + 1));
            const TslPoint at = side->GetMidPoint();
            m_result.Add(new (std::nothrow)
                    CPointHandle(&sides, at.x, at.y, CPointHandle::kSideMode, owner, m_outline));
        }
    }
    if (m_arcSideHandles != 0) {
        for (int i = 0; i < n; ++i)
            m_result.Add(new (std::nothrow) CArcSideHandle(m_outline->GetSideAt(i), m_outline, owner));
    }
    if (m_holeHandle != 0)
        m_result.Add(new (std::nothrow) CHoleHandle(m_outline, owner));
    return &m_result;
}
