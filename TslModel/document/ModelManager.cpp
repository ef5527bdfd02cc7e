#include "TslModel/document/ModelManager.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelListener.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/SystemSetting.h"
#include "core/ViewMapperBase.h"
#include "materials/MaterialDatabase.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <system_error>
#include <unordered_set>

namespace {

bool IsSurface(int type)
{
    return type == TSL_SHAPE_WALL || type == TSL_SHAPE_CEILING || type == TSL_SHAPE_PLANREGION
        || type == TSL_SHAPE_WALLSECTION;
}

// The platform's point-in-rectangle rule: left and top edges inside, right
// and bottom edges outside.
bool PointInRect(const TslRect& rect, TslPoint point)
{
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

CRegionShape* FloorRegion(CShape* room)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    auto* floor = parts != nullptr ? ShapeCast<CModelFloorParts>(parts->GetRoomFloor()) : nullptr;
    return floor != nullptr ? ShapeCast<CRegionShape>(floor->GetFloorRegionShape()) : nullptr;
}

// Calls visit(wall parts, wall shape) for every wall of the room in use.
template <typename Visit> void ForEachUsedWall(CModelRoomParts* room, Visit visit)
{
    const int walls = room->GetRoomWallCount();
    for (int i = 0; i < walls; ++i) {
        CShape* wall = room->GetRoomWallAt(i);
        auto* parts = ShapeCast<CModelWallParts>(wall);
        if (parts != nullptr && parts->IsWallUsed() != 0)
            visit(parts, wall);
    }
}

// Calls visit(opening, shape) for every door, then every window of the wall.
template <typename Visit> void ForEachOpening(CModelWallParts* wall, Visit visit)
{
    const int doors = wall->GetWallDoorCount();
    for (int i = 0; i < doors; ++i) {
        CShape* door = wall->GetWallDoorAt(i);
        if (auto* opening = ShapeCast<CModelOpeningParts>(door))
            visit(opening, door);
    }
    const int windows = wall->GetWallWindowCount();
    for (int i = 0; i < windows; ++i) {
        CShape* window = wall->GetWallWindowAt(i);
        if (auto* opening = ShapeCast<CModelOpeningParts>(window))
            visit(opening, window);
    }
}

// Calls visit(plan region shape) for every plan region of a border, ceiling
// or wall layer.
template <typename Visit> void ForEachSurfaceRegion(CShape* surface, Visit visit)
{
    auto* parts = ShapeCast<CModelSurfaceParts>(surface);
    if (parts == nullptr)
        return;
    const int count = parts->GetSurfacePlanRegionCount();
    for (int i = 0; i < count; ++i) {
        if (CShape* region = parts->GetSurfacePlanRegionAt(i))
            visit(region);
    }
}

CMaterial* MaterialOf(CShape* region)
{
    auto* parts = ShapeCast<CModelPlanRegionParts>(region);
    return parts != nullptr ? parts->GetRegionMaterial() : nullptr;
}

// Hands a plan region its cut placement: for a turned layout, the pattern
// start turned back about the region's absolute position.
void PlaceCuts(CShape* region, int flag, double angle)
{
    auto* parts = ShapeCast<CModelPlanRegionParts>(region);
    if (parts == nullptr)
        return;
    if (angle == 0.0) {
        parts->TransformRegionCuts(flag, 0.0, 0, 0, 0, 0);
        return;
    }
    const TslPoint centre = region->GetAbsolutePosition();
    TslPoint start = parts->GetRegionPatternStart();
    RotatePointsByAngle(centre.x, centre.y, -angle, &start, 1);
    parts->TransformRegionCuts(flag, angle, start.x, start.y, centre.x, centre.y);
}

void AddOnce(CObjectList& list, void* element)
{
    if (element != nullptr && list.Find(element) < 0)
        list.Add(element);
}

// The process-wide model while it lives.
CModelManager* g_aliveModel = nullptr;

} // namespace

CModelManager::CModelManager() = default;

CModelManager::~CModelManager()
{
    m_closing = true;
    if (g_aliveModel == this)
        g_aliveModel = nullptr;
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive()) {
        hub->UnregisterObject(&m_subject);
        if (m_linked)
            hub->SetModelMembership(nullptr);
    }
    ClearModel();
    ClearClipboard();
    m_clipboard.RemoveAll();
}

CChangeNotifier* CModelManager::Hub()
{
    // At exit the hub may be gone before the model; never remake it then.
    return m_closing ? CChangeNotifier::GetIfAlive() : GetChangeNotifier();
}

CPlanChangeChannel* CModelManager::Channel()
{
    CChangeNotifier* hub = Hub();
    return hub != nullptr ? hub->GetPlanChannel() : nullptr;
}

void CModelManager::ReportAdded(CShape* shape)
{
    CPlanChangeChannel* channel = Channel();
    if (channel != nullptr && shape != nullptr && m_allShapes.Holds(shape))
        channel->ReportShapeAdded(shape);
}

bool CModelManager::ReportRemoving(CShape* shape)
{
    if (shape == nullptr || !m_allShapes.Holds(shape))
        return false;
    if (CPlanChangeChannel* channel = Channel())
        channel->ReportShapeRemoving(shape);
    return m_selection.Find(shape) >= 0;
}

void CModelManager::ReportLayers()
{
    if (CPlanChangeChannel* channel = Channel())
        channel->ReportLayersChanged();
}

void CModelManager::ReportSelection()
{
    if (CPlanChangeChannel* channel = Channel())
        channel->ReportSelectionChanged();
}

int CModelManager::OnNotify(CShape*, int)
{
    return 1;
}

int CModelManager::GetSubjectKind()
{
    return 2;
}

bool CModelManager::IsRoomKind(int type)
{
    return type >= TSL_SHAPE_ROOM && type <= TSL_SHAPE_FREEDRAWROOM;
}

bool CModelManager::IsRoomOfAnyKind(int type)
{
    return IsRoomKind(type) && type != TSL_SHAPE_STAIRWAY;
}

// ---- layers ----------------------------------------------------------------

int CModelManager::GetLayerCount()
{
    return m_layers.GetCount();
}

CModelingLayer* CModelManager::GetLayerAt(int index)
{
    return static_cast<CModelingLayer*>(m_layers.GetAt(index));
}

CModelingLayer* CModelManager::AddLayer(const std::string& name, int visible, int enabled)
{
    auto* layer = new CModelingLayer();
    layer->SetEnabled(enabled);
    layer->SetVisible(visible);
    layer->SetName(name);
    m_layers.Add(layer);
    ReportLayers();
    return layer;
}

