#include "examples/SampleHouse.h"

#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/ObjectList.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "projectfile/Customer.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <string>
#include <vector>

const char* const kSampleHouseId = "5A3B1E0C9D2F4A6B8C7D1E2F3A4B5C6D";

namespace {

CMaterial* AddCovering(int type, const char* style, const char* name, const char* colour, double cost,
    double price, const char* width, const char* length, const char* lineItem, double lineCost,
    double linePrice)
{
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetType(type);
    material->SetStyleCode(style);
    material->SetStyleName(name);
    material->SetManufacturer("Sample Mills");
    material->SetColorCode(colour);
    material->SetUnitCost(cost);
    material->SetUnitPrice(price);
    if (width[0] != '\0')
        material->SetWidthText(width);
    if (length[0] != '\0')
        material->SetLengthText(length);
    material->SetWasteMargin(type == CMaterial::kCarpet ? 0.0 : 10.0);
    CLineItem* item = GetLineItemFactory()->Create();
    item->SetType("Labor");
    item->SetStyleCode(lineItem);
    item->SetStyleName(std::string(lineItem) + " of " + name);
    item->SetUnit("SF");
    item->SetUnitCost(lineCost);
    item->SetUnitPrice(linePrice);
    material->AddLineItem(item);
    GetMaterialDatabase()->Add(material);
    material->AddUser();
    return material;
}

void AddProposalLine(
    const char* name, const char* unit, float quantity, float cost, float price, bool taxable)
{
    CProposalItem* item = GetCurrentProposal()->CreateItem();
    item->SetName(name);
    item->SetUnit(unit);
    item->SetUnitCost(cost);
    item->SetUnitPrice(price);
    item->SetQuantity(quantity);
    item->SetTaxRate(taxable ? 8.25f : 0.0f);
    GetCurrentProposal()->AddItem(item);
}

// A room of the kind with its corners (relative to x, y), covered with the
// material, put on the floor layer through the section's store.
CRoomShape* AddRoom(
    int layer, int kind, const char* name, int x, int y, std::vector<TslPoint> points, CMaterial* material)
{
    CObjectList corners;
    for (TslPoint& point : points)
        corners.Add(&point);
    CRoomShape* room = kind == TSL_SHAPE_ROOM ? GetShapeFactory()->CreateRoom(x, y, &corners)
                                              : new CRoomShape(x, y, &corners, nullptr, kind);
    room->SetName(name);
    room->GetFloor()->SetMaterial(material);
    if (!GetModelingStore()->AddShape(layer, room)) {
        room->Destroy();
        return nullptr;
    }
    return room;
}

// The wall on the room's side that runs along y = top from left to right.
CWallShape* TopWall(CRoomShape* room, int top)
{
    for (int i = 0; room && i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall && wall->GetBaseSide()->GetHead().y == top && wall->GetBaseSide()->GetTail().y == top)
            return wall;
    }
    return nullptr;
}

// The casing priced with the sample's doors. Doors only point at their line
// items, so this one lives as long as the program.
CObjectList* DoorCasing()
{
    static CLineItem casing;
    static CObjectList list;
    if (list.GetCount() == 0) {
        casing.SetType("Trim");
        casing.SetStyleCode("CASE-1");
        casing.SetStyleName("Door casing");
        casing.SetUnit("LF");
        casing.SetCalcMethod("Perimeter(Less Openings)");
        casing.SetUnitCost(1.25);
        casing.SetUnitPrice(2.5);
        list.Add(&casing);
    }
    return &list;
}

void AddDoor(CRoomShape* room, CWallShape* wall, const char* name, int x, int y, int width)
{
    if (!wall)
        return;
    CDoorShape* door
        = GetShapeFactory()->CreateDoor(x, y, 1524, width, 20320, CDoorShape::kCommon, room, wall);
    if (!door)
        return;
    door->SetName(name);
    door->SetLineItems(DoorCasing());
    wall->AddDoor(door, nullptr);
    PlaceOpeningOnWall(door, room->GetFloor());
}

void AddWindow(CRoomShape* room, CWallShape* wall, const char* name, int x, int y, int width)
{
    if (!wall)
        return;
    CWindowShape* window = GetShapeFactory()->CreateWindow(x, y, 1524, width, 4572, 9144, 0, 0, wall, room);
    if (!window)
        return;
    window->SetName(name);
    if (wall->CanPlaceOpening(window, -1) != 0)
        wall->AddWindow(window);
    else
        window->Destroy();
}

