#pragma once

#include "FloorPlan/SizeEntryEdit.h"
#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateCursor.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"

#include <QPointer>

#include <string>
#include <vector>

class CLineShape;
class CPolygonShape;

// Draws the outline of a floor area side by side: each click fixes a
// corner, a rubber band follows the pointer snapped to horizontal, vertical
// and 45 degrees with a readout of its length and angle, lengths may be
// typed in the status bar's size entry, R held bends the last side into an
// arc, a Ctrl-drag draws a rectangle in one stroke, and undo and redo work
// side by side while the tool runs. When the outline closes it becomes one
// room, added as one "Add Shapes" step.
class CFreeDrawState : public CDrawState {
public:
    ~CFreeDrawState() override;

    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;
    int HandlesUndo() override { return 1; }
    int CanRedoInState() override;
    void UndoInState() override;
    void RedoInState() override;

    virtual void Commit();
    virtual int AcceptFirstPoint(TslPoint& point);
    virtual int AcceptNextPoint(int x, int y);
    // The pointer the tool shows while it draws.
    virtual TslStateCursor ToolCursor() const;

    // The size entry to use in place of the frame's; not owned, may be null.
    // Without one the tool asks the frame's entry (see SetSizeEntryHost).
    void SetSizeEntry(CSizeEntryEdit* entry) { m_sizeEntry = entry; }
    CSizeEntryEdit* GetSizeEntry() const { return m_sizeEntry; }
    int GetSideCount() { return m_sides.GetCount(); }
    int IsStarted() const { return m_started; }
    TslPoint GetAnchor() const { return m_anchor; }
    TslPoint GetCursorPoint() const { return m_cursor; }
    int IsRectangleMode() const { return m_rectangleMode; }
    // The arc preview: one side, or two; 0 when none is shown.
    int GetArcPreviewCount() const;
    // The rubber band's readout, "Length:... (Degree: ...)".
    std::string GetReadout() const;

protected:
    struct Record {
        CLineShape* side;
        int previousStarted;
        // The straight side an arc took the place of: it comes back when
        // the arc is undone.
        CLineShape* replaced = nullptr;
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
    // The side joins the outline as one undo step.
    void AppendRecorded(CLineShape* side, CLineShape* replaced);
    void CommitRectangle();
    int IsArcKeyHeld(unsigned flags) const;
    void UpdateArcPreview(TslPoint point);
    void ReplaceLastSideByArc(TslPoint point);
    void DestroyPreviews();
    CLineShape* LastSide();
    void DrawSide(CMemDC* dc, CLineShape* side, int withLabel);
    void DrawGuides(CMemDC* dc);

    TslPoint m_first {};
    TslPoint m_last {};
    TslPoint m_anchor {};
    TslPoint m_cursor {};
    // Where the mouse last was, unsnapped: a typed corner turns the rubber
    // band towards it at once.
    TslPoint m_pointerAt {};
    int m_started = 0;
    int m_previousStarted = 0;
    int m_rectangleMode = 0;
    // 'R' is down (the view or the size entry saw it go down).
    int m_arcKey = 0;
    CStateCursor m_pointer;
    CObjectList m_sides;
    CLineShape* m_singleArc = nullptr;
    CLineShape* m_arcPair[2] = { nullptr, nullptr };
    QPointer<CSizeEntryEdit> m_sizeEntry;
    CObjectList m_undo;
    CObjectList m_redo;
};

CFreeDrawState* GetFreeDrawState();
