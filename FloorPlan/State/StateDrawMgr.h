#pragma once

#include <exception>
#include <string>
#include <vector>

class CDrawState;
class CMemDC;
class CShapeSet;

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
// active states in the order they were added, and its tool codes. When no
// tool is active the select state is. The states are not owned: each is a
// single instance of the process. User-interface thread only; states call
// SetState and FinishState from inside their handlers.
class StateDrawMgr {
public:
    StateDrawMgr();
    virtual ~StateDrawMgr() = default;

    // The select state.
    CDrawState* GetDefaultState();
    // Makes the state active. Without keepPrevious the active states are
    // replaced (each is exited, the new one entered). With it the first such
    // call replaces them too, and each further one until the next ordinary
    // call adds its state beside them (joined states). A null state is
    // ignored.
    void SetState(CDrawState* state, int keepPrevious);
    // One active state is done; when all are, the select state takes over.
    void FinishState();
    // The active state when exactly one is active, else null.
    CDrawState* GetActiveState();
    int GetActiveCount() const { return static_cast<int>(m_active.size()); }
    CDrawState* GetActiveAt(int index) const { return m_active[static_cast<std::size_t>(index)]; }

    // A state that switches tools while it handles the event hands the same
    // event once more to the states that are then active. A state that throws
    // is logged and finished; the event counts as handled.
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonDblClk(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnRButtonUp(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    void OnKeyUp(unsigned key, unsigned repeat, unsigned flags);

    // A tool code (1001 to 1012) or Undo (2001) and Redo (2002); others are
    // ignored.
    void OnCommand(int code);
    // The tool code last handed over (0 before any).
    int GetLastToolCode() const { return m_lastToolCode; }
    void DrawStates(CMemDC* dc);
    int CanStateUndo();
    int CanStateRedo();
    void UndoInStates();
    void RedoInStates();

    // 100 in the arc-wall mode, else 0.
    int GetEditMode() const { return m_editMode; }
    void SetEditMode(int mode) { m_editMode = mode; }

private:
    template <typename Call> void Deliver(int line, Call call);
    void Fail(int line, const std::exception* error);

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

// Runs the named command through the command manager.
void ExecuteStateCommand(const std::string& name, CShapeSet* arguments, int appendToGroup);
// Closes the open undo group, so that the next command starts a new one.
void EndCommandGroup();