int CModelManager::RemoveLayer(CModelingLayer* layer)
{
    const int index = GetLayerIndex(layer);
    if (index < 0 || layer == m_current)
        return 0;
    DeleteLayerAt(index);
    return 1;
}

void CModelManager::RemoveLayerAt(int index)
{
    RemoveLayer(GetLayerAt(index));
}

void CModelManager::DeleteLayerAt(int index)
{
    CModelingLayer* layer = GetLayerAt(index);
    if (layer == nullptr)
        return;
    // Detaching alone would leave the layer's shapes in the all-layers list,
    // tagged with a freed layer, drawn and counted on no floor and never
    // destroyed.
    DestroyLayerShapes(layer);
    m_layers.RemoveAt(index);
    if (m_current == layer)
        m_current = nullptr;
    delete layer;
    if (CChangeNotifier* hub = Hub())
        hub->Notify(&m_subject, 2, 1);
    ReportLayers();
}

CModelingLayer* CModelManager::GetCurrentLayer()
{
    return m_current;
}

int CModelManager::GetCurrentLayerIndex()
{
    return m_current != nullptr ? m_layers.Find(m_current) : -1;
}

int CModelManager::GetLayerIndex(CModelingLayer* layer)
{
    return layer != nullptr ? m_layers.Find(layer) : -1;
}

int CModelManager::SetCurrentLayer(int index)
{
    return SetCurrentLayerObject(GetLayerAt(index));
}

int CModelManager::SetCurrentLayerObject(CModelingLayer* layer)
{
    if (GetLayerIndex(layer) < 0)
        return 0;
    if (layer != m_current) {
        m_current = layer;
        ReportLayers();
    }
    return 1;
}

void CModelManager::CLayerLink::AddLayer(const std::string& name, int visible, int enabled)
{
    m_model->AddLayer(name, visible, enabled);
}

int CModelManager::CLayerLink::SetCurrentLayer(int index)
{
    return m_model->SetCurrentLayer(index);
}

int CModelManager::CLayerLink::RemoveLayer(const std::string& name)
{
    const int count = m_model->GetLayerCount();
    for (int i = 0; i < count; ++i) {
        CModelingLayer* layer = m_model->GetLayerAt(i);
        if (layer->GetName() != name)
            continue;
        const bool wasCurrent = layer == m_model->m_current;
        m_model->DeleteLayerAt(i);
        // The name list keeps its current index; the floor now at that index
        // is the current one on both sides.
        if (wasCurrent) {
            m_model->m_current = m_model->GetLayerAt(i);
            m_model->ReportLayers();
        }
        return 1;
    }
    return 0;
}

int CModelManager::CLayerLink::CountLayerShapes(const std::string& name)
{
    int total = 0;
    const int count = m_model->GetLayerCount();
    for (int i = 0; i < count; ++i) {
        CModelingLayer* layer = m_model->GetLayerAt(i);
        if (layer->GetName() != name)
            continue;
        total += m_model->GetRoomGroupCount(layer) + m_model->GetRuleCount(layer)
            + m_model->GetRoomCount(layer) + m_model->GetStairwayCount(layer)
            + m_model->GetCommentCount(layer) + m_model->GetBackgroundImageCount(layer);
    }
    return total;
}

void CModelManager::CLayerLink::UpdateLayer(int index, const std::string& name, int visible, int enabled)
{
    CModelingLayer* layer = m_model->GetLayerAt(index);
    if (layer == nullptr)
        return;
    layer->SetName(name);
    layer->SetVisible(visible);
    layer->SetEnabled(enabled);
    m_model->ReportLayers();
}

// ---- listeners -------------------------------------------------------------

int CModelManager::GetListenerCount()
{
    return m_listeners.GetCount();
}

CModelListener* CModelManager::GetListenerAt(int index)
{
    return static_cast<CModelListener*>(m_listeners.GetAt(index));
}

void CModelManager::AddListener(CModelListener* listener)
{
    m_listeners.Add(listener);
}

int CModelManager::RemoveListener(CModelListener* listener)
{
    return m_listeners.Remove(listener);
}

CModelListener* CModelManager::RemoveListenerAt(int index)
{
    return static_cast<CModelListener*>(m_listeners.RemoveAt(index));
}

CObjectList* CModelManager::CopyList(CObjectList* list)
{
    if (list == nullptr)
        return nullptr;
    CObjectList* copy = CreateObjectList();
    if (copy != nullptr)
        list->CopyTo(copy);
    return copy;
}

// ---- shapes by type --------------------------------------------------------

const std::vector<CShape*>& CModelManager::ShapesOfType(int type, CModelingLayer* layer)
{
    static const std::vector<CShape*> none;
    if (m_typeIndexChanges != m_allShapes.GetChanges()) {
        m_typeIndex.clear();
        m_typeIndexChanges = m_allShapes.GetChanges();
    }
    CModelingLayer* resolved = layer == TSL_CURRENT_LAYER ? GetCurrentLayer() : layer;
    if (layer != nullptr && resolved == nullptr)
        return none;
    auto [entry, added] = m_typeIndex.try_emplace(resolved);
    if (added) {
        const int count = m_allShapes.GetCountInLayer(resolved);
        for (int i = 0; i < count; ++i) {
            CShape* shape = m_allShapes.GetAtInLayer(i, resolved);
            if (shape == nullptr)
                continue;
            const int shapeType = shape->GetType();
            entry->second[shapeType].push_back(shape);
            if (shapeType != TSL_SHAPE_ROOM && IsRoomOfAnyKind(shapeType))
                entry->second[TSL_SHAPE_ROOM].push_back(shape);
        }
    }
    const auto found = entry->second.find(type);
    return found != entry->second.end() ? found->second : none;
}

int CModelManager::GetShapeCountOfType(int type, CModelingLayer* layer)
{
    return static_cast<int>(ShapesOfType(type, layer).size());
}

CShape* CModelManager::GetShapeOfType(int type, int index, CModelingLayer* layer)
{
    const std::vector<CShape*>& shapes = ShapesOfType(type, layer);
    if (index < 0 || static_cast<std::size_t>(index) >= shapes.size())
        return nullptr;
    return shapes[static_cast<std::size_t>(index)];
}

void CModelManager::AddToCurrent(CShape* shape)
{
    if (shape != nullptr)
        m_allShapes.AddToLayer(shape, TSL_CURRENT_LAYER);
}

