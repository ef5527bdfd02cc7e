#pragma once

class CMemDC;

// A tool of the editor. Every tool is one process-wide instance; the
// drawing-state manager hands it the view's events (world units for the
// mouse, flags MK_SHIFT 4 and MK_CONTROL 8) while it is active and lets it
// draw its feedback on each paint, on top of the plan.
//
// A state prepares itself in Enter (its fields, its cursor) and lets go of
// what it built in Exit; Exit may come twice in a row and must tolerate it.
// A state that is done calls StateDrawMgr::FinishState. The base does
// nothing and handles no undo, except that a mouse move repaints the view so
// that the feedback follows the pointer: a state that overrides OnMouseMove
// ends by calling the base.
class CDrawState {
public:
    virtual ~CDrawState() = default;

    virtual void Draw(CMemDC* dc) { (void)dc; }
    virtual void OnLButtonDown(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonDblClk(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonUp(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnMouseMove(unsigned flags, int x, int y);
    virtual void OnRButtonDown(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnRButtonUp(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
    {
        (void)key, (void)repeat, (void)flags;
    }
    virtual void OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
    {
        (void)key, (void)repeat, (void)flags;
    }
    virtual void Notify(int value) { (void)value; }
    virtual void Enter() { }
    virtual void Exit() { }
    virtual int HandlesUndo() { return 0; }
    virtual int CanRedoInState() { return 0; }
    virtual void UndoInState() { }
    virtual void RedoInState() { }
};
