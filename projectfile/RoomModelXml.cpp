#include "projectfile/RoomModelXml.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "projectfile/AttributeBatch.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/LineItemXml.h"
#include "projectfile/MaterialIds.h"
#include "projectfile/PlanRegionXml.h"
#include "projectfile/xml/ElementText.h"
#include "projectfile/xml/TagTreeBuilder.h"
#include "projectfile/xml/WrittenTag.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kBorderTypes[] = { "tslFBTRoomAndHoles", "tslFBTRoomOnly", "tslFBTHolesOnly",
    "tslFBTStairwayLeftBorder", "tslFBTStairwayRightBorder" };
constexpr const char* kCutStyles[] = { "tslFBCSNoMiterCut", "tslFBCSMiterCut", "tslFBCSLayInward" };

// The element for part i of an owner's parts, or none where a damaged file
// kept fewer elements than the owner has parts.
const CTagList* ElementAt(const std::vector<const CTagList*>& elements, int i)
{
    return i < static_cast<int>(elements.size()) ? elements[static_cast<std::size_t>(i)] : nullptr;
}

// A region laid out just now by its pattern start, with no seams saved:
// every later open makes the cuts from the seams this layout saves, and the
// pieces split off one by one round their ends otherwise than the layout's
// strips, so the cuts are made from those seams here too.
void MakeCutsFromLaidSeams(CPlanRegionShape* region)
{
    if (region->GetSeamCount() > 0)
        region->RebuildCuts();
}

template <std::size_t N> CAttrString CodeToName(const char* const (&names)[N], int code)
{
    return code >= 0 && code < static_cast<int>(N) ? CAttrString(names[code]) : CAttrString();
}

template <std::size_t N> int NameToCode(const char* const (&names)[N], std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (name == names[i])
            return static_cast<int>(i);
    return 0;
}

