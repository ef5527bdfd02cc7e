#include "TslModel/estimate/LayoutEstimator.h"

#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutSolver.h"
#include "TslModel/estimate/RoomDirectionChoice.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/shapes/ShapeCast.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/estimate/TileCounting.h"
#include "TslModel/document/ViewFlags.h"
#include "core/MaterialUnits.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "core/TslException.h"
#include "core/UnitService.h"
#include "materials/Material.h"
#include "materials/PatternRepeat.h"
#include "materials/TilePattern.h"
#include "platform/ProgressReporter.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int kFloor = 15;
constexpr int kCeiling = 17;
constexpr int kWall = 14;
constexpr int kWallLayer = 35;
constexpr int kBorder = 7;
constexpr int kStairway = 29;
constexpr int32_t kLaneGap = 10000;
constexpr int32_t kDiagramMargin = 600;
constexpr int32_t kLaneTop = 400;

CLayoutModelLink* Link()
{
    return GetLayoutModelLink();
}

CMaterial* MaterialOfRegion(CShape* region)
{
    return Link() != nullptr && region != nullptr ? Link()->GetRegionMaterial(region) : nullptr;
}

// An area truncated towards zero; areas overflow 32 bits at about 21 square
// metres, so they are whole numbers of 64 bits.
int64_t TruncateArea(double area)
{
    return std::isfinite(area) ? static_cast<int64_t>(std::trunc(area)) : 0;
}

CShape* ShapeAt(CObjectList* list, int index)
{
    return static_cast<CShape*>(list->GetAt(index));
}

// The room that owns a region, by its kind alone: the estimator reads rooms
// only through its link.
CShape* RoomOwnerOf(CShape* region)
{
    CShape* owner = region != nullptr ? region->GetOwner() : nullptr;
    return owner != nullptr && IsRoomKindType(owner->GetType()) ? owner : nullptr;
}

int32_t ParsedDefaultRollLength()
{
    int length = 0;
    GetUnitService()->ParseLength(GetSystemSetting()->GetDefaultRollLength(), length);
    return length;
}

// The roll length by the settings: the default roll length while roll
// allocation is on, else the material's length (the default when it has
// none).
int32_t RollLengthOf(const CMaterial* material)
{
    const int32_t fallback = ParsedDefaultRollLength();
    if (GetSystemSetting()->GetEnableRollAllocation() == 1 || material == nullptr
        || material->GetLength() == 0)
        return fallback;
    return material->GetLength();
}

double OutlineArea(CShape* shape)
{
    CPolygonShape* outline = GetShapeOutline(shape);
    return outline != nullptr ? outline->GetArea() : 0.0;
}

// Adds the region's signed area and takes its holes' off, one term after
// the other.
void AddNetArea(double& net, CShape* region)
{
    net += OutlineArea(region);
    if (auto* withHoles = ShapeCast<CRegionShape>(region)) {
        for (int h = 0; h < withHoles->GetHoleCount(); ++h)
            net -= OutlineArea(withHoles->GetHoleAt(h));
    }
}

// The floor area a material covers and the perimeter less openings of the
// rooms that own its regions, each room once, taken region by region. A
// room counts its outline less its walls inside it, less what of the
// outline the material's regions leave uncovered (borders of another
// material, holes): a bordered carpet is bid on the carpet's floor, never
// on the whole room, or its waste would come out negative. Each term is
// truncated.
class CRoomTotals {
public:
    void Add(CShape* region)
    {
        CShape* room = RoomOwnerOf(region);
        if (room == nullptr)
            return;
        Room& totals = m_rooms[room];
        if (!totals.measured) {
            totals.measured = true;
            CLayoutModelLink* link = Link();
            totals.outline = TruncateArea(GetOutlinePointsArea(room));
            totals.floor = totals.outline;
            if (link != nullptr) {
                m_walls.clear();
                link->GetWallAreasInRoom(room, m_walls);
                for (double wall : m_walls)
                    totals.floor -= TruncateArea(wall);
                // A room with floor and border in the same material runs its
                // base once.
                m_perimeter += link->GetPerimeterLessOpenings(room);
            }
        }
        totals.covered += TruncateArea(AbsoluteNetArea(region));
    }
    int64_t GetArea() const
    {
        int64_t area = 0;
        for (const auto& [room, totals] : m_rooms)
            area += totals.floor - std::max<int64_t>(0, totals.outline - totals.covered);
        return std::max<int64_t>(0, area);
    }
    int32_t GetPerimeter() const { return m_perimeter; }

private:
    struct Room {
        bool measured = false;
        int64_t outline = 0;
        int64_t floor = 0;
        int64_t covered = 0;
    };
    std::unordered_map<CShape*, Room> m_rooms;
    std::vector<double> m_walls;
    int32_t m_perimeter = 0;
};

// The summed lengths of the region's seams, each truncated.
int32_t SeamLengthOf(CShape* region)
{
    int32_t length = 0;
    CLayoutModelLink* link = Link();
    for (int s = 0; link != nullptr && region != nullptr && s < link->GetSeamCount(region); ++s) {
        TslPoint head;
        TslPoint tail;
        if (link->GetSeamEnds(region, s, head, tail))
            length += TruncateToInt(GetDistance(head, tail));
    }
    return length;
}

// Regions of a material whose estimate reads only the regions and their
// rooms (tiles, goods by area): the rooms, the seams and what measure(region)
// takes of each region, in one pass. The record's room area, perimeter and
// seam length are set.
template <typename Measure> void MeasureInOnePass(CObjectList* regions, CEstimateRecord* record, Measure measure)
{
    CRoomTotals rooms;
    int32_t seams = 0;
    for (int i = 0; regions != nullptr && i < regions->GetCount(); ++i) {
        CShape* region = ShapeAt(regions, i);
        rooms.Add(region);
        if (region == nullptr)
            continue;
        measure(region);
        seams += SeamLengthOf(region);
    }
    record->m_roomArea = rooms.GetArea();
    record->m_perimeterLessOpenings = rooms.GetPerimeter();
    record->m_seamLength = seams;
}

double FirstSideAngle(CShape* region)
{
    auto* polygon = ShapeCast<CPolygonShape>(region);
    CLineShape* side = polygon != nullptr ? polygon->GetSideAt(0) : nullptr;
    if (side == nullptr)
        return 0.0;
    return GetVectorAngle(side->GetHead(), side->GetTail());
}