void CModelManager::Detach(CShape* shape)
{
    const bool selected = ReportRemoving(shape);
    // From whichever layer holds it: detaching through the current layer only
    // would leave a shape of another floor in that floor's part, where a
    // later ClearModel would destroy it under its new owner.
    const int count = GetLayerCount();
    for (int i = 0; i < count; ++i) {
        CModelingLayer* layer = GetLayerAt(i);
        m_selection.RemoveFromLayer(shape, layer);
        m_allShapes.RemoveFromLayer(shape, layer);
    }
    if (selected)
        ReportSelection();
}

int CModelManager::GetRoomGroupCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_ROOMGROUP, layer);
}

CShape* CModelManager::GetRoomGroupAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_ROOMGROUP, index, layer);
}

void CModelManager::AddRoomGroup(CShape* group)
{
    AddToCurrent(group);
    ReportAdded(group);
}

void CModelManager::RemoveRoomGroup(CShape* group)
{
    Detach(group);
}

void CModelManager::AddBackgroundImage(CShape* image)
{
    if (image == nullptr)
        return;
    AddToCurrent(image);
    Hub()->Notify(image, 1, 1);
    ReportAdded(image);
}

int CModelManager::RemoveBackgroundImage(CShape* image)
{
    return RemoveRoom(image);
}

int CModelManager::GetBackgroundImageCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_BACKGROUNDIMAGE, layer);
}

CShape* CModelManager::GetBackgroundImageAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_BACKGROUNDIMAGE, index, layer);
}

void CModelManager::AddRoom(CShape* room)
{
    if (room == nullptr)
        return;
    Hub()->WatchRoom(room);
    AddToCurrent(room);
    Hub()->Notify(room, 1, 1);
    ReportAdded(room);
}

int CModelManager::RemoveRoom(CShape* room)
{
    if (room == nullptr)
        return 0;
    const bool selected = ReportRemoving(room);
    const int count = GetLayerCount();
    for (int i = 0; i < count; ++i)
        m_selection.RemoveFromLayer(room, GetLayerAt(i));
    if (selected)
        ReportSelection();
    Hub()->Notify(room, 2, 1);
    for (int i = 0; i < count; ++i)
        m_allShapes.RemoveFromLayer(room, GetLayerAt(i));
    return 0;
}

int CModelManager::GetRoomCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_ROOM, layer);
}

CShape* CModelManager::GetRoomAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_ROOM, index, layer);
}

void CModelManager::AddStairway(CShape* stairway)
{
    if (stairway == nullptr)
        return;
    CChangeNotifier* hub = Hub();
    if (m_estimator != nullptr)
        hub->Subscribe(stairway, m_estimator, 7);
    if (CChangeObserver* tree = GetModelTreeListener())
        hub->Subscribe(stairway, tree, 7);
    AddToCurrent(stairway);
    hub->Notify(stairway, 1, 1);
    ReportAdded(stairway);
}

void CModelManager::RemoveStairway(CShape* stairway)
{
    RemoveRoom(stairway);
}

int CModelManager::GetStairwayCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_STAIRWAY, layer);
}

CShape* CModelManager::GetStairwayAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_STAIRWAY, index, layer);
}

void CModelManager::AddComment(CShape* comment)
{
    AddToCurrent(comment);
    ReportAdded(comment);
}

void CModelManager::RemoveCommentAt(int index)
{
    RemoveComment(GetCommentAt(index, TSL_CURRENT_LAYER));
}

void CModelManager::RemoveComment(CShape* comment)
{
    if (comment != nullptr)
        Detach(comment);
}

int CModelManager::GetCommentCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_COMMENT, layer);
}

CShape* CModelManager::GetCommentAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_COMMENT, index, layer);
}

void CModelManager::AddRule(CShape* rule)
{
    AddToCurrent(rule);
    ReportAdded(rule);
}

void CModelManager::RemoveRuleAt(int index)
{
    RemoveRule(GetRuleAt(index, TSL_CURRENT_LAYER));
}

void CModelManager::RemoveRule(CShape* rule)
{
    if (rule != nullptr)
        Detach(rule);
}

int CModelManager::GetRuleCount(CModelingLayer* layer)
{
    return GetShapeCountOfType(TSL_SHAPE_RULE, layer);
}

CShape* CModelManager::GetRuleAt(int index, CModelingLayer* layer)
{
    return GetShapeOfType(TSL_SHAPE_RULE, index, layer);
}

int CModelManager::ContainsShape(int type, CShape* shape)
{
    if (shape == nullptr)
        return 0;
    const int shapeType = shape->GetType();
    const bool sameList = shapeType == type || (IsRoomOfAnyKind(type) && IsRoomOfAnyKind(shapeType));
    return sameList && m_allShapes.Holds(shape) ? 1 : 0;
}

// ---- hit tests -------------------------------------------------------------

int CModelManager::HitTestAll(int x, int y, CObjectList* list)
{
    if (list == nullptr)
        return 0;
    list->RemoveAll();
    for (int i = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER) - 1; i >= 0; --i) {
        CShape* shape = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (shape != nullptr && shape->HitTest(x, y) != nullptr)
            list->Add(shape);
    }
    return list->GetCount() > 0 ? 1 : 0;
}

CObjectList* CModelManager::HitTestAllScratch(int x, int y)
{
    HitTestAll(x, y, &m_scratch);
    return &m_scratch;
}

int CModelManager::HitTestToArray(int x, int y, CShape** array, int capacity, int* count)
{
    if (count == nullptr)
        return 0;
    *count = 0;
    if (array == nullptr || array[0] == nullptr)
        return 0;
    int found = 0;
    for (int i = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER) - 1; i >= 0; --i) {
        CShape* shape = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (shape == nullptr || shape->HitTest(x, y) == nullptr)
            continue;
        if (found < capacity)
            array[found] = shape;
        ++found;
    }
    *count = found;
    return found > 0 ? 1 : 0;
}

