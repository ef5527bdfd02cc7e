#include "reports/print/ReportRowCollector.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/estimate/PatternTileCounting.h"
#include "TslModel/estimate/TileCounting.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "core/ColorNames.h"
#include "core/MaterialUnits.h"
#include "core/ObjectList.h"
#include "materials/Material.h"
#include "materials/TilePattern.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

double ThroughText(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return std::strtod(text, nullptr);
}

// The room-like shape that holds a region: its owner chain up to a room.
CShape* RoomOfRegion(CShape* region)
{
    for (CShape* shape = region; shape != nullptr;) {
        if (IsRoomKindType(shape->GetType()))
            return shape;
        CShape* up = shape->GetOwner();
        if (up == nullptr || up == shape)
            up = shape->GetParent();
        if (up == shape)
            return nullptr;
        shape = up;
    }
    return nullptr;
}

// The region's area less its holes.
double NetArea(CShape* region)
{
    auto* polygon = dynamic_cast<CPolygonShape*>(region);
    if (polygon == nullptr)
        return 0.0;
    double area = std::fabs(polygon->GetArea());
    if (auto* withHoles = dynamic_cast<CRegionShape*>(region)) {
        for (int i = 0; i < withHoles->GetHoleCount(); ++i) {
            if (auto* hole = dynamic_cast<CPolygonShape*>(withHoles->GetHoleAt(i)))
                area -= std::fabs(hole->GetArea());
        }
    }
    return std::max(area, 0.0);
}

struct CRoomEntry {
    CShape* shape = nullptr;
    CReportRoomRow row;
    std::vector<CReportRoomMaterialRow> lines;
};

// Every room-like area of the plan, layer by layer: rooms, then stairways.
std::vector<CRoomEntry> CollectRooms()
{
    std::vector<CRoomEntry> rooms;
    CModelManager* model = GetModelManager();
    for (int l = 0; l < model->GetLayerCount(); ++l) {
        CModelingLayer* layer = model->GetLayerAt(l);
        if (layer == nullptr)
            continue;
        auto add = [&](CShape* shape) {
            CRoomShape* room = AsRoom(shape);
            if (room == nullptr)
                return;
            CRoomEntry entry;
            entry.shape = shape;
            entry.row.name = room->GetName();
            entry.row.layer = layer->GetName();
            entry.row.area = GetAreaCalculator()->GetFloorArea(room->GetFloor());
            entry.row.perimeter = std::abs(GetAreaCalculator()->GetFloorPerimeter(room->GetFloor()));
            rooms.push_back(std::move(entry));
        };
        for (int i = 0; i < model->GetRoomCount(layer); ++i)
            add(model->GetRoomAt(i, layer));
        for (int i = 0; i < model->GetStairwayCount(layer); ++i)
            add(model->GetStairwayAt(i, layer));
    }
    return rooms;
}

// The colour a row prints: the material's own colour text, as the proposal
// shows it; the standard name of its display colour only when it has none
// (a catalogue colour is rarely one of the standard ones).
std::string ColourOf(const CMaterial* material)
{
    const std::string code = material->GetColorCode();
    return code.empty() ? GetColorText(material->GetColor()) : code;
}

CReportRoomMaterialRow MakeLine(CMaterial* material)
{
    CReportRoomMaterialRow line;
    line.name = material->GetStyleName();
    line.color = ColourOf(material);
    line.unit = material->GetUnit();
    line.price = material->GetUnitPrice();
    line.material = material;
    return line;
}

} // namespace

std::vector<CMaterial*> CReportRowCollector::MaterialsInUse()
{
    std::vector<CMaterial*> materials;
    auto addOnce = [&](CMaterial* material) {
        if (material != nullptr && std::find(materials.begin(), materials.end(), material) == materials.end())
            materials.push_back(material);
    };
    CModelManager* model = GetModelManager();
    const int count = model->CollectMaterialsInUse();
    for (int i = 0; i < count; ++i) {
        CMaterial* material = model->GetMaterialInUseAt(i);
        if (material == nullptr)
            continue;
        const std::vector<CMaterial*>& parts = material->GetComponentMaterials();
        if (parts.empty())
            addOnce(material);
        for (CMaterial* part : parts)
            addOnce(part);
    }
    return materials;
}

double CReportRowCollector::UsedRatio(CMaterial* material)
{
    const CEstimateRecord* record = GetLayoutCache()->FindRecord(material);
    if (record == nullptr)
        return 1.0;
    const CMaterialUnits units;
    const double net = units.AreaToQuantity(record->m_netArea, material);
    const double gross = units.AreaToQuantity(record->m_grossQuantity, material);
    // Nothing bought means nothing wasted, not a division by zero.
    if (!(gross > 0.0) || !(net < gross))
        return 1.0;
    return net / gross;
}

double CReportRowCollector::Subtotal(double quantity, double price)
{
    return ThroughText("%.2f", quantity) * ThroughText("%.4f", price);
}