CAttrString IntText(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

// The text IntText or PointToText makes, in place: a plan's cuts write
// four numbers each by the hundred, and a string made and dropped for each
// cost more than the element.
struct NumberText {
    char bytes[23];
    std::size_t size;
    std::string_view View() const { return std::string_view(bytes, size); }
};

NumberText TextOf(std::int32_t value)
{
    NumberText text;
    text.size = static_cast<std::size_t>(std::to_chars(text.bytes, text.bytes + 11, value).ptr - text.bytes);
    return text;
}

NumberText TextOf(TslPoint point)
{
    NumberText text;
    char* end = std::to_chars(text.bytes, text.bytes + 11, point.x).ptr;
    *end++ = ',';
    end = std::to_chars(end, text.bytes + sizeof text.bytes, point.y).ptr;
    text.size = static_cast<std::size_t>(end - text.bytes);
    return text;
}

// The values are read in place (see CTagList::AttributeText); a text
// element's value (ChildText) as it is.
bool ReadInt(std::string_view text, int* value)
{
    std::int32_t read = 0;
    if (text.empty() || !CAttrString::ReadInteger(text, &read))
        return false;
    *value = read;
    return true;
}

// A length (a size, a height, a thickness), held to the drawing's extent
// like its points: a damaged file's huge length would overflow the geometry
// built from it, and what is laid out over it grows with it. False, with the
// value unchanged, for any other text.
bool ReadPlanLength(std::string_view text, int* value)
{
    int read = 0;
    if (!ReadInt(text, &read) || read < -kDrawingExtent || read > kDrawingExtent)
        return false;
    *value = read;
    return true;
}

bool ReadDouble(std::string_view text, double* value)
{
    return !text.empty() && CAttrString::ReadNumber(text, value);
}

// A turn as the rooms keep it, in [0, 2 pi); false for a text that is no
// finite number.
bool ReadTurn(std::string_view text, double* angle)
{
    double value = 0.0;
    if (!ReadDouble(text, &value) || !std::isfinite(value))
        return false;
    value = std::fmod(value, 2.0 * kTslPi);
    *angle = value < 0.0 ? value + 2.0 * kTslPi : value;
    return true;
}

// The label shows the name where the room places it, but the user may have
// moved it since; it goes back where it was once the room is complete.
void WriteLabelPosition(CRoomShape* room, CTagList* model)
{
    if (CCommentShape* label = room->GetLabel())
        model->SetAttribute("labelposition", PointToText(label->GetAbsolutePosition()));
}

void ReadLabelPosition(CRoomShape* room, const CTagList* model)
{
    TslPoint at {};
    CCommentShape* label = room->GetLabel();
    if (label && TextToPoint(model->AttributeText("labelposition"), &at))
        label->SetPosition(at.x, at.y);
}

CAttrString ChildText(const CTagList* node, const char* name)
{
    const CTagList* child = node ? node->FindChild(CAttrString(name)) : nullptr;
    return child ? child->Value() : CAttrString();
}

// A hole outline as the floor and the ceiling take it: a polygon of the
// room, parented by the surface it is cut out of. Null without sides.
CPolygonShape* ReadHoleXml(const CTagList* node, CShape* room, CShape* surface)
{
    const CTagList* outline = node->FindChild("regionpolygon");
    if (!outline)
        return nullptr;
    CPolygonShape* hole = GetShapeFactory()->CreatePolygon(0, 0, nullptr, room, surface, 0);
    if (!hole)
        return nullptr;
    ReadPolygonXml(hole, outline);
    if (hole->GetSideCount() < 3) {
        hole->Destroy();
        return nullptr;
    }
    return hole;
}

// Set by a value no plan can hold, which refuses the whole section once it
// is read: the open reports the file as damaged and keeps the project it had.
bool& PlanSectionRefused()
{
    static bool refused = false;
    return refused;
}

void RefusePlanSection()
{
    PlanSectionRefused() = true;
}

// A border is a band along the floor's edge: one deeper than the floor is
// wide covers nothing more, but its strips, laid out over the band's whole
// depth, grow with the depth without bound (a few bytes of height made tens
// of thousands of cut pieces).
bool IsBorderHeightOfFloor(CFloorShape* floor, int height)
{
    const TslRect box = floor->GetBoundingRect();
    const long long size = std::max<long long>(
        std::llabs(static_cast<long long>(box.right) - box.left), std::llabs(static_cast<long long>(box.bottom) - box.top));
    return std::llabs(height) <= size;
}

// A border of the element, added to the floor with its values; its strips
// take their own materials once the floor has rebuilt them.
void AddBorderXml(CFloorShape* floor, const CTagList* node)
{
    int height = 0;
    if (!ReadPlanLength(ChildText(node, "height").str(), &height))
        return;
    if (!IsBorderHeightOfFloor(floor, height)) {
        RefusePlanSection();
        return;
    }
    CBorderShape* border = floor->AddBorder(height, NameToBorderType(ChildText(node, "floorbordertype")),
        NameToCutStyle(ChildText(node, "cutstyle")));
    if (!border)
        return;
    // The cut style sets a direction of its own; the saved one comes after.
    border->SetDirection(NameToDirection(ChildText(node, "direction")));
    const CAttrString id = node->GetAttribute("id");
    if (!id.IsEmpty() && id.IsInteger())
        border->SetMaterial(IdToMaterial(id));
}

void ReadBorderStripsXml(CBorderShape* border, const CTagList* node)
{
    const std::vector<const CTagList*> strips = ChildrenNamed(node, "planregion");
    for (int i = 0; i < border->GetStripCount(); ++i)
        ReadPlanRegionXml(border->GetStripAt(i), ElementAt(strips, i));
}

// The pieces as straight lines with absolute ends; null when no piece has
// both ends.
CSeamShape* ReadSeamXml(CPlanRegionShape* region, const CTagList* node)
{
    CObjectList pieces;
    for (const CTagList* side : ChildrenNamed(node, "side")) {
        TslPoint head {};
        TslPoint tail {};
        if (!TextToPoint(side->AttributeText("headpoint"), &head)
            || !TextToPoint(side->AttributeText("tailpoint"), &tail))
            continue;
        if (CLineShape* piece
            = GetShapeFactory()->CreateLine(head.x, head.y, tail.x, tail.y, 0.0, nullptr, nullptr))
            pieces.Add(piece);
    }
    if (pieces.GetCount() == 0)
        return nullptr;
    int tSeam = 0;
    ReadInt(node->AttributeText("tseam"), &tSeam);
    CSeamShape* seam = GetShapeFactory()->CreateSeam(&pieces, tSeam != 0 ? 1 : 0, region->GetOwner(), region);
    if (!seam) {
        for (int i = 0; i < pieces.GetCount(); ++i)
            static_cast<CShape*>(pieces.GetAt(i))->Destroy();
    }
    return seam;
}

// The floor outline's corners relative to the room's position, and the arc
// heights and circle flag to put on the sides once the room is made.
struct SavedOutline {
    std::vector<TslPoint> corners;
    // Absolute; a side whose tail is not readable keeps the next corner.
    std::vector<std::optional<TslPoint>> tails;
    std::vector<double> arcs;
    int circle = 0;
};

bool ReadOutline(const CTagList* polygon, TslPoint origin, SavedOutline* outline)
{
    if (!polygon)
        return false;
    // Room for every side at once: grown a side at a time, the three took
    // three blocks each for a room of four sides, nine a room while a plan
    // opens.
    const std::vector<const CTagList*> sides = ChildrenNamed(polygon, "side");
    outline->corners.reserve(sides.size());
    outline->tails.reserve(sides.size());
    outline->arcs.reserve(sides.size());
    for (const CTagList* side : sides) {
        TslPoint head {};
        if (!TextToPoint(side->AttributeText("headpoint"), &head))
            return false;
        outline->corners.push_back({ head.x - origin.x, head.y - origin.y });
        TslPoint tail {};
        outline->tails.push_back(TextToPoint(side->AttributeText("tailpoint"), &tail)
                ? std::optional<TslPoint>(tail)
                : std::nullopt);
        double arc = 0.0;
        ReadDouble(side->AttributeText("archeight"), &arc);
        outline->arcs.push_back(arc);
    }
    ReadInt(polygon->AttributeText("circleflag"), &outline->circle);
    return outline->corners.size() >= 3;
}

// A room keeps its outline counter-clockwise: made from corners that run the
// other way, it takes them in reverse. A file holds the outline as the room
// kept it, so only a damaged one gives corners the room would reverse, and
// the sides' saved ends and arcs then belong to the reversed ring: its side j
// runs along saved side n-2-j backwards. Where the room would reverse either
// order, the corners are reversed here, so that the room turns them back
// and keeps the saved order. Otherwise the arcs follow their sides, bent the
// same way, and the ends are left where the corners close the ring: a saved
// end there would move a head, and the heads decide the order again at the
// next open. Either way the outline saved reads back as it is.
void FitOutlineToKeptOrder(SavedOutline* outline)
{
    std::vector<TslPoint>& corners = outline->corners;
    const int n = static_cast<int>(corners.size());
    if (GetPolygonOrientation(corners.data(), n) != 0)
        return;
    std::reverse(corners.begin(), corners.end());
    if (GetPolygonOrientation(corners.data(), n) == 0)
        return;
    std::reverse(corners.begin(), corners.end());
    const std::vector<double> arcs = outline->arcs;
    for (int j = 0; j < n; ++j) {
        const auto k = static_cast<std::size_t>(((n - 2 - j) % n + n) % n);
        outline->tails[static_cast<std::size_t>(j)] = std::nullopt;
        outline->arcs[static_cast<std::size_t>(j)] = -arcs[k];
    }
}

// Arcs and the circle flag go on after the room is made from its corners;
// the floor is then rebuilt from the curved outline (true when it was).
bool ApplyOutlineCurves(CRoomShape* room, const SavedOutline& outline)
{
    CFloorShape* floor = room->GetFloor();
    CRegionShape* region = floor ? floor->GetFloorRegion() : nullptr;
    if (!region)
        return false;
    bool curved = outline.circle != 0;
    // The floor's edit handles, still to be made, find the corners where
    // the outline was built (an end moved a unit apart below would leave a
    // corner handle dragging one side only).
    if (curved)
        floor->BuildPendingHandles();
    // A turn rounds each end of a side on its own, so a turned outline may
    // end a side a unit away from where the next one starts; the saved ends
    // give the walls back the lengths they had.
    for (int i = 0; i < region->GetSideCount() && i < static_cast<int>(outline.tails.size()); ++i) {
        const std::optional<TslPoint>& tail = outline.tails[static_cast<std::size_t>(i)];
        CLineShape* side = region->GetSideAt(i);
        if (!tail || (side->GetTail().x == tail->x && side->GetTail().y == tail->y))
            continue;
        floor->BuildPendingHandles();
        side->SetTail(tail->x, tail->y);
        curved = true;
    }
    for (int i = 0; i < region->GetSideCount() && i < static_cast<int>(outline.arcs.size()); ++i) {
        if (outline.arcs[static_cast<std::size_t>(i)] == 0.0)
            continue;
        floor->BuildPendingHandles();
        SetSavedArcHeight(region->GetSideAt(i), outline.arcs[static_cast<std::size_t>(i)]);
        curved = true;
    }
    if (!curved)
        return false;
    region->SetCircle(outline.circle);
    region->Refresh(1);
    room->NotifyChanged();
    return true;
}

// The line items a file gives its doors and windows. An opening prices with
// a list of line items it does not own, and openings with the same items
// share one list, so that the project's line items and their quantities come
// out as they were saved. The records live until the program ends: a copied
// opening (clipboard, undo) may still point at them after the project that
// brought them is closed.
struct OpeningLineItems {
    std::string key;
    std::vector<std::unique_ptr<CLineItem>> items;
    CObjectList list;
};

std::vector<std::unique_ptr<OpeningLineItems>>& LoadedOpeningLineItems()
{
    static std::vector<std::unique_ptr<OpeningLineItems>> loaded;
    return loaded;
}

// The attributes of the element as the record writes them again, so that
// two elements that give equal records have equal keys.
std::string LineItemKey(const CLineItem* item)
{
    std::unique_ptr<CTagList> node(WriteLineItemXml(item));
    std::string key;
    for (POSITION position = node ? node->GetFirstAttributePosition() : nullptr; position;) {
        const CXMLAttribute attribute = node->GetNextAttribute(position);
        key += attribute.GetName().str();
        key += '=';
        key += attribute.GetValue().str();
        key += '\n';
    }
    return key;
}

void WriteOpeningLineItemsXml(CObjectList* items, CTagList* node)
{
    for (int i = 0; items && i < items->GetCount(); ++i)
        if (CTagList* child = WriteLineItemXml(static_cast<const CLineItem*>(items->GetAt(i))))
            node->AddChildNode(child);
}

// The shared list of the element's "line_item" children; null without any.
CObjectList* ReadOpeningLineItemsXml(const CTagList* node)
{
    const std::vector<const CTagList*> children = ChildrenNamed(node, "line_item");
    if (children.empty())
        return nullptr;
    auto read = std::make_unique<OpeningLineItems>();
    for (const CTagList* child : children) {
        std::unique_ptr<CLineItem> item(GetLineItemFactory()->Create());
        if (!item)
            continue;
        ReadLineItemXml(item.get(), child);
        read->key += LineItemKey(item.get());
        read->key += '\n';
        read->items.push_back(std::move(item));
    }
    if (read->items.empty())
        return nullptr;
    for (const std::unique_ptr<OpeningLineItems>& known : LoadedOpeningLineItems())
        if (known->key == read->key)
            return &known->list;
    for (const std::unique_ptr<CLineItem>& item : read->items)
        read->list.Add(item.get());
    LoadedOpeningLineItems().push_back(std::move(read));
    return &LoadedOpeningLineItems().back()->list;
}

// The doors of two rooms that stand for one opening share a link. In the
// file both carry the link's number ("docklink", counted from 1 in the
// section) and which end they are ("docklinkend", 1 for the first end).
std::map<CDoorLink*, int>& WrittenDoorLinks()
{
    static std::map<CDoorLink*, int> links;
    return links;
}

struct ReadLinkEnd {
    CDoorShape* door = nullptr;
    int firstEnd = 0;
};

std::map<int, std::vector<ReadLinkEnd>>& ReadDoorLinks()
{
    static std::map<int, std::vector<ReadLinkEnd>> links;
    return links;
}

void WriteDoorLinkXml(CDoorShape* door, CTagList* node)
{
    CDoorLink* link = door->GetLink();
    CDoorShape* first = link ? link->GetEnd(1) : nullptr;
    CDoorShape* second = link ? link->GetEnd(0) : nullptr;
    if (!first || !second || first == second || (door != first && door != second))
        return;
    auto [entry, added] = WrittenDoorLinks().emplace(link, static_cast<int>(WrittenDoorLinks().size()) + 1);
    node->SetAttribute("docklink", IntText(entry->second));
    node->SetAttribute("docklinkend", IntText(link->IsFirstEnd(door)));
    if (door->IsDockDoor() != 0)
        node->SetAttribute("dockdoor", IntText(1));
}

// The pieces of the estimated layouts by the origin they were copied from,
// and the numbers the origins are written under; both only while the section
// is written. Origins go by their numbers: a piece may outlive its origin,
// and a cut made since may stand at the freed origin's address.
std::map<uint64_t, CPlanRegionCutShape*>& LaidPieces()
{
    static std::map<uint64_t, CPlanRegionCutShape*> pieces;
    return pieces;
}

std::map<uint64_t, int>& WrittenCutIds()
{
    static std::map<uint64_t, int> ids;
    return ids;
}

void CollectLaidPieces()
{
    LaidPieces().clear();
    CLayoutCache* cache = GetLayoutCache();
    for (int i = 0; cache && i < cache->GetLayoutCount(); ++i) {
        CObjectList* layout = cache->GetLayoutAt(i);
        // Entry 0 is the layout's record; the pieces follow.
        for (int j = 1; layout && j < layout->GetCount(); ++j) {
            auto* piece = dynamic_cast<CPlanRegionCutShape*>(static_cast<CShape*>(layout->GetAt(j)));
            if (piece && piece->GetCutId())
                LaidPieces().emplace(piece->GetOriginNumber(), piece);
        }
    }
}

// Where the cut lies on its roll: the place and roll of its piece in the
// estimated layout, where the user moves pieces; else the place a file gave
// it and that no estimate has replaced; else its own corner and roll.
void CutPlacement(CPlanRegionCutShape* cut, TslPoint* corner, int* roll)
{
    auto laid = LaidPieces().find(cut->GetOriginNumber());
    // The piece must also bear the cut's label, as it did when both were
    // labelled by the estimate.
    if (laid != LaidPieces().end() && !cut->GetLabel().empty()
        && laid->second->GetLabel() == cut->GetLabel()) {
        const TslRect box = laid->second->GetBoundingRect();
        *corner = { box.left, box.top };
        *roll = laid->second->GetRollId();
        return;
    }
    if (TslCutPlacement* saved = cut->GetSavedPlacement()) {
        *corner = { saved->x, saved->y };
        *roll = saved->rollId;
        return;
    }
    const TslRect box = cut->GetBoundingRect();
    *corner = { box.left, box.top };
    *roll = cut->GetRollId();
}

// The kept values of the region's cuts, which the region has just made
// again from its seams in the same order. When the counts differ the file
// describes other pieces, and nothing is put on these.
void ReadCutsXml(CPlanRegionShape* region, const CTagList* node)
{
    const std::vector<const CTagList*> cuts = ChildrenNamed(node, "cutregion");
    if (cuts.empty())
        return;
    if (region->TransformCuts(0, 0.0, 0, 0, 0, 0) == 0)
        region->RebuildCuts();
    if (region->TransformCuts(0, 0.0, 0, 0, 0, 0) != static_cast<int>(cuts.size()))
        return;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        CPlanRegionCutShape* cut = region->GetCutAt(static_cast<int>(i));
        if (!cut)
            continue;
        int roll = -1;
        ReadInt(ChildText(cuts[i], "rollid").str(), &roll);
        cut->SetRollId(roll);
        cut->SetLabel(ChildText(cuts[i], "label").str());
        TslPoint point {};
        if (TextToPoint(ChildText(cuts[i], "patternpos"), &point))
            cut->SetPatternPos(point.x, point.y);
        // A piece on no roll has no place in the roll diagram to keep.
        if (roll >= 1 && TextToPoint(ChildText(cuts[i], "data"), &point))
            cut->SetSavedPlacement(new TslCutPlacement { point.x, point.y, roll });
        if (CLayoutCache* cache = GetLayoutCache())
            cache->SetStateFlag(1);
    }
}

