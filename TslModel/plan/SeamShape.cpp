#include "TslModel/plan/SeamShape.h"
#include "TslModel/shapes/TurnRecord.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/ShapeTypes.h"

#include <algorithm>
#include <new>
#include <vector>

CSeamShape::CSeamShape(CObjectList* pieces, int tSeam, CShape* owner, CShape* parent)
    : CLineShape(0, 0, 0, 0, parent, owner, 0.0, 1)
    , m_tSeam(tSeam)
{
    // The line part starts at (0, 0) relative to the parent, as a seam's
    // position means nothing of its own.
    m_x = 0;
    m_y = 0;
    if (pieces == nullptr)
        return;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        if (void* piece = pieces->GetAt(i))
            m_pieces.Add(piece);
    }
}

CSeamShape::CSeamShape(CSeamShape& source, CShape* parent, CShape* owner)
    : CLineShape(source, parent, owner)
    , m_state(source.m_state)
    , m_tSeam(source.m_tSeam)
{
    for (int i = 0; i < source.GetPieceCount(); ++i) {
        CLineShape* piece = source.GetPiece(i);
        if (piece == nullptr)
            continue;
        if (auto* copy = new (std::nothrow) CLineShape(*piece, nullptr, piece->GetOwner()))
            m_pieces.Add(copy);
    }
}

CSeamShape::~CSeamShape()
{
    DestroyChildren(m_pieces);
}

int CSeamShape::GetType()
{
    return TSL_SHAPE_SEAM;
}

CShape* CSeamShape::HitTest(int x, int y)
{
    for (int i = 0; i < GetPieceCount(); ++i) {
        CLineShape* piece = GetPiece(i);
        if (piece != nullptr && piece->HitTest(x, y) != nullptr)
            return this;
    }
    return nullptr;
}

void CSeamShape::GetOutlinePoints(TslPoint*, int, int* count)
{
    if (count != nullptr)
        *count = 0;
}

TslRect CSeamShape::GetBoundingRect()
{
    std::vector<TslPoint> ends;
    for (int i = 0; i < GetPieceCount(); ++i) {
        CLineShape* piece = GetPiece(i);
        if (piece == nullptr)
            continue;
        ends.push_back(piece->GetHead());
        ends.push_back(piece->GetTail());
    }
    return BoundsOfPoints(ends.data(), static_cast<int>(ends.size()));
}

CShape* CSeamShape::Clone(CShape* parent, CShape* owner)
{
    return new (std::nothrow) CSeamShape(*this, parent, owner);
}

void CSeamShape::Rotate(double angle, int cx, int cy)
{
    CLineShape::Rotate(angle, cx, cy);
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (CLineShape* piece = GetPiece(i))
            piece->Rotate(angle, cx, cy);
    }
}

void CSeamShape::KeepTurnState(CTurnRecord& record)
{
    CLineShape::KeepTurnState(record);
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (CLineShape* piece = GetPiece(i))
            piece->KeepTurnState(record);
    }
}

TslPoint CSeamShape::GetHead()
{
    CLineShape* first = GetPiece(0);
    return first != nullptr ? first->GetHead() : TslPoint { 0, 0 };
}

TslPoint CSeamShape::GetTail()
{
    CLineShape* last = GetPiece(GetPieceCount() - 1);
    return last != nullptr ? last->GetTail() : TslPoint { 0, 0 };
}

void CSeamShape::GetEnds(TslPoint& head, TslPoint& tail)
{
    head = GetHead();
    tail = GetTail();
}

void CSeamShape::SetHead(int, int)
{
}

void CSeamShape::SetTail(int, int)
{
}

void CSeamShape::SetArcHeight(double)
{
}

double CSeamShape::GetLength()
{
    double length = 0.0;
    for (int i = 0; i < GetPieceCount(); ++i) {
        if (CLineShape* piece = GetPiece(i))
            length += piece->GetLength();
    }
    return length;
}

int CSeamShape::GetSeamState()
{
    return m_state;
}

void CSeamShape::SetSeamState(int state)
{
    m_state = state;
}

int CSeamShape::IsTSeam()
{
    return m_tSeam;
}

int CSeamShape::GetPieceCount()
{
    return m_pieces.GetCount();
}

CLineShape* CSeamShape::GetPiece(int index)
{
    return static_cast<CLineShape*>(m_pieces.GetAt(index));
}

int CSeamShape::Query()
{
    return 0;
}