std::vector<TslPoint> Rect(int width, int height)
{
    return { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
}

// The plan: living room (front door and picture window), kitchen (window),
// hallway, bath closet and a stairway on the main floor; a bedroom (window)
// with a closet and the landing upstairs. Feet are 3048 world units.
void BuildPlan(CMaterial* carpet, CMaterial* vinyl, CMaterial* tile, CMaterial* laminate)
{
    constexpr int ft = 3048;
    CRoomShape* living = AddRoom(0, TSL_SHAPE_ROOM, "Living Room", 0, 0, Rect(18 * ft, 14 * ft), laminate);
    CRoomShape* kitchen = AddRoom(0, TSL_SHAPE_ROOM, "Kitchen", 18 * ft, 0, Rect(12 * ft, 14 * ft), vinyl);
    CRoomShape* hall = AddRoom(0, TSL_SHAPE_HALLWAY, "Foyer", 0, 14 * ft,
        { { 0, 0 }, { 20 * ft, 0 }, { 20 * ft, 4 * ft }, { 6 * ft, 4 * ft }, { 6 * ft, 10 * ft },
            { 0, 10 * ft } },
        tile);
    if (hall) {
        CBorderShape* border = hall->GetFloor()->AddBorder(ft / 2, 1, 1);
        border->SetMaterial(tile);
        hall->GetFloor()->NotifyChanged();
    }
    AddRoom(0, TSL_SHAPE_CLOSET, "Bath", 6 * ft, 18 * ft, Rect(8 * ft, 6 * ft), vinyl);
    if (kitchen)
        kitchen->GetCeiling()->SetUsed(0);
    AddDoor(living, TopWall(living, 0), "Front door", 3 * ft, 0, 3 * ft);
    AddWindow(living, TopWall(living, 0), "Picture window", 10 * ft, 0, 6 * ft);
    AddWindow(kitchen, TopWall(kitchen, 0), "Sink window", 22 * ft, 0, 3 * ft);
    if (living && kitchen) {
        CRoomGroupShape* group = living->GroupWith(kitchen);
        if (!GetModelingStore()->AddShape(0, group))
            delete group;
    }
    if (CStairwayShape* stairs
        = GetShapeFactory()->CreateStairway(22 * ft, 14 * ft, 2540, 3 * ft, 1778, 13)) {
        stairs->Rename("Stairs");
        stairs->GetStairFloor()->SetMaterial(carpet);
        stairs->GetStairFloor()->NotifyChanged();
        if (!GetModelingStore()->AddShape(0, stairs))
            stairs->Destroy();
    }

    CRoomShape* bedroom = AddRoom(1, TSL_SHAPE_ROOM, "Bedroom", 0, 0, Rect(14 * ft, 12 * ft), carpet);
    if (bedroom)
        bedroom->GetWallAt(0)->SetVisible(1);
    AddWindow(bedroom, TopWall(bedroom, 0), "Bedroom window", 5 * ft, 0, 4 * ft);
    AddRoom(1, TSL_SHAPE_CLOSET, "Closet", 14 * ft, 0, Rect(4 * ft, 6 * ft), carpet);
    AddRoom(1, TSL_SHAPE_LANDING, "Landing", 18 * ft, 0, Rect(6 * ft, 6 * ft), carpet);
}

} // namespace

void BuildSampleHouse()
{
    CProjectInfo* info = GetProjectInfo();
    info->SetName("Sample House");
    info->SetStatus("Estimate");
    info->SetPoNumber("PO-1001");
    info->SetInstaller("Crew A");
    info->SetSiteStreet("12 Elm Street");
    info->SetSiteCity("Dalton");
    info->SetSiteState("GA");
    info->SetSiteZip("30720");
    info->SetSiteCountry("USA");
    info->SetInstruction("Side door; dog in the yard.");
    CCustomer* customer = info->GetCustomer();
    customer->SetFirstName("Ann");
    customer->SetLastName("Smith");
    customer->SetEmail("ann.smith@example.com");
    customer->SetCellPhone("555-0100");
    customer->SetStreet("12 Elm Street");
    customer->SetCity("Dalton");
    customer->SetState("GA");
    customer->SetZip("30720");

    GetLayerNameList()->AddLayer("Main Floor", 1, 1);
    GetLayerNameList()->AddLayer("Upper Floor", 1, 1);
    GetLayerNameList()->SelectLayer("Main Floor");

    CMaterial* carpet = AddCovering(CMaterial::kCarpet, "CP-210", "Meadow Twist", "Oat", 1.85, 3.40, "12'0\"",
        "", "Carpet install", 0.45, 0.95);
    CMaterial* vinyl = AddCovering(CMaterial::kVinyl, "VN-88", "Harbor Sheet", "Slate", 1.20, 2.60, "12'0\"",
        "", "Vinyl install", 0.55, 1.10);
    CMaterial* tile = AddCovering(CMaterial::kTile, "TL-1212", "Terra Field", "Clay", 2.10, 4.25, "1'0\"",
        "1'0\"", "Tile setting", 2.50, 4.75);
    CMaterial* laminate = AddCovering(CMaterial::kLaminate, "LM-7", "Oak Plank", "Honey", 1.60, 3.15,
        "0'7 1/2\"", "4'0\"", "Laminate install", 0.90, 1.75);

    if (GetModelingStore())
        BuildPlan(carpet, vinyl, tile, laminate);

    CProposal* proposal = GetCurrentProposal();
    proposal->SetToCustomer("Ann Smith");
    proposal->SetByCompany("Sample Floors");
    proposal->SetNote("Prices good for 30 days.");
    AddProposalLine("Meadow Twist carpet, bedrooms", "SY", 48.0f, 16.65f, 30.60f, true);
    AddProposalLine("Harbor Sheet vinyl, kitchen and bath", "SY", 21.0f, 10.80f, 23.40f, true);
    AddProposalLine("Terra Field tile, foyer", "SF", 64.0f, 2.10f, 4.25f, true);
    AddProposalLine("Oak Plank laminate, living room", "SF", 240.0f, 1.60f, 3.15f, true);
    AddProposalLine("Installation labour", "SF", 880.0f, 0.60f, 1.20f, false);
    proposal->SetDeposit(500.0f);

    SetProjectId(kSampleHouseId);
    GetLoadedDiagramList()->SetProjectId(kSampleHouseId);
    GetSavedDiagramList()->SetProjectId(kSampleHouseId);
}