constexpr const char* kDoorTypes[] = { "tslDoorCommon", "tslDoorWithoutLeaf", "tslDoorFrench" };
constexpr const char* kWindowTypes[] = { "tslWindowCommon", "tslWindowFrenchWindow" };

CTagList* WriteDoorXml(CDoorShape* door)
{
    auto* node = new CTagList(CAttrString("door"));
    node->SetAttribute("abstractposition", PointToText(door->GetAbsolutePosition()));
    node->SetAttribute("width", IntText(door->GetWidth()));
    node->SetAttribute("height", IntText(door->GetHeight()));
    node->SetAttribute("depth", IntText(door->GetDepth()));
    node->SetAttribute("doorname", CAttrString(door->GetName()));
    node->SetAttribute("doortype", CodeToName(kDoorTypes, door->GetStyle()));
    node->SetAttribute("ignoredoorareaattribue", IntText(door->GetIgnoreArea()));
    node->SetAttribute("leafside", IntText(door->GetLeafSide()));
    // The user may drag a leaf open wider or narrower than the leaf side sets.
    node->SetAttribute("swingangle", CAttrString::FromDouble(door->GetSwingAngle(), 9));
    WriteDoorLinkXml(door, node);
    WriteOpeningLineItemsXml(door->GetLineItems(), node);
    return node;
}

CTagList* WriteWindowXml(CWindowShape* window)
{
    auto* node = new CTagList(CAttrString("window"));
    node->SetAttribute("abstractposition", PointToText(window->GetAbsolutePosition()));
    node->SetAttribute("windowtype", CodeToName(kWindowTypes, window->GetStyle()));
    node->SetAttribute("width", IntText(window->GetWidth()));
    node->SetAttribute("height", IntText(window->GetHeight()));
    node->SetAttribute("distance", IntText(window->GetDistance()));
    node->SetAttribute("depth", IntText(window->GetDepth()));
    node->SetAttribute("tofloordistance", IntText(window->GetDistanceToFloor()));
    node->SetAttribute("windowName", CAttrString(window->GetName()));
    WriteOpeningLineItemsXml(window->GetLineItems(), node);
    return node;
}

// A wall made by its room has one bare layer over its whole height, which
// follows the wall; only a stack the user set is written.
bool HasOwnLayers(CWallLayerManager* layers)
{
    if (layers->GetCount() != 1 || layers->GetAnchor() != kWallLayerFromFloor)
        return true;
    CWallLayer* layer = layers->GetLayerAt(0);
    return layer
        && (layer->GetMaterial() || layer->GetDirection() != 1 || layer->GetEstimationDirection() != 0.0);
}

