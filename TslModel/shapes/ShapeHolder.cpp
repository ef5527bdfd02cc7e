#include "TslModel/shapes/ShapeHolder.h"

#include "TslModel/shapes/OutlineSideOffset.h"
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
    std::array<TslSide, 4> ring;
    if (!MakeOutlineSideRing(outline, index, dOwn, dPrev, dNext, ring))
        return nullptr;
    CPolygonShape* quad = MakeRingPolygon(ring, outline->GetParent(), outline->GetOwner());
    if (quad == nullptr)
        return nullptr;
    SetShape(quad);
    return quad;
}
