#include "FloorPlan/State/PopupMenus.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/MenuRowTable.h"
#include "FloorPlan/Actions/PopupCommands.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeQueries.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"
#include "materials/TilePatternRegistry.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Command ids of the rows.
enum : unsigned {
    kIdPaste = 57637,
    kIdUndo = 57643,
    kIdRedo = 57644,
    kIdCut = 57635,
    kIdCopy = 57634,
    kIdDimension = 41798,
    kIdShowTakeoffImage = 32836,
    kIdZoomToRectangle = 32951,
    kIdTakeoffScale = 32785,
};

std::vector<CShape*> Selection()
{
    std::vector<CShape*> shapes;
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetSelectionCount(); ++i) {
        if (CShape* shape = model->GetSelectedAt(i)) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

bool AnySelected(const std::function<bool(CShape*)>& test)
{
    for (CShape* shape : Selection()) {
        if (test(shape)) {
            return true;
        }
    }
    return false;
}

bool IsType(CShape* shape, int type)
{
    return shape->GetType() == type;
}

int MaterialType(CMaterial* material)
{
    return material != nullptr ? material->GetType() : -1;
}

int FloorMaterialType(CShape* shape)
{
    CRoomShape* room = AsRoom(shape);
    return room != nullptr && room->GetFloor() != nullptr ? MaterialType(room->GetFloor()->GetMaterial()) : -1;
}

bool EstimateValid()
{
    return GetViewFlags()->GetEstimateState() == 1;
}

void Enable(CMenuMgrBase* manager, TslMenuRow* row, bool enabled)
{
    manager->EnableItemById(row->owner, row->id, enabled);
}

void Rename(CMenuMgrBase* manager, TslMenuRow* row, const QString& text)
{
    manager->RenameItemById(row->owner, row->id, text);
}

void Remove(CMenuMgrBase* manager, TslMenuRow* row)
{
    manager->RemoveItemsByText(row->owner, QString::fromUtf8(row->text));
}

// The enable rules.

void UpdateUndo(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, GetCommandManager()->CanUndo() != 0);
}

void UpdateRedo(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, GetCommandManager()->CanRedo() != 0);
}

void UpdateSel(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, GetModelManager()->GetSelectionCount() > 0);
}

void UpdateClip(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, GetModelManager()->GetClipboardCount() > 0);
}

void UpdateHoles(CMenuMgrBase* manager, TslMenuRow* row)
{
    CModelManager* model = GetModelManager();
    bool any = model->GetRoomGroupCount(nullptr) > 0 || model->GetStairwayCount(nullptr) > 0;
    for (int i = 0; !any && i < model->GetRoomCount(nullptr); ++i) {
        CShape* room = model->GetRoomAt(i, nullptr);
        any = room != nullptr && IsType(room, TSL_SHAPE_ROOM);
    }
    Enable(manager, row, any);
}

// Only rooms that overlap or touch can become one: two selected rooms apart
// from each other would make the command do nothing.
void UpdateMerge(CMenuMgrBase* manager, TslMenuRow* row)
{
    std::vector<CShape*> rooms;
    for (CShape* shape : Selection()) {
        if (IsType(shape, TSL_SHAPE_ROOM)) {
            rooms.push_back(shape);
        }
    }
    bool merges = false;
    for (std::size_t i = 0; !merges && i < rooms.size(); ++i) {
        for (std::size_t k = i + 1; !merges && k < rooms.size(); ++k) {
            merges = TslPopup::RoomsMerge(rooms[i], rooms[k]);
        }
    }
    Enable(manager, row, merges);
}

void UpdateEst(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, EstimateValid());
}

void UpdateRoll(CMenuMgrBase* manager, TslMenuRow* row)
{
    bool hard = false;
    bool other = false;
    for (CShape* shape : Selection()) {
        if (!IsType(shape, TSL_SHAPE_ROOM) && !IsType(shape, TSL_SHAPE_STAIRWAY)) {
            continue;
        }
        const int type = FloorMaterialType(shape);
        if (type == CMaterial::kTile || type == CMaterial::kLaminate || type == CMaterial::kHardwood) {
            hard = true;
        } else if (type >= 0) {
            other = true;
        }
    }
    Enable(manager, row, EstimateValid() && !hard && other);
}