CShape* CModelManager::HitTestRoom(CShape* room, int x, int y)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    if (parts == nullptr)
        return nullptr;
    auto hit = [x, y](CShape* shape) { return shape != nullptr ? shape->HitTest(x, y) : nullptr; };
    if (CShape* label = hit(parts->GetRoomLabel()))
        return label;
    const int walls = parts->GetRoomWallCount();
    for (int i = 0; i < walls; ++i) {
        CShape* wall = parts->GetRoomWallAt(i);
        auto* wallParts = ShapeCast<CModelWallParts>(wall);
        if (wallParts == nullptr || wallParts->IsWallUsed() == 0)
            continue;
        CShape* found = nullptr;
        ForEachOpening(wallParts, [&](CModelOpeningParts* opening, CShape* shape) {
            if (found == nullptr)
                found = hit(opening->GetOpeningLabel());
            if (found == nullptr)
                found = hit(shape);
        });
        if (found == nullptr)
            found = hit(wallParts->GetWallSectionShape());
        if (found == nullptr && wallParts->IsWallVisible() != 0)
            found = hit(wall);
        if (found != nullptr)
            return found;
    }
    auto* floor = ShapeCast<CModelFloorParts>(parts->GetRoomFloor());
    if (floor != nullptr) {
        const int borders = floor->GetFloorBorderCount();
        for (int i = 0; i < borders; ++i) {
            CShape* found = nullptr;
            ForEachSurfaceRegion(floor->GetFloorBorderAt(i), [&](CShape* region) {
                if (found == nullptr)
                    found = hit(region);
            });
            if (found != nullptr)
                return found;
        }
        if (hit(floor->GetFloorPlanRegionShape()) != nullptr)
            return room;
    }
    CShape* ceiling = parts->GetRoomCeiling();
    auto* ceilingParts = ShapeCast<CModelCeilingParts>(ceiling);
    if (ceilingParts != nullptr && ceilingParts->IsCeilingUsed() != 0 && ceilingParts->IsCeilingVisible() != 0
        && hit(ceiling) != nullptr)
        return ceiling;
    return nullptr;
}

CShape* CModelManager::HitTest(CShape* shape, int x, int y)
{
    if (shape == nullptr) {
        for (int i = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER) - 1; i >= 0; --i) {
            CShape* candidate = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
            if (candidate == nullptr)
                continue;
            const int type = candidate->GetType();
            if (IsRoomKind(type)) {
                if (CShape* part = HitTestRoom(candidate, x, y))
                    return part;
            }
            if (type != TSL_SHAPE_BACKGROUNDIMAGE && candidate->HitTest(x, y) != nullptr)
                return candidate;
        }
    } else {
        const int type = shape->GetType();
        if (IsRoomKind(type)) {
            if (CShape* part = HitTestRoom(shape, x, y))
                return part;
        } else if (type != TSL_SHAPE_BACKGROUNDIMAGE) {
            if (shape->HitTest(x, y) != nullptr)
                return shape;
        }
    }
    const int count = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < count; ++i) {
        CShape* candidate = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (candidate != nullptr && candidate->GetType() == TSL_SHAPE_BACKGROUNDIMAGE
            && candidate->HitTest(x, y) != nullptr)
            return candidate;
    }
    return nullptr;
}

namespace {

int CornerTolerance()
{
    CViewMapperBase* mapper = GetInstalledViewMapper();
    return mapper != nullptr ? mapper->DeviceToWorldLength(2) : 2;
}

// Index of the first side of the outline matched by `match`, or -1.
template <typename Match> int FindSide(CPolygonShape* outline, Match match)
{
    if (outline == nullptr)
        return -1;
    const int sides = outline->GetSideCount();
    for (int i = 0; i < sides; ++i) {
        CLineShape* side = outline->GetSideAt(i);
        if (side != nullptr && match(side))
            return i;
    }
    return -1;
}

// The outer outline of the room's floor region, then each hole; the first
// outline with a matching side and that side's index. The outer outline must
// be hit by the point first.
template <typename Match> CPolygonShape* FindFloorSide(CShape* room, int x, int y, Match match, int* index)
{
    CRegionShape* region = FloorRegion(room);
    CPolygonShape* outline = region != nullptr ? region->GetOutlinePolygon() : nullptr;
    if (outline == nullptr || outline->HitTest(x, y) == nullptr)
        return nullptr;
    *index = FindSide(outline, match);
    if (*index >= 0)
        return outline;
    const int holes = region->GetHoleCount();
    for (int h = 0; h < holes; ++h) {
        CPolygonShape* hole = GetShapeOutline(region->GetHoleAt(h));
        *index = FindSide(hole, match);
        if (*index >= 0)
            return hole;
    }
    return nullptr;
}

} // namespace

CShape* CModelManager::FindRoomCornerAt(int x, int y, CLineShape** previousSide, CLineShape** side)
{
    const int tolerance = CornerTolerance();
    const TslRect square { x - tolerance, y - tolerance, x + tolerance, y + tolerance };
    const int count = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < count; ++i) {
        CShape* room = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (room == nullptr || !IsRoomKind(room->GetType()))
            continue;
        int index = -1;
        CPolygonShape* outline = FindFloorSide(
            room, x, y, [&](CLineShape* s) { return PointInRect(square, s->GetHead()); }, &index);
        if (outline == nullptr)
            continue;
        const int n = outline->GetSideCount();
        if (previousSide != nullptr)
            *previousSide = outline->GetSideAt((index - 1 + n) % n);
        if (side != nullptr)
            *side = outline->GetSideAt(index);
        return room;
    }
    return nullptr;
}

CShape* CModelManager::FindRoomSideAt(
    int x, int y, CLineShape** side, CLineShape** previousSide, CLineShape** nextSide)
{
    const int count = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < count; ++i) {
        CShape* room = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (room == nullptr || !IsRoomKind(room->GetType()))
            continue;
        int index = -1;
        CPolygonShape* outline = FindFloorSide(
            room, x, y, [&](CLineShape* s) { return s->HitTest(x, y) != nullptr; }, &index);
        if (outline == nullptr)
            continue;
        const int n = outline->GetSideCount();
        if (side != nullptr)
            *side = outline->GetSideAt(index);
        if (previousSide != nullptr)
            *previousSide = outline->GetSideAt((index - 1 + n) % n);
        if (nextSide != nullptr)
            *nextSide = outline->GetSideAt((index + 1) % n);
        return room;
    }
    return nullptr;
}

CShape* CModelManager::FindWallAt(int x, int y, CShape** wall)
{
    const int count = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < count; ++i) {
        CShape* room = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        auto* parts = room != nullptr && IsRoomKind(room->GetType()) ? ShapeCast<CModelRoomParts>(room) : nullptr;
        if (parts == nullptr)
            continue;
        const int walls = parts->GetRoomWallCount();
        for (int w = 0; w < walls; ++w) {
            CShape* candidate = parts->GetRoomWallAt(w);
            auto* wallParts = ShapeCast<CModelWallParts>(candidate);
            if (wallParts == nullptr || wallParts->IsWallVisible() == 0
                || candidate->HitTest(x, y) == nullptr)
                continue;
            if (wall != nullptr)
                *wall = candidate;
            return room;
        }
    }
    return nullptr;
}

