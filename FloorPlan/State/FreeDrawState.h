#pragma once

#include "FloorPlan/State/DrawState.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"

class CLineShape;
class CPolygonShape;
class CSizeEntryEdit;

// Draws the outline of a floor area side by side: each click fixes a
// corner, a rubber band follows the pointer snapped to horizontal, vertical
// and 45 degrees, lengths may be typed in the status bar's size entry, and
// undo and redo work side by side while the tool runs. When the outline
// closes it becomes one room, added as one "Add Shapes" step.
class CFreeDrawState : public CDrawState {
public:
    ~CFreeDrawState() override;

    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;
    int HandlesUndo() override { return 1; }
    int CanRedoInState() override;
    void UndoInState() override;
    void RedoInState() override;

    virtual void Commit();
    virtual int AcceptFirstPoint(TslPoint& point);
    virtual int AcceptNextPoint(int x, int y);

    // The status bar's size entry; not owned, may be null.
    void SetSizeEntry(CSizeEntryEdit* entry) { m_sizeEntry = entry; }
    int GetSideCount() { return m_sides.GetCount(); }
    int IsStarted() const { return m_started; }
    TslPoint GetAnchor() const { return m_anchor; }
    TslPoint GetCursorPoint() const { return m_cursor; }

protected:
    struct Record {
        CLineShape* side;
        int previousStarted;
    };

    TslPoint Snap(unsigned flags, int x, int y) const;
    TslPoint RoundSide(TslPoint point) const;
    void AddSide(int x, int y);
    int TryCloseOutline();
    void SquareLastSideToFirst();
    // One point per side, chained end to end; empty with two sides or fewer.
    std::vector<TslPoint> BuildOutlinePoints();
    // Bends each side of the outline that joins the ends of a drawn arc
    // side into the same arc (negated when its ends run the other way).
    void PassArcHeights(CPolygonShape* outline);
    void ClearRecords(CObjectList& records);
    void CloseAndFinish();

    TslPoint m_first {};
    TslPoint m_last {};
    TslPoint m_anchor {};
    TslPoint m_cursor {};
    int m_started = 0;
    int m_previousStarted = 0;
    CObjectList m_sides;
    CSizeEntryEdit* m_sizeEntry = nullptr;
    CObjectList m_undo;
    CObjectList m_redo;
};

CFreeDrawState* GetFreeDrawState();