void UpdateSteps(CMenuMgrBase* manager, TslMenuRow* row)
{
    const std::vector<CShape*> shapes = Selection();
    bool all = !shapes.empty();
    for (CShape* shape : shapes) {
        all = all && IsType(shape, TSL_SHAPE_STAIRWAY);
    }
    Enable(manager, row, EstimateValid() && all);
}

bool CarriesPatternMaterial(CShape* shape, int (*carries)(CShape*, int))
{
    for (int type : { 0, 1, 2, 5 }) {
        if (carries(shape, type) != 0) {
            return true;
        }
    }
    return false;
}

void UpdatePattern(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* shape) {
        if (IsRoomKindType(shape->GetType())) {
            return CarriesPatternMaterial(shape, &RoomUsesMaterialType);
        }
        CShape* parent = shape->GetParent();
        if (IsType(shape, TSL_SHAPE_CEILING) || IsType(shape, TSL_SHAPE_WALLLAYER)
            || (parent != nullptr && IsType(parent, TSL_SHAPE_BORDER))) {
            return CarriesPatternMaterial(shape, &ShapeHasMaterialType);
        }
        return false;
    }));
}

void UpdateCentre(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* shape) {
        const int type = shape->GetType();
        return (IsRoomKindType(type) || type == TSL_SHAPE_WALL || type == TSL_SHAPE_WALLLAYER)
            && CarriesPatternMaterial(shape, &ShapeUsesMaterialType);
    }));
}

bool IsLaidMaterial(int type)
{
    return type >= CMaterial::kCarpet && type <= CMaterial::kHardwood;
}

void UpdateLayout(CMenuMgrBase* manager, TslMenuRow* row)
{
    // The row runs a command that shows its dialog; without one it would do
    // nothing.
    if (GetCommandManager()->FindFactory("Set Layout Direction...") == nullptr) {
        Enable(manager, row, false);
        return;
    }
    Enable(manager, row, AnySelected([](CShape* shape) {
        const int type = shape->GetType();
        if (IsRoomKindType(type) && type != TSL_SHAPE_STAIRWAY) {
            return IsLaidMaterial(FloorMaterialType(shape));
        }
        if (CCeilingShape* ceiling = AsCeiling(shape)) {
            return IsLaidMaterial(MaterialType(ceiling->GetMaterial()));
        }
        if (CWallLayer* layer = AsWallLayer(shape)) {
            return IsLaidMaterial(MaterialType(layer->GetMaterial()));
        }
        return false;
    }));
}

void UpdateTiles(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, GetModelManager()->GetSelectionCount() > 0 && GetTilePatternRegistry()->GetCount(1) != 0);
}

void UpdateProps(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* s) { return IsType(s, TSL_SHAPE_ROOM) || IsType(s, TSL_SHAPE_STAIRWAY); }));
}

void UpdateDoorWin(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* s) { return IsType(s, TSL_SHAPE_WINDOW) || IsType(s, TSL_SHAPE_DOOR); }));
}

void UpdateWallLayer(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* s) { return IsType(s, TSL_SHAPE_WALLLAYER); }));
}

void UpdateTemplate(CMenuMgrBase* manager, TslMenuRow* row)
{
    Enable(manager, row, AnySelected([](CShape* s) { return !IsType(s, TSL_SHAPE_STAIRWAY) && !IsType(s, TSL_SHAPE_COMMENT); }));
}

CModelBackgroundImage* AsImage(CShape* shape)
{
    return dynamic_cast<CModelBackgroundImage*>(shape);
}

void UpdateImageFree(CMenuMgrBase* manager, TslMenuRow* row)
{
    CModelManager* model = GetModelManager();
    const int count = model->GetBackgroundImageCount(nullptr);
    CModelBackgroundImage* last = count > 0 ? AsImage(model->GetBackgroundImageAt(count - 1, nullptr)) : nullptr;
    Enable(manager, row, last == nullptr || last->GetMovable() != 0);
}

// The caption rules.

void UpdateTakeoffShown(CMenuMgrBase* manager, TslMenuRow* row)
{
    if (GetModelManager()->GetBackgroundImageCount(nullptr) == 0) {
        Remove(manager, row);
    }
}

