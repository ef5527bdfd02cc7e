#include "FloorPlan/Command/DeleteShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/DeleteCeilingCommand.h"
#include "FloorPlan/Command/DeleteWallCommand.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/WallShapeBase.h"
#include "TslModel/plan/walls/WindowShape.h"

#include <new>

namespace {

int IsEditableImage(CShape* shape)
{
    auto* image = dynamic_cast<CModelBackgroundImage*>(shape);
    return image != nullptr && image->GetMovable() != 0 ? 1 : 0;
}

// Whether the wall still lists the door or window.
bool WallHolds(CWallShapeBase* wall, CShape* opening)
{
    if (wall == nullptr)
        return false;
    for (int i = 0; i < wall->GetDoorCount(); ++i) {
        if (wall->GetDoorAt(i) == static_cast<void*>(opening))
            return true;
    }
    for (int i = 0; i < wall->GetWindowCount(); ++i) {
        if (wall->GetWindowAt(i) == static_cast<void*>(opening))
            return true;
    }
    return false;
}

} // namespace

CCommand* CDeleteShapesCommand::Create(CShapeSet* arguments)
{
    auto* shapes = arguments != nullptr ? reinterpret_cast<CObjectList*>(arguments->GetAt(0)) : nullptr;
    return new (std::nothrow) CDeleteShapesCommand(shapes);
}

CDeleteShapesCommand::CDeleteShapesCommand(CObjectList* shapes)
{
    if (shapes != nullptr) {
        shapes->CopyTo(&m_shapes);
        return;
    }
    for (CShape* selected : GetSelectedShapes())
        m_shapes.Add(selected);
}

CDeleteShapesCommand::~CDeleteShapesCommand()
{
    if (m_done == 0)
        return;
    for (auto& [shape, layer] : m_removed)
        DestroyOwnedShape(shape);
    // Doors and windows that this command took off a wall are its own too.
    for (auto& [opening, host] : m_openings) {
        if (host != nullptr)
            opening->Destroy();
    }
}

CCommand* CDeleteShapesCommand::SubCommandFor(CShape* key, CShape* wallOrCeiling, bool ceiling)
{
    auto& slot = m_subCommands[key];
    if (!slot) {
        if (ceiling)
            slot = std::make_unique<CDeleteCeilingCommand>(wallOrCeiling);
        else
            slot = std::make_unique<CDeleteWallCommand>(wallOrCeiling);
    }
    return slot.get();
}

void CDeleteShapesCommand::RemoveDoor(CShape* shape, int& index)
{
    auto* door = dynamic_cast<CDoorShape*>(shape);
    if (door == nullptr)
        return;
    if (CDoorLink* link = door->GetLink()) {
        CDoorShape* partner = link->GetEnd(1);
        if (partner != nullptr && partner != door) {
            // The partner was made from this door for the neighbouring
            // room; without its source it would stand alone in that wall.
            TakeDoorOffWall(dynamic_cast<CWallShapeBase*>(partner->GetParent()), partner);
            if (CDoorLink* left = partner->GetLink())
                left->Detach(partner);
            GetModelManager()->Deselect(partner);
            // Listed as well (both ends selected), the partner must not be
            // met again as an entry of its own once it is destroyed.
            const int listed = m_shapes.Find(partner);
            if (listed >= 0) {
                m_shapes.RemoveAt(listed);
                if (listed < index)
                    --index;
            }
            partner->Destroy();
        } else if (partner == door) {
            // Deleting the partner end itself: only the pairing goes, so
            // that the source door never points at a door off its wall.
            link->Detach(door);
        }
    }
    auto* host = dynamic_cast<CWallShapeBase*>(door->GetParent());
    TakeDoorOffWall(host, door);
    GetModelManager()->Deselect(door);
    m_openings.emplace_back(door, host != nullptr && !WallHolds(host, door) ? host : nullptr);
}

void CDeleteShapesCommand::Execute()
{
    CModelManager* model = GetModelManager();
    m_removed.clear();
    m_openings.clear();
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        const int type = shape->GetType();
        if (IsTopLevelType(type) != 0) {
            CModelingLayer* layer = FindLayerOf(shape);
            // A shape that is no longer in the model is not this command's
            // to take, nor to destroy later.
            if (layer == nullptr)
                continue;
            RemoveTopLevelShape(shape);
            m_removed.emplace_back(shape, layer);
        } else if (type == TSL_SHAPE_WALLSECTION) {
            SubCommandFor(shape, shape->GetParent(), false)->Execute();
        } else if (type == TSL_SHAPE_WALL) {
            SubCommandFor(shape, shape, false)->Execute();
        } else if (type == TSL_SHAPE_WALLLAYER) {
            SubCommandFor(shape->GetParent(), shape->GetParent(), false)->Execute();
        } else if (type == TSL_SHAPE_CEILING) {
            SubCommandFor(shape, shape, true)->Execute();
        } else if (type == TSL_SHAPE_WINDOW) {
            auto* window = dynamic_cast<CWindowShape*>(shape);
            auto* host = dynamic_cast<CWallShapeBase*>(shape->GetParent());
            if (window != nullptr && host != nullptr)
                host->RemoveWindow(window);
            model->Deselect(shape);
            if (CShape* owner = shape->GetOwner())
                owner->NotifyChanged();
            m_openings.emplace_back(shape, host != nullptr && !WallHolds(host, shape) ? host : nullptr);
        } else if (type == TSL_SHAPE_DOOR) {
            RemoveDoor(shape, i);
        } else if (type == TSL_SHAPE_BACKGROUNDIMAGE && IsEditableImage(shape) != 0) {
            model->RemoveBackgroundImage(shape);
            m_shapes.RemoveAt(i);
            --i;
            shape->Destroy();
        }
    }
    m_done = 1;
    if (model->GetRoomCount(nullptr) == 0 && model->GetRoomGroupCount(nullptr) == 0
        && model->GetStairwayCount(nullptr) == 0) {
        GetLayoutCache()->RemoveAll();
        GetViewFlags()->SetEstimateState(0);
    }
}

void CDeleteShapesCommand::Undo()
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        CShape* key = shape->GetType() == TSL_SHAPE_WALLLAYER ? shape->GetParent() : shape;
        auto found = m_subCommands.find(key);
        if (found != m_subCommands.end())
            found->second->Undo();
    }
    for (auto& [opening, host] : m_openings) {
        auto* wall = dynamic_cast<CWallShapeBase*>(host);
        if (wall == nullptr)
            continue;
        opening->NotifyChanged();
        if (auto* window = dynamic_cast<CWindowShape*>(opening)) {
            wall->AddWindow(window);
            if (CShape* owner = opening->GetOwner())
                owner->NotifyChanged();
        } else if (auto* door = dynamic_cast<CDoorShape*>(opening)) {
            wall->AddDoor(door, nullptr);
            CShape* room = door->GetOwner();
            model->Select(room);
            RunDockDoorStep();
            model->Deselect(room);
        }
    }
    for (auto& [shape, layer] : m_removed) {
        shape->NotifyChanged();
        CLayerSwitch onLayer(LayerOrCurrent(layer));
        AddTopLevelShape(shape);
        if (IsPlainRoomType(shape->GetType()) != 0) {
            model->Select(shape);
            RunDockDoorStep();
            model->Deselect(shape);
        }
    }
    m_done = 0;
}
