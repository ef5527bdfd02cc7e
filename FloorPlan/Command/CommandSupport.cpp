#include "FloorPlan/Command/CommandSupport.h"

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/walls/WallShape.h"

#include <memory>

std::vector<CShape*> GetSelectedShapes()
{
    CModelManager* model = GetModelManager();
    std::vector<CShape*> shapes;
    const int count = model->GetSelectionCount();
    for (int i = 0; i < count; ++i)
        shapes.push_back(model->GetSelectedAt(i));
    return shapes;
}

CModelingLayer* FindLayerOf(CShape* shape)
{
    if (shape == nullptr)
        return nullptr;
    CModelManager* model = GetModelManager();
    const int count = model->GetLayerCount();
    for (int i = 0; i < count; ++i) {
        CModelingLayer* layer = model->GetLayerAt(i);
        if (layer != nullptr && layer->GetShapesPart()->Find(shape) >= 0)
            return layer;
    }
    return nullptr;
}

CModelingLayer* LayerOrCurrent(CModelingLayer* layer)
{
    CModelManager* model = GetModelManager();
    if (layer != nullptr && model->GetLayerIndex(layer) >= 0)
        return layer;
    return model->GetCurrentLayer();
}

CLayerSwitch::CLayerSwitch(CModelingLayer* layer)
{
    CModelManager* model = GetModelManager();
    m_previous = model->GetCurrentLayer();
    if (layer != nullptr)
        model->SetCurrentLayerObject(layer);
}

CLayerSwitch::~CLayerSwitch()
{
    if (m_previous != nullptr)
        GetModelManager()->SetCurrentLayerObject(m_previous);
}

void RunDockDoorStep()
{
    CommandFactory factory = GetCommandManager()->FindFactory("Add Dock Door");
    if (factory == nullptr)
        return;
    CShapeSet arguments;
    arguments.Add(0);
    arguments.Add(0);
    std::unique_ptr<CCommand> step(factory(&arguments));
    if (step)
        step->Execute();
}

int IsPlainRoomType(int type)
{
    return (type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM && type != TSL_SHAPE_STAIRWAY) ? 1 : 0;
}

int IsTopLevelType(int type)
{
    return (type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM) || type == TSL_SHAPE_ROOMGROUP
            || type == TSL_SHAPE_RULE || type == TSL_SHAPE_COMMENT
        ? 1
        : 0;
}

int AddTopLevelShape(CShape* shape)
{
    if (shape == nullptr)
        return 0;
    CModelManager* model = GetModelManager();
    const int type = shape->GetType();
    if (IsPlainRoomType(type) != 0)
        model->AddRoom(shape);
    else if (type == TSL_SHAPE_STAIRWAY)
        model->AddStairway(shape);
    else if (type == TSL_SHAPE_ROOMGROUP)
        model->AddRoomGroup(shape);
    else if (type == TSL_SHAPE_RULE)
        model->AddRule(shape);
    else if (type == TSL_SHAPE_COMMENT)
        model->AddComment(shape);
    else
        return 0;
    return 1;
}

int RemoveTopLevelShape(CShape* shape)
{
    if (shape == nullptr)
        return 0;
    CModelManager* model = GetModelManager();
    const int type = shape->GetType();
    if (IsPlainRoomType(type) != 0)
        model->RemoveRoom(shape);
    else if (type == TSL_SHAPE_STAIRWAY)
        model->RemoveStairway(shape);
    else if (type == TSL_SHAPE_ROOMGROUP)
        model->RemoveRoomGroup(shape);
    else if (type == TSL_SHAPE_RULE)
        model->RemoveRule(shape);
    else if (type == TSL_SHAPE_COMMENT)
        model->RemoveComment(shape);
    else
        return 0;
    return 1;
}

void TakeDoorOffWall(CWallShapeBase* wall, CDoorShape* door)
{
    if (wall == nullptr || door == nullptr)
        return;
    auto* owner = dynamic_cast<CWallShape*>(wall);
    const bool held = owner != nullptr && owner->GetMappedLink(door) != nullptr;
    wall->RemoveDoor(door);
    // Still mapped: the door was not on this wall, and the wall keeps the link.
    if (!held || owner->GetMappedLink(door) != nullptr)
        return;
    // The wall freed a link no door held, or handed the door's own link over
    // to its doors; the pairing goes with the door.
    CDoorLink* kept = door->GetLink();
    if (kept == nullptr || kept->IsFreedByDoors() == 0)
        return;
    if (kept->IsFirstEnd(door) != 0 || kept->GetEnd(0) == door)
        kept->Detach(door);
    if (kept->IsEmpty() != 0)
        delete kept;
}