int CModelManager::GetShapesInRect(const TslRect* rect, CObjectList* list)
{
    m_scratch.RemoveAll();
    if (rect == nullptr)
        return 0;
    const int count = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < count; ++i) {
        CShape* shape = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (shape == nullptr)
            continue;
        const TslRect bounds = shape->GetBoundingRect();
        if (!PointInRect(*rect, { bounds.left, bounds.top })
            || !PointInRect(*rect, { bounds.right, bounds.bottom }))
            continue;
        if (list != nullptr && list != &m_scratch)
            list->Add(shape);
        m_scratch.Add(shape);
    }
    return m_scratch.GetCount() > 0 ? 1 : 0;
}

CObjectList* CModelManager::GetShapesInRectScratch(const TslRect* rect)
{
    // Filling the scratch list as both targets would list each shape twice.
    GetShapesInRect(rect, nullptr);
    return &m_scratch;
}

int CModelManager::GetShapesInRectToArray(const TslRect* rect, CShape** array, int capacity, int* count)
{
    if (rect == nullptr || array == nullptr || count == nullptr)
        return 0;
    const int shapes = m_allShapes.GetCountInLayer(TSL_CURRENT_LAYER);
    for (int i = 0; i < shapes; ++i) {
        CShape* shape = m_allShapes.GetAtInLayer(i, TSL_CURRENT_LAYER);
        if (shape == nullptr)
            continue;
        const TslRect bounds = shape->GetBoundingRect();
        if (!PointInRect(*rect, { bounds.left, bounds.top })
            || !PointInRect(*rect, { bounds.right, bounds.bottom }))
            continue;
        if (*count < capacity)
            array[*count] = shape;
        ++*count;
    }
    return *count > 0 ? 1 : 0;
}

// ---- selection -------------------------------------------------------------

void CModelManager::ClearSelection()
{
    const bool had = m_selection.GetCount() > 0;
    while (GetSelectionCount() > 0) {
        const int before = GetSelectionCount();
        DeselectQuietly(GetSelectedAt(0));
        if (GetSelectionCount() == before)
            break;
    }
    m_selection.RemoveAll();
    m_selectedOwners.clear();
    if (had)
        ReportSelection();
}

bool CModelManager::DeselectQuietly(CShape* shape)
{
    const int before = m_selection.GetCount();
    m_selection.RemoveFromLayer(shape, TSL_CURRENT_LAYER);
    if (m_selection.Find(shape) < 0)
        m_selectedOwners.erase(shape);
    return m_selection.GetCount() != before;
}

void CModelManager::Deselect(CShape* shape)
{
    if (DeselectQuietly(shape))
        ReportSelection();
}

int CModelManager::GetSelectionCount()
{
    return m_selection.GetCountInLayer(TSL_CURRENT_LAYER);
}

CShape* CModelManager::GetSelectedAt(int index)
{
    return m_selection.GetAtInLayer(index, TSL_CURRENT_LAYER);
}

void CModelManager::Select(CShape* shape)
{
    if (shape == nullptr || m_current == nullptr || m_selection.FindInLayer(shape, TSL_CURRENT_LAYER) >= 0)
        return;
    m_selection.AddToLayer(shape, TSL_CURRENT_LAYER);
    m_selectedOwners[shape] = shape->GetOwner();
    ReportSelection();
}

int CModelManager::GetOwnerShapeCount(CShape* owner)
{
    int count = 0;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        auto it = m_selectedOwners.find(static_cast<CShape*>(m_selection.GetAt(i)));
        if (it != m_selectedOwners.end() && it->second == owner)
            ++count;
    }
    for (CShape* regionOwner : m_regionOwners)
        if (regionOwner == owner)
            ++count;
    return count;
}

CShape* CModelManager::GetOwnerShapeAt(CShape* owner, int index)
{
    if (owner == nullptr || index < 0)
        return nullptr;
    for (int i = 0; i < m_selection.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_selection.GetAt(i));
        auto it = m_selectedOwners.find(shape);
        if (it != m_selectedOwners.end() && it->second == owner && index-- == 0)
            return shape;
    }
    const int regions = std::min(m_regions.GetCount(), static_cast<int>(m_regionOwners.size()));
    for (int i = 0; i < regions; ++i)
        if (m_regionOwners[static_cast<size_t>(i)] == owner && index-- == 0)
            return static_cast<CShape*>(m_regions.GetAt(i));
    return nullptr;
}

int CModelManager::RemoveOwnerShape(CShape* owner, CShape* shape)
{
    if (owner == nullptr || shape == nullptr)
        return 0;
    int removed = 0;
    auto it = m_selectedOwners.find(shape);
    if (it != m_selectedOwners.end() && it->second == owner) {
        // The selection's layer parts are kept in step: each entry leaves the
        // layer that its tag names.
        for (int at = m_selection.Find(shape); at >= 0; at = m_selection.Find(shape)) {
            CModelingLayer* layer = m_selection.GetTagAt(at);
            if (layer == nullptr || m_selection.RemoveFromLayer(shape, layer) == 0)
                break;
            removed = 1;
        }
        m_selectedOwners.erase(it);
        if (removed != 0)
            ReportSelection();
    }
    // Floors drop their strips whenever they change: the list is only walked
    // for a shape it holds.
    if (m_listedRegions.count(shape) != 0) {
        for (int i = std::min(m_regions.GetCount(), static_cast<int>(m_regionOwners.size())) - 1; i >= 0; --i) {
            if (m_regions.GetAt(i) == shape && m_regionOwners[static_cast<size_t>(i)] == owner) {
                m_regions.RemoveAt(i);
                m_regionOwners.erase(m_regionOwners.begin() + i);
                if (--m_listedRegions[shape] == 0)
                    m_listedRegions.erase(shape);
                removed = 1;
            }
        }
    }
    // A part dropped while an estimate still has lists to take must not be
    // listed by them either.
    for (CGatheredMaterial& gathered : m_gathered) {
        const std::size_t before = gathered.regions.size();
        std::erase_if(gathered.regions,
            [&](const CGatheredRegion& entry) { return entry.region == shape && entry.owner == owner; });
        if (gathered.regions.size() != before)
            removed = 1;
    }
    return removed;
}

CModelManager* CModelManager::GetIfAlive()
{
    return g_aliveModel;
}

void CModelManager::RemoveHandle(CShape*, CShape*)
{
}

int CModelManager::GetHandleCount(CShape*)
{
    return 0;
}

CShape* CModelManager::GetHandleAt(CShape*, int)
{
    return nullptr;
}

// ---- materials and line items ---------------------------------------------

