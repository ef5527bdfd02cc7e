#include "FloorPlan/Actions/PopupCommands.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/SetWallLayersCommand.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/Dialogs/CommentSettingsDlg.h"
#include "FloorPlan/Dialogs/DoorSettingsDlg.h"
#include "FloorPlan/Dialogs/RotateShapeDlg.h"
#include "FloorPlan/Dialogs/StepsPerBreakDlg.h"
#include "FloorPlan/Dialogs/WindowSettingsDlg.h"
#include "FloorPlan/State/AddSeamStates.h"
#include "FloorPlan/State/CircleHoleState.h"
#include "FloorPlan/State/DeleteHoleState.h"
#include "FloorPlan/State/DeleteSeamState.h"
#include "FloorPlan/State/FreeDrawHoleState.h"
#include "FloorPlan/State/PasteMirroredState.h"
#include "FloorPlan/State/PatternStartState.h"
#include "FloorPlan/State/RectHoleState.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/OutlineOffset.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/ProjectState.h"

#include <QDialog>

#include <cstdint>
#include <vector>

namespace {

constexpr int kOutlineCapacity = 1000;

int g_overlay = 0;

std::vector<CShape*> Selection()
{
    std::vector<CShape*> shapes;
    CModelManager* model = GetModelManager();
    for (int i = 0; model != nullptr && i < model->GetSelectionCount(); ++i) {
        if (CShape* shape = model->GetSelectedAt(i)) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

// Runs the named command with the selection, in selection order, as its one
// argument; nothing when nothing is selected.
void RunOnSelection(const char* name)
{
    const std::vector<CShape*> shapes = Selection();
    if (shapes.empty()) {
        return;
    }
    CObjectList list;
    for (CShape* shape : shapes) {
        list.Add(shape);
    }
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(&list));
    GetCommandManager()->ExecuteByName(name, &arguments, 0);
}

void Rotate(int direction)
{
    CShapeSet arguments;
    arguments.Add(direction);
    GetCommandManager()->ExecuteByName("Rotate Shapes", &arguments, 0);
}

// A direct change of the plan that is not undoable: the project has
// changed all the same.
void ChangedDirectly()
{
    SetProjectModified(1);
    RepaintActiveView();
}

CModelBackgroundImage* AsImage(CShape* shape)
{
    return dynamic_cast<CModelBackgroundImage*>(shape);
}

// Merging works on outlines grown by the wall thickness: rooms drawn side by
// side keep a wall between their floors, which the grown outlines close.
// One unit more makes rooms whose walls just touch overlap.
int MergeGrowth()
{
    return GetSystemSetting()->GetDefWallThick() + 1;
}

std::vector<TslPoint> OutlineOf(CShape* shape)
{
    std::vector<TslPoint> points(kOutlineCapacity);
    int count = 0;
    shape->GetOutlinePoints(points.data(), kOutlineCapacity, &count);
    points.resize(count > 0 ? static_cast<std::size_t>(count) : 0u);
    return points;
}

CPolygonShape* PolygonOf(std::vector<TslPoint>& points)
{
    if (points.size() < 3) {
        return nullptr;
    }
    CObjectList corners;
    for (TslPoint& point : points) {
        corners.Add(&point);
    }
    return GetShapeFactory()->CreatePolygon(0, 0, &corners, nullptr, nullptr, 0);
}

// The shape's outline moved by the distance (negative grows); the caller
// destroys it.
CPolygonShape* OffsetOf(CShape* shape, int distance)
{
    std::vector<TslPoint> points = OutlineOf(shape);
    CPolygonShape* polygon = PolygonOf(points);
    if (polygon == nullptr) {
        return nullptr;
    }
    CPolygonShape* moved = nullptr;
    OffsetOutline(polygon, distance, &moved, nullptr, nullptr);
    polygon->Destroy();
    return moved;
}

void DestroyShape(CShape* shape)
{
    if (shape != nullptr) {
        shape->Destroy();
    }
}

// The outline of the union of the two grown outlines, shrunk back; empty
// when they do not overlap.
std::vector<TslPoint> MergedOutline(CShape* a, CShape* b)
{
    const int growth = MergeGrowth();
    CPolygonShape* grownA = OffsetOf(a, -growth);
    CPolygonShape* grownB = OffsetOf(b, -growth);
    std::vector<TslPoint> merged;
    if (grownA != nullptr && grownB != nullptr && ShapesOverlap(grownA, grownB) != 0) {
        CObjectList* joined = BooleanOpShapes(grownA, grownB, 3);
        if (joined != nullptr && joined->GetCount() > 0) {
            if (CPolygonShape* shrunk = OffsetOf(static_cast<CShape*>(joined->GetAt(0)), growth)) {
                merged = OutlineOf(shrunk);
                shrunk->Destroy();
            }
        }
        DeleteShapeList(joined);
    }
    DestroyShape(grownA);
    DestroyShape(grownB);
    return merged;
}

// A new room over the outline, with the floor material, name and activity
// of the room it grows from.
CRoomShape* RoomOver(std::vector<TslPoint>& outline, CRoomShape* from)
{
    if (outline.size() < 3) {
        return nullptr;
    }
    const TslPoint origin = outline.front();
    std::vector<TslPoint> relative;
    for (const TslPoint& point : outline) {
        relative.push_back({ point.x - origin.x, point.y - origin.y });
    }
    CObjectList corners;
    for (TslPoint& point : relative) {
        corners.Add(&point);
    }
    CRoomShape* room = GetShapeFactory()->CreateRoom(origin.x, origin.y, &corners);
    if (room == nullptr) {
        return nullptr;
    }
    if (from->GetFloor() != nullptr && room->GetFloor() != nullptr) {
        room->GetFloor()->SetMaterial(from->GetFloor()->GetMaterial());
    }
    room->SetName(from->GetName());
    room->SetActiveFlag(from->GetActiveFlag());
    return room;
}

// Squared distance from the point to the segment.
double SegmentDistance2(const TslPoint& p, const TslPoint& a, const TslPoint& b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// The wall of the room whose base side runs through the point; null when
// the point lies on none (an opening between two merged rooms).
CWallShape* WallThrough(CRoomShape* room, const TslPoint& point)
{
    constexpr double kTolerance2 = 4.0;
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        CLineShape* side = wall != nullptr ? wall->GetSide() : nullptr;
        if (side != nullptr && SegmentDistance2(point, side->GetHead(), side->GetTail()) <= kTolerance2) {
            return wall;
        }
    }
    return nullptr;
}

// What the merged room keeps of the rooms it was made from: the doors and
// windows on its outside walls, and the layers of the walls along the same
// sides. Openings in the walls between the rooms go with those walls.
void CarryOver(CRoomShape* merged, const std::vector<CRoomShape*>& sources)
{
    CShapeFactory* factory = GetShapeFactory();
    for (CRoomShape* source : sources) {
        for (int w = 0; w < source->GetWallCount(); ++w) {
            CWallShape* wall = source->GetWallAt(w);
            CLineShape* side = wall != nullptr ? wall->GetSide() : nullptr;
            if (side == nullptr) {
                continue;
            }
            CWallShape* along = WallThrough(merged, side->GetMidPoint());
            if (along != nullptr && wall->GetLayerManager() != nullptr && wall->GetLayerManager()->GetCount() > 1) {
                along->CopyLayersFrom(wall->GetLayerManager());
            }
            for (int d = 0; d < wall->GetDoorCount(); ++d) {
                CDoorShape* door = wall->GetDoorAt(d);
                const TslPoint at = door != nullptr ? door->GetAbsolutePosition() : TslPoint {};
                CWallShape* host = door != nullptr ? WallThrough(merged, at) : nullptr;
                if (host == nullptr) {
                    continue;
                }
                CDoorShape* copy = factory->CreateDoor(
                    at.x, at.y, door->GetDepth(), door->GetWidth(), door->GetHeight(), door->GetStyle(), merged, host);
                if (copy == nullptr) {
                    continue;
                }
                copy->SetName(door->GetName());
                copy->SetIgnoreArea(door->GetIgnoreArea());
                copy->SetLeafSide(door->GetLeafSide());
                host->AddDoor(copy, nullptr);
            }
            for (int k = 0; k < wall->GetWindowCount(); ++k) {
                CWindowShape* window = wall->GetWindowAt(k);
                const TslPoint at = window != nullptr ? window->GetAbsolutePosition() : TslPoint {};
                CWallShape* host = window != nullptr ? WallThrough(merged, at) : nullptr;
                if (host == nullptr) {
                    continue;
                }
                CWindowShape* copy = factory->CreateWindow(at.x, at.y, window->GetDepth(), window->GetWidth(),
                    window->GetHeight(), window->GetDistanceToFloor(), window->GetDistance(), window->GetStyle(), host,
                    merged);
                if (copy == nullptr) {
                    continue;
                }
                copy->SetName(window->GetName());
                host->AddWindow(copy);
            }
        }
    }
}

void ApplyWallVisibility(CRoomShape* room)
{
    const int visible = GetSystemSetting()->GetShowExpandWallCeiling();
    for (int i = 0; i < room->GetWallCount(); ++i) {
        if (CWallShape* wall = room->GetWallAt(i)) {
            wall->SetVisible(visible);
        }
    }
    if (CCeilingShape* ceiling = room->GetCeiling()) {
        ceiling->SetVisible(visible);
    }
}

} // namespace

namespace TslPopup {

void DeleteSelection()
{
    RunOnSelection("Delete Shapes");
}

void RotateClockwise()
{
    Rotate(1);
}

void RotateCounterClockwise()
{
    Rotate(0);
}

void RotateArbitrary()
{
    CRotateShapeDlg dialog;
    RunDialog(dialog);
}

void ChangeStepsPerBreak()
{
    CStepsPerBreakDlg dialog;
    RunDialog(dialog);
    RepaintActiveView();
}

void ToggleActive()
{
    bool changed = false;
    for (CShape* shape : Selection()) {
        if (CRoomShape* room = AsRoom(shape)) {
            room->SetActiveFlag(room->GetActiveFlag() != 0 ? 0 : 1);
            changed = true;
        }
    }
    if (changed) {
        ChangedDirectly();
    }
}

bool RoomsMerge(CShape* a, CShape* b)
{
    return a != nullptr && b != nullptr && a != b && !MergedOutline(a, b).empty();
}

void MergeRooms()
{
    std::vector<CRoomShape*> work;
    for (CShape* shape : Selection()) {
        if (shape->GetType() == TSL_SHAPE_ROOM) {
            if (CRoomShape* room = AsRoom(shape)) {
                work.push_back(room);
            }
        }
    }
    CObjectList removed;
    CObjectList added;
    while (!work.empty()) {
        CRoomShape* base = work.front();
        CRoomShape* grown = nullptr;
        std::vector<CRoomShape*> sources { base };
        bool absorbed = true;
        while (absorbed) {
            absorbed = false;
            for (std::size_t i = work.size(); i-- > 1;) {
                CRoomShape* current = grown != nullptr ? grown : base;
                std::vector<TslPoint> outline = MergedOutline(current, work[i]);
                if (outline.empty()) {
                    continue;
                }
                CRoomShape* merged = RoomOver(outline, base);
                if (merged == nullptr) {
                    continue;
                }
                ApplyWallVisibility(merged);
                if (grown != nullptr) {
                    grown->Destroy();
                } else {
                    removed.Add(base);
                }
                grown = merged;
                removed.Add(work[i]);
                sources.push_back(work[i]);
                work.erase(work.begin() + static_cast<std::ptrdiff_t>(i));
                absorbed = true;
            }
        }
        // A base that overlaps none of the rooms left is done with, merged or
        // not; the next room becomes the base.
        work.erase(work.begin());
        if (grown != nullptr) {
            CarryOver(grown, sources);
            added.Add(grown);
        }
    }
    if (removed.GetCount() > 0) {
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(&removed));
        arguments.Add(reinterpret_cast<std::intptr_t>(&added));
        GetCommandManager()->ExecuteByName("Merge Rooms", &arguments, 0);
    }
}

void AddFreeDrawingHole()
{
    GetStateDrawMgr()->SetState(GetFreeDrawHoleState(), 0);
}

void AddCircleHole()
{
    GetStateDrawMgr()->SetState(GetCircleHoleState(), 0);
}

void AddRectangularHole()
{
    GetStateDrawMgr()->SetState(GetRectHoleState(), 0);
}

void DeleteHole()
{
    GetStateDrawMgr()->SetState(GetDeleteHoleState(), 0);
}

void AddLengthSeam()
{
    GetStateDrawMgr()->SetState(GetAddLengthSeamState(), 0);
}

void AddTSeam()
{
    GetStateDrawMgr()->SetState(GetAddTSeamState(), 0);
}

namespace {

// A paste is an undo step of its own, not a part of the one before.
void StartPaste(CDrawState* state)
{
    EndCommandGroup();
    GetStateDrawMgr()->SetState(state, 1);
    EndCommandGroup();
}

} // namespace

void PasteMirroredX()
{
    StartPaste(GetPasteMirroredXState());
}

void PasteMirroredY()
{
    StartPaste(GetPasteMirroredYState());
}

void DeleteSeam()
{
    GetStateDrawMgr()->SetState(GetDeleteSeamState(), 0);
}

void SwitchSeamSide()
{
    RunOnSelection("Switch Seam");
}

void SwitchLayoutDirection()
{
    RunOnSelection("Switch Layout Direction");
}

void SetLayoutDirection()
{
    RunOnSelection("Set Layout Direction...");
}

void SetPatternStart()
{
    GetStateDrawMgr()->SetState(GetPatternStartState(), 0);
    GetPatternStartState()->Enter();
}

void CenterPattern()
{
    CShapeSet arguments;
    GetCommandManager()->ExecuteByName("Center Pattern", &arguments, 0);
}

void ToggleRoomWallsAndCeilings()
{
    std::vector<CRoomShape*> rooms;
    int visible = 0;
    for (CShape* shape : Selection()) {
        CRoomShape* room = shape->GetType() == TSL_SHAPE_ROOM ? AsRoom(shape) : nullptr;
        if (room == nullptr) {
            continue;
        }
        rooms.push_back(room);
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            visible += wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0 ? 1 : 0;
        }
        CCeilingShape* ceiling = room->GetCeiling();
        visible += ceiling != nullptr && ceiling->GetUsed() != 0 && ceiling->GetVisible() != 0 ? 1 : 0;
    }
    if (rooms.empty()) {
        return;
    }
    const int show = visible == 0 ? 1 : 0;
    for (CRoomShape* room : rooms) {
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            if (wall != nullptr && wall->GetUsed() != 0) {
                wall->SetVisible(show);
            }
        }
        CCeilingShape* ceiling = room->GetCeiling();
        if (ceiling != nullptr && ceiling->GetUsed() != 0) {
            ceiling->SetVisible(show);
            ceiling->NotifyChanged();
        }
    }
    ChangedDirectly();
}

