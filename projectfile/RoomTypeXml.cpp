#include "projectfile/RoomTypeXml.h"

#include "core/ObjectList.h"
#include "core/StringList.h"
#include "core/SystemSetting.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/TextException.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <memory>

namespace {

struct RoomTypeKind {
    const char* elementName;
    CObjectList* (CSystemSetting::*list)();
    const char* defaultName;
};

constexpr RoomTypeKind kKinds[] = {
    { "RoomType", &CSystemSetting::GetRoomLabelList, "Room1" },
    { "HallwayType", &CSystemSetting::GetHallwayLabelList, "Hallway1" },
    { "ClosetType", &CSystemSetting::GetClosetLabelList, "Closet1" },
    { "LandingType", &CSystemSetting::GetLandingLabelList, "Landing1" },
    { "StairwayType", &CSystemSetting::GetStairwayLabelList, "Stairway1" },
};

constexpr unsigned int kDamagedFile = 41448u;

CObjectList* ListOf(const RoomTypeKind& kind)
{
    return (GetSystemSetting()->*kind.list)();
}

} // namespace

void ExportRoomTypeDefaults(const std::string&, CXMLFormatList* list)
{
    if (!list)
        return;
    auto root = std::make_unique<CTagList>(CAttrString("ModellingType"));
    for (const RoomTypeKind& kind : kKinds)
        root->AddChildNode(WriteTypeList(kind.elementName, ListOf(kind)));
    list->AddTail(root.release());
}

void ImportRoomTypeDefaults(const std::string&, const CXMLFormatList* children)
{
    if (!children)
        return;
    for (const RoomTypeKind& kind : kKinds) {
        CObjectList* names = ListOf(kind);
        ClearStringList(names);
        ReadTypeList(children->FindByName(kind.elementName), names);
        names->Add(new std::string(kind.defaultName));
    }
}

CTagList* WriteTypeList(const char* elementName, CObjectList* names)
{
    if (!names)
        return nullptr;
    auto node = std::make_unique<CTagList>(CAttrString(elementName));
    for (int i = 0; i < names->GetCount(); ++i) {
        const auto* name = static_cast<const std::string*>(names->GetAt(i));
        node->AddChild("Type", name ? *name : std::string());
    }
    return node.release();
}

void ReadTypeList(const CTagList* node, CObjectList* names)
{
    if (!node || !names || !node->GetChildList())
        return;
    for (const CTagList* child : ChildrenNamed(node, "Type"))
        names->Add(new std::string(child->Value().str()));
}

void ExportRoomTypeFile(const std::string& path)
{
    CXMLFormatList document;
    ExportRoomTypeDefaults(path, &document);
    CXMLWriter writer(path);
    writer.WriteDocument(document, false);
}

void ImportRoomTypeFile(const std::string& path)
{
    CXMLFormatList document;
    CXMLReader reader(path, document);
    const CTagList* root = document.FindByName("ModellingType");
    if (!root || !root->GetChildList() || root->GetChildList()->GetCount() == 0)
        ThrowTextException(kDamagedFile);
    ImportRoomTypeDefaults(path, root->GetChildList());
}