// The angle (radians) by which the region is turned before the tile grid is
// laid over it. A wall's or border side's direction is taken off, as the
// roll layout's frame does, so that a turned room needs the tiles of the
// room unturned.
double TileLayoutAngle(CShape* region)
{
    CLayoutModelLink* link = Link();
    CShape* parent = region->GetParent();
    const int parentType = parent != nullptr ? parent->GetType() : 0;
    double angle = DirectionCodeToDegrees(link->GetDirectionCode(region)) * kTslPi / 180.0;
    if (parentType == kCeiling && link->GetDirectionCode(parent) == 8)
        angle = -link->GetFreeAngle(parent);
    else if (parentType == kFloor && link->GetDirectionCode(parent) == 8 && region->GetOwner() != nullptr)
        angle = -link->GetFreeAngle(region->GetOwner());

    if (parentType == kFloor) {
        if (region->GetOwner() != nullptr && region->GetOwner()->GetType() == kStairway)
            angle = -link->GetFreeAngle(region->GetOwner());
    } else if (parentType == kWall || parentType == kWallLayer) {
        CShape* wall = parentType == kWallLayer ? parent->GetParent() : parent;
        TslPoint start;
        TslPoint end;
        if (wall != nullptr && link->GetWallBaseLine(wall, start, end))
            angle -= GetVectorAngle(start, end);
        if (parentType == kWallLayer && link->GetDirectionCode(parent) == 8)
            angle -= link->GetFreeAngle(parent);
    } else if (parentType == kBorder) {
        const int kind = link->GetBorderKind(parent);
        if (kind == 1 || kind == 2)
            angle -= FirstSideAngle(region);
    }
    return angle;
}

// Turns the estimating flag on for a scope and holds the hub's deliveries.
class CEstimateScope {
public:
    explicit CEstimateScope(bool& flag)
        : m_flag(flag)
        , m_previous(flag)
    {
        m_flag = true;
        m_hold = GetChangeNotifier()->SetHoldNotifications(0);
    }
    ~CEstimateScope()
    {
        GetChangeNotifier()->SetHoldNotifications(m_hold);
        m_flag = m_previous;
    }
    CEstimateScope(const CEstimateScope&) = delete;
    CEstimateScope& operator=(const CEstimateScope&) = delete;

private:
    bool& m_flag;
    bool m_previous;
    int m_hold = 1;
};

CObjectList* SingleRecordLayout(CEstimateRecord* record)
{
    CObjectList* layout = CreateObjectList();
    if (layout != nullptr)
        layout->Add(record);
    return layout;
}

bool g_progressActive = false;

} // namespace

double DirectionCodeToDegrees(int code)
{
    switch (code) {
    case 0:
        return 270.0;
    case 2:
        return 45.0;
    case 3:
        return 90.0;
    case 4:
        return 135.0;
    case 5:
        return 180.0;
    case 6:
        return 225.0;
    case 7:
        return 315.0;
    default:
        return 0.0;
    }
}

double AbsoluteNetArea(CShape* region)
{
    double net = std::fabs(OutlineArea(region));
    if (auto* withHoles = ShapeCast<CRegionShape>(region)) {
        for (int i = 0; i < withHoles->GetHoleCount(); ++i)
            net -= std::fabs(OutlineArea(withHoles->GetHoleAt(i)));
    }
    return net;
}

double ComputeNetArea(CObjectList* regions)
{
    double net = 0.0;
    for (int i = 0; regions != nullptr && i < regions->GetCount(); ++i) {
        if (CShape* region = ShapeAt(regions, i))
            AddNetArea(net, region);
    }
    return net;
}

int64_t ComputeRoomArea(CObjectList* regions)
{
    CRoomTotals rooms;
    for (int i = 0; regions != nullptr && i < regions->GetCount(); ++i)
        rooms.Add(ShapeAt(regions, i));
    return rooms.GetArea();
}

int32_t ComputePerimeterLessOpenings(CObjectList* regions)
{
    CRoomTotals rooms;
    for (int i = 0; Link() != nullptr && regions != nullptr && i < regions->GetCount(); ++i)
        rooms.Add(ShapeAt(regions, i));
    return rooms.GetPerimeter();
}

int32_t ComputeSeamLength(CObjectList* regions)
{
    int32_t length = 0;
    for (int i = 0; regions != nullptr && i < regions->GetCount(); ++i)
        length += SeamLengthOf(ShapeAt(regions, i));
    return length;
}

double GrossWithWaste(double net, float wastePercent)
{
    const float hundredth = 0.01f;
    const long double factor
        = static_cast<long double>(wastePercent) * static_cast<long double>(hundredth) + 1.0L;
    return static_cast<double>(factor * static_cast<long double>(net));
}

double RoundUpToContainers(double gross, const CMaterial* material)
{
    if (material == nullptr)
        return gross;
    const float box = material->GetSfBox();
    if (box == 0.0f)
        return gross;
    const double containerArea = CMaterialUnits().QuantityToArea(box, material);
    if (containerArea == 0.0 || !std::isfinite(containerArea))
        return gross;
    const double ratio = gross / containerArea;
    double count = std::trunc(ratio);
    if (ratio - count > 0.0)
        count += 1.0;
    return count * containerArea;
}

void ShowEstimatingProgress(int position)
{
    if (CProgressPlatform* pane = ProgressPlatformSlot::Get()) {
        if (!g_progressActive) {
            g_progressActive = true;
            pane->Enable(true);
        }
        pane->SetRange(0, 500);
        pane->SetText("Estimating...");
        pane->SetPos(position);
        if (position >= 500) {
            pane->End();
            g_progressActive = false;
        }
    }
    // The solver runs on the user-interface thread: without this the bar
    // would only repaint once the estimate is done.
    GetLayoutEditorLink()->UpdateMainWindow();
}

int PieceFitsInRect(CShape* piece, int dx, int dy, const TslRect& rect)
{
    if (piece == nullptr)
        return 0;
    const TslRect box = piece->GetBoundingRect();
    return box.left + dx >= rect.left && box.right + dx <= rect.right && box.top + dy >= rect.top
            && box.bottom + dy <= rect.bottom
        ? 1
        : 0;
}

int32_t SumLaneLengths(CObjectList* lanes)
{
    int32_t sum = 0;
    for (int i = 0; lanes != nullptr && i < lanes->GetCount(); ++i) {
        if (auto* lane = static_cast<CLaneRecord*>(lanes->GetAt(i)))
            sum += lane->GetUsedLength();
    }
    return sum;
}