CTagList* WriteLayersXml(CWallLayerManager* layers)
{
    auto* node = new CTagList(CAttrString("layermanager"));
    const char* anchor = GetWallLayerAnchorName(layers->GetAnchor());
    node->SetAttribute("direction", CAttrString(anchor ? anchor : ""));
    node->SetAttribute("count", IntText(layers->GetCount()));
    for (int i = 0; i < layers->GetCount(); ++i) {
        CWallLayer* layer = layers->GetLayerAt(i);
        if (!layer)
            continue;
        auto* child = new CTagList(CAttrString("layer"));
        child->SetAttribute("direction", DirectionToName(layer->GetDirection()));
        child->SetAttribute("height", IntText(layer->GetHeight()));
        child->SetAttribute("id", CAttrString(MaterialToId(layer->GetMaterial())));
        child->SetAttribute("estimationdirection", CAttrString::FromDouble(layer->GetEstimationDirection()));
        for (int j = 0; j < layer->GetPlanRegionCount(); ++j)
            child->AddChildNode(WritePlanRegionXml(layer->GetPlanRegionAt(j)));
        node->AddChildNode(child);
    }
    return node;
}

// The layers are stacked as a copy of a wall's layers is: anchor and count,
// fitted to the wall, then each layer's size, material and directions.
void ReadLayersXml(CWallShape* wall, const CTagList* node)
{
    CWallLayerManager* layers = wall->GetLayerManager();
    int count = 0;
    if (!layers || !node || !ReadInt(node->AttributeText("count"), &count) || count < 1)
        return;
    const CAttrString anchorName = node->GetAttribute("direction");
    for (int anchor = kWallLayerFromFloor; anchor <= kWallLayerFromRight; ++anchor)
        if (const char* name = GetWallLayerAnchorName(anchor); name && anchorName == name)
            layers->SetAnchor(anchor);
    layers->SetCount(count);
    layers->FitToWall();
    const std::vector<const CTagList*> saved = ChildrenNamed(node, "layer");
    for (int i = 0; i < layers->GetCount() && i < static_cast<int>(saved.size()); ++i) {
        CWallLayer* layer = layers->GetLayerAt(i);
        const CTagList* child = saved[static_cast<std::size_t>(i)];
        int height = 0;
        if (ReadPlanLength(child->AttributeText("height"), &height))
            layer->SetHeight(height);
        const CAttrString id = child->GetAttribute("id");
        if (!id.IsEmpty() && id.IsInteger())
            layer->SetMaterial(IdToMaterial(id));
        layer->SetDirection(NameToDirection(child->AttributeText("direction")));
        double angle = 0.0;
        if (ReadDouble(child->AttributeText("estimationdirection"), &angle))
            layer->SetEstimationDirection(angle);
    }
}

// The layout of each layer's plan regions (pattern start, maximum T-seams,
// seams), once the openings are cut out of them and the room is complete, so
// that no later rebuild of the wall lays them out again.
void ReadWallLayerRegionsXml(CRoomShape* room, const CTagList* model)
{
    const std::vector<const CTagList*> walls = ChildrenNamed(model, "wall");
    for (int i = 0; i < room->GetWallCount() && i < static_cast<int>(walls.size()); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        const CTagList* node = walls[static_cast<std::size_t>(i)]->FindChild("layermanager");
        CWallLayerManager* layers = wall ? wall->GetLayerManager() : nullptr;
        if (!node || !layers)
            continue;
        const std::vector<const CTagList*> saved = ChildrenNamed(node, "layer");
        for (int j = 0; j < layers->GetCount() && j < static_cast<int>(saved.size()); ++j) {
            CWallLayer* layer = layers->GetLayerAt(j);
            const std::vector<const CTagList*> regions
                = ChildrenNamed(saved[static_cast<std::size_t>(j)], "planregion");
            for (int k = 0; layer && k < layer->GetPlanRegionCount(); ++k)
                ReadPlanRegionXml(layer->GetPlanRegionAt(k), ElementAt(regions, k));
        }
    }
}

// The doors and windows of the wall's element, placed in the wall as the
// program places a new one; an element without its place and size, or one
// the wall refuses, gives nothing.
void ReadOpeningsXml(CRoomShape* room, CWallShape* wall, const CTagList* node)
{
    for (const CTagList* doorNode : ChildrenNamed(node, "door")) {
        TslPoint at {};
        int width = 0;
        int height = 0;
        int depth = 0;
        if (!TextToPoint(doorNode->AttributeText("abstractposition"), &at)
            || !ReadPlanLength(doorNode->AttributeText("width"), &width)
            || !ReadPlanLength(doorNode->AttributeText("height"), &height)
            || !ReadPlanLength(doorNode->AttributeText("depth"), &depth) || width <= 0)
            continue;
        CDoorShape* door = GetShapeFactory()->CreateDoor(at.x, at.y, depth, width, height,
            NameToCode(kDoorTypes, doorNode->AttributeText("doortype")), room, wall);
        if (!door)
            continue;
        door->SetName(doorNode->GetAttribute("doorname").str());
        int value = 0;
        if (ReadInt(doorNode->AttributeText("ignoredoorareaattribue"), &value))
            door->SetIgnoreArea(value);
        if (ReadInt(doorNode->AttributeText("leafside"), &value))
            door->SetLeafSide(value);
        // After the leaf side, which sets a swing of its own.
        double swing = 0.0;
        if (ReadDouble(doorNode->AttributeText("swingangle"), &swing) && std::isfinite(swing)
            && std::fabs(swing) <= 2.0 * kTslPi)
            door->SetSwingAngle(swing);
        door->SetLineItems(ReadOpeningLineItemsXml(doorNode));
        wall->AddDoor(door, nullptr);
        PlaceOpeningOnWall(door, room->GetFloor());
        int link = 0;
        if (ReadInt(doorNode->AttributeText("docklink"), &link) && link > 0) {
            value = 0;
            ReadInt(doorNode->AttributeText("docklinkend"), &value);
            ReadDoorLinks()[link].push_back({ door, value != 0 ? 1 : 0 });
            if (ReadInt(doorNode->AttributeText("dockdoor"), &value) && value != 0)
                door->SetDockDoor(1);
        }
    }
    for (const CTagList* windowNode : ChildrenNamed(node, "window")) {
        TslPoint at {};
        int width = 0;
        int height = 0;
        int depth = 0;
        int distance = 0;
        int toFloor = 0;
        if (!TextToPoint(windowNode->AttributeText("abstractposition"), &at)
            || !ReadPlanLength(windowNode->AttributeText("width"), &width)
            || !ReadPlanLength(windowNode->AttributeText("height"), &height)
            || !ReadPlanLength(windowNode->AttributeText("depth"), &depth) || width <= 0)
            continue;
        ReadPlanLength(windowNode->AttributeText("distance"), &distance);
        ReadPlanLength(windowNode->AttributeText("tofloordistance"), &toFloor);
        CWindowShape* window = GetShapeFactory()->CreateWindow(at.x, at.y, depth, width, height, toFloor,
            distance, NameToCode(kWindowTypes, windowNode->AttributeText("windowtype")), wall, room);
        if (!window)
            continue;
        window->SetName(windowNode->GetAttribute("windowName").str());
        window->SetLineItems(ReadOpeningLineItemsXml(windowNode));
        if (wall->CanPlaceOpening(window, -1) != 0)
            wall->AddWindow(window);
        else
            window->Destroy();
    }
    // Holes in the wall's face, from their corners (absolute, face
    // coordinates); one the wall refuses is not made.
    for (const CTagList* holeNode : ChildrenNamed(node, "hole")) {
        const CTagList* outline = holeNode->FindChild("regionpolygon");
        std::vector<TslPoint> points;
        for (const CTagList* side : ChildrenNamed(outline, "side")) {
            TslPoint head {};
            if (TextToPoint(side->AttributeText("headpoint"), &head))
                points.push_back(head);
        }
        if (points.size() < 3)
            continue;
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        CHoleShape* hole = GetShapeFactory()->CreateHole(0, 0, &corners, wall, room);
        if (hole && wall->AddHole(hole) == 0)
            hole->Destroy();
    }
}

} // namespace

