#pragma once

#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelParts.h"
#include "core/ObjectList.h"

// One seam of a laid-out plan region (SEAM, type 18): where two pieces of
// roll goods meet. A length seam runs along the roll between two strips, a
// T-seam across one strip. The straight seam line is kept as pieces, one
// LINE per stretch that lies inside the region, each with absolute ends and
// no parent; the seam owns its pieces and destroys them with itself. Pieces
// are never shared between seams.
//
// The seam's own line part (head and tail at 0, 0) only carries the
// position; head, tail and length are answered from the pieces, and setting
// the head, the tail or the arc height changes nothing.
class CSeamShape : public CLineShape, public CModelSeamParts {
public:
    // Takes the listed pieces (LINE shapes) over; the list itself stays the
    // caller's.
    CSeamShape(CObjectList* pieces, int tSeam, CShape* owner, CShape* parent);
    // A copy with copies of every piece.
    CSeamShape(CSeamShape& source, CShape* parent, CShape* owner);

    int GetType() override;
    // The seam itself when a piece is hit, else null.
    CShape* HitTest(int x, int y) override;
    // No outline points.
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override;
    // A rectangle around the pieces' ends; (0, 0, 0, 0) without pieces.
    TslRect GetBoundingRect() override;
    // A seam with copies of the pieces.
    CShape* Clone(CShape* parent, CShape* owner) override;
    // Turns the line part and every piece alike, so that a seam made in a
    // turned frame turns back in one call.
    void Rotate(double angle, int cx, int cy) override;
    void KeepTurnState(CTurnRecord& record) override;

    TslPoint GetHead() override;
    TslPoint GetTail() override;
    void GetEnds(TslPoint& head, TslPoint& tail) override;
    void SetHead(int x, int y) override;
    void SetTail(int x, int y) override;
    void SetArcHeight(double height) override;
    // The sum of the pieces' lengths.
    double GetLength() override;

    virtual int GetSeamState();
    virtual void SetSeamState(int state);
    // 1 T-seam, 0 length seam.
    virtual int IsTSeam();
    virtual int GetPieceCount();
    // Null out of range.
    virtual CLineShape* GetPiece(int index);
    virtual int Query();
    ~CSeamShape() override;

    int GetSeamPieceCount() override { return GetPieceCount(); }
    CLineShape* GetSeamPieceAt(int index) override { return GetPiece(index); }

    // The seam's overall segment: the first piece's head to the last piece's
    // tail.
    TslPoint GetStart() { return GetHead(); }
    TslPoint GetEnd() { return GetTail(); }

private:
    CObjectList m_pieces;
    int32_t m_state = 0;
    int32_t m_tSeam = 0;
};