CLayoutEstimator::CLayoutEstimator()
    : m_cache(new CLayoutCache)
{
}

CLayoutEstimator::~CLayoutEstimator()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive()) {
        hub->UnregisterObject(this);
        hub->SetEstimatorLink(nullptr);
        hub->SetWatchEstimator(nullptr);
    }
    delete m_cache;
}

void CLayoutEstimator::EnsureRegistered()
{
    if (m_registered)
        return;
    CChangeNotifier* hub = GetChangeNotifier();
    const int previous = hub->EnableNotifications(1);
    m_registered = hub->RegisterObserver(this, 0x77) == 1;
    hub->EnableNotifications(previous);
    if (m_registered) {
        hub->SetEstimatorLink(this);
        hub->SetWatchEstimator(this);
    }
}

CLayoutCache* CLayoutEstimator::GetCache()
{
    if (m_cache == nullptr)
        m_cache = new CLayoutCache;
    return m_cache;
}

int CLayoutEstimator::OnNotify(CShape*, int)
{
    return 1;
}

void CLayoutEstimator::OnModelChanged(const std::vector<CMaterial*>& touched)
{
    GetCache()->SetStateFlag(0);
    // The estimate's own edits of regions and cut pieces must not start
    // another estimate.
    if (m_estimating || touched.empty() || GetViewFlags()->GetEstimateState() == 0)
        return;
    const bool wholePlan = std::find(touched.begin(), touched.end(), nullptr) != touched.end();
    if (!wholePlan && GetSystemSetting()->GetAutomaticEstimate() == 0) {
        // The figures on display no longer describe the plan: they leave the
        // display, and the next estimate command lays every material out
        // again rather than only the current one.
        GetViewFlags()->SetEstimateState(0);
        GetLayoutEditorLink()->RepaintActiveView();
        return;
    }
    CLayoutModelLink* link = Link();
    if (link == nullptr)
        return;
    std::vector<CMaterial*> inUse;
    if (!wholePlan) {
        const int count = link->GetMaterialInUseCount();
        for (int i = 0; i < count; ++i)
            inUse.push_back(link->GetMaterialInUseAt(i));
    }
    if (wholePlan || inUse.empty()) {
        m_tileSummaries.clear();
        EstimateAll(nullptr);
    } else {
        for (CMaterial* material : touched) {
            CObjectList* regions = link->GetRegionsOfMaterial(material);
            if (regions != nullptr && regions->GetCount() > 0)
                EstimateAll(regions);
        }
        // A border undone or a room given another material takes the last
        // region of a material away.
        DropLayoutsOutOfUse(inUse);
    }
    GetLayoutEditorLink()->RepaintActiveView();
}

void CLayoutEstimator::EstimateAll(CObjectList* regions, int)
{
    try {
        if (regions != nullptr) {
            EstimateMaterial(regions);
            return;
        }
        CLayoutModelLink* link = Link();
        // What the walk gathers holds for this estimate alone, however it
        // ends: an estimate of a selection after the plan changed must not
        // read it.
        struct CDropGathered {
            CLayoutModelLink* link;
            ~CDropGathered()
            {
                if (link != nullptr)
                    link->DropGatheredRegions();
            }
        } dropGathered { link };
        // Every material's regions in one walk of the model: a walk per
        // material made the estimate of a mixed plan several times slower.
        const int count = link != nullptr ? link->GatherRegionsOfMaterialsInUse() : 0;
        if (count == 0) {
            GetViewFlags()->SetEstimateState(0);
            GetCache()->RemoveAll();
            return;
        }
        std::vector<CMaterial*> materials;
        for (int i = 0; i < count; ++i)
            materials.push_back(link->GetMaterialInUseAt(i));
        for (int i = 0; i < count; ++i) {
            CObjectList* list = link->TakeGatheredRegions(i, materials[static_cast<std::size_t>(i)]);
            if (list != nullptr && list->GetCount() > 0)
                EstimateMaterial(list);
        }
        DropLayoutsOutOfUse(materials);
    } catch (CTslException& recorded) {
        recorded.WriteToLog();
    } catch (const std::exception& caught) {
        GetTslException()->Fill(2, "TslModel\\TslLayoutEstimator", 1457, &caught, 41820u, 3)->WriteToLog();
    } catch (...) {
        GetTslException()->Fill(2, "TslModel\\TslLayoutEstimator", 1457, nullptr, 41820u, 3)->WriteToLog();
    }
}

void CLayoutEstimator::DropLayoutsOutOfUse(const std::vector<CMaterial*>& inUse)
{
    // A pattern's tile materials carry its share of the estimate though no
    // region of their own may lay them.
    std::unordered_set<CMaterial*> kept(inUse.begin(), inUse.end());
    for (CMaterial* material : inUse) {
        const CTilePattern* pattern = material != nullptr && material->GetType() == CMaterial::kTilePattern
            ? material->GetTilePattern()
            : nullptr;
        for (int i = 0; pattern != nullptr && i < pattern->GetTileCount(); ++i)
            kept.insert(pattern->GetTileMaterial(i));
    }
    CLayoutCache* cache = GetCache();
    std::vector<CMaterial*> gone;
    for (int i = 0; i < cache->GetLayoutCount(); ++i) {
        CObjectList* layout = cache->GetLayoutAt(i);
        auto* record = layout != nullptr ? static_cast<CEstimateRecord*>(layout->GetAt(0)) : nullptr;
        if (record != nullptr && kept.count(record->m_material) == 0)
            gone.push_back(record->m_material);
    }
    for (CMaterial* material : gone)
        cache->RemoveLayout(material);
    if (gone.empty())
        return;
    // Freeing a layout resets the labels: the legend shows the current
    // layout again, or one of those left when the current one went.
    auto* first = cache->GetLayoutCount() > 0 ? static_cast<CEstimateRecord*>(cache->GetLayoutAt(0)->GetAt(0)) : nullptr;
    if (cache->GetCurrentKey() == nullptr && first != nullptr)
        cache->SelectLayout(first->m_material);
    else
        GetLayoutEditorLink()->ArrangeLabels();
}

