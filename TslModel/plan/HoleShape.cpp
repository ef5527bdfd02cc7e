#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/handles/EditHandleHost.h"
#include "TslModel/handles/HandleSet.h"
#include "TslModel/handles/HoleHandle.h"
#include "TslModel/shapes/HoleParent.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/ShapeFactory.h"

CHoleShape::CHoleShape(int x, int y, CObjectList* corners, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    m_x = 0;
    m_y = 0;
    m_outline = GetShapeFactory()->CreatePolygon(x, y, corners, owner, this, 0);
    RebuildHandles();
}

CHoleShape::CHoleShape(CHoleShape& source, CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
    m_data = 0;
    CShape::SetPosition(0, 0);
    m_outline = GetShapeFactory()->CopyPolygon(source.GetOutline(), this, owner);
    if (m_outline != nullptr && source.GetOutline() != nullptr)
        m_outline->SetCircle(source.GetOutline()->IsCircle());
    RebuildHandles();
}

CHoleShape::~CHoleShape()
{
    ClearHandles();
    DestroyChild(m_outline);
    m_outline = nullptr;
}

int CHoleShape::OnNotify(CShape*, int)
{
    return 1;
}

int CHoleShape::IsTransient()
{
    return 0;
}

int CHoleShape::GetType()
{
    return 13;
}

TslRect CHoleShape::GetBoundingRect()
{
    return m_outline != nullptr ? m_outline->GetBoundingRect() : TslRect {};
}

CShape* CHoleShape::HitTest(int x, int y)
{
    return m_outline != nullptr && m_outline->HitTest(x, y) != nullptr ? this : nullptr;
}

void CHoleShape::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (m_outline == nullptr) {
        *count = 0;
        return;
    }
    m_outline->GetOutlinePoints(points, capacity, count);
}

CShape* CHoleShape::Clone(CShape* parent, CShape* owner)
{
    return new CHoleShape(*this, parent, owner);
}

void CHoleShape::MirrorX(int x, int y)
{
    if (m_outline != nullptr)
        m_outline->MirrorX(x, y);
}

void CHoleShape::MirrorY(int x, int y)
{
    if (m_outline != nullptr)
        m_outline->MirrorY(x, y);
}

void CHoleShape::RotateLeft(int cx, int cy)
{
    if (m_outline != nullptr)
        m_outline->RotateLeft(cx, cy);
}

void CHoleShape::RotateRight(int cx, int cy)
{
    if (m_outline != nullptr)
        m_outline->RotateRight(cx, cy);
}

void CHoleShape::Rotate(double angle, int cx, int cy)
{
    if (m_outline != nullptr)
        m_outline->Rotate(angle, cx, cy);
}

void CHoleShape::KeepTurnState(CTurnRecord& record)
{
    if (m_outline != nullptr)
        m_outline->KeepTurnState(record);
}

void CHoleShape::Offset(int dx, int dy)
{
    m_x += dx;
    m_y += dy;
}

void CHoleShape::NotifyChanged()
{
    if (m_parent == nullptr)
        return;
    const int type = m_parent->GetType();
    if (type != 14 && type != 15 && type != 17)
        return;
    if (auto* parent = dynamic_cast<CHoleParent*>(m_parent))
        parent->OnHoleChanged();
}

int CHoleShape::GetChildCount()
{
    return m_handles.GetCount();
}

CShape* CHoleShape::GetChildAt(int index)
{
    return static_cast<CShape*>(m_handles.GetAt(index));
}

CShape* CHoleShape::HitTestChild(int x, int y)
{
    // The editor's mode decides which handles a click may find.
    const int mode = GetEditorEditMode();
    for (int i = 0; i < m_handles.GetCount(); ++i) {
        auto* handle = static_cast<CShape*>(m_handles.GetAt(i));
        if (handle == nullptr)
            continue;
        const bool holeHandle = handle->GetType() == 21;
        if ((mode == kHoleHandleMode) != holeHandle)
            continue;
        if (handle->HitTest(x, y) != nullptr)
            return handle;
    }
    return nullptr;
}

void CHoleShape::UpdateLayout()
{
    RebuildHandles();
}

void CHoleShape::RebuildHandles()
{
    ClearHandles();
    if (m_outline == nullptr)
        return;
    CHandleSet set;
    set.SetOutline(m_outline);
    if (CObjectList* built = set.BuildHandles()) {
        for (int i = 0; i < built->GetCount(); ++i)
            m_handles.Add(built->GetAt(i));
    }
    m_handles.Add(new CHoleHandle(m_outline, m_owner));
}

void CHoleShape::ClearHandles()
{
    DestroyChildren(m_handles);
}

CPolygonShape* CHoleShape::GetOutline()
{
    return m_outline;
}

CPolygonShape* CHoleShape::GetOutlinePolygon()
{
    return m_outline;
}