void BeginRoomModelSection()
{
    PlanSectionRefused() = false;
    WrittenDoorLinks().clear();
    ReadDoorLinks().clear();
    WrittenCutIds().clear();
    CollectLaidPieces();
}

void ThrowIfPlanSectionRefused()
{
    if (PlanSectionRefused())
        ThrowTextException(41448u);
}

void RelinkDoors(CModelingStore* store, int layerCount)
{
    // Only doors that made it into the plan: a room the store refused has
    // taken its doors with it.
    std::set<CDoorShape*> placed;
    for (int layer = 0; store && layer < layerCount; ++layer) {
        for (int i = 0; i < store->GetShapeCount(layer); ++i) {
            auto* room = dynamic_cast<CRoomShape*>(store->GetShapeAt(layer, i));
            for (int w = 0; room && w < room->GetWallCount(); ++w) {
                CWallShape* wall = room->GetWallAt(w);
                for (int d = 0; wall && d < wall->GetDoorCount(); ++d)
                    placed.insert(wall->GetDoorAt(d));
            }
        }
    }
    for (const auto& [number, ends] : ReadDoorLinks()) {
        // A number that does not name exactly one first and one second end
        // links nothing: the doors stay, each on its own.
        if (ends.size() != 2 || ends[0].firstEnd == ends[1].firstEnd || ends[0].door == ends[1].door
            || !placed.count(ends[0].door) || !placed.count(ends[1].door))
            continue;
        CDoorShape* first = ends[0].firstEnd ? ends[0].door : ends[1].door;
        CDoorShape* second = ends[0].firstEnd ? ends[1].door : ends[0].door;
        // As the dock-door command does: the second door joins the link its
        // partner's wall made for the first.
        CDoorLink* link = first->GetLink();
        if (link && link->IsFirstEnd(first) && !link->GetEnd(0))
            link->Attach(second, 0);
    }
    ReadDoorLinks().clear();
}

void EndRoomModelSectionWrite()
{
    WrittenDoorLinks().clear();
    WrittenCutIds().clear();
    LaidPieces().clear();
}

CAttrString BorderTypeToName(int type)
{
    return CodeToName(kBorderTypes, type);
}
int NameToBorderType(const CAttrString& name)
{
    return NameToCode(kBorderTypes, name.str());
}
CAttrString CutStyleToName(int style)
{
    return CodeToName(kCutStyles, style);
}
int NameToCutStyle(const CAttrString& name)
{
    return NameToCode(kCutStyles, name.str());
}

namespace {

// The floor's and the ceiling's elements, written once for either kind of
// output: a tree (CTagTreeBuilder) for whatever reads them back, or straight
// to the file's text (CElementText) in a project's save.

template <typename Out> void WriteSeam(Out& out, CSeamShape* seam)
{
    out.Open("seam");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.AddInt("tseam", seam->IsTSeam());
        attributes.SetOnNode();
    }
    for (int i = 0; i < seam->GetPieceCount(); ++i)
        WriteSide(out, "side", seam->GetPiece(i));
    out.Close();
}

template <typename Out> void WriteCut(Out& out, CPlanRegionCutShape* cut)
{
    out.Open("cutregion");
    TslPoint corner {};
    int roll = -1;
    CutPlacement(cut, &corner, &roll);
    // The origin's identity, numbered in the section so that saving the same
    // plan twice gives the same bytes.
    auto [id, added] = WrittenCutIds().emplace(cut->GetOriginNumber(), static_cast<int>(WrittenCutIds().size()) + 1);
    out.Leaf("data", TextOf(corner).View());
    out.Leaf("cutid", TextOf(id->second).View());
    out.Leaf("rollid", TextOf(roll).View());
    out.Leaf("label", std::string_view(cut->GetLabel()));
    out.Leaf("patternpos", TextOf(cut->GetPatternPos()).View());
    out.Close();
}

template <typename Out> void WritePlanRegion(Out& out, CPlanRegionShape* region)
{
    out.Open("planregion");
    if (region) {
        WritePlanRegionAttributes(region, out.Attributes());
        for (int i = 0; i < region->GetSeamCount(); ++i)
            if (CSeamShape* seam = region->GetSeamAt(i))
                WriteSeam(out, seam);
        for (int i = 0; i < region->TransformCuts(0, 0.0, 0, 0, 0, 0); ++i)
            if (CPlanRegionCutShape* cut = region->GetCutAt(i))
                WriteCut(out, cut);
    }
    out.Close();
}

// Nothing for a hole without an outline.
template <typename Out> void WriteHole(Out& out, CShape* hole)
{
    CPolygonShape* outline = GetShapeOutline(hole);
    if (!outline)
        return;
    out.Open("hole");
    WritePolygon(out, "regionpolygon", outline);
    out.Close();
}

template <typename Out> void WriteBorder(Out& out, CBorderShape* border)
{
    out.Open("floorborder");
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.AddInt("id", MaterialToId(border->GetMaterial()));
        attributes.SetOnNode();
    }
    out.Leaf("height", IntText(border->GetHeight()).str());
    out.Leaf("floorbordertype", BorderTypeToName(border->GetBorderType()).str());
    out.Leaf("cutstyle", CutStyleToName(border->GetCutStyle()).str());
    out.Leaf("direction", DirectionToName(border->GetDirection()).str());
    out.Leaf("area", CAttrString::FromDouble(GetAreaCalculator()->GetBorderArea(border)).str());
    out.Leaf("perimeter", IntText(GetAreaCalculator()->GetBorderPerimeter(border)).str());
    for (int i = 0; i < border->GetStripCount(); ++i)
        WritePlanRegion(out, border->GetStripAt(i));
    out.Close();
}

template <typename Out> void WriteFloor(Out& out, CFloorShape* floor)
{
    out.Open("floor");
    if (floor) {
        {
            CAttributeBatch attributes(out.Attributes());
            attributes.Add("direction", DirectionToName(floor->GetDirection()));
            attributes.SetOnNode();
        }
        out.Open("fpregion");
        if (CRegionShape* region = floor->GetFloorRegion())
            WritePolygon(out, "regionpolygon", region);
        out.Close();
        WritePlanRegion(out, floor->GetPlanRegion());
        for (int i = 0; i < floor->GetHoleCount(); ++i)
            WriteHole(out, floor->GetHoleAt(i));
        for (int i = 0; i < floor->GetBorderCount(); ++i)
            if (CBorderShape* border = floor->GetBorderAt(i))
                WriteBorder(out, border);
    }
    out.Close();
}

template <typename Out> void WriteCeiling(Out& out, CCeilingShape* ceiling)
{
    out.Open("ceiling");
    if (ceiling) {
        {
            CAttributeBatch attributes(out.Attributes());
            attributes.AddInt("usedflag", ceiling->GetUsed());
            attributes.AddInt("visibleflag", ceiling->GetVisible());
            attributes.Add("direction", DirectionToName(ceiling->GetDirection()));
            attributes.AddDouble("estimatedirection", ceiling->GetEstimateDirection());
            attributes.Add("area", CAttrString::FromDouble(GetAreaCalculator()->GetCeilingArea(ceiling)));
            attributes.AddInt("perimeter", GetAreaCalculator()->GetCeilingPerimeter(ceiling));
            attributes.SetOnNode();
        }
        WritePlanRegion(out, ceiling->GetPlanRegion());
        for (int i = 0; i < ceiling->GetHoleCount(); ++i)
            WriteHole(out, ceiling->GetHoleAt(i));
    }
    out.Close();
}

CTagList* WriteHoleXml(CShape* hole)
{
    return AsTree(&WriteHole<CTagTreeBuilder>, hole);
}

