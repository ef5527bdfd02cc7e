#pragma once

class CMemDC;

// A tool of the editor. Every tool is one process-wide instance; the
// drawing-state manager hands it the view's events (world units for the
// mouse) while it is active and lets it draw its feedback on each paint.
// The base does nothing and handles no undo.
class CDrawState {
public:
    virtual ~CDrawState() = default;

    virtual void Draw(CMemDC* dc) { (void)dc; }
    virtual void OnLButtonDown(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonDblClk(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnLButtonUp(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
    virtual void OnMouseMove(unsigned flags, int x, int y) { (void)flags, (void)x, (void)y; }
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
    virtual void Enter() { }
    virtual void Exit() { }
    virtual int HandlesUndo() { return 0; }
    virtual void UndoInState() { }
    virtual void RedoInState() { }
};
