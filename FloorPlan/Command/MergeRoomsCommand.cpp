#include "FloorPlan/Command/MergeRoomsCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeList.h"

#include <algorithm>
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
        m_selection = GetSelectedShapes();
    }
    // Every place is taken before any room leaves, so that each is the
    // room's place among the shapes that stay plus the rooms before it.
    const auto count = static_cast<std::size_t>(m_oldRooms.GetCount());
    m_oldLayers.assign(count, nullptr);
    m_oldPlaces.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        auto* room = static_cast<CShape*>(m_oldRooms.GetAt(static_cast<int>(i)));
        m_oldLayers[i] = FindLayerOf(room);
        if (m_oldLayers[i] != nullptr)
            m_oldPlaces[i] = model->GetAllShapes()->FindInLayer(room, m_oldLayers[i]);
    }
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
    for (std::size_t i = 0; i < count; ++i) {
        if (m_oldLayers[i] != nullptr)
            model->RemoveRoom(static_cast<CShape*>(m_oldRooms.GetAt(static_cast<int>(i))));
    }
    m_undone = 0;
    m_executed = 1;
}

void CMergeRoomsCommand::Undo()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < m_newRooms.GetCount(); ++i)
        model->RemoveRoom(static_cast<CShape*>(m_newRooms.GetAt(i)));
    // Back in the order of their places, each room at its own: the shapes
    // before it are all back by then.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < m_oldLayers.size(); ++i) {
        if (m_oldLayers[i] != nullptr)
            order.push_back(i);
    }
    std::stable_sort(order.begin(), order.end(),
        [this](std::size_t a, std::size_t b) { return m_oldPlaces[a] < m_oldPlaces[b]; });
    CShapeList* shapes = model->GetAllShapes();
    for (std::size_t i : order) {
        auto* room = static_cast<CShape*>(m_oldRooms.GetAt(static_cast<int>(i)));
        CModelingLayer* layer = LayerOrCurrent(m_oldLayers[i]);
        CLayerSwitch onLayer(layer);
        model->AddRoom(room);
        const int place = m_oldPlaces[i];
        if (place >= 0 && place < shapes->FindInLayer(room, layer)) {
            shapes->RemoveFromLayer(room, layer);
            shapes->InsertInLayer(place, room, layer);
        }
    }
    {
        CLayerSwitch onLayer(LayerOrCurrent(m_newLayer));
        for (CShape* shape : GetSelectedShapes())
            model->Deselect(shape);
        for (CShape* shape : m_selection) {
            if (shapes->Find(shape) >= 0)
                model->Select(shape);
        }
    }
    m_undone = 1;
}