CTagList* WriteBorderXml(CBorderShape* border)
{
    return AsTree(&WriteBorder<CTagTreeBuilder>, border);
}

// The levels a project's file puts a room's elements at: below the
// document's root, "modeling" (1), its layers (2), their models (3) and the
// models' floors, walls and ceilings (4). Text written for them is copied
// as it is; anywhere else the writer indents it anew.
constexpr int kModelLevel = 3;
constexpr int kInModelLevel = kModelLevel + 1;

// Whether a room's floor, ceiling and plain walls go straight to their
// text (see WriteRoomSurfacesAsText).
bool& SurfacesAsText()
{
    thread_local bool asText = false;
    return asText;
}

// The element written straight, as one node of the tree that is written.
template <typename Shape>
CTagList* AsWritten(CTagList::LiteralName name, void (*write)(CElementText&, Shape*), Shape* shape)
{
    thread_local CElementText text;
    text.Clear(kInModelLevel);
    write(text, shape);
    return new CWrittenTag(name, text);
}

} // namespace

CTagList* WritePlanRegionXml(CPlanRegionShape* region)
{
    return AsTree(&WritePlanRegion<CTagTreeBuilder>, region);
}

CTagList* WriteFloorXml(CFloorShape* floor)
{
    return AsTree(&WriteFloor<CTagTreeBuilder>, floor);
}

CTagList* WriteCeilingXml(CCeilingShape* ceiling)
{
    return AsTree(&WriteCeiling<CTagTreeBuilder>, ceiling);
}

void WriteRoomSurfacesAsText(bool asText)
{
    SurfacesAsText() = asText;
}

void ReadPlanRegionXml(CPlanRegionShape* region, const CTagList* node)
{
    if (!region)
        return;
    if (!node) {
        ReadUnsavedPlanRegionStart(region);
        MakeCutsFromLaidSeams(region);
        return;
    }
    const std::vector<const CTagList*> seams = ChildrenNamed(node, "seam");
    const bool savedWithLayout = !seams.empty() || !ChildrenNamed(node, "cutregion").empty();
    ReadPlanRegionAttributes(region, node, savedWithLayout);
    if (!seams.empty()) {
        // The saved seams are the user's layout: they replace the ones the
        // region laid out by itself, and the cuts follow them.
        region->ClearSeams();
        for (const CTagList* seamNode : seams)
            if (CSeamShape* seam = ReadSeamXml(region, seamNode))
                region->AddSeam(seam);
        region->RebuildCuts();
    } else if (!savedWithLayout && region->IsRollLayout() == 0) {
        // Saved without any layout, in a plan that lays none out now: the
        // pattern start just read must not leave seams or pieces that the
        // saved plan did not have.
        region->ClearSeams();
    } else {
        MakeCutsFromLaidSeams(region);
    }
    ReadCutsXml(region, node);
}

void ReadFloorDetailsXml(CFloorShape* floor, CShape* room, const CTagList* node)
{
    if (!floor || !node)
        return;
    const CTagList* planRegion = node->FindChild("planregion");
    const CAttrString id = planRegion ? planRegion->GetAttribute("id") : CAttrString();
    // Nothing below reads the plan region's cuts before ReadPlanRegionXml
    // sets its pattern start, which clears them.
    if (!id.IsEmpty() && id.IsInteger())
        floor->SetMaterialWithoutCuts(IdToMaterial(id));
    floor->SetDirection(NameToDirection(node->AttributeText("direction")));
    for (const CTagList* holeNode : ChildrenNamed(node, "hole")) {
        CPolygonShape* hole = ReadHoleXml(holeNode, room, floor);
        if (hole && floor->AddHole(hole) == 0)
            hole->Destroy();
    }
    const std::vector<const CTagList*> borders = ChildrenNamed(node, "floorborder");
    for (const CTagList* border : borders)
        AddBorderXml(floor, border);
    floor->NotifyChanged();
    for (int i = 0; i < floor->GetBorderCount() && i < static_cast<int>(borders.size()); ++i)
        ReadBorderStripsXml(floor->GetBorderAt(i), borders[static_cast<std::size_t>(i)]);
    ReadPlanRegionXml(floor->GetPlanRegion(), planRegion);
}

void ReadCeilingXml(CCeilingShape* ceiling, CShape* room, const CTagList* node)
{
    if (!ceiling || !node)
        return;
    int flag = 0;
    if (ReadInt(node->AttributeText("usedflag"), &flag))
        ceiling->SetUsed(flag);
    if (ReadInt(node->AttributeText("visibleflag"), &flag))
        ceiling->SetVisible(flag);
    const CTagList* planRegion = node->FindChild("planregion");
    const CAttrString id = planRegion ? planRegion->GetAttribute("id") : CAttrString();
    if (!id.IsEmpty() && id.IsInteger())
        ceiling->SetMaterial(IdToMaterial(id));
    ceiling->SetDirection(NameToDirection(node->AttributeText("direction")));
    double angle = 0.0;
    if (ReadDouble(node->AttributeText("estimatedirection"), &angle))
        ceiling->SetEstimateDirection(angle);
    for (const CTagList* holeNode : ChildrenNamed(node, "hole")) {
        CPolygonShape* hole = ReadHoleXml(holeNode, room, ceiling);
        if (hole && ceiling->AddHole(hole) == 0)
            hole->Destroy();
    }
    ceiling->NotifyChanged();
    ReadPlanRegionXml(ceiling->GetPlanRegion(), planRegion);
}

namespace {

template <typename Target> void WriteWallAttributes(CWallShape* wall, Target* target)
{
    CAttributeBatch attributes(target);
    attributes.AddInt("usedflag", wall->GetUsed());
    attributes.AddInt("visibleflag", wall->GetVisible());
    attributes.AddInt("height", wall->GetHeight());
    attributes.AddInt("thickness", wall->GetThickness());
    attributes.SetOnNode();
}

// A wall with nothing of its own in it: no layers, openings or holes, as
// most are.
bool IsPlainWall(CWallShape* wall)
{
    CWallLayerManager* layers = wall->GetLayerManager();
    return !(layers && HasOwnLayers(layers)) && wall->GetDoorCount() == 0 && wall->GetWindowCount() == 0
        && wall->GetHoleCount() == 0;
}

CTagList* WriteWallXml(CWallShape* wall)
{
    auto* node = new CTagList(CTagList::LiteralName("wall"));
    WriteWallAttributes(wall, node);
    if (CWallLayerManager* layers = wall->GetLayerManager(); layers && HasOwnLayers(layers))
        node->AddChildNode(WriteLayersXml(layers));
    for (int j = 0; j < wall->GetDoorCount(); ++j)
        if (CDoorShape* door = wall->GetDoorAt(j))
            node->AddChildNode(WriteDoorXml(door));
    for (int j = 0; j < wall->GetWindowCount(); ++j)
        if (CWindowShape* window = wall->GetWindowAt(j))
            node->AddChildNode(WriteWindowXml(window));
    for (int j = 0; j < wall->GetHoleCount(); ++j)
        if (CHoleShape* hole = wall->GetHoleAt(j))
            if (CTagList* holeNode = WriteHoleXml(hole))
                node->AddChildNode(holeNode);
    return node;
}

} // namespace

void WriteRoomWallsXml(CRoomShape* room, CTagList* model)
{
    if (!SurfacesAsText()) {
        for (int i = 0; i < room->GetWallCount(); ++i)
            if (CWallShape* wall = room->GetWallAt(i))
                model->AddChildNode(WriteWallXml(wall));
        return;
    }
    // Each run of plain walls is written straight, as one node; a wall
    // with something in it is a tree, as before.
    thread_local CElementText text;
    text.Clear(kInModelLevel);
    const auto takeRun = [model]() {
        if (text.NodeCount() > 0)
            model->AddChildNode(new CWrittenTag("wall", text));
        text.Clear(kInModelLevel);
    };
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (!wall)
            continue;
        if (!IsPlainWall(wall)) {
            takeRun();
            model->AddChildNode(WriteWallXml(wall));
            continue;
        }
        text.Open("wall");
        WriteWallAttributes(wall, text.Attributes());
        text.Close();
    }
    takeRun();
}