void UpdateActivate(CMenuMgrBase* manager, TslMenuRow* row)
{
    const std::vector<CShape*> shapes = Selection();
    int rooms = 0;
    int active = 0;
    bool surfacesOnly = !shapes.empty();
    for (CShape* shape : shapes) {
        const int type = shape->GetType();
        if (IsRoomKindType(type)) {
            ++rooms;
            CRoomShape* room = AsRoom(shape);
            active += room != nullptr && room->GetActiveFlag() != 0 ? 1 : 0;
        }
        surfacesOnly = surfacesOnly
            && (type == TSL_SHAPE_WALL || type == TSL_SHAPE_CEILING || type == TSL_SHAPE_PLANREGION
                || type == TSL_SHAPE_WALLSECTION);
    }
    if (rooms > 0 && active == rooms) {
        Rename(manager, row, QStringLiteral("Deactivate"));
    } else if (surfacesOnly) {
        Enable(manager, row, false);
    } else if (active == 0 && !shapes.empty()) {
        Rename(manager, row, QStringLiteral("Activate"));
    } else {
        Enable(manager, row, !shapes.empty());
    }
}

QString HideShowText(bool visible, const char* text)
{
    return (visible ? QStringLiteral("Hide %1") : QStringLiteral("Show %1")).arg(QString::fromUtf8(text));
}

void UpdateHideShow(CMenuMgrBase* manager, TslMenuRow* row)
{
    const std::vector<CShape*> shapes = Selection();
    bool onlyRooms = !shapes.empty();
    for (CShape* shape : shapes) {
        onlyRooms = onlyRooms && IsType(shape, TSL_SHAPE_ROOM);
    }
    if (!onlyRooms) {
        Remove(manager, row);
        return;
    }
    bool used = false;
    bool visible = false;
    for (CShape* shape : shapes) {
        CRoomShape* room = AsRoom(shape);
        if (room == nullptr) {
            continue;
        }
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            if (wall != nullptr && wall->GetUsed() != 0) {
                used = true;
                visible = visible || wall->GetVisible() != 0;
            }
        }
        CCeilingShape* ceiling = room->GetCeiling();
        if (ceiling != nullptr && ceiling->GetUsed() != 0) {
            used = true;
            visible = visible || ceiling->GetVisible() != 0;
        }
    }
    Rename(manager, row, HideShowText(visible, row->text));
    if (!used) {
        Enable(manager, row, false);
    }
}

void UpdateHideShowStair(CMenuMgrBase* manager, TslMenuRow* row)
{
    const std::vector<CShape*> shapes = Selection();
    bool onlyStairways = !shapes.empty();
    for (CShape* shape : shapes) {
        onlyStairways = onlyStairways && IsType(shape, TSL_SHAPE_STAIRWAY);
    }
    if (!onlyStairways) {
        Remove(manager, row);
        return;
    }
    int used = 0;
    int visible = 0;
    int hidden = 0;
    for (CShape* shape : shapes) {
        CRoomShape* stairway = AsRoom(shape);
        for (int i = 0; stairway != nullptr && i < stairway->GetWallCount(); ++i) {
            CWallShape* wall = stairway->GetWallAt(i);
            if (wall == nullptr) {
                continue;
            }
            if (wall->GetUsed() != 0) {
                ++used;
            } else if (wall->GetVisible() != 0) {
                ++visible;
            } else {
                ++hidden;
            }
        }
    }
    if (visible > 0 && hidden > 0) {
        Remove(manager, row);
        return;
    }
    Rename(manager, row, HideShowText(visible > 0, row->text));
    if (used == 0) {
        Enable(manager, row, false);
    }
}

void UpdateFixed(CMenuMgrBase* manager, TslMenuRow* row)
{
    const std::vector<CShape*> shapes = Selection();
    int images = 0;
    int fixed = 0;
    for (CShape* shape : shapes) {
        if (IsType(shape, TSL_SHAPE_BACKGROUNDIMAGE)) {
            ++images;
            CModelBackgroundImage* image = AsImage(shape);
            fixed += image != nullptr && image->GetMovable() == 0 ? 1 : 0;
        }
    }
    if (images > 0 && fixed == images) {
        Rename(manager, row, QStringLiteral("Fixed"));
    } else if (fixed == 0 && !shapes.empty()) {
        Rename(manager, row, QStringLiteral("Activate"));
    } else {
        Enable(manager, row, !shapes.empty());
    }
}

