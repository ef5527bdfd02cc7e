#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/ObjectList.h"

#include <vector>

class CModelingLayer;
class CShapeSet;

// "Merge Rooms": swaps rooms for the room merged from them. The merged rooms
// enter the floor layer that was current when the command was made; undo
// puts each old room back on the layer it left, at its place in the drawing
// order, and selects again what was selected. The command owns the rooms
// that are out of the model (the old ones while done, the merged ones while
// undone) and destroys them when it is dropped.
class CMergeRoomsCommand : public CCommand {
public:
    // Value 0: a CObjectList of the rooms that leave; value 1: a CObjectList
    // of the rooms that enter. Both are copied.
    static CCommand* Create(CShapeSet* arguments);

    CMergeRoomsCommand(CObjectList* oldRooms, CObjectList* newRooms);
    ~CMergeRoomsCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Merge Room"; }
    int IsUndoable() override { return 1; }

private:
    CObjectList m_oldRooms;
    CObjectList m_newRooms;
    // Layer of each old room and its place among that layer's shapes, by
    // index, taken when it left.
    std::vector<CModelingLayer*> m_oldLayers;
    std::vector<int> m_oldPlaces;
    // The selection of the merged rooms' layer before the merge, in order.
    std::vector<CShape*> m_selection;
    CModelingLayer* m_newLayer = nullptr;
    int m_undone = 0;
    int m_executed = 0;
};