void ReadRoomWallsXml(CRoomShape* room, const CTagList* model, bool builtByRoom)
{
    const std::vector<const CTagList*> walls = ChildrenNamed(model, "wall");
    const int count = room->GetWallCount();
    // A room lays its walls out as it makes them, each with the default
    // thickness, in use, at the room's height, and with the default for a
    // neighbour not made yet. Walls the file keeps just so are laid out
    // already: laying them out again would give each what it has, as long
    // as each stands along an axis (a layer's layout turns its regions to
    // the wall's line and back, which moves the corners of a slanted one by
    // their rounding).
    bool relayout = !builtByRoom || static_cast<int>(walls.size()) != count;
    const int madeThickness = GetSystemSetting()->GetDefWallThick();
    for (int i = 0; i < count && i < static_cast<int>(walls.size()); ++i) {
        if (!room->GetWatchedWallAt(i))
            relayout = true;
        CWallShape* wall = room->GetWallAt(i);
        if (!wall)
            continue;
        const int madeHeight = wall->GetHeight();
        const int madeUsed = wall->GetUsed();
        const CTagList* node = walls[static_cast<std::size_t>(i)];
        int value = 0;
        if (ReadPlanLength(node->AttributeText("thickness"), &value))
            wall->SetThickness(value);
        if (ReadInt(node->AttributeText("usedflag"), &value))
            wall->SetUsed(value);
        if (ReadInt(node->AttributeText("visibleflag"), &value))
            wall->SetVisible(value);
        if (ReadPlanLength(node->AttributeText("height"), &value))
            wall->SetHeight(value);
        const CTagList* layers = node->FindChild("layermanager");
        if (layers)
            ReadLayersXml(wall, layers);
        CLineShape* side = wall->GetBaseSide();
        const bool alongAxis = side && !side->IsArc()
            && (side->GetHead().x == side->GetTail().x || side->GetHead().y == side->GetTail().y);
        if (layers || !alongAxis || wall->GetThickness() != madeThickness || wall->GetHeight() != madeHeight
            || wall->GetUsed() != madeUsed || wall->GetUsed() == 0)
            relayout = true;
    }
    for (int i = 0; relayout && i < count; ++i)
        if (CWallShape* wall = room->GetWallAt(i))
            wall->NotifyChanged();
    for (int i = 0; i < count && i < static_cast<int>(walls.size()); ++i)
        if (CWallShape* wall = room->GetWallAt(i))
            ReadOpeningsXml(room, wall, walls[static_cast<std::size_t>(i)]);
}

namespace {

// A room's own attributes, behind what the batch has.
void AddRoomAttributes(CRoomShape* room, CAttributeBatch& attributes)
{
    attributes.Add("name", CAttrString(room->GetName()));
    attributes.AddPoint("position", room->GetAbsolutePosition());
    attributes.AddInt("activeflag", room->GetActiveFlag());
    attributes.Add("additionmessage", CAttrString(room->GetAdditionMessage()));
    attributes.AddDouble("estimatedirection", room->GetEstimateDirection());
    attributes.AddInt("wallheight", room->GetWallHeight());
    attributes.AddDouble("angle", room->GetAngle(), 9);
    // In the batch: set after the others on a node that had them, it made
    // the node's block again.
    if (CCommentShape* label = room->GetLabel())
        attributes.AddPoint("labelposition", label->GetAbsolutePosition());
}

} // namespace

void WriteRoomModel(CShape* shape, CTagList* model)
{
    auto* room = dynamic_cast<CRoomShape*>(shape);
    if (!room || !model)
        return;
    CAttributeBatch attributes(model);
    AddRoomAttributes(room, attributes);
    attributes.SetOnNode();
    if (SurfacesAsText()) {
        model->AddChildNode(AsWritten("floor", &WriteFloor<CElementText>, room->GetFloor()));
        WriteRoomWallsXml(room, model);
        model->AddChildNode(AsWritten("ceiling", &WriteCeiling<CElementText>, room->GetCeiling()));
        return;
    }
    model->AddChildNode(WriteFloorXml(room->GetFloor()));
    WriteRoomWallsXml(room, model);
    model->AddChildNode(WriteCeilingXml(room->GetCeiling()));
}

CTagList* WriteRoomModelAsText(CShape* shape)
{
    auto* room = dynamic_cast<CRoomShape*>(shape);
    if (!SurfacesAsText() || !room)
        return nullptr;
    for (int i = 0; i < room->GetWallCount(); ++i)
        if (CWallShape* wall = room->GetWallAt(i); wall && !IsPlainWall(wall))
            return nullptr;
    thread_local CElementText text;
    text.Clear(kModelLevel);
    text.Open("model");
    {
        // One batch for the type and the room's own: the same map as the
        // type's batch followed by the room's, which names none twice.
        CAttributeBatch attributes(text.Attributes());
        attributes.Add("type", GetShapeTypeName(shape->GetType()));
        AddRoomAttributes(room, attributes);
        attributes.SetOnNode();
    }
    WriteFloor(text, room->GetFloor());
    for (int i = 0; i < room->GetWallCount(); ++i) {
        if (CWallShape* wall = room->GetWallAt(i)) {
            text.Open("wall");
            WriteWallAttributes(wall, text.Attributes());
            text.Close();
        }
    }
    WriteCeiling(text, room->GetCeiling());
    text.Close();
    return new CWrittenTag("model", text);
}

CShape* ReadRoomModel(const CTagList* model)
{
    if (!model)
        return nullptr;
    const int kind = GetShapeTypeFromName(model->GetAttribute("type").str());
    if (kind != TSL_SHAPE_ROOM && kind != TSL_SHAPE_HALLWAY && kind != TSL_SHAPE_CLOSET
        && kind != TSL_SHAPE_LANDING && kind != TSL_SHAPE_FREEDRAWROOM)
        return nullptr;
    TslPoint position {};
    if (!TextToPoint(model->AttributeText("position"), &position))
        return nullptr;
    const CTagList* floorNode = model->FindChild("floor");
    const CTagList* fpregion = floorNode ? floorNode->FindChild("fpregion") : nullptr;
    SavedOutline outline;
    if (!fpregion || !ReadOutline(fpregion->FindChild("regionpolygon"), position, &outline))
        return nullptr;

    FitOutlineToKeptOrder(&outline);
    CObjectList corners;
    for (TslPoint& corner : outline.corners)
        corners.Add(&corner);
    // The factory makes rooms only; the other kinds are rooms of their kind.
    CRoomShape* room = kind == TSL_SHAPE_ROOM
        ? GetShapeFactory()->CreateRoom(position.x, position.y, &corners)
        : new (std::nothrow) CRoomShape(position.x, position.y, &corners, nullptr, kind);
    if (!room)
        return nullptr;
    const bool curved = ApplyOutlineCurves(room, outline);

    room->SetName(model->GetAttribute("name").str());
    int value = 0;
    if (ReadInt(model->AttributeText("activeflag"), &value))
        room->SetActiveFlag(value);
    room->SetAdditionMessage(model->GetAttribute("additionmessage").str());
    if (ReadPlanLength(model->AttributeText("wallheight"), &value))
        room->SetWallHeight(value);
    double angle = 0.0;
    if (ReadDouble(model->AttributeText("estimatedirection"), &angle))
        room->SetEstimateDirection(angle);
    ReadRoomWallsXml(room, model, !curved);
    ReadFloorDetailsXml(room->GetFloor(), room, floorNode);
    ReadCeilingXml(room->GetCeiling(), room, model->FindChild("ceiling"));
    ReadWallLayerRegionsXml(room, model);
    // The outline was saved turned; only the turn itself is put back.
    if (ReadTurn(model->AttributeText("angle"), &angle))
        room->RestoreAngle(angle);
    ReadLabelPosition(room, model);
    return room;
}

