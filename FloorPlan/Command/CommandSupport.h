#pragma once

#include <vector>

class CDoorShape;
class CModelingLayer;
class CShape;
class CWallShapeBase;

// Small helpers the edit commands share. They work on the process-wide model
// and borrow every shape and layer they are given.

// The selected shapes of the current layer, in selection order.
std::vector<CShape*> GetSelectedShapes();
// The floor layer that holds a top-level shape, or null.
CModelingLayer* FindLayerOf(CShape* shape);
// The layer when the model still has it, else the current one.
CModelingLayer* LayerOrCurrent(CModelingLayer* layer);
// Makes a layer current for the lifetime of the object and puts the
// previous current layer back at its end; a layer the model no longer has
// leaves the current layer as it is.
class CLayerSwitch {
public:
    explicit CLayerSwitch(CModelingLayer* layer);
    CLayerSwitch(const CLayerSwitch&) = delete;
    CLayerSwitch& operator=(const CLayerSwitch&) = delete;
    ~CLayerSwitch();

private:
    CModelingLayer* m_previous = nullptr;
};
// Runs "Add Dock Door" on every selected room directly through its factory,
// never through the manager, so that it leaves no trace on the undo stacks;
// nothing while no such command is registered.
void RunDockDoorStep();
// Puts a top-level shape into the current layer by the model operation of
// its kind; 0 for kinds that are not top-level shapes.
int AddTopLevelShape(CShape* shape);
// Takes a top-level shape out of the model by the operation of its kind; 0
// for kinds that are not top-level shapes.
int RemoveTopLevelShape(CShape* shape);
// 1 for the kinds that AddTopLevelShape handles.
int IsTopLevelType(int type);
// 1 for the room kinds that are not stairways (26, 27, 28, 30, 31).
int IsPlainRoomType(int type);
// Takes a door off its wall. The link the wall kept for the door (the door
// at its first end) leaves the wall with it: the door is detached from it
// and, once no door is attached to it any more, it is freed, since no one
// else would free it. A partner on that link loses its pairing; the
// dock-door step pairs doors again.
void TakeDoorOffWall(CWallShapeBase* wall, CDoorShape* door);
