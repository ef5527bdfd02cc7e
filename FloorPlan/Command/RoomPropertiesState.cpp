#include "FloorPlan/Command/RoomPropertiesState.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"

CRoomPropertiesState CRoomPropertiesState::Capture(CRoomShape* room)
{
    CRoomPropertiesState state;
    if (room == nullptr)
        return state;
    state.m_name = room->GetName();
    state.m_additionalInfo = room->GetAdditionMessage();
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall == nullptr)
            continue;
        if (CLineShape* side = room->GetSideOfWall(wall))
            state.m_sides.push_back({ side->GetHead(), side->GetTail(), side->GetArcHeight() });
        Wall w { wall->GetHeight(), wall->GetUsed(), wall->GetVisible(), 0, {} };
        if (CWallLayerManager* layers = wall->GetLayerManager()) {
            w.anchor = layers->GetAnchor();
            for (int j = 0; j < layers->GetCount(); ++j)
                if (CWallLayer* layer = layers->GetLayerAt(j))
                    w.layers.push_back({ layer->GetMaterial(), layer->GetDirection(), layer->GetHeight(),
                        layer->GetEstimationDirection() });
        }
        state.m_walls.push_back(std::move(w));
    }
    if (CFloorShape* floor = room->GetFloor()) {
        state.m_hasFloor = true;
        state.m_floorMaterial = floor->GetMaterial();
        state.m_floorDirection = floor->GetDirection();
        for (int i = 0; i < floor->GetBorderCount(); ++i) {
            CBorderShape* b = floor->GetBorderAt(i);
            if (b != nullptr)
                state.m_borders.push_back({ b->GetBorderType(), b->GetCutStyle(), b->GetDirection(),
                    b->GetHeight(), b->GetMaterial() });
        }
    }
    if (CCeilingShape* ceiling = room->GetCeiling()) {
        state.m_hasCeiling = true;
        state.m_ceilingMaterial = ceiling->GetMaterial();
        state.m_ceilingDirection = ceiling->GetDirection();
        state.m_ceilingUsed = ceiling->GetUsed();
        state.m_ceilingVisible = ceiling->GetVisible();
    }
    return state;
}

void CRoomPropertiesState::Restore(CRoomShape* room) const
{
    if (room == nullptr)
        return;
    room->SetName(m_name);
    room->SetAdditionMessage(m_additionalInfo);
    const bool outlineChanged = !(Capture(room).m_sides == m_sides);
    size_t sideIndex = 0;
    for (int i = 0; i < room->GetWallCount() && i < static_cast<int>(m_walls.size()); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall == nullptr)
            continue;
        if (CLineShape* side = room->GetSideOfWall(wall); side != nullptr && sideIndex < m_sides.size()) {
            const Side& s = m_sides[sideIndex++];
            side->SetHead(s.head.x, s.head.y);
            side->SetTail(s.tail.x, s.tail.y);
            side->SetArcHeight(s.arcHeight);
        }
        const Wall& w = m_walls[static_cast<size_t>(i)];
        wall->SetHeight(w.height);
        wall->SetUsed(w.used);
        wall->SetVisible(w.visible);
        CWallLayerManager* layers = wall->GetLayerManager();
        if (layers == nullptr)
            continue;
        layers->SetAnchor(w.anchor);
        if (layers->GetCount() != static_cast<int>(w.layers.size()) && !w.layers.empty())
            layers->SetCount(static_cast<int>(w.layers.size()));
        for (int j = 0; j < layers->GetCount() && j < static_cast<int>(w.layers.size()); ++j) {
            if (CWallLayer* layer = layers->GetLayerAt(j)) {
                const Layer& values = w.layers[static_cast<size_t>(j)];
                layer->SetHeight(values.size);
                layer->SetMaterial(values.material);
                layer->SetDirection(values.direction);
                layer->SetEstimationDirection(values.angle);
            }
        }
        layers->FitToWall();
    }
    if (CFloorShape* floor = room->GetFloor(); floor != nullptr && m_hasFloor) {
        floor->SetMaterial(m_floorMaterial);
        floor->SetDirection(m_floorDirection);
        // Borders that still match in number keep their shapes; otherwise the
        // list is made again from the values.
        if (floor->GetBorderCount() != static_cast<int>(m_borders.size())) {
            while (floor->GetBorderCount() > 0)
                floor->RemoveBorderAt(0);
            for (const Border& b : m_borders)
                floor->AddBorder(b.width, b.type, b.cutStyle);
        }
        for (int i = 0; i < floor->GetBorderCount(); ++i) {
            CBorderShape* shape = floor->GetBorderAt(i);
            const Border& b = m_borders[static_cast<size_t>(i)];
            shape->SetCutStyle(b.cutStyle);
            shape->SetBorderType(b.type);
            shape->SetMaterial(b.material);
            shape->SetHeight(b.width);
            shape->SetDirection(b.direction);
        }
    }
    if (CCeilingShape* ceiling = room->GetCeiling(); ceiling != nullptr && m_hasCeiling) {
        ceiling->SetMaterial(m_ceilingMaterial);
        ceiling->SetDirection(m_ceilingDirection);
        ceiling->SetUsed(m_ceilingUsed);
        ceiling->SetVisible(m_ceilingVisible);
    }
    if (outlineChanged) {
        room->SetFloorUpdatePending(1);
        room->SetCeilingUpdatePending(1);
    }
    room->NotifyChanged();
}