CLayoutCache* CLayoutEstimator::EstimateMaterial(CObjectList* regions)
{
    if (regions == nullptr || regions->GetCount() == 0) {
        GetViewFlags()->SetEstimateState(0);
        return nullptr;
    }
    CMaterial* material = MaterialOfRegion(ShapeAt(regions, 0));
    CLayoutCache* cache = GetCache();
    if (material == nullptr)
        return cache;

    auto* record = new CEstimateRecord;
    record->m_material = material;
    if (CEstimateRecord* previous = cache->FindRecord(material))
        record->m_carriedOver = previous->m_carriedOver;
    cache->SelectLayout(material);
    // Tiles and goods by area measure their rooms and seams in their own
    // pass over the regions.
    const int type = material->GetType();
    const bool onePass = type == CMaterial::kTile || type == CMaterial::kLaminate || type == CMaterial::kHardwood;
    if (!onePass) {
        CRoomTotals rooms;
        for (int i = 0; i < regions->GetCount(); ++i)
            rooms.Add(ShapeAt(regions, i));
        record->m_roomArea = rooms.GetArea();
        record->m_perimeterLessOpenings = rooms.GetPerimeter();
    }

    {
        CEstimateScope scope(m_estimating);
        switch (type) {
        case CMaterial::kTile:
            EstimateTiles(regions, record);
            break;
        case CMaterial::kLaminate:
        case CMaterial::kHardwood:
            EstimateByArea(regions, record);
            break;
        case CMaterial::kCarpet:
        case CMaterial::kVinyl:
            EstimateRollGoods(regions, record);
            // Stored or freed: the cache tells which.
            record = cache->FindRecord(material);
            break;
        case CMaterial::kTilePattern:
            EstimatePatternTiles(regions, record);
            record = nullptr;
            break;
        default:
            delete record;
            record = nullptr;
            break;
        }
    }
    // The seam length goes into the material's record only when that record
    // was stored: a dropped record (no drops, a pattern material) is gone.
    if (record != nullptr && !onePass)
        record->m_seamLength = ComputeSeamLength(regions);
    GetLayoutEditorLink()->ArrangeLabels();
    return cache;
}

void CLayoutEstimator::EstimateByArea(CObjectList* regions, CEstimateRecord* record)
{
    double net = 0.0;
    MeasureInOnePass(regions, record, [&net](CShape* region) { AddNetArea(net, region); });
    record->m_netArea = net;
    record->m_grossQuantity = RoundUpToContainers(
        GrossWithWaste(record->m_netArea, record->m_material->GetWasteMargin()), record->m_material);
    record->m_usedRollLength = 0;
    record->SetLanes(nullptr);
    GetCache()->AddLayout(SingleRecordLayout(record));
}

void CLayoutEstimator::EstimateTiles(CObjectList* regions, CEstimateRecord* record)
{
    CMaterial* material = record->m_material;
    m_tileSummaries.try_emplace(material);
    MeasureInOnePass(regions, record, [record, material](CShape* region) {
        // The tile grid is turned by the angle in radians whatever the
        // direction, so that every layout direction counts its own grid.
        const double angle = TileLayoutAngle(region);
        const TslPoint start = Link()->GetPatternStart(region);
        int whole = 0;
        int count = 0;
        DestroyObjectList(CountTilesInRegion(region, start.x, start.y, angle, material->GetLength(),
            material->GetWidth(), 0, 0, material->GetGroutWidth(), 3, whole, count));
        record->m_netArea += AbsoluteNetArea(region);
        record->m_wholeTiles += whole;
        record->m_tileCount += count;
    });
    const double tileArea
        = static_cast<double>(static_cast<int64_t>(material->GetLength()) * material->GetWidth());
    record->m_grossQuantity = material->GetAutoWaste() == 0
        ? GrossWithWaste(record->m_netArea, material->GetWasteMargin())
        : record->m_tileCount * tileArea;
    record->m_grossQuantity = RoundUpToContainers(record->m_grossQuantity, material);
    record->SetLanes(nullptr);
    record->m_usedRollLength = 0;
    record->m_patternShare = 0;
    m_tileSummaries[material]
        = { record->m_wholeTiles, record->m_tileCount, record->m_netArea, record->m_grossQuantity };
    MergePatternTileCounts(record);
    GetCache()->AddLayout(SingleRecordLayout(record));
}

void CLayoutEstimator::MergePatternTileCounts(CEstimateRecord* record)
{
    CMaterial* material = record->m_material;
    CTileCountSummary totals;
    if (auto own = m_tileSummaries.find(material); own != m_tileSummaries.end())
        totals = own->second;
    CLayoutModelLink* link = Link();
    // Without any pattern's share there is nothing to add, and the walk of
    // the whole model for the materials in use is spared.
    const int count = link != nullptr && !m_patternSummaries.empty() ? link->GetMaterialInUseCount() : 0;
    for (int i = 0; i < count; ++i) {
        CMaterial* pattern = link->GetMaterialInUseAt(i);
        if (pattern == nullptr || pattern->GetType() != CMaterial::kTilePattern)
            continue;
        auto shares = m_patternSummaries.find(pattern);
        if (shares == m_patternSummaries.end())
            continue;
        // One pattern's share already holds every tile of this material it
        // lays, however many of its tiles use the material: add it once.
        auto share = shares->second.find(material);
        if (share == shares->second.end())
            continue;
        totals.wholeTiles += share->second.wholeTiles;
        totals.tileCount += share->second.tileCount;
        totals.netArea += share->second.netArea;
        totals.grossQuantity += share->second.grossQuantity;
    }
    record->m_netArea = totals.netArea;
    record->m_tileCount = totals.tileCount;
    record->m_grossQuantity = totals.grossQuantity;
    record->m_wholeTiles = totals.wholeTiles;
}

