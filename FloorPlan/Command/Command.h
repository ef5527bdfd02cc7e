#pragma once

#include <string>

class CShape;

// One named, undoable edit of the floor plan. Made by its factory from an
// argument set, run once by the command manager, which then either deletes
// it (not undoable) or keeps it for undo and redo. A command owns its own
// lists and, while it holds them, the shapes it has taken out of the model;
// never the shapes that are in the model. Its destructor frees exactly what
// it owns at that moment.
class CCommand {
public:
    virtual ~CCommand() = default;
    // Applies the edit; also used to redo it.
    virtual void Execute() = 0;
    virtual void Undo() = 0;
    // The display name; may be empty.
    virtual std::string GetName() = 0;
    // Whether the manager keeps the command after running it.
    virtual int IsUndoable() = 0;

    // 1 when the ancestor is met on the shape's parent chain (a shape is not
    // its own ancestor); 0 when either is null.
    static int IsAncestor(CShape* ancestor, CShape* shape);

protected:
    // Takes the shape and every selected shape below it out of the selection
    // of the current layer.
    static void DeselectWithChildren(CShape* shape);
};
