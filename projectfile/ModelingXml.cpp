#include "projectfile/ModelingXml.h"
#include "projectfile/AttributeBatch.h"
#include "projectfile/ModelListXml.h"

#include "TslModel/document/LayerNameList.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/StringTable.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/ModelKindsXml.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/xml/ElementText.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TagTreeBuilder.h"
#include "projectfile/xml/XMLFormatList.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned int kMainFloor = 41500u;

struct ModelKind {
    ModelKindWriter writer = nullptr;
    ModelKindReader reader = nullptr;
};

std::map<int, ModelKind>& Kinds()
{
    static std::map<int, ModelKind> kinds = [] {
        std::map<int, ModelKind> builtIn;
        for (const CModelKindEntry& entry : BuiltInModelKinds())
            builtIn[entry.type] = ModelKind { entry.writer, entry.reader };
        return builtIn;
    }();
    return kinds;
}

CModelingStore*& Store()
{
    static CModelingStore* store = nullptr;
    return store;
}

// Copies of the "model" elements of kinds this program cannot read, by layer
// name.
std::map<std::string, std::vector<std::unique_ptr<CTagList>>>& Kept()
{
    static std::map<std::string, std::vector<std::unique_ptr<CTagList>>> kept;
    return kept;
}

CAttrString IntText(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

int IntOr(std::string_view text, int fallback)
{
    std::int32_t value = 0;
    return CAttrString::ReadInteger(text, &value) ? value : fallback;
}

// A deep copy of a node and everything below it. Depth is bounded by the
// reader's nesting limit. Attributes enumerate newest first within a bucket,
// so copying them in that order reverses each bucket: for a node read from a
// file (`asInFile`) that gives back the file's order, so that a kept model is
// written as it stood and comes back the same at every save; otherwise they
// are copied so that the order stays as it is.
CTagList* CloneTag(const CTagList* node, bool asInFile)
{
    auto* copy = new CTagList(node->Name());
    copy->AppendValue(node->Value());
    std::vector<CXMLAttribute> attributes;
    POSITION position = node->GetFirstAttributePosition();
    while (position)
        attributes.push_back(node->GetNextAttribute(position));
    if (asInFile) {
        for (const CXMLAttribute& attribute : attributes)
            copy->SetAttribute(attribute);
    } else {
        for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
            copy->SetAttribute(*it);
    }
    if (const CXMLFormatList* children = node->GetChildList()) {
        for (POSITION child = children->GetHeadPosition(); child;)
            copy->AddChildNode(CloneTag(children->GetNext(child), asInFile));
    }
    return copy;
}

// The layer being written (shape to element index) or read (element index
// to shape).
std::map<CShape*, int>& WrittenIndices()
{
    static std::map<CShape*, int> indices;
    return indices;
}
std::vector<CShape*>& ReadShapes()
{
    static std::vector<CShape*> shapes;
    return shapes;
}

void KeepModel(const std::string& layer, const CTagList* model)
{
    Kept()[layer].emplace_back(CloneTag(model, true));
}

} // namespace

int GetModelIndexInLayer(CShape* shape)
{
    auto found = WrittenIndices().find(shape);
    return found != WrittenIndices().end() ? found->second : -1;
}