// A stairway is rebuilt from its measures at its position, then turned. A
// mirror does more than a turn can: the stairway then lies as one mirrored
// about its position (across, "1"; along, "2"; both, "3") before the turn.
void MirrorStairway(CStairwayShape* stairway, int mirrors, TslPoint at)
{
    if (mirrors & 1)
        stairway->MirrorX(at.x, at.y);
    if (mirrors & 2)
        stairway->MirrorY(at.x, at.y);
}

bool SameSides(CStairwayFloorShape* a, CStairwayFloorShape* b)
{
    // A turn rounds each point to whole units on its own path.
    constexpr int kSlack = 2;
    auto near = [](TslPoint p, TslPoint q) {
        return std::abs(p.x - q.x) <= kSlack && std::abs(p.y - q.y) <= kSlack;
    };
    for (int i = 0; i < 2; ++i) {
        CLineShape* mine = a->GetSideAt(i);
        CLineShape* theirs = b->GetSideAt(i);
        if (!mine || !theirs || !near(mine->GetHead(), theirs->GetHead())
            || !near(mine->GetTail(), theirs->GetTail()))
            return false;
    }
    return true;
}

// The mirrors that, before its turn, lay a new stairway where this one lies;
// 0 when it is only turned (or nothing matches).
int StairwayMirrors(CStairwayShape* stairway)
{
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    if (!floor)
        return 0;
    const TslPoint at = stairway->GetAbsolutePosition();
    const double angle = stairway->GetAngle();
    for (int mirrors = 0; mirrors < 4; ++mirrors) {
        CStairwayShape* probe = GetShapeFactory()->CreateStairway(at.x, at.y, stairway->GetLength(),
            stairway->GetWidth(), stairway->GetHeight(), stairway->GetStairs());
        if (!probe)
            return 0;
        MirrorStairway(probe, mirrors, at);
        if (angle != 0.0)
            probe->Rotate(angle, at.x, at.y);
        const bool same = probe->GetStairFloor() && SameSides(probe->GetStairFloor(), floor);
        DestroyOwnedShape(probe);
        if (same)
            return mirrors;
    }
    return 0;
}

void WriteStairwayModel(CShape* shape, CTagList* model)
{
    auto* stairway = dynamic_cast<CStairwayShape*>(shape);
    if (!stairway || !model)
        return;
    model->SetAttribute("name", CAttrString(stairway->GetName()));
    model->SetAttribute("position", PointToText(stairway->GetAbsolutePosition()));
    model->SetAttribute("angle", CAttrString::FromDouble(stairway->GetAngle(), 9));
    model->SetAttribute("activeflag", IntText(stairway->GetActiveFlag()));
    model->SetAttribute("estimatedirection", CAttrString::FromDouble(stairway->GetEstimateDirection()));
    model->SetAttribute("stepsperbreak", IntText(stairway->GetStepsPerBreak()));
    model->SetAttribute("length", IntText(stairway->GetLength()));
    model->SetAttribute("width", IntText(stairway->GetWidth()));
    model->SetAttribute("height", IntText(stairway->GetHeight()));
    model->SetAttribute("stairs", IntText(stairway->GetStairs()));
    if (const int mirrors = StairwayMirrors(stairway))
        model->SetAttribute("mirrored", IntText(mirrors));
    WriteLabelPosition(stairway, model);
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    auto* node = new CTagList(CTagList::LiteralName("floor"));
    model->AddChildNode(node);
    if (floor) {
        node->SetAttribute("direction", DirectionToName(floor->GetDirection()));
        node->AddChildNode(WritePlanRegionXml(floor->GetPlanRegion()));
        for (CBorderShape* border : { floor->GetLeftBorder(), floor->GetRightBorder() })
            if (border)
                node->AddChildNode(WriteBorderXml(border));
    }
    WriteRoomWallsXml(stairway, model);
}

CShape* ReadStairwayModel(const CTagList* model)
{
    if (!model)
        return nullptr;
    TslPoint position {};
    int length = 0;
    int width = 0;
    int height = 0;
    int stairs = 0;
    if (!TextToPoint(model->AttributeText("position"), &position)
        || !ReadPlanLength(model->AttributeText("length"), &length)
        || !ReadPlanLength(model->AttributeText("width"), &width)
        || !ReadPlanLength(model->AttributeText("height"), &height)
        || !ReadInt(model->AttributeText("stairs"), &stairs) || length <= 0 || width <= 0 || stairs <= 0)
        return nullptr;
    // The covered run, treads and risers of every step, stays within the
    // drawing as well: laid out, it makes pieces for every step.
    const long long run = (static_cast<long long>(length) + (height > 0 ? height : 0)) * stairs;
    if (run > kDrawingExtent)
        return nullptr;
    CStairwayShape* stairway
        = GetShapeFactory()->CreateStairway(position.x, position.y, length, width, height, stairs);
    if (!stairway)
        return nullptr;
    int value = 0;
    // Mirrored before it is turned: a mirror turns the other way after it.
    if (ReadInt(model->AttributeText("mirrored"), &value))
        MirrorStairway(stairway, value & 3, position);
    double angle = 0.0;
    if (ReadTurn(model->AttributeText("angle"), &angle) && angle != 0.0)
        stairway->Rotate(angle, position.x, position.y);
    stairway->Rename(model->GetAttribute("name").str());
    if (ReadInt(model->AttributeText("activeflag"), &value))
        stairway->SetActiveFlag(value);
    if (ReadDouble(model->AttributeText("estimatedirection"), &angle))
        stairway->SetEstimateDirection(angle);
    ReadRoomWallsXml(stairway, model, false);
    const CTagList* floorNode = model->FindChild("floor");
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    if (floorNode && floor) {
        const CTagList* planRegion = floorNode->FindChild("planregion");
        const CAttrString id = planRegion ? planRegion->GetAttribute("id") : CAttrString();
        if (!id.IsEmpty() && id.IsInteger())
            floor->SetMaterial(IdToMaterial(id));
        floor->SetDirection(NameToDirection(floorNode->AttributeText("direction")));
        const std::vector<const CTagList*> borders = ChildrenNamed(floorNode, "floorborder");
        CBorderShape* sides[] = { floor->GetLeftBorder(), floor->GetRightBorder() };
        for (std::size_t i = 0; i < 2 && i < borders.size(); ++i) {
            if (!sides[i])
                continue;
            if (ReadPlanLength(ChildText(borders[i], "height").str(), &value)) {
                if (!IsBorderHeightOfFloor(floor, value))
                    RefusePlanSection();
                else
                    sides[i]->SetHeight(value);
            }
            // A side's direction counts once it has a height, even if it has
            // no strip now to carry it.
            sides[i]->SetDirection(NameToDirection(ChildText(borders[i], "direction")));
            const CAttrString borderId = borders[i]->GetAttribute("id");
            if (!borderId.IsEmpty() && borderId.IsInteger())
                sides[i]->SetMaterial(IdToMaterial(borderId));
        }
        floor->NotifyChanged();
        for (std::size_t i = 0; i < 2 && i < borders.size(); ++i)
            if (sides[i])
                ReadBorderStripsXml(sides[i], borders[i]);
        if (ReadInt(model->AttributeText("stepsperbreak"), &value))
            stairway->SetStepsPerBreak(value);
        ReadPlanRegionXml(floor->GetPlanRegion(), planRegion);
    }
    ReadWallLayerRegionsXml(stairway, model);
    ReadLabelPosition(stairway, model);
    return stairway;
}