void CLayoutEstimator::EstimatePatternTiles(CObjectList* regions, CEstimateRecord* record)
{
    CMaterial* patternMaterial = record->m_material;
    const CTilePattern* pattern = patternMaterial->GetTilePattern();
    // The pattern material's own record is never stored: the cache gets one
    // layout per tile material of the pattern.
    const int64_t roomArea = record->m_roomArea;
    const int32_t perimeter = record->m_perimeterLessOpenings;
    delete record;
    if (pattern == nullptr || pattern->GetTileCount() == 0)
        return;

    // The regions are copied: estimating a tile material below refills the
    // model's one shared region list.
    std::vector<CShape*> laid;
    for (int i = 0; i < regions->GetCount(); ++i)
        laid.push_back(ShapeAt(regions, i));

    CPatternCountMap counts;
    double net = 0.0;
    for (CShape* region : laid) {
        if (region == nullptr)
            continue;
        const TslPoint start = Link()->GetPatternStart(region);
        int unused1 = 0;
        int unused2 = 0;
        CountPatternTiles(region, pattern, start.x, start.y, 0, 0, 0, 0, 3, unused1, unused2, 0, 0, counts);
        net += AbsoluteNetArea(region);
    }

    std::vector<CMaterial*> tiles;
    for (int i = 0; i < pattern->GetTileCount(); ++i) {
        CMaterial* tile = pattern->GetTileMaterial(i);
        if (tile != nullptr && std::find(tiles.begin(), tiles.end(), tile) == tiles.end())
            tiles.push_back(tile);
    }
    for (CMaterial* tile : tiles) {
        auto found = counts.find(tile);
        if (found == counts.end())
            continue;
        const CTilePieceCounts& c = found->second;
        const int32_t needed = ((c.quarters + 1) / 2 + c.halves + 1) / 2 + c.cuts + c.wholes;
        const double tileArea
            = static_cast<double>(static_cast<int64_t>(tile->GetLength()) * tile->GetWidth());
        CTileCountSummary share;
        share.wholeTiles = c.wholes;
        share.tileCount = needed;
        share.netArea = net;
        share.grossQuantity = RoundUpToContainers(needed * tileArea, tile);
        m_patternSummaries[patternMaterial][tile] = share;

        CObjectList* own = Link()->GetRegionsOfMaterial(tile);
        if (own != nullptr && own->GetCount() > 0) {
            // The tile material's own layout, estimated afresh, takes the
            // pattern's share in through the merge.
            EstimateMaterial(own);
            continue;
        }
        CLayoutCache* cache = GetCache();
        CEstimateRecord* tileRecord = cache->FindRecord(tile);
        if (tileRecord == nullptr || tileRecord->m_patternShare != 0) {
            tileRecord = new CEstimateRecord;
            tileRecord->m_material = tile;
            tileRecord->m_roomArea = roomArea;
            tileRecord->m_perimeterLessOpenings = perimeter;
        }
        tileRecord->m_patternShare = 1;
        // A taken-over record is laid out anew: what the painters measured
        // of the old layout no longer holds.
        tileRecord->m_estimateDataHeight = 0;
        tileRecord->m_cutListHeight = 0;
        tileRecord->m_bottomHeight = 0;
        tileRecord->SetLanes(nullptr);
        tileRecord->m_usedRollLength = 0;
        // Only the pattern shares count for a tile material that no region
        // of its own carries.
        m_tileSummaries.erase(tile);
        MergePatternTileCounts(tileRecord);
        cache->AddLayout(SingleRecordLayout(tileRecord));
    }
}

void CLayoutEstimator::ReadRollSettings(CObjectList*, CMaterial* material, CRollSettings& settings)
{
    settings = CRollSettings {};
    settings.rollLength = RollLengthOf(material);
    settings.maxTSeamCount = material->GetMaxTSeamCount();
    settings.rollWidth = material->GetWidth();
    settings.cutMargin = material->GetCutMargin();
    const CPatternRepeat* repeat = material->GetPatternRepeat();
    if (repeat != nullptr && repeat->GetHorizontalRepeatLength() != 0
        && repeat->GetVerticalRepeatLength() != 0) {
        settings.patterned = 1;
        settings.verticalRepeat = repeat->GetVerticalRepeatLength();
        settings.horizontalRepeat = repeat->GetHorizontalRepeatLength();
        settings.horizontalDrop = repeat->GetHorizontalDropLength();
        settings.verticalDrop = repeat->GetVerticalDropLength();
        settings.horizontalDropCopy = repeat->GetHorizontalDropLength();
    }
}

CObjectList* CLayoutEstimator::CutRollDrops(CObjectList* regions, double& netArea, double repeat)
{
    CObjectList* pieces = CreateObjectList();
    m_drops.clear();
    CLayoutModelLink* link = Link();
    if (pieces == nullptr || link == nullptr)
        return pieces;
    CMaterial* material = MaterialOfRegion(ShapeAt(regions, 0));
    const int32_t fallback = ParsedDefaultRollLength();
    const int32_t materialLength
        = material != nullptr && material->GetLength() != 0 ? material->GetLength() : fallback;
    int32_t limit = std::min(fallback, materialLength);
    const int32_t step = TruncateToInt(repeat);

    for (int r = 0; r < regions->GetCount(); ++r) {
        CShape* region = ShapeAt(regions, r);
        if (region == nullptr)
            continue;
        double angle = link->GetLayoutAngle(region);
        if (link->GetDirectionCode(region) == 0)
            angle -= kTslPi / 2.0;
        const int cuts = link->BuildCutRegions(region);
        for (int j = 0; j < cuts; ++j) {
            CShape* cut = link->GetCutRegionAt(region, j);
            if (cut == nullptr)
                continue;
            // The layout owns its pieces and the region its cut regions: the
            // roll diagram always lays a copy, so neither frees the other's.
            CShape* piece = link->CopyPiece(cut);
            if (piece == nullptr)
                continue;
            netArea += AbsoluteNetArea(piece);
            const TslPoint at = piece->GetAbsolutePosition();
            if (link->GetPieceFlag(cut) != 0) {
                link->StorePlacement(cut, at, angle);
                link->StorePlacement(piece, at, angle);
            }
            piece->Offset(-at.x, -at.y);
            piece->Rotate(angle, 0, 0);
            const TslRect box = piece->GetBoundingRect();
            int32_t length = box.right - box.left;
            if (length >= limit || (step > 0 && limit - step <= length)) {
                if (step > 0)
                    length += step;
                if (length > fallback && GetSystemSetting()->GetEnableRollAllocation() == 1) {
                    std::string text;
                    GetSystemSetting()->SetDefaultRollLength(GetUnitService()->FormatLength(text, length));
                } else if (length >= limit && GetSystemSetting()->GetEnableRollAllocation() == 0
                    && material != nullptr) {
                    std::string text;
                    GetUnitService()->FormatLength(text, length);
                    int back = 0;
                    if (GetUnitService()->ParseLength(text, back) && back < length)
                        GetUnitService()->FormatLength(text, back + 130);
                    material->SetLengthText(text);
                }
                limit = length;
            }
            pieces->Add(piece);
            m_drops.push_back({ region, cut, piece, box });
        }
    }
    return pieces;
}

