#include "examples/SampleHouse.h"

#include "TslModel/LayerNameList.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "projectfile/Customer.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <string>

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

    AddCovering(CMaterial::kCarpet, "CP-210", "Meadow Twist", "Oat", 1.85, 3.40, "12'0\"", "",
        "Carpet install", 0.45, 0.95);
    AddCovering(CMaterial::kVinyl, "VN-88", "Harbor Sheet", "Slate", 1.20, 2.60, "12'0\"", "",
        "Vinyl install", 0.55, 1.10);
    AddCovering(CMaterial::kTile, "TL-1212", "Terra Field", "Clay", 2.10, 4.25, "1'0\"", "1'0\"",
        "Tile setting", 2.50, 4.75);
    AddCovering(CMaterial::kLaminate, "LM-7", "Oak Plank", "Honey", 1.60, 3.15, "0'7 1/2\"", "4'0\"",
        "Laminate install", 0.90, 1.75);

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