template <typename Visit> void CModelManager::ForEachActiveRoom(Visit visit)
{
    // A grouped room that its floor also lists as a room (as a project file
    // read back holds it) is visited once: twice, its regions would be laid
    // out and its openings priced twice over.
    std::unordered_set<CShape*> visited;
    auto once = [&visit, &visited](CShape* room) {
        auto* parts = ShapeCast<CModelRoomParts>(room);
        if (parts != nullptr && parts->GetRoomActiveFlag() != 0 && visited.insert(room).second)
            visit(room, parts);
    };
    const int count = m_allShapes.GetCount();
    for (int i = 0; i < count; ++i) {
        auto* shape = static_cast<CShape*>(m_allShapes.GetAt(i));
        if (shape == nullptr)
            continue;
        const int type = shape->GetType();
        if (IsRoomKind(type)) {
            once(shape);
        } else if (type == TSL_SHAPE_ROOMGROUP) {
            auto* group = ShapeCast<CModelRoomGroupParts>(shape);
            const int rooms = group != nullptr ? group->GetGroupRoomCount() : 0;
            for (int r = 0; r < rooms; ++r)
                once(group->GetGroupRoomAt(r));
        }
    }
}

template <bool Placed, typename Visit> void CModelManager::ForEachLaidRegion(Visit visit)
{
    ForEachActiveRoom([&visit](CShape* shape, CModelRoomParts* room) {
        // The angle is asked for only by a visit that places the region's
        // cuts: most walls' regions carry no material, and their walls'
        // lines and layers' directions need not be read.
        auto offer = [&visit](CShape* region, int flag, const auto& angleOf, bool listed) {
            if (region != nullptr)
                visit(region, flag, angleOf, listed);
        };
        auto fixed = [](double angle) { return [angle] { return angle; }; };
        double floorAngle = 0.0;
        if (auto* floor = ShapeCast<CModelFloorParts>(room->GetRoomFloor())) {
            if (Placed && (shape->GetType() == TSL_SHAPE_STAIRWAY || floor->GetFloorLayoutDirection() == 8))
                floorAngle = room->GetRoomLayoutAngle();
            offer(floor->GetFloorPlanRegionShape(), 1, fixed(floorAngle), true);
            const int borders = floor->GetFloorBorderCount();
            for (int b = 0; b < borders; ++b)
                ForEachSurfaceRegion(
                    floor->GetFloorBorderAt(b), [&](CShape* region) { offer(region, 0, fixed(0.0), true); });
        }
        ForEachUsedWall(room, [&](CModelWallParts* wall, CShape*) {
            // A wall without a section line has no direction to lay along:
            // its materials are in use, but no list lays its regions.
            CLineShape* line = wall->GetWallSectionLine();
            const bool listed = line != nullptr;
            std::optional<double> wallAngle;
            const auto wallAngleOf = [&] {
                if (!wallAngle)
                    wallAngle = Placed && listed ? GetVectorAngle(line->GetHead(), line->GetTail()) : 0.0;
                return *wallAngle;
            };
            const int layers = wall->GetWallLayerCount();
            for (int l = 0; l < layers; ++l) {
                CShape* layer = wall->GetWallLayerAt(l);
                auto* surface = ShapeCast<CModelSurfaceParts>(layer);
                if (surface == nullptr)
                    continue;
                const auto angleOf = [&] {
                    return Placed && listed
                        ? wallAngleOf() + (surface->GetSurfaceDirection() == 8 ? surface->GetSurfaceAngle() : 0.0)
                        : 0.0;
                };
                ForEachSurfaceRegion(layer, [&](CShape* region) { offer(region, 1, angleOf, listed); });
            }
            // A face material is laid along the wall as a bare layer's is.
            offer(wall->GetWallCoveringFace(), 1, wallAngleOf, listed);
        });
        CShape* ceiling = room->GetRoomCeiling();
        auto* ceilingParts = ShapeCast<CModelCeilingParts>(ceiling);
        auto* ceilingSurface = ShapeCast<CModelSurfaceParts>(ceiling);
        if (ceilingParts != nullptr && ceilingSurface != nullptr && ceilingParts->IsCeilingUsed() != 0) {
            const double angle = Placed && ceilingSurface->GetSurfaceDirection() == 8
                ? ceilingSurface->GetSurfaceAngle()
                : floorAngle;
            ForEachSurfaceRegion(ceiling, [&](CShape* region) { offer(region, 1, fixed(angle), true); });
        }
    });
}

int CModelManager::CollectMaterialsInUse()
{
    m_materials.RemoveAll();
    ForEachLaidRegion<false>(
        [this](CShape* region, int, const auto&, bool) { AddOnce(m_materials, MaterialOf(region)); });
    return m_materials.GetCount();
}

CMaterial* CModelManager::GetMaterialInUseAt(int index)
{
    return static_cast<CMaterial*>(m_materials.GetAt(index));
}

void CModelManager::ListRegion(CShape* region, CShape* owner, int flag, double angle)
{
    m_regions.Add(region);
    m_regionOwners.push_back(owner);
    ++m_listedRegions[region];
    PlaceCuts(region, flag, angle);
}

CObjectList* CModelManager::GetRegionsOfMaterial(CMaterial* material)
{
    m_regions.RemoveAll();
    m_regionOwners.clear();
    m_listedRegions.clear();
    ForEachLaidRegion<true>([this, material](CShape* region, int flag, const auto& angleOf, bool listed) {
        if (listed && MaterialOf(region) == material)
            ListRegion(region, region->GetOwner(), flag, angleOf());
    });
    return &m_regions;
}

int CModelManager::GatherRegionsOfMaterialsInUse()
{
    m_materials.RemoveAll();
    m_gathered.clear();
    std::size_t last = 0;
    ForEachLaidRegion<true>([this, &last](CShape* region, int flag, const auto& angleOf, bool listed) {
        CMaterial* material = MaterialOf(region);
        if (material == nullptr)
            return;
        // Neighbouring regions mostly carry one material.
        if (last >= m_gathered.size() || m_gathered[last].material != material) {
            last = 0;
            while (last < m_gathered.size() && m_gathered[last].material != material)
                ++last;
            if (last == m_gathered.size()) {
                m_materials.Add(material);
                m_gathered.push_back({ material, {} });
            }
        }
        if (listed)
            m_gathered[last].regions.push_back({ region, region->GetOwner(), flag, angleOf() });
    });
    return m_materials.GetCount();
}