namespace {

// The region's drops as the roll would take them now, measured on copies.
std::vector<CRollOutline> MeasureDrops(CLayoutModelLink* link, CShape* region)
{
    double angle = link->GetLayoutAngle(region);
    if (link->GetDirectionCode(region) == 0)
        angle -= kTslPi / 2.0;
    CObjectList* copies = CreateObjectList();
    const int cuts = link->BuildCutRegions(region);
    for (int j = 0; j < cuts; ++j) {
        CShape* cut = link->GetCutRegionAt(region, j);
        CShape* piece = cut != nullptr ? link->CopyPiece(cut) : nullptr;
        if (piece == nullptr)
            continue;
        const TslPoint at = piece->GetAbsolutePosition();
        piece->Offset(-at.x, -at.y);
        piece->Rotate(angle, 0, 0);
        copies->Add(piece);
    }
    std::vector<CRollOutline> drops = RollPieceOutlines(copies);
    for (int j = 0; j < copies->GetCount(); ++j)
        ShapeAt(copies, j)->Destroy();
    DestroyObjectList(copies);
    return drops;
}

} // namespace

std::vector<std::string> CLayoutEstimator::TurnFreeRooms(
    CObjectList* regions, const CRollSettings& settings, CSolvedRoll& solved)
{
    CLayoutModelLink* link = Link();
    std::vector<std::string> turned;
    if (link == nullptr)
        return turned;
    // A plan whose rooms are all fixed has its cuts built once, as before.
    bool anyFree = false;
    for (int r = 0; r < regions->GetCount() && !anyFree; ++r)
        anyFree = ShapeAt(regions, r) != nullptr && link->GetFreeDirection(ShapeAt(regions, r)) >= 0;
    std::vector<CRoomDirectionOptions> rooms;
    std::vector<CShape*> laid;
    bool anyTurnable = false;
    for (int r = 0; r < regions->GetCount() && anyFree; ++r) {
        CShape* region = ShapeAt(regions, r);
        if (region == nullptr)
            continue;
        const int code = link->GetFreeDirection(region);
        CRoomDirectionOptions room;
        room.fixed = code < 0;
        room.current = room.fixed ? link->GetDirectionCode(region) : code;
        room.current = room.current == 0 ? 0 : 1;
        room.drops[room.current] = MeasureDrops(link, region);
        if (!room.fixed) {
            link->TurnRegion(region, 1 - code);
            room.drops[1 - room.current] = MeasureDrops(link, region);
            link->TurnRegion(region, code);
            anyTurnable = true;
        }
        rooms.push_back(std::move(room));
        laid.push_back(region);
    }
    if (anyTurnable) {
        // The solver raises the roll to the longest drop; so does the choice.
        CRollSettings roll = settings;
        const int32_t step = settings.patterned != 0 ? TruncateToInt(settings.verticalRepeat) : 0;
        for (const CRoomDirectionOptions& room : rooms) {
            for (const std::vector<CRollOutline>& drops : room.drops)
                for (const CRollOutline& drop : drops)
                    roll.rollLength = std::max(roll.rollLength, static_cast<double>(drop.size.cx) + step);
        }
        const std::vector<int> codes = ChooseRoomDirections(rooms, roll, &solved);
        for (std::size_t i = 0; i < laid.size(); ++i) {
            if (!rooms[i].fixed && codes[i] != rooms[i].current)
                link->TurnRegion(laid[i], codes[i]);
        }
    }
    for (int r = 0; r < regions->GetCount(); ++r) {
        CShape* region = ShapeAt(regions, r);
        CShape* owner = region != nullptr ? region->GetOwner() : nullptr;
        if (owner != nullptr && link->IsRegionTurned(region))
            turned.push_back(link->GetOwnerName(owner));
    }
    std::sort(turned.begin(), turned.end());
    turned.erase(std::unique(turned.begin(), turned.end()), turned.end());
    return turned;
}

void CLayoutEstimator::FitRollLengthToPieces(
    CObjectList* pieces, CMaterial* material, CRollSettings& settings)
{
    std::vector<TslRect> boxes;
    for (int i = 0; i < pieces->GetCount(); ++i)
        boxes.push_back(ShapeAt(pieces, i)->GetBoundingRect());
    FitRollLengthToBoxes(boxes, material, settings);
}

void CLayoutEstimator::FitRollLengthToBoxes(
    const std::vector<TslRect>& boxes, CMaterial* material, CRollSettings& settings)
{
    settings.rollLength = RollLengthOf(material);
    const int32_t step = TruncateToInt(settings.verticalRepeat);
    for (const TslRect& box : boxes) {
        const double length = box.right - box.left;
        settings.rollLength = std::max(settings.rollLength, length);
        if (settings.patterned != 0)
            settings.rollLength = std::max(settings.rollLength, length + step);
    }
}

std::vector<TslRect> CLayoutEstimator::DropBoxes(CObjectList* pieces) const
{
    std::vector<TslRect> boxes;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        CShape* piece = ShapeAt(pieces, i);
        const std::size_t at = static_cast<std::size_t>(i);
        // The drops are cut in the list's order; a list that is not the one
        // just cut has its rectangles read afresh.
        if (at < m_drops.size() && m_drops[at].piece == piece)
            boxes.push_back(m_drops[at].box);
        else
            boxes.push_back(piece != nullptr ? piece->GetBoundingRect() : TslRect {});
    }
    return boxes;
}

void CLayoutEstimator::LabelRollPieces(CObjectList* regions, CObjectList*)
{
    CLayoutModelLink* link = Link();
    // Each region's drops in the order they were cut, found once: a look
    // along every drop for every region cost the square of the rooms.
    std::unordered_map<CShape*, std::vector<const Drop*>> dropsOf;
    for (const Drop& drop : m_drops)
        dropsOf[drop.region].push_back(&drop);
    const std::vector<const Drop*> none;
    for (int r = 0; r < regions->GetCount(); ++r) {
        CShape* region = ShapeAt(regions, r);
        CShape* owner = region != nullptr ? region->GetOwner() : nullptr;
        if (owner == nullptr)
            continue;
        int n = link->GetPieceCounter(owner) + 1;
        const std::string name = link->GetOwnerName(owner);
        const auto found = dropsOf.find(region);
        for (const Drop* drop : found != dropsOf.end() ? found->second : none) {
            const std::string label = name + "-" + std::to_string(n);
            link->SetLabel(drop->cut, label);
            link->SetLabel(drop->piece, label);
            ++n;
        }
        link->SetPieceCounter(owner, n - 1);
    }
}

