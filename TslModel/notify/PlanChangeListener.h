#pragma once

class CShape;

// What a window watching the floor plan hears from the plan-wide change
// channel (CPlanChangeChannel, reached through GetChangeNotifier()). One call
// per kind of change; every body is empty, so a listener overrides only what
// it shows.
//
// Calls come synchronously, from inside the edit that caused them and before
// the edit has finished: a listener notes what changed and repaints or
// refreshes when the event loop comes back; it never edits the model from a
// call. The channel never owns a listener; a listener removes itself before
// it goes. User-interface thread only.
class CPlanChangeListener {
public:
    // A top-level shape (room of any kind, stairway, room group, comment,
    // rule, background image) entered the model.
    virtual void OnShapeAdded(CShape* shape) { (void)shape; }
    // A top-level shape is about to leave the model: still intact, still in
    // its lists. After this call the listener must not use it again, since
    // it may be destroyed at once.
    virtual void OnShapeRemoving(CShape* shape) { (void)shape; }
    // A shape of the model changed: a top-level shape or one of its parts (a
    // wall, a floor, a door; its GetOwner() is the top-level shape).
    virtual void OnShapeChanged(CShape* shape) { (void)shape; }
    // The floor layers changed: one was added, removed, renamed, shown,
    // hidden, enabled or disabled, or another became current.
    virtual void OnLayersChanged() { }
    // The selection of the model changed.
    virtual void OnSelectionChanged() { }
    // The undo or redo history changed: a command ran, was undone or redone,
    // or the history was cleared.
    virtual void OnUndoHistoryChanged() { }

protected:
    ~CPlanChangeListener() = default;
};