void CReportRowCollector::CollectRoomRows()
{
    CLayoutCache* cache = GetLayoutCache();
    CMaterial* shown = cache->GetCurrentKey();
    m_roomRows.clear();
    m_roomMaterialRows.clear();

    std::vector<CRoomEntry> rooms = CollectRooms();
    std::map<CShape*, std::size_t> roomIndex;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        roomIndex[rooms[i].shape] = i;

    const CMaterialUnits units;
    CModelManager* model = GetModelManager();
    auto add = [&](CShape* region, CMaterial* material, double quantity) {
        const auto found = roomIndex.find(RoomOfRegion(region));
        if (found == roomIndex.end())
            return;
        std::vector<CReportRoomMaterialRow>& lines = rooms[found->second].lines;
        auto line = std::find_if(lines.begin(), lines.end(),
            [material](const CReportRoomMaterialRow& row) { return row.material == material; });
        if (line == lines.end()) {
            lines.push_back(MakeLine(material));
            line = lines.end() - 1;
        }
        line->quantity += quantity;
    };
    // The model refills one shared list for every material asked.
    auto regionsOf = [model](CMaterial* material) {
        std::vector<CShape*> regions;
        CObjectList* list = model->GetRegionsOfMaterial(material);
        for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
            regions.push_back(static_cast<CShape*>(list->GetAt(i)));
        return regions;
    };
    for (CMaterial* material : MaterialsInUse()) {
        for (CShape* region : regionsOf(material))
            add(region, material, units.AreaToQuantity(NetArea(region), material));
    }
    // A pattern laid over a part gives each of its tile materials the tiles
    // of that material the part takes.
    const int used = model->CollectMaterialsInUse();
    std::vector<CMaterial*> patterns;
    for (int i = 0; i < used; ++i) {
        CMaterial* material = model->GetMaterialInUseAt(i);
        if (material != nullptr && material->GetTilePattern() != nullptr)
            patterns.push_back(material);
    }
    CLayoutModelLink* link = GetLayoutModelLink();
    for (CMaterial* patternMaterial : patterns) {
        const CTilePattern* pattern = patternMaterial->GetTilePattern();
        for (CShape* region : regionsOf(patternMaterial)) {
            const TslPoint start = link != nullptr ? link->GetPatternStart(region) : TslPoint {};
            CPatternCountMap counts;
            int unused1 = 0;
            int unused2 = 0;
            CountPatternTiles(region, pattern, start.x, start.y, 0, 0, 0, 0, 3, unused1, unused2, 0, 0, counts);
            for (const auto& [tile, pieces] : counts) {
                if (tile == nullptr)
                    continue;
                const int tiles = TilesNeeded(pieces);
                // Tiles sold by area are counted as the area they cover.
                const double area = static_cast<double>(tiles) * tile->GetLength() * tile->GetWidth();
                const double quantity = units.AreaToQuantity(area, tile);
                add(region, tile, quantity != area ? quantity : tiles);
            }
        }
    }

    // Each room's share grows by its material's waste.
    for (CRoomEntry& room : rooms) {
        room.row.firstIndex = static_cast<int>(m_roomMaterialRows.size());
        room.row.count = static_cast<int>(room.lines.size());
        room.row.total = 0.0;
        for (CReportRoomMaterialRow& line : room.lines) {
            const double ratio = UsedRatio(line.material);
            line.quantity /= ratio;
            line.waste = std::max(0.0, 1.0 - ratio);
            line.subtotal = Subtotal(line.quantity, line.price);
            room.row.total += line.subtotal;
            m_roomMaterialRows.push_back(line);
        }
        m_roomRows.push_back(room.row);
    }
    if (cache->GetCurrentKey() != shown && shown != nullptr)
        cache->SelectLayout(shown);
}

void CReportRowCollector::CollectMaterialRows()
{
    m_materialRows.clear();
    m_materialRoomRows.clear();
    const CMaterialUnits units;
    for (CMaterial* material : MaterialsInUse()) {
        CReportMaterialRow row;
        row.name = material->GetStyleName();
        row.color = ColourOf(material);
        row.unit = material->GetUnit();
        row.price = material->GetUnitPrice();
        row.material = material;
        row.firstIndex = static_cast<int>(m_materialRoomRows.size());
        double roomQuantity = 0.0;
        for (const CReportRoomRow& room : m_roomRows) {
            for (int j = room.firstIndex; j < room.firstIndex + room.count; ++j) {
                const CReportRoomMaterialRow& line = m_roomMaterialRows[static_cast<std::size_t>(j)];
                if (line.material != material)
                    continue;
                CReportMaterialRoomRow used;
                used.name = room.name;
                used.note = room.note;
                used.quantity = line.quantity;
                used.amount = line.subtotal;
                used.perimeter = room.perimeter;
                used.area = room.area;
                used.layer = room.layer;
                m_materialRoomRows.push_back(used);
                roomQuantity += line.quantity;
            }
        }
        row.count = static_cast<int>(m_materialRoomRows.size()) - row.firstIndex;
        if (const CEstimateRecord* record = GetLayoutCache()->FindRecord(material)) {
            row.quantity = units.AreaToQuantity(record->m_grossQuantity, material);
            row.waste = std::max(0.0, 1.0 - UsedRatio(material));
        } else {
            row.quantity = roomQuantity;
        }
        row.subtotal = Subtotal(row.quantity, row.price);
        m_materialRows.push_back(row);
    }
}

void InstallReportRowCollector()
{
    InstallReportRowSourceMaker([]() -> std::unique_ptr<CReportRowSource> {
        auto rows = std::make_unique<CReportRowCollector>();
        return rows;
    });
}
