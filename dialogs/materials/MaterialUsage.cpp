#include "dialogs/materials/MaterialUsage.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"

namespace {

template <typename Holder> void Release(Holder* holder, CMaterial* material)
{
    if (holder != nullptr && holder->GetMaterial() == material)
        holder->SetMaterial(nullptr);
}

void ReleaseFromRoom(CRoomShape* room, CMaterial* material)
{
    if (CFloorShape* floor = room->GetFloor()) {
        Release(floor, material);
        for (int b = 0; b < floor->GetBorderCount(); ++b)
            Release(floor->GetBorderAt(b), material);
    }
    Release(room->GetCeiling(), material);
    for (int w = 0; w < room->GetWallCount(); ++w) {
        CWallShape* wall = room->GetWallAt(w);
        if (wall == nullptr)
            continue;
        for (int l = 0; l < wall->GetWallLayerCount(); ++l)
            Release(dynamic_cast<CWallLayer*>(wall->GetWallLayerAt(l)), material);
    }
}

void ReleaseFromShape(CShape* shape, CMaterial* material)
{
    if (auto* room = dynamic_cast<CRoomShape*>(shape)) {
        ReleaseFromRoom(room, material);
    } else if (auto* group = dynamic_cast<CRoomGroupShape*>(shape)) {
        for (int r = 0; r < group->GetRoomCount(); ++r)
            ReleaseFromShape(group->GetRoomAt(r), material);
    } else if (auto* region = dynamic_cast<CPlanRegionShape*>(shape)) {
        // A floor's region follows its floor; only free regions carry their own.
        CShape* parent = region->GetParent();
        if (!(parent != nullptr && parent->GetType() == TSL_SHAPE_FLOOR))
            Release(region, material);
    }
}

} // namespace

bool ReleaseMaterialFromModel(CModelManager* model, CMaterial* material)
{
    if (material == nullptr)
        return true;
    if (model != nullptr) {
        for (int i = 0; i < model->GetLayerCount() && material->IsUsed(); ++i) {
            CModelingLayer* layer = model->GetLayerAt(i);
            CObjectList* shapes = layer != nullptr ? layer->GetShapesPart() : nullptr;
            const int count = shapes != nullptr ? shapes->GetCount() : 0;
            for (int s = 0; s < count && material->IsUsed(); ++s)
                ReleaseFromShape(static_cast<CShape*>(shapes->GetAt(s)), material);
        }
    }
    return !material->IsUsed();
}
