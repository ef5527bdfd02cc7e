#pragma once

#include "FloorPlan/Command/Command.h"

class CModelManager;
class CShape;
class CShapeSet;
class CWallShapeBase;

// "Add Dock Door": keeps touching rooms joined. It drops partner doors that
// no longer match their source doors and, with the auto-align setting on,
// snaps a room onto a neighbour whose floor side lies close and parallel and
// copies the dock doors and windows of each facing wall onto the other. Not
// undoable; its changes stay. Rooms and the model are borrowed.
class CAddDockDoorCommand : public CCommand {
public:
    // Value 0: the model (null in the all-rooms mode); 1: a room, or null for
    // every selected room.
    static CCommand* Create(CShapeSet* arguments);

    CAddDockDoorCommand(CModelManager* model, CShape* room);
    void Execute() override;
    void Undo() override { }
    std::string GetName() override { return "Add Dock Door"; }
    int IsUndoable() override { return 0; }

private:
    void DropStalePartners();
    void Pair(CShape* fixed, CShape* moving);
    void CopyOpenings(CWallShapeBase* from, CWallShapeBase* to);
    int SnapTolerance();

    CModelManager* m_model = nullptr;
    CShape* m_room = nullptr;
    int m_executed = 0;
    int m_allRooms = 0;
    int m_pickPixels = 3;
};
