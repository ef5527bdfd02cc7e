#include "FloorPlan/Command/MergeRoomsCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/Shape.h"

#include <cstddef>
#include <new>

CCommand* CMergeRoomsCommand::Create(CShapeSet* arguments)
{
    if (arguments == nullptr)
        return nullptr;
    return new (std::nothrow) CMergeRoomsCommand(reinterpret_cast<CObjectList*>(arguments->GetAt(0)),
        reinterpret_cast<CObjectList*>(arguments->GetAt(1)));
}

CMergeRoomsCommand::CMergeRoomsCommand(CObjectList* oldRooms, CObjectList* newRooms)
{
    if (oldRooms != nullptr)
        oldRooms->CopyTo(&m_oldRooms);
    if (newRooms != nullptr)
        newRooms->CopyTo(&m_newRooms);
    m_newLayer = GetModelManager()->GetCurrentLayer();
}

CMergeRoomsCommand::~CMergeRoomsCommand()
{
    // Never run, the command holds no room: the old ones are in the model
    // and the merged ones are still the caller's.
    if (m_executed == 0)
        return;
    if (m_undone != 0) {
        for (int i = 0; i < m_newRooms.GetCount(); ++i) {
            if (auto* room = static_cast<CShape*>(m_newRooms.GetAt(i)))
                room->Destroy();
        }
        return;
    }
    // Only the old rooms that this command took out of a layer are its own.
    for (int i = 0; i < m_oldRooms.GetCount(); ++i) {
        auto* room = static_cast<CShape*>(m_oldRooms.GetAt(i));
        if (room != nullptr && m_oldLayers[static_cast<std::size_t>(i)] != nullptr)
            room->Destroy();
    }
}

void CMergeRoomsCommand::Execute()
{
    CModelManager* model = GetModelManager();
    {
        CLayerSwitch onLayer(LayerOrCurrent(m_newLayer));
        for (int i = 0; i < m_newRooms.GetCount(); ++i)
            model->AddRoom(static_cast<CShape*>(m_newRooms.GetAt(i)));
    }
    // The merged region was laid out when it was built: no change of it is
    // pending, on the first run or on a redo.
    for (int i = 0; i < m_newRooms.GetCount(); ++i) {
        auto* room = dynamic_cast<CRoomShape*>(static_cast<CShape*>(m_newRooms.GetAt(i)));
        CFloorShape* floor = room != nullptr ? room->GetFloor() : nullptr;
        if (floor != nullptr && floor->GetPlanRegion() != nullptr)
            floor->GetPlanRegion()->SetLayoutDirty(0);
    }
    m_oldLayers.assign(static_cast<std::size_t>(m_oldRooms.GetCount()), nullptr);
    for (int i = 0; i < m_oldRooms.GetCount(); ++i) {
        auto* room = static_cast<CShape*>(m_oldRooms.GetAt(i));
        m_oldLayers[static_cast<std::size_t>(i)] = FindLayerOf(room);
        model->RemoveRoom(room);
    }
    m_undone = 0;
    m_executed = 1;
}

void CMergeRoomsCommand::Undo()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < m_oldRooms.GetCount(); ++i) {
        CModelingLayer* layer = m_oldLayers[static_cast<std::size_t>(i)];
        if (layer == nullptr)
            continue;
        CLayerSwitch onLayer(LayerOrCurrent(layer));
        model->AddRoom(static_cast<CShape*>(m_oldRooms.GetAt(i)));
    }
    for (int i = 0; i < m_newRooms.GetCount(); ++i)
        model->RemoveRoom(static_cast<CShape*>(m_newRooms.GetAt(i)));
    m_undone = 1;
}