CObjectList* CModelManager::TakeGatheredRegions(int index, CMaterial* material)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_gathered.size()
        || m_gathered[static_cast<std::size_t>(index)].material != material)
        return GetRegionsOfMaterial(material);
    m_regions.RemoveAll();
    m_regionOwners.clear();
    m_listedRegions.clear();
    CGatheredMaterial& gathered = m_gathered[static_cast<std::size_t>(index)];
    std::vector<CGatheredRegion> regions;
    regions.swap(gathered.regions);
    gathered.material = nullptr;
    for (const CGatheredRegion& entry : regions)
        ListRegion(entry.region, entry.owner, entry.flag, entry.angle);
    return &m_regions;
}

void CModelManager::DropGatheredRegions()
{
    m_gathered.clear();
}

int CModelManager::CollectProjectLineItems()
{
    m_lineItems.RemoveAll();
    ForEachActiveRoom([this](CShape* room, CModelRoomParts*) { CollectRoomLineItems(room); });
    return m_lineItems.GetCount();
}

CLineItem* CModelManager::GetProjectLineItemAt(int index)
{
    return static_cast<CLineItem*>(m_lineItems.GetAt(index));
}

void CModelManager::CollectRoomLineItems(CShape* room)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    if (parts == nullptr)
        return;
    ForEachUsedWall(parts, [this](CModelWallParts* wall, CShape*) {
        ForEachOpening(wall, [this](CModelOpeningParts* opening, CShape*) {
            AddOnce(m_lineItems, opening->GetOpeningLineItem());
        });
    });
}

void CModelManager::SumOpeningLineItem(CShape* room, CLineItem* item, double* quantity)
{
    auto* parts = ShapeCast<CModelRoomParts>(room);
    if (parts == nullptr || item == nullptr || quantity == nullptr)
        return;
    ForEachUsedWall(parts, [item, quantity](CModelWallParts* wall, CShape*) {
        ForEachOpening(wall, [item, quantity](CModelOpeningParts* opening, CShape*) {
            if (opening->GetOpeningLineItem() == item)
                *quantity += static_cast<double>(opening->GetOpeningWidth());
        });
    });
}

double CModelManager::GetLineItemQuantity(CLineItem* item)
{
    if (item == nullptr || m_basisReader == nullptr || m_basisReader(item) != 2)
        return 0.0;
    double quantity = 0.0;
    ForEachActiveRoom([&](CShape* room, CModelRoomParts*) { SumOpeningLineItem(room, item, &quantity); });
    return quantity;
}

// ---- clipboard -------------------------------------------------------------

void CModelManager::AddToClipboard(CShape* shape)
{
    if (shape == nullptr || IsSurface(shape->GetType()) || m_clipboard.Find(shape) >= 0)
        return;
    m_clipboard.Add(shape);
}

int CModelManager::GetClipboardCount()
{
    return m_clipboard.GetCount();
}

CShape* CModelManager::GetClipboardAt(int index)
{
    return static_cast<CShape*>(m_clipboard.GetAt(index));
}

int CModelManager::RemoveFromClipboard(CShape* shape)
{
    if (shape == nullptr || m_clipboard.Remove(shape) == 0)
        return 0;
    DestroyOwnedShape(shape);
    return 1;
}

void CModelManager::ClearClipboard()
{
    const int count = m_clipboard.GetCount();
    for (int i = 0; i < count; ++i) {
        DestroyOwnedShape(static_cast<CShape*>(m_clipboard.GetAt(i)));
    }
    m_clipboard.RemoveAll();
}

void CModelManager::CutToClipboard(CShape* shape)
{
    if (shape == nullptr || !m_allShapes.Holds(shape))
        return;
    Detach(shape);
    if (CShape* copy = shape->Clone(nullptr, nullptr))
        m_clipboard.Add(copy);
}

int CModelManager::GetClipboardSize()
{
    return GetClipboardCount();
}

CShape* CModelManager::GetClipboardEntry(int index)
{
    return GetClipboardAt(index);
}

int CModelManager::DetachFromClipboard(CShape* shape)
{
    return shape != nullptr ? m_clipboard.Remove(shape) : 0;
}

void CModelManager::DetachAllFromClipboard()
{
    m_clipboard.RemoveAll();
}

// ---- the plan as a whole ---------------------------------------------------

void CModelManager::GetExtent(TslRect* extent)
{
    if (extent == nullptr)
        return;
    *extent = { 0, 0, 0, 0 };
    const int count = m_allShapes.GetCount();
    bool first = true;
    for (int i = 0; i < count; ++i) {
        auto* shape = static_cast<CShape*>(m_allShapes.GetAt(i));
        if (shape == nullptr)
            continue;
        TslRect bounds = shape->GetBoundingRect();
        auto* parts = IsRoomKind(shape->GetType()) ? ShapeCast<CModelRoomParts>(shape) : nullptr;
        if (parts != nullptr) {
            ForEachUsedWall(parts, [&bounds](CModelWallParts* wall, CShape* wallShape) {
                if (wall->IsWallVisible() == 0)
                    return;
                const TslRect w = wallShape->GetBoundingRect();
                bounds = { std::min(bounds.left, w.left), std::min(bounds.top, w.top),
                    std::max(bounds.right, w.right), std::max(bounds.bottom, w.bottom) };
            });
        }
        if (first) {
            extent->left = bounds.left;
            extent->top = bounds.top;
            first = false;
        }
        extent->left = std::min(extent->left, bounds.left);
        extent->top = std::min(extent->top, bounds.top);
        extent->right = std::max(extent->right, bounds.right);
        extent->bottom = std::max(extent->bottom, bounds.bottom);
    }
}

void CModelManager::DestroyLayerShapes(CModelingLayer* layer)
{
    auto destroyAll = [this, layer](int type, int listenerOperation) {
        // A copy: the removal changes the list the type's shapes are found
        // in, and a listener may take other shapes with it.
        const std::vector<CShape*> shapes = ShapesOfType(type, layer);
        std::vector<CShape*> doomed;
        doomed.reserve(shapes.size());
        for (CShape* shape : shapes) {
            if (!m_allShapes.Holds(shape))
                continue;
            const int listeners = GetListenerCount();
            for (int l = 0; l < listeners && listenerOperation != 0; ++l) {
                CModelListener* listener = GetListenerAt(l);
                if (listener == nullptr)
                    continue;
                if (listenerOperation == 5)
                    listener->OnRoomRemoved(shape);
                else
                    listener->OnStairwayRemoved(shape);
            }
            const bool selected = ReportRemoving(shape);
            m_selection.RemoveFromLayer(shape, layer);
            if (selected)
                ReportSelection();
            doomed.push_back(shape);
        }
        // All of them leave the lists together, before any is destroyed, so
        // that no list ever holds a freed shape.
        m_allShapes.RemoveManyFromLayer(doomed, layer);
        for (CShape* shape : doomed)
            DestroyOwnedShape(shape);
    };
    destroyAll(TSL_SHAPE_ROOMGROUP, 0);
    // Every room kind: a hallway or closet left behind would outlive its
    // floor, still tagged with a freed layer.
    destroyAll(TSL_SHAPE_ROOM, 5);
    destroyAll(TSL_SHAPE_STAIRWAY, 7);
    destroyAll(TSL_SHAPE_COMMENT, 0);
    destroyAll(TSL_SHAPE_RULE, 0);
    destroyAll(TSL_SHAPE_BACKGROUNDIMAGE, 0);
}