void ToggleStairwayWalls()
{
    bool changed = false;
    for (CShape* shape : Selection()) {
        CRoomShape* stairway = shape->GetType() == TSL_SHAPE_STAIRWAY ? AsRoom(shape) : nullptr;
        for (int i = 0; stairway != nullptr && i < stairway->GetWallCount(); ++i) {
            if (CWallShape* wall = stairway->GetWallAt(i)) {
                wall->SetVisible(wall->GetVisible() != 0 ? 0 : 1);
                changed = true;
            }
        }
    }
    if (changed) {
        ChangedDirectly();
    }
}

void DeleteWallLayers()
{
    // One undo step that marks the project modified, like the other edits.
    if (DeleteSelectedWallLayers() > 0)
        RepaintActiveView();
}

void ToggleFixed()
{
    bool changed = false;
    for (CShape* shape : Selection()) {
        if (shape->GetType() != TSL_SHAPE_BACKGROUNDIMAGE) {
            continue;
        }
        if (CModelBackgroundImage* image = AsImage(shape)) {
            image->SetMovable(image->GetMovable() != 0 ? 0 : 1);
            changed = true;
        }
    }
    if (changed) {
        ChangedDirectly();
    }
}

void ToggleOverlay()
{
    g_overlay = g_overlay == 0 ? 1 : 0;
    CModelManager* model = GetModelManager();
    for (int layer = 0; layer < model->GetLayerCount(); ++layer) {
        CModelingLayer* floor = model->GetLayerAt(layer);
        for (int i = 0; i < model->GetBackgroundImageCount(floor); ++i) {
            if (CModelBackgroundImage* image = AsImage(model->GetBackgroundImageAt(i, floor))) {
                image->SetOverlay(g_overlay);
            }
        }
    }
    ChangedDirectly();
}

