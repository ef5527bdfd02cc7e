#pragma once

#include <vector>

class CDrawState;
class CMemDC;

// Tool codes of the view's commands.
constexpr int kToolRoom = 1001;
constexpr int kToolHallway = 1002;
constexpr int kToolCloset = 1003;
constexpr int kToolLanding = 1004;
constexpr int kToolStairway = 1005;
constexpr int kToolFreeDraw = 1006;
constexpr int kToolComment = 1007;
constexpr int kToolCircleRoom = 1009;
constexpr int kToolDoorway = 1010;
constexpr int kToolWindow = 1011;
constexpr int kToolDimension = 1012;
constexpr int kToolUndo = 2001;
constexpr int kToolRedo = 2002;

// Key flag of a key that was already down (an auto-repeat).
constexpr unsigned kKeyWasDown = 0x4000u;

// Edit modes.
constexpr int kEditModeNormal = 0;
constexpr int kEditModeArcWall = 100;

// The switchboard between the floor-plan view and the tools: the view hands
// it every mouse event (world units) and key event, which it delivers to the
// active states, and its tool codes. The states are not owned.
//
// Only the switchboard is here so far: the tools themselves (the select
// state among them) are not built yet, so the default state does nothing
// and a tool code other than Undo and Redo only records itself.
class StateDrawMgr {
public:
    StateDrawMgr();
    virtual ~StateDrawMgr() = default;

    CDrawState* GetDefaultState();
    // Makes the state active; with keepPrevious the states joined since the
    // last ordinary switch stay active beside it. A null state is ignored.
    void SetState(CDrawState* state, int keepPrevious);
    // One active state is done; when all are, the default state takes over.
    void FinishState();
    // The active state when exactly one is active, else null.
    CDrawState* GetActiveState();

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonDblClk(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnRButtonUp(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags);

    void OnCommand(int code);
    // The tool code last handed over (0 before any).
    int GetLastToolCode() const { return m_lastToolCode; }
    void DrawStates(CMemDC* dc);
    int CanStateUndo();
    int CanStateRedo();

    int GetEditMode() const { return m_editMode; }
    void SetEditMode(int mode) { m_editMode = mode; }

private:
    template <typename Call> void Deliver(Call call);

    std::vector<CDrawState*> m_previous;
    std::vector<CDrawState*> m_active;
    int m_editMode = kEditModeNormal;
    int m_joined = 0;
    int m_finishCount = 0;
    int m_lastToolCode = 0;
};

StateDrawMgr* GetStateDrawMgr();

// Set to 1 while a typed length places a corner, so the tool that receives
// the click knows it was typed.
int& TypedEntryFlag();
