#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "core/ObjectList.h"

#include <vector>

CShape::CShape(CShape* parent, CShape* owner)
    : m_owner(owner)
    , m_parent(parent)
{
}

CShape::CShape(CShape& source, CShape* parent, CShape* owner)
    : m_owner(owner)
    , m_parent(parent)
    , m_data(source.GetData())
{
    const TslPoint at = source.GetAbsolutePosition();
    // Not virtual dispatch here (construction): the base placement is what
    // every kind's copy starts from.
    CShape::SetPosition(at.x, at.y);
}

CShape::~CShape()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->UnregisterLiving(this);
}

double CShape::Pi()
{
    return kTslPi;
}

int CShape::OnNotify(CShape*, int)
{
    return 1;
}

int CShape::IsTransient()
{
    return 0;
}

TslPoint CShape::GetOffsetFrom(CShape* other)
{
    TslPoint own = GetAbsolutePosition();
    if (other != nullptr) {
        const TslPoint theirs = other->GetAbsolutePosition();
        own.x -= theirs.x;
        own.y -= theirs.y;
    }
    return own;
}

TslPoint CShape::GetAbsolutePosition()
{
    // Up the parents in a loop rather than a call per level: a wall layer's
    // band or a handle's side asks through three or four of them, and the
    // model asks millions of times while a plan opens.
    TslPoint at { m_x, m_y };
    for (CShape* parent = m_parent; parent != nullptr; parent = parent->m_parent) {
        if (parent->m_placesItself) {
            const TslPoint base = parent->GetAbsolutePosition();
            at.x += base.x;
            at.y += base.y;
            break;
        }
        at.x += parent->m_x;
        at.y += parent->m_y;
    }
    return at;
}

void CShape::SetPosition(int x, int y)
{
    if (m_parent != nullptr) {
        const TslPoint base = m_parent->GetAbsolutePosition();
        x -= base.x;
        y -= base.y;
    }
    m_x = x;
    m_y = y;
}

CShape* CShape::GetOwner()
{
    return m_owner;
}

void CShape::SetOwner(CShape* owner)
{
    m_owner = owner;
}

CShape* CShape::GetParent()
{
    return m_parent;
}

void CShape::SetParent(CShape* parent)
{
    m_parent = parent;
}

TslRect CShape::GetBoundingRect()
{
    // One buffer shared by every shape, grown to the largest outline seen. A
    // kind whose outline query asks another shape for its default rectangle
    // would reenter here while its own points are being written into the
    // buffer, so a nested call works in a buffer of its own.
    static std::vector<TslPoint> shared(5);
    static int depth = 0;
    std::vector<TslPoint> nested;
    std::vector<TslPoint>& buffer = depth == 0 ? shared : nested;
    if (buffer.empty())
        buffer.resize(5);
    ++depth;
    int count = 0;
    GetOutlinePoints(buffer.data(), static_cast<int>(buffer.size()), &count);
    if (count > static_cast<int>(buffer.size())) {
        buffer.assign(static_cast<size_t>(count), TslPoint {});
        count = 0;
        GetOutlinePoints(buffer.data(), static_cast<int>(buffer.size()), &count);
        if (count > static_cast<int>(buffer.size()))
            count = static_cast<int>(buffer.size());
    }
    --depth;
    return BoundsOfPoints(buffer.data(), count);
}

CShape* CShape::HitTest(int, int)
{
    return nullptr;
}

void CShape::GetOutlinePoints(TslPoint*, int, int*)
{
}

int CShape::GetData()
{
    return m_data;
}

void CShape::SetData(int data)
{
    m_data = data;
}

CShape* CShape::Clone(CShape*, CShape*)
{
    return nullptr;
}

void CShape::MirrorX(int x, int)
{
    const TslPoint at = GetAbsolutePosition();
    SetPosition(2 * x - at.x, at.y);
}

void CShape::MirrorY(int, int y)
{
    const TslPoint at = GetAbsolutePosition();
    SetPosition(at.x, 2 * y - at.y);
}

void CShape::RotateLeft(int cx, int cy)
{
    Rotate(0.5 * Pi(), cx, cy);
}

void CShape::RotateRight(int cx, int cy)
{
    Rotate(-0.5 * Pi(), cx, cy);
}

void CShape::Rotate(double angle, int cx, int cy)
{
    TslPoint at = GetAbsolutePosition();
    RotatePointsByAngle(cx, cy, angle, &at, 1);
    SetPosition(at.x, at.y);
}

void CShape::KeepTurnState(CTurnRecord& record)
{
    record.Keep(this, GetType(), m_x);
    record.Keep(this, GetType(), m_y);
}

void CShape::Offset(int dx, int dy)
{
    m_x += dx;
    m_y += dy;
}

void CShape::NotifyChanged()
{
}

void CShape::Destroy()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->UnregisterLiving(this);
    delete this;
}

int CShape::GetChildCount()
{
    return 0;
}

CShape* CShape::GetChildAt(int)
{
    return nullptr;
}

CShape* CShape::HitTestChild(int, int)
{
    return nullptr;
}

void CShape::UpdateLayout()
{
}

void CShape::RebuildHandles()
{
}

void CShape::DestroyChild(CShape* child) noexcept
{
    if (child == nullptr)
        return;
    try {
        child->Destroy();
    } catch (...) {
        // One child that cannot be given up must not keep its siblings alive.
    }
}

void CShape::DestroyChildren(CObjectList& children) noexcept
{
    const int count = children.GetCount();
    for (int i = 0; i < count; ++i)
        DestroyChild(static_cast<CShape*>(children.GetAt(i)));
    children.RemoveAll();
}