void CModelManager::ClearModel()
{
    m_gathered.clear();
    ClearSelection();
    const int count = GetLayerCount();
    for (int i = 0; i < count; ++i)
        DestroyLayerShapes(GetLayerAt(i));
    for (int i = 0; i < count; ++i)
        delete GetLayerAt(i);
    m_layers.RemoveAll();
    m_current = nullptr;
    // Nothing of another kind can be added, but a shape must never outlive
    // the layers that tag it.
    m_allShapes.RemoveAll();
    m_selection.RemoveAll();
    if (CChangeNotifier* hub = Hub())
        hub->Notify(&m_subject, 2, 1);
    if (count > 0)
        ReportLayers();
}

bool CModelManager::AddShapeToLayer(CShape* shape, CModelingLayer* layer)
{
    if (shape == nullptr || GetLayerIndex(layer) < 0)
        return false;
    const int type = shape->GetType();
    CModelingLayer* current = m_current;
    m_current = layer;
    bool added = true;
    if (IsRoomOfAnyKind(type))
        AddRoom(shape);
    else if (type == TSL_SHAPE_STAIRWAY)
        AddStairway(shape);
    else if (type == TSL_SHAPE_ROOMGROUP)
        AddRoomGroup(shape);
    else if (type == TSL_SHAPE_RULE)
        AddRule(shape);
    else if (type == TSL_SHAPE_COMMENT)
        AddComment(shape);
    else if (type == TSL_SHAPE_BACKGROUNDIMAGE)
        AddBackgroundImage(shape);
    else
        added = false;
    m_current = current;
    return added;
}

void CModelManager::ExpectShapes(std::size_t count)
{
    // A room of four walls gives the hub 18 objects with ids: the room, its
    // floor, the floor's plan region and region, the ceiling and its plan
    // region, and each wall with its face's and its layer's plan regions.
    // Other shapes take fewer, rooms of more walls more (the tables then
    // grow as they would have). A damaged file may hold any number of
    // elements that make nothing: past a plan of about 5,500 rooms the
    // tables grow as they come.
    constexpr std::size_t kObjectsPerShape = 18;
    constexpr std::size_t kMostObjects = 100000;
    if (CChangeNotifier* hub = Hub())
        hub->Reserve(std::min(count, kMostObjects / kObjectsPerShape) * kObjectsPerShape);
}

void CModelManager::ClearShapes()
{
    m_gathered.clear();
    ClearSelection();
    const int count = GetLayerCount();
    for (int i = 0; i < count; ++i)
        DestroyLayerShapes(GetLayerAt(i));
    if (CChangeNotifier* hub = Hub())
        hub->Notify(&m_subject, 2, 1);
}

std::string& CModelManager::MakeUniqueName(std::string& out, const std::string& name)
{
    out = name;
    CSystemSetting* settings = GetSystemSetting();
    if (settings != nullptr && settings->GetAllowDuplicateRoomLabel() != 0)
        return out;
    auto isTaken = [this](const std::string& candidate) {
        const int layers = GetLayerCount();
        for (int l = 0; l < layers; ++l) {
            CModelingLayer* layer = GetLayerAt(l);
            for (int type : { static_cast<int>(TSL_SHAPE_ROOM), static_cast<int>(TSL_SHAPE_STAIRWAY) }) {
                const int shapes = GetShapeCountOfType(type, layer);
                for (int i = 0; i < shapes; ++i) {
                    auto* parts = ShapeCast<CModelRoomParts>(GetShapeOfType(type, i, layer));
                    if (parts != nullptr && parts->GetRoomName() == candidate)
                        return true;
                }
            }
        }
        return false;
    };
    // The number climbs until no room or stairway bears the name; a loop, so
    // a long run of taken names cannot exhaust the stack.
    while (isTaken(out)) {
        size_t digits = out.size();
        while (digits > 0 && out[digits - 1] >= '0' && out[digits - 1] <= '9')
            --digits;
        long long number = 0;
        const char* begin = out.data() + digits;
        const char* end = out.data() + out.size();
        std::string prefix = out.substr(0, digits);
        if (begin != end && std::from_chars(begin, end, number).ec != std::errc()) {
            // Too many digits for a number: count on from the whole name.
            prefix = out;
            number = 0;
        }
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%lld", number + 1);
        out = prefix + buffer;
    }
    return out;
}

void CModelManager::SetLayoutEstimator(CChangeObserver* estimator)
{
    if (estimator != nullptr && estimator != m_estimator) {
        CChangeNotifier* hub = Hub();
        const int previous = hub->EnableRegistration(1);
        hub->Subscribe(&m_subject, estimator, 3);
        hub->EnableRegistration(previous);
    }
    m_estimator = estimator;
}

namespace {

CChangeObserver*& TreeListenerSlot()
{
    static CChangeObserver* listener = nullptr;
    return listener;
}

} // namespace

CChangeObserver* GetModelTreeListener()
{
    return TreeListenerSlot();
}

void InstallModelTreeListener(CChangeObserver* listener)
{
    TreeListenerSlot() = listener;
    GetChangeNotifier()->SetWatchTreeListener(listener);
}

CModelManager* GetModelManager()
{
    // Floors and borders hold uses of the database's materials and give them
    // back when the model is cleared at exit; made first, the database is
    // destroyed after the model and its materials outlive every shape.
    GetMaterialDatabase();
    static CModelManager model;
    g_aliveModel = &model;
    static const bool linked = [] {
        GetChangeNotifier()->SetModelMembership(&model);
        GetLayerNameList()->SetLayerModel(model.GetLayerLink());
        model.m_linked = true;
        model.SetLayoutEstimator(GetLayoutEstimator());
        return true;
    }();
    (void)linked;
    return &model;
}
