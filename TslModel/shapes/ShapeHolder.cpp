#include "TslModel/shapes/ShapeHolder.h"

#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/OutlineSideOffset.h"
#include "TslModel/shapes/PolygonShape.h"

CShapeHolder::~CShapeHolder()
{
    SetShape(nullptr);
}

void CShapeHolder::SetShape(CShape* shape)
{
    if (shape == m_shape)
        return;
    CShape* old = m_shape;
    m_shape = shape;
    if (old != nullptr) {
        try {
            old->Destroy();
        } catch (...) {
            // Nothing is reported for a shape that cannot be given up.
        }
    }
}

CShape* CShapeHolder::Release()
{
    CShape* shape = m_shape;
    m_shape = nullptr;
    return shape;
}

CPolygonShape* CShapeHolder::OffsetOutlineSide(
    CPolygonShape* outline, int index, int dOwn, int dPrev, int dNext)
{
    if (outline == nullptr || index < 0 || index >= outline->GetSideCount())
        return nullptr;
    const int n = outline->GetSideCount();
    const int prev = (n + index - 1) % n;
    const int i = FindNonDegenerateSide(outline, index, prev, true);
    if (i < 0)
        return nullptr;
    const int p = FindNonDegenerateSide(outline, prev, i, false);
    if (p < 0)
        return nullptr;
    const int q = FindNonDegenerateSide(outline, (i + 1) % n, i, true);
    if (q < 0)
        return nullptr;
    CPolygonShape* quad = MakeOffsetSideQuad(outline->GetSideAt(p), outline->GetSideAt(i),
        outline->GetSideAt(q), dOwn, dPrev, dNext, outline->GetParent(), outline->GetOwner());
    if (quad == nullptr)
        return nullptr;
    SetShape(quad);
    if (i == index)
        return quad;
    // The side at the index is too short to carry a quad of its own: it gets
    // the sliver from its point to the head corner of the next usable side.
    CLineShape* corner = quad->GetSideAt(3);
    const TslPoint x1 = corner != nullptr ? corner->GetHead() : outline->GetSideAt(index)->GetHead();
    CPolygonShape* sliver
        = MakeDegenerateSideQuad(outline->GetSideAt(index), x1, outline->GetParent(), outline->GetOwner());
    SetShape(sliver);
    return sliver;
}