void CLayoutEstimator::PlaceRollPiecesInLanes(
    CObjectList* pieces, CEstimateRecord* record, CRollSettings& settings)
{
    CLayoutModelLink* link = Link();
    const int32_t rollLength = TruncateToInt(settings.rollLength);
    int32_t highest = 0;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        CShape* piece = ShapeAt(pieces, i);
        piece->Offset(kDiagramMargin, kDiagramMargin);
        const int lane = link->GetLane(piece);
        record->m_laneCount = std::max(record->m_laneCount, lane);
        if (lane != 1)
            piece->Offset((rollLength + kLaneGap) * (lane - 1), 0);
        TslPoint kept;
        int keptLane = 0;
        if (GetCache()->GetKeepsMoves() != 0 && link->GetKeptPosition(piece, kept, keptLane)) {
            const TslRect box = piece->GetBoundingRect();
            piece->Offset(kept.x - box.left, kept.y - box.top);
            link->SetLane(piece, keptLane);
        }
        highest = std::max(highest, link->GetLane(piece));
    }
    record->m_laneCount = std::max(record->m_laneCount, highest);
    m_laneCount = highest;
    m_lastRollSettings = settings;
}

CObjectList* CLayoutEstimator::BuildLaneList(CObjectList* pieces, int32_t rollLength, int keep)
{
    CLayoutModelLink* link = Link();
    CObjectList* lanes = CreateObjectList();
    if (lanes == nullptr || link == nullptr)
        return lanes;
    // Each piece's lane is asked once; a plan of thousands of pieces on
    // hundreds of lanes must not cost lanes times pieces.
    // Each piece's rectangle is read once too: nothing moves a piece before
    // the cut margins below.
    struct LanePiece {
        CShape* piece;
        TslRect box;
    };
    std::vector<std::vector<LanePiece>> byLane(static_cast<std::size_t>(std::max(m_laneCount, 0)) + 1);
    for (int i = 0; i < pieces->GetCount(); ++i) {
        CShape* piece = ShapeAt(pieces, i);
        if (piece == nullptr)
            continue;
        const int lane = link->GetLane(piece);
        if (lane >= 1 && lane <= m_laneCount)
            byLane[static_cast<std::size_t>(lane)].push_back({ piece, piece->GetBoundingRect() });
    }
    for (int k = 1; k <= m_laneCount; ++k) {
        const std::vector<LanePiece>& inLane = byLane[static_cast<std::size_t>(k)];
        // 1. The right edges, each value once, in the order of its last
        // piece.
        std::vector<int32_t> working;
        {
            std::unordered_set<int32_t> seen;
            for (auto it = inLane.rbegin(); it != inLane.rend(); ++it) {
                const int32_t right = it->box.right;
                if (seen.insert(right).second)
                    working.push_back(right);
            }
            std::reverse(working.begin(), working.end());
        }
        for (const LanePiece& entry : inLane) {
            TslPoint kept;
            int keptLane = 0;
            if (link->GetKeptPosition(entry.piece, kept, keptLane))
                keep = 0;
        }
        // 2. A position inside a piece is no cut: the pieces' insides, 3 units
        // in from either edge, merged into disjoint spans.
        {
            std::vector<std::pair<int64_t, int64_t>> spans;
            for (const LanePiece& entry : inLane) {
                const TslRect& box = entry.box;
                const int64_t from = static_cast<int64_t>(box.left) + 3;
                const int64_t to = static_cast<int64_t>(box.right) - 3;
                if (from <= to)
                    spans.emplace_back(from, to);
            }
            std::sort(spans.begin(), spans.end());
            std::vector<std::pair<int64_t, int64_t>> merged;
            for (const auto& span : spans) {
                if (!merged.empty() && span.first <= merged.back().second)
                    merged.back().second = std::max(merged.back().second, span.second);
                else
                    merged.push_back(span);
            }
            const auto inside = [&](int32_t p) {
                auto it = std::upper_bound(merged.begin(), merged.end(), std::pair<int64_t, int64_t>(p, std::numeric_limits<int64_t>::max()));
                return it != merged.begin() && p <= std::prev(it)->second;
            };
            working.erase(std::remove_if(working.begin(), working.end(), inside), working.end());
        }
        // 3. Sorted, positions closer than 3 units to a kept one dropped.
        std::vector<int32_t> sorted;
        {
            std::set<int64_t> taken;
            for (int32_t p : working) {
                const auto near = taken.lower_bound(static_cast<int64_t>(p) - 2);
                if (near == taken.end() || *near > static_cast<int64_t>(p) + 2)
                    taken.insert(p);
            }
            sorted.assign(taken.begin(), taken.end());
        }
        // 4. One cut margin of roll before every piece of a single lane.
        const int32_t margin = TruncateToInt(m_lastRollSettings.cutMargin);
        const int64_t count = static_cast<int64_t>(sorted.size());
        if (m_lastRollSettings.patterned == 0 && m_laneCount == 1 && keep != 0
            && m_lastRollSettings.cutMargin > 0.0 && count > 0
            && count * m_lastRollSettings.cutMargin + sorted[0] - kDiagramMargin <= rollLength) {
            for (int i = 0; i < pieces->GetCount(); ++i)
                ShapeAt(pieces, i)->Offset(margin, 0);
            for (int32_t& p : sorted)
                p += margin;
            // A piece moves with the first span between two cuts that holds
            // it: from the cut at or before its left edge up to the next cut
            // at or after its right edge less 3.
            for (int j = 0; count > 1 && j < pieces->GetCount(); ++j) {
                CShape* piece = ShapeAt(pieces, j);
                const TslRect box = piece->GetBoundingRect();
                const int64_t lastFrom
                    = (std::upper_bound(sorted.begin(), sorted.end(), box.left) - sorted.begin()) - 1;
                const int64_t firstTo = std::lower_bound(sorted.begin(), sorted.end(), box.right,
                                            [](int32_t cut, int32_t right) {
                                                return static_cast<int64_t>(cut) + 3 < right;
                                            })
                    - sorted.begin();
                const int64_t i = std::max<int64_t>(1, firstTo);
                if (i < count && i - 1 <= lastFrom)
                    piece->Offset(static_cast<int32_t>(i * margin), 0);
            }
            if (count != 1) {
                for (int64_t i = 0; i < count; ++i)
                    sorted[static_cast<std::size_t>(i)] += static_cast<int32_t>(i * margin);
            }
        }
        // 5. A last position that repeats the one before is dropped.
        if (sorted.size() > 1 && std::abs(sorted.back() - sorted[sorted.size() - 2]) < 3)
            sorted.pop_back();
        // 6. The lane's start first.
        auto* lane = new CLaneRecord;
        lane->positions.push_back(kDiagramMargin + (k - 1) * (rollLength + kLaneGap));
        lane->positions.insert(lane->positions.end(), sorted.begin(), sorted.end());
        lanes->Add(lane);
    }
    return lanes;
}

