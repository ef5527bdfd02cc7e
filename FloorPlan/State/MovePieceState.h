#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/WorldTypes.h"

class CShape;

// Drags one piece of the roll diagram of the shown layout; the layout
// estimator decides whether the piece may go where it is dropped. While
// dragging, the area of the plan the piece is cut for is filled teal and the
// piece's outline follows the pointer. Not undoable: a move marks the
// project modified.
class CMovePieceState : public CDrawState {
public:
    void Enter() override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CMemDC* dc) override;

    CShape* GetPiece() const { return m_piece; }
    CShape* GetArea() const { return m_area; }

private:
    TslPoint m_start;
    TslPoint m_current;
    CShape* m_piece = nullptr;
    CShape* m_area = nullptr;
};

CMovePieceState* GetMovePieceState();