void UpdateOverlay(CMenuMgrBase* manager, TslMenuRow* row)
{
    Rename(manager, row,
        TslPopup::GetOverlayFlag() == 0 ? QStringLiteral("Overlay Drawings") : QStringLiteral("Underlay Drawings"));
}

// Rows whose work another window of the program does: they go on to the
// main window, which greys them while it cannot run them.
constexpr TslMenuAction kForward = nullptr;
constexpr TslMenuRow kEnd { nullptr, 0, nullptr, nullptr, nullptr, nullptr };

TslMenuRow Item(const char* text, unsigned id, TslMenuAction action, TslMenuUpdate update)
{
    return { text, id, nullptr, action, update, nullptr };
}

TslMenuRow Sub(const char* text, TslMenuRow* table)
{
    return { text, 0, table, nullptr, nullptr, nullptr };
}

const TslMenuRow kSeparator { "-", 0, nullptr, nullptr, nullptr, nullptr };

TslMenuRow g_paste[] = {
    Item("Paste ", kIdPaste, kForward, &UpdateClip),
    Item("Paste Mirrored By X", 1124, &TslPopup::PasteMirroredX, &UpdateClip),
    Item("Paste Mirrored By Y", 1125, &TslPopup::PasteMirroredY, &UpdateClip),
    kEnd,
};

TslMenuRow g_emptySpace[] = {
    Item("Dimension", kIdDimension, kForward, nullptr),
    Item("Show/Hide Takeoff Image", kIdShowTakeoffImage, kForward, &UpdateTakeoffShown),
    kSeparator,
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Sub("Paste", g_paste),
    kEnd,
};

TslMenuRow g_arcMode[] = {
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Sub("Paste", g_paste),
    kEnd,
};

TslMenuRow g_roomShapeEdit[] = {
    Item("Deactivate", 1224, &TslPopup::ToggleActive, &UpdateActivate),
    kSeparator,
    Item("Rotate 90 Degree Clockwise", 1225, &TslPopup::RotateClockwise, &UpdateSel),
    Item("Rotate 90 Degree Counter-clockwise", 1226, &TslPopup::RotateCounterClockwise, &UpdateSel),
    Item("Rotate Arbitrary...", 1232, &TslPopup::RotateArbitrary, &UpdateSel),
    kSeparator,
    Item("Add Rectangular Hole", 1227, &TslPopup::AddRectangularHole, &UpdateHoles),
    Item("Add Circle Hole", 1228, &TslPopup::AddCircleHole, &UpdateHoles),
    Item("Add Free-drawing Hole", 1229, &TslPopup::AddFreeDrawingHole, &UpdateHoles),
    Item("Delete Hole", 1230, &TslPopup::DeleteHole, &UpdateHoles),
    kSeparator,
    Item("Merge Room", 1231, &TslPopup::MergeRooms, &UpdateMerge),
    kEnd,
};

TslMenuRow g_hole[] = {
    Item("Add Rectangular Hole", 1227, &TslPopup::AddRectangularHole, &UpdateHoles),
    Item("Add Circle Hole", 1228, &TslPopup::AddCircleHole, &UpdateHoles),
    Item("Add Free-drawing Hole", 1229, &TslPopup::AddFreeDrawingHole, &UpdateHoles),
    Item("Delete Hole", 1230, &TslPopup::DeleteHole, &UpdateHoles),
    kEnd,
};

TslMenuRow g_stairwayShapeEdit[] = {
    Item("Deactivate", 1724, &TslPopup::ToggleActive, &UpdateActivate),
    kSeparator,
    Item("Rotate 90 Degree Clockwise", 1725, &TslPopup::RotateClockwise, &UpdateSel),
    Item("Rotate 90 Degree Counter-clockwise", 1726, &TslPopup::RotateCounterClockwise, &UpdateSel),
    Item("Rotate Arbitrary...", 1727, &TslPopup::RotateArbitrary, &UpdateSel),
    kEnd,
};