void CLayoutEstimator::EstimateRollGoods(CObjectList* regions, CEstimateRecord* record)
{
    CMaterial* material = record->m_material;
    CRollSettings settings;
    ReadRollSettings(regions, material, settings);
    // The choice of directions solves the roll it chose; the layout below
    // lays that solve when its drops come out the same.
    CSolvedRoll solved;
    std::vector<std::string> turned = TurnFreeRooms(regions, settings, solved);
    double net = 0.0;
    CObjectList* pieces = CutRollDrops(regions, net, settings.patterned != 0 ? settings.verticalRepeat : 0.0);
    if (pieces == nullptr || pieces->GetCount() == 0) {
        DestroyObjectList(pieces);
        m_drops.clear();
        delete record;
        // Nothing is laid now: the material's earlier layout would price
        // drops that are gone.
        GetCache()->RemoveLayout(material);
        return;
    }
    // Nothing moves the pieces until the solver has placed them.
    const std::vector<TslRect> boxes = DropBoxes(pieces);
    FitRollLengthToBoxes(boxes, material, settings);
    CLayoutModelLink* link = Link();
    for (int r = 0; r < regions->GetCount(); ++r) {
        if (CShape* owner = ShapeAt(regions, r) != nullptr ? ShapeAt(regions, r)->GetOwner() : nullptr)
            link->SetPieceCounter(owner, 0);
    }
    const std::vector<CRollOutline> outlines = RollPieceOutlines(pieces);
    const int64_t bound = OutlineLengthLowerBound(outlines, TruncateToInt(settings.rollWidth));
    RunLayoutSolver(pieces, boxes, outlines, &settings, &ShowEstimatingProgress, &solved);
    LabelRollPieces(regions, pieces);
    PlaceRollPiecesInLanes(pieces, record, settings);

    record->m_netArea = net;
    record->SetLanes(BuildLaneList(pieces, TruncateToInt(settings.rollLength), 1));
    record->m_usedRollLength = SumLaneLengths(record->GetLanes());
    record->m_rollLengthBound = static_cast<int32_t>(std::min<int64_t>(bound, std::numeric_limits<int32_t>::max()));
    record->m_rollGoods = 1;
    record->m_turnedRooms = std::move(turned);
    record->m_grossQuantity = static_cast<double>(material->GetWidth()) * record->m_usedRollLength;
    m_drops.clear();
    pieces->AddHead(record);
    GetCache()->AddLayout(pieces);
}

void CLayoutEstimator::RecountLanes()
{
    CLayoutCache* cache = GetCache();
    int32_t highest = 0;
    for (int i = 1; i < cache->GetCount(); ++i) {
        if (auto* piece = static_cast<CShape*>(cache->GetAt(i)))
            highest = std::max(highest, Link()->GetLane(piece));
    }
    m_laneCount = highest;
}

int CLayoutEstimator::MovePiece(CLayoutCache* cache, CShape* piece, int dx, int dy)
{
    if (piece == nullptr || cache == nullptr || Link() == nullptr)
        return 0;
    return TryMovePiece(cache, piece, dx, dy);
}

int CLayoutEstimator::TryMovePiece(CLayoutCache* cache, CShape* piece, int dx, int dy)
{
    CLayoutModelLink* link = Link();
    CEstimateRecord* record = cache->GetCurrentRecord();
    if (piece == nullptr || record == nullptr)
        return 0;
    CMaterial* material = cache->GetCurrentKey();
    int32_t rollLength = ParsedDefaultRollLength();
    if (GetSystemSetting()->GetEnableRollAllocation() == 0 && material != nullptr
        && material->GetLength() != 0)
        rollLength = material->GetLength();
    // The lanes are those of the layout on display, which need not be the
    // roll goods estimated last: its own lane count and roll width.
    RecountLanes();
    const int32_t rollWidth
        = material != nullptr ? material->GetWidth() : TruncateToInt(m_lastRollSettings.rollWidth);

    int chosen = -1;
    for (int k = 0; k <= m_laneCount; ++k) {
        const int32_t left = (rollLength + kLaneGap) * k + kDiagramMargin;
        if (PieceFitsInRect(
                piece, dx, dy, { left, kLaneTop, left + rollLength, rollWidth + kDiagramMargin })) {
            chosen = k;
            break;
        }
    }
    if (chosen < 0)
        return 0;

    const int previousLane = link->GetLane(piece);
    const int32_t previousCount = m_laneCount;
    link->SetLane(piece, chosen + 1);
    RecountLanes();
    piece->Offset(dx, dy);
    if (GetSystemSetting()->GetLayoutOverlap() == 0) {
        for (int i = 1; i < cache->GetCount(); ++i) {
            auto* other = static_cast<CShape*>(cache->GetAt(i));
            if (other != nullptr && other != piece && ShapesOverlap(piece, other) != 0) {
                // A refused move leaves everything as it was.
                piece->Offset(-dx, -dy);
                link->SetLane(piece, previousLane);
                m_laneCount = previousCount;
                return 0;
            }
        }
    }
    CObjectList* others = CreateObjectList();
    for (int i = 1; others != nullptr && i < cache->GetCount(); ++i)
        others->Add(cache->GetAt(i));
    if (others != nullptr) {
        if (CObjectList* lanes = BuildLaneList(others, rollLength, 0))
            record->SetLanes(lanes);
    }
    record->m_usedRollLength = SumLaneLengths(record->GetLanes());
    piece->Offset(-dx, -dy);
    DestroyObjectList(others);
    return 1;
}

CLayoutEstimator* GetLayoutEstimator()
{
    static CLayoutEstimator estimator;
    estimator.EnsureRegistered();
    return &estimator;
}

CLayoutCache* GetLayoutCache()
{
    return GetLayoutEstimator()->GetCache();
}