int GetOverlayFlag()
{
    return g_overlay;
}

void DoorWindowProperties()
{
    for (CShape* shape : Selection()) {
        if (auto* door = shape->GetType() == TSL_SHAPE_DOOR ? dynamic_cast<CDoorShape*>(shape) : nullptr) {
            CDoorSettingsDlg dialog(door);
            dialog.SetNewDoor(0);
            dialog.SetDepth(door->GetDepth());
            dialog.SetWidth(door->GetWidth());
            dialog.SetHeight(door->GetHeight());
            dialog.SetDoorType(door->GetStyle());
            dialog.SetIgnoreArea(door->GetIgnoreArea());
            dialog.SetSwitchLeaf(door->GetLeafSide());
            dialog.SetLabel(door->GetName());
            dialog.SetPreviousLabel(door->GetName());
            if (RunDialog(dialog) != QDialog::Accepted) {
                continue;
            }
            door->SetDepth(dialog.GetDepth());
            door->SetWidth(dialog.GetWidth());
            door->SetHeight(dialog.GetHeight());
            door->SetStyle(dialog.GetDoorType());
            door->SetIgnoreArea(dialog.GetIgnoreArea());
            door->SetLeafSide(dialog.GetSwitchLeaf());
            door->SetName(dialog.GetLabel());
            door->UpdateLayout();
            SetProjectModified(1);
        } else if (auto* window
                   = shape->GetType() == TSL_SHAPE_WINDOW ? dynamic_cast<CWindowShape*>(shape) : nullptr) {
            CWindowSettingsDlg dialog(window);
            dialog.SetNewWindow(0);
            dialog.SetWidth(window->GetWidth());
            dialog.SetHeight(window->GetHeight());
            dialog.SetDepth(window->GetDepth());
            dialog.SetDistanceFromFloor(window->GetDistanceToFloor());
            dialog.SetStyle(window->GetStyle());
            dialog.SetLabel(window->GetName());
            dialog.SetPreviousLabel(window->GetName());
            if (RunDialog(dialog) != QDialog::Accepted) {
                continue;
            }
            window->SetWidth(dialog.GetWidth());
            window->SetHeight(dialog.GetHeight());
            window->SetDepth(dialog.GetDepth());
            window->SetDistanceToFloor(dialog.GetDistanceFromFloor());
            window->SetStyle(dialog.GetStyle());
            window->SetName(dialog.GetLabel());
            window->UpdateLayout();
            if (window->GetStyle() == 1 && window->GetOwner() != nullptr) {
                window->GetOwner()->NotifyChanged();
            }
            SetProjectModified(1);
        }
    }
    RepaintActiveView();
}

void CommentProperties()
{
    CCommentShape* comment = nullptr;
    for (CShape* shape : Selection()) {
        if (shape->GetType() == TSL_SHAPE_COMMENT) {
            comment = dynamic_cast<CCommentShape*>(shape);
        }
    }
    if (comment == nullptr) {
        return;
    }
    CCommentSettingsDlg dialog;
    dialog.SetText(comment->GetText());
    if (CFontDesc* font = comment->GetFont()) {
        dialog.SetFaceName(font->GetFaceName());
        dialog.SetPointSize(font->GetPointSize());
        dialog.SetColor(font->GetColor());
    }
    dialog.SetShowArrow(comment->GetHasArrow());
    if (RunDialog(dialog) != QDialog::Accepted) {
        return;
    }
    CFontDesc* font = GetFontFactory()->CreateFont();
    font->SetFaceName(dialog.GetFaceName());
    font->SetPointSize(dialog.GetPointSize());
    font->SetColor(dialog.GetColor());
    comment->SetFont(font);
    comment->SetText(dialog.GetText());
    comment->SetHasArrow(dialog.GetShowArrow());
    SetProjectModified(1);
    RepaintActiveView();
}

} // namespace TslPopup