TslMenuRow g_seamEdit[] = {
    Item("Add Length Seam", 1324, &TslPopup::AddLengthSeam, &UpdateEst),
    Item("Add T-seam", 1325, &TslPopup::AddTSeam, &UpdateEst),
    kSeparator,
    Item("Delete Seam", 1326, &TslPopup::DeleteSeam, &UpdateEst),
    kSeparator,
    Item("Switch Seam Side", 1327, &TslPopup::SwitchSeamSide, &UpdateRoll),
    Item("Switch Layout Direction", 1328, &TslPopup::SwitchLayoutDirection, &UpdateRoll),
    kSeparator,
    Item("Change Steps Per Break...", 1329, &TslPopup::ChangeStepsPerBreak, &UpdateSteps),
    kEnd,
};

TslMenuRow g_room[] = {
    Sub("Shape Edit", g_roomShapeEdit),
    kSeparator,
    Sub("Seam Edit", g_seamEdit),
    kSeparator,
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Item("Cut", kIdCut, kForward, &UpdateSel),
    Item("Copy", kIdCopy, kForward, &UpdateSel),
    Sub("Paste", g_paste),
    Item("Delete", 1424, &TslPopup::DeleteSelection, &UpdateSel),
    kSeparator,
    Item("Set Tile Pattern ", 1431, kForward, &UpdateTiles),
    Item("Set Pattern Start", 1425, &TslPopup::SetPatternStart, &UpdatePattern),
    Item("Center Pattern", 1924, &TslPopup::CenterPattern, &UpdateCentre),
    Item("Set Layout Direction...", 1426, &TslPopup::SetLayoutDirection, &UpdateLayout),
    Item("Wall/Ceiling", 1427, &TslPopup::ToggleRoomWallsAndCeilings, &UpdateHideShow),
    Item("Areas/Perimeters", 1428, kForward, &UpdateProps),
    Item("Save to Template", 1429, kForward, &UpdateTemplate),
    kSeparator,
    Item("Properties", 1430, kForward, &UpdateProps),
    kEnd,
};

TslMenuRow g_stairway[] = {
    Sub("Shape Edit", g_stairwayShapeEdit),
    kSeparator,
    Sub("Seam Edit", g_seamEdit),
    kSeparator,
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Item("Cut", kIdCut, kForward, &UpdateSel),
    Item("Copy", kIdCopy, kForward, &UpdateSel),
    Sub("Paste", g_paste),
    Item("Delete", 1824, &TslPopup::DeleteSelection, &UpdateSel),
    kSeparator,
    Item("Set Tile Pattern ", 1431, kForward, &UpdateTiles),
    Item("Set Pattern Start", 1825, &TslPopup::SetPatternStart, &UpdatePattern),
    Item("Center Pattern", 1924, &TslPopup::CenterPattern, &UpdateCentre),
    Item("Set Layout Direction...", 1426, &TslPopup::SetLayoutDirection, &UpdateLayout),
    Item("Wall", 1826, &TslPopup::ToggleStairwayWalls, &UpdateHideShowStair),
    Item("Areas/Perimeters", 1827, kForward, &UpdateProps),
    kSeparator,
    Item("Properties", 1828, kForward, &UpdateProps),
    kEnd,
};

TslMenuRow g_surface[] = {
    Sub("Shape Edit", g_hole),
    kSeparator,
    Sub("Seam Edit", g_seamEdit),
    kSeparator,
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Item("Delete", 1824, &TslPopup::DeleteSelection, &UpdateSel),
    kSeparator,
    Item("Set Tile Pattern ", 1431, kForward, &UpdateTiles),
    Item("Set Pattern Start", 1825, &TslPopup::SetPatternStart, &UpdatePattern),
    Item("Center Pattern", 1924, &TslPopup::CenterPattern, &UpdateCentre),
    Item("Set Layout Direction...", 1426, &TslPopup::SetLayoutDirection, &UpdateLayout),
    kSeparator,
    Item("Set Wall Layer...", 1934, kForward, &UpdateWallLayer),
    Item("Delete Wall Layer", 1935, &TslPopup::DeleteWallLayers, &UpdateWallLayer),
    kEnd,
};