CShape* GetModelReadAt(int index)
{
    const std::vector<CShape*>& shapes = ReadShapes();
    return index >= 0 && index < static_cast<int>(shapes.size()) ? shapes[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

void SetModelingStore(CModelingStore* store)
{
    Store() = store;
}
CModelingStore* GetModelingStore()
{
    return Store();
}

void RegisterModelKind(int type, ModelKindWriter writer, ModelKindReader reader)
{
    if (GetShapeTypeName(type).empty() || !writer || !reader)
        return;
    Kinds()[type] = ModelKind { writer, reader };
}

bool IsModelKindRegistered(int type)
{
    return Kinds().count(type) != 0;
}

void ClearKeptModels()
{
    Kept().clear();
}

int GetKeptModelCount()
{
    int count = 0;
    for (const auto& [layer, models] : Kept())
        count += static_cast<int>(models.size());
    return count;
}

CAttrString PointToText(TslPoint point)
{
    CAttrString text(static_cast<std::int32_t>(point.x));
    text.Append(",");
    text += CAttrString(static_cast<std::int32_t>(point.y));
    return text;
}

namespace {

// The coordinate that starts the text, up to the first byte that is neither
// a digit nor "-": its leading "-digits" give the value (as the file's
// integer reading takes them), and a run of digits past the plan's limit
// stops at one beyond it, which the caller refuses as it refuses any far-off
// point. Returns how many bytes it took, 0 for none.
std::size_t ReadPointCoordinate(std::string_view text, long* value)
{
    const std::size_t size = text.size();
    const bool negative = size > 0 && text[0] == '-';
    std::size_t i = negative ? 1 : 0;
    long read = 0;
    for (; i < size && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (read <= kDrawingExtent)
            read = read * 10 + (text[i] - '0');
    }
    // From a "-" past the sign on, digits and "-" still belong to the
    // coordinate but are not read.
    while (i < size && ((text[i] >= '0' && text[i] <= '9') || text[i] == '-'))
        ++i;
    if (read > kDrawingExtent)
        read = static_cast<long>(kDrawingExtent) + 1;
    *value = negative ? -read : read;
    return i;
}

} // namespace

// Every side's ends and every region's pattern start pass through here while
// a plan opens, so the text is read in place, in one pass, rather than split
// into copies: the first coordinate must end at the first comma and the
// second at the text's end.
bool TextToPoint(std::string_view value, TslPoint* point)
{
    if (!point)
        return false;
    long px = 0;
    long py = 0;
    const std::size_t comma = ReadPointCoordinate(value, &px);
    if (comma == 0 || comma >= value.size() || value[comma] != ',')
        return false;
    const std::string_view second = value.substr(comma + 1);
    const std::size_t taken = ReadPointCoordinate(second, &py);
    if (taken == 0 || taken != second.size())
        return false;
    // No plan reaches beyond the drawing's extent; a damaged file's far-off
    // point would overflow the geometry's 32-bit sums, and lay out material
    // over kilometres.
    if (px < -kDrawingExtent || px > kDrawingExtent || py < -kDrawingExtent || py > kDrawingExtent)
        return false;
    point->x = static_cast<int>(px);
    point->y = static_cast<int>(py);
    return true;
}

CAttrString LineTypeToName(int lineType)
{
    return lineType == 1 ? "tslLTDot" : "tslLTSolid";
}

int NameToLineType(std::string_view name)
{
    return name == "tslLTDot" ? 1 : 0;
}

template <typename Out> void WriteSide(Out& out, CTagList::LiteralName name, CLineShape* side)
{
    if (!side)
        return;
    out.Open(name);
    CAttributeBatch attributes(out.Attributes());
    attributes.AddInt("color", side->GetColor());
    attributes.AddInt("width", side->GetWidth());
    attributes.Add("linetype", LineTypeToName(side->GetLineType()));
    attributes.AddDouble("archeight", side->GetArcHeight());
    attributes.AddPoint("headpoint", side->GetHead());
    attributes.AddPoint("tailpoint", side->GetTail());
    attributes.SetOnNode();
    out.Close();
}
template void WriteSide(CTagTreeBuilder&, CTagList::LiteralName, CLineShape*);
template void WriteSide(CElementText&, CTagList::LiteralName, CLineShape*);

CTagList* WriteSideXml(CTagList::LiteralName name, CLineShape* side)
{
    return AsTree(&WriteSide<CTagTreeBuilder>, name, side);
}

void ReadSideXml(CLineShape* side, const CTagList* node)
{
    if (!side || !node)
        return;
    side->SetColor(IntOr(node->AttributeText("color"), side->GetColor()));
    side->SetWidth(IntOr(node->AttributeText("width"), side->GetWidth()));
    side->SetLineType(NameToLineType(node->AttributeText("linetype")));
    TslPoint point {};
    if (TextToPoint(node->AttributeText("headpoint"), &point))
        side->SetHead(point.x, point.y);
    if (TextToPoint(node->AttributeText("tailpoint"), &point))
        side->SetTail(point.x, point.y);
    // After the ends: the arc height is measured over the chord.
    const std::string_view arc = node->AttributeText("archeight");
    double height = 0.0;
    if (!arc.empty() && CAttrString::ReadNumber(arc, &height))
        SetSavedArcHeight(side, height);
}

void SetSavedArcHeight(CLineShape* side, double saved)
{
    if (!side)
        return;
    // Six decimals round by at most half their last place.
    constexpr double kSavedRounding = 0.5e-6;
    const double half = side->GetLength() * 0.5;
    const double height = std::fabs(saved);
    side->SetArcHeight(height < half && half - height <= kSavedRounding ? std::copysign(half, saved) : saved);
}

template <typename Out> void WritePolygon(Out& out, CTagList::LiteralName name, CPolygonShape* polygon)
{
    if (!polygon)
        return;
    out.Open(name);
    {
        CAttributeBatch attributes(out.Attributes());
        attributes.AddInt("circleflag", polygon->IsCircle());
        attributes.SetOnNode();
    }
    for (int i = 0; i < polygon->GetSideCount(); ++i)
        WriteSide(out, "side", polygon->GetSideAt(i));
    out.Close();
}
template void WritePolygon(CTagTreeBuilder&, CTagList::LiteralName, CPolygonShape*);
template void WritePolygon(CElementText&, CTagList::LiteralName, CPolygonShape*);

CTagList* WritePolygonXml(CTagList::LiteralName name, CPolygonShape* polygon)
{
    return AsTree(&WritePolygon<CTagTreeBuilder>, name, polygon);
}

void ReadPolygonXml(CPolygonShape* polygon, const CTagList* node)
{
    if (!polygon || !node)
        return;
    for (const CTagList* sideNode : ChildrenNamed(node, "side")) {
        CLineShape* side = GetShapeFactory()->CreateLine(0, 0, 0, 0, 0.0, polygon, polygon);
        ReadSideXml(side, sideNode);
        if (!polygon->InsertSideAt(polygon->GetSideCount(), side))
            side->Destroy();
    }
    polygon->SetCircle(IntOr(node->AttributeText("circleflag"), 0));
}

namespace {

constexpr const char* kRoomGroupElement = "roomgroup";

// A model's kind, before its writer adds the rest: through a batch, which
// sets it as SetAttribute does without a text made for the name and value.
void SetModelType(CTagList* model, CShape* shape)
{
    CAttributeBatch attributes(model);
    attributes.Add("type", GetShapeTypeName(shape->GetType()));
    attributes.SetOnNode();
}

// The shapes' elements of a layer in drawing order: the models and the room
// groups among them.
std::vector<const CTagList*> LayerShapeElements(const CTagList* layer)
{
    std::vector<const CTagList*> elements;
    for (const CTagList* child : ChildrenNamed(layer, CAttrString()))
        if (child->Name() == "model" || child->Name() == kRoomGroupElement)
            elements.push_back(child);
    return elements;
}

} // namespace

CTagList* WriteModelingXml(CModelingStore* store)
{
    CLayerNameList* layers = GetLayerNameList();
    auto* node = new CTagList(CAttrString("modeling"));
    BeginRoomModelSection();
    node->SetAttribute("currentlayer", CAttrString(layers->GetCurrentName()));
    for (int i = 0; i < layers->GetCount(); ++i) {
        std::string name;
        int visible = 0;
        int enabled = 0;
        layers->GetAt(i, &name, &visible, &enabled);
        auto* layer = new CTagList(CAttrString("modelinglayer"));
        node->AddChildNode(layer);
        layer->SetAttribute("name", CAttrString(name));
        layer->SetAttribute("visibleflag", IntText(visible));
        layer->SetAttribute("enableflag", IntText(enabled));
        const int count = store ? store->GetShapeCount(i) : 0;
        WrittenIndices().clear();
        for (int j = 0, written = 0; j < count; ++j) {
            CShape* shape = store->GetShapeAt(i, j);
            if (shape && Kinds().count(shape->GetType()) != 0)
                WrittenIndices()[shape] = written++;
        }
        for (int j = 0; j < count; ++j) {
            CShape* shape = store->GetShapeAt(i, j);
            if (!shape)
                continue;
            auto kind = Kinds().find(shape->GetType());
            if (kind == Kinds().end())
                continue;
            if (kind->second.writer == &WriteRoomModel) {
                if (CTagList* model = WriteRoomModelAsText(shape)) {
                    layer->AddChildNode(model);
                    continue;
                }
            }
            // A room group has an element of its own name; every other shape
            // is a model of its kind.
            const bool group = shape->GetType() == TSL_SHAPE_ROOMGROUP;
            auto* model = new CTagList(group ? CTagList::LiteralName("roomgroup") : CTagList::LiteralName("model"));
            layer->AddChildNode(model);
            if (!group)
                SetModelType(model, shape);
            kind->second.writer(shape, model);
        }
        WrittenIndices().clear();
        auto kept = Kept().find(name);
        if (kept == Kept().end())
            continue;
        for (const std::unique_ptr<CTagList>& model : kept->second)
            layer->AddChildNode(CloneTag(model.get(), false));
    }
    EndRoomModelSectionWrite();
    return node;
}

CTagList* WriteModelListXml(const char* name, const std::vector<CShape*>& shapes)
{
    auto* node = new CTagList(CAttrString(name));
    BeginRoomModelSection();
    for (CShape* shape : shapes) {
        if (!shape || shape->GetType() == TSL_SHAPE_ROOMGROUP)
            continue;
        auto kind = Kinds().find(shape->GetType());
        if (kind == Kinds().end())
            continue;
        auto* model = new CTagList(CTagList::LiteralName("model"));
        node->AddChildNode(model);
        SetModelType(model, shape);
        kind->second.writer(shape, model);
    }
    EndRoomModelSectionWrite();
    return node;
}

std::vector<CShape*> ReadModelListXml(const CTagList* node)
{
    std::vector<CShape*> shapes;
    BeginRoomModelSection();
    try {
        for (const CTagList* model : ChildrenNamed(node, "model")) {
            const int type = GetShapeTypeFromName(model->GetAttribute("type").str());
            auto kind = Kinds().find(type);
            if (kind == Kinds().end() || type == TSL_SHAPE_ROOMGROUP)
                continue;
            if (CShape* shape = kind->second.reader(model))
                shapes.push_back(shape);
        }
        ThrowIfPlanSectionRefused();
    } catch (...) {
        // Nothing half read is handed out.
        for (CShape* shape : shapes)
            DestroyOwnedShape(shape);
        throw;
    }
    return shapes;
}

void ReadModelingXml(const CTagList* node, CModelingStore* store)
{
    CLayerNameList* layers = GetLayerNameList();
    BeginRoomModelSection();
    const std::vector<const CTagList*> layerNodes = ChildrenNamed(node, "modelinglayer");
    for (const CTagList* layer : layerNodes) {
        layers->AddLayer(layer->GetAttribute("name").str(), IntOr(layer->AttributeText("visibleflag"), 1),
            IntOr(layer->AttributeText("enableflag"), 1));
    }
    if (layers->GetCount() == 0)
        layers->AddLayer(GetTslString(kMainFloor), 1, 1);
    const std::string current = node ? node->GetAttribute("currentlayer").str() : std::string();
    if (current.empty() || !layers->SelectLayer(current)) {
        std::string first;
        int visible = 0;
        int enabled = 0;
        layers->GetAt(0, &first, &visible, &enabled);
        layers->SelectLayer(first);
    }

    for (std::size_t i = 0; i < layerNodes.size(); ++i) {
        const std::string name = layerNodes[i]->GetAttribute("name").str();
        // A repeated name joins the layer of its first appearance.
        int index = -1;
        for (int j = 0; j < layers->GetCount() && index < 0; ++j) {
            std::string listed;
            int visible = 0;
            int enabled = 0;
            if (layers->GetAt(j, &listed, &visible, &enabled) && listed == name)
                index = j;
        }
        ReadShapes().clear();
        std::vector<std::pair<CShape*, const CTagList*>> linked;
        const std::vector<const CTagList*> elements = LayerShapeElements(layerNodes[i]);
        if (store && index >= 0)
            store->ExpectShapes(elements.size());
        for (const CTagList* model : elements) {
            ReadShapes().push_back(nullptr);
            const int type = model->Name() == kRoomGroupElement
                ? TSL_SHAPE_ROOMGROUP
                : GetShapeTypeFromName(model->GetAttribute("type").str());
            auto kind = Kinds().find(type);
            if (kind == Kinds().end() || !store || index < 0) {
                KeepModel(name, model);
                continue;
            }
            CShape* shape = kind->second.reader(model);
            // An element its kind cannot read is kept as it was, so that the
            // next save does not drop what a damaged file still holds.
            if (!shape) {
                KeepModel(name, model);
                continue;
            }
            if (!store->AddShape(index, shape)) {
                DestroyOwnedShape(shape);
                continue;
            }
            ReadShapes().back() = shape;
            if (type == TSL_SHAPE_ROOMGROUP)
                linked.emplace_back(shape, model);
        }
        // Groups take their members once every shape of the layer is read,
        // wherever the members stand in the drawing order.
        for (const auto& [group, model] : linked)
            ReadRoomGroupMembers(group, model);
        ReadShapes().clear();
    }
    // Doors of one opening may stand in rooms of any layer.
    RelinkDoors(store, layers->GetCount());
    ThrowIfPlanSectionRefused();
}