TslMenuRow g_planRegion[] = {
    Sub("Shape Edit", g_hole),
    kSeparator,
    Sub("Seam Edit", g_seamEdit),
    kSeparator,
    Item("Set Tile Pattern ", 1431, kForward, &UpdateTiles),
    Item("Set Pattern Start", 1825, &TslPopup::SetPatternStart, &UpdatePattern),
    Item("Center Pattern", 1924, &TslPopup::CenterPattern, &UpdateCentre),
    Item("Set Layout Direction...", 1426, &TslPopup::SetLayoutDirection, &UpdateLayout),
    kEnd,
};

TslMenuRow g_wallSection[] = {
    Item("Delete", 1824, &TslPopup::DeleteSelection, &UpdateSel),
    kEnd,
};

TslMenuRow g_doorWindow[] = {
    Item("Delete", 1624, &TslPopup::DeleteSelection, &UpdateSel),
    kSeparator,
    Item("Properties", 1625, &TslPopup::DoorWindowProperties, &UpdateDoorWin),
    kEnd,
};

TslMenuRow g_comment[] = {
    Item("Delete", 1524, &TslPopup::DeleteSelection, &UpdateSel),
    Item("Copy", kIdCopy, kForward, &UpdateSel),
    Item("Paste", kIdPaste, kForward, &UpdateClip),
    kSeparator,
    Item("Properties", 1525, &TslPopup::CommentProperties, nullptr),
    kEnd,
};

TslMenuRow g_dimension[] = {
    Item("Undo", kIdUndo, kForward, &UpdateUndo),
    Item("Redo", kIdRedo, kForward, &UpdateRedo),
    kSeparator,
    Item("Delete", 2024, &TslPopup::DeleteSelection, &UpdateSel),
    kEnd,
};

TslMenuRow g_takeoffImage[] = {
    Item("Fixed", 2027, &TslPopup::ToggleFixed, &UpdateFixed),
    Item("Delete", 2024, &TslPopup::DeleteSelection, &UpdateImageFree),
    kSeparator,
    Item("Rotate 90 Degree Clockwise", 1725, &TslPopup::RotateClockwise, &UpdateImageFree),
    Item("Rotate 90 Degree Counter-clockwise", 1726, &TslPopup::RotateCounterClockwise, &UpdateImageFree),
    Item("Rotate Arbitrary...", 1727, &TslPopup::RotateArbitrary, &UpdateImageFree),
    kSeparator,
    Item("Zoom To Rectangle", kIdZoomToRectangle, kForward, nullptr),
    Item("Set up Takeoff Scale...", kIdTakeoffScale, kForward, nullptr),
    Item("Overlay Drawings", 1729, &TslPopup::ToggleOverlay, &UpdateOverlay),
    Item("Toggle Image Background Display", kIdShowTakeoffImage, kForward, nullptr),
    kEnd,
};

TslMenuRow* TableOf(TslPlanMenu menu)
{
    switch (menu) {
    case TslPlanMenu::Comment:
        return g_comment;
    case TslPlanMenu::Dimension:
        return g_dimension;
    case TslPlanMenu::DoorWindow:
        return g_doorWindow;
    case TslPlanMenu::WallSection:
        return g_wallSection;
    case TslPlanMenu::Surface:
        return g_surface;
    case TslPlanMenu::PlanRegion:
        return g_planRegion;
    case TslPlanMenu::Stairway:
        return g_stairway;
    case TslPlanMenu::Room:
        return g_room;
    case TslPlanMenu::TakeoffImage:
        return g_takeoffImage;
    case TslPlanMenu::ArcMode:
        return g_arcMode;
    case TslPlanMenu::EmptySpace:
        return g_emptySpace;
    case TslPlanMenu::None:
        break;
    }
    return nullptr;
}

std::unique_ptr<CMenuSource> g_source;

} // namespace

CMenuSource* SetPopupRowTable(TslPlanMenu menu)
{
    g_source.reset();
    if (TslMenuRow* table = TableOf(menu)) {
        g_source = std::make_unique<CMenuRowTable>(table);
    }
    return g_source.get();
}
