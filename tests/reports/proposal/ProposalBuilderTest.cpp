#include "reports/proposal/ProposalTestPlan.h"

#include "TslModel/estimate/EstimateRecord.h"
#include "projectfile/Customer.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProposalItem.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Names(const CProposal& proposal)
{
    std::vector<std::string> names;
    for (int i = 0; i < proposal.GetItemCount(); ++i)
        names.push_back(proposal.GetItem(i)->GetName());
    return names;
}

TEST(ProposalBuilderTest, LinesFollowTheMaterialsWithTheirItemsAndLaborIsUntaxed)
{
    CProposalTestPlan plan;
    CProposal proposal;
    CProposalBuilder().BuildFromEstimate(&proposal);
    ASSERT_EQ(Names(proposal), (std::vector<std::string> { "Carpet", "Padding", "Labor", "Tile", "Cove Base" }));

    const CProposalItem* carpet = proposal.GetItem(0);
    EXPECT_EQ(carpet->GetStyleCode(), "BERBER-12");
    EXPECT_EQ(carpet->GetColorCode(), "SAND");
    EXPECT_EQ(carpet->GetUnit(), "SY");
    EXPECT_FLOAT_EQ(carpet->GetTaxRate(), 8.25f);
    // 12' x 10' laid across on 12' carpet: one 12' drop, 16 square yards.
    EXPECT_FLOAT_EQ(carpet->GetQuantity(), 16.0f);
    EXPECT_FLOAT_EQ(carpet->GetMarkup(), 85.0f);
    EXPECT_FLOAT_EQ(proposal.GetItem(1)->GetTaxRate(), 8.25f);
    EXPECT_FLOAT_EQ(proposal.GetItem(2)->GetTaxRate(), 0.0f);
    EXPECT_FLOAT_EQ(proposal.GetItem(3)->GetQuantity(), 40.0f);
    // The cove base runs round the bath: 2 x (8' + 5') = 26 feet.
    EXPECT_NEAR(proposal.GetItem(4)->GetQuantity(), 26.0f, 0.01f);
    // Built without a window, the proposal already knows its profit.
    EXPECT_GT(proposal.GetProfit(), 0.0f);
    EXPECT_FLOAT_EQ(proposal.GetStoredTaxRate(), 8.25f);
}

TEST(ProposalBuilderTest, AMaterialOnTwoRoomsAndInAPatternHasOneLineAndThePlanKeepsItsLayout)
{
    CProposalTestPlan plan;
    CLayoutCache* cache = GetLayoutCache();
    ASSERT_EQ(cache->SelectLayout(&plan.tile), 1);
    CProposal proposal;
    CProposalBuilder().BuildFromEstimate(&proposal);
    EXPECT_EQ(cache->GetCurrentKey(), &plan.tile);
    EXPECT_EQ(Names(proposal).size(), 5u);
}

TEST(ProposalBuilderTest, WithoutAValidEstimateThePlansOpeningItemsAreLeftOut)
{
    CProposalTestPlan plan;
    GetViewFlags()->SetEstimateState(0);
    CProposal proposal;
    CProposalBuilder().BuildFromEstimate(&proposal);
    EXPECT_EQ(Names(proposal).size(), 5u);
}

TEST(ProposalBuilderTest, TheKeepFlagKeepsASavedProposalButNotAnEmptyOne)
{
    CProposalTestPlan plan;
    CProposal* current = GetCurrentProposal();
    RefreshCurrentProposal();
    ASSERT_EQ(current->GetItemCount(), 5);
    current->RemoveItemAt(0);
    SetKeepProposalFlag(1);
    RefreshCurrentProposal();
    EXPECT_EQ(current->GetItemCount(), 4);
    current->RemoveAllItems();
    RefreshCurrentProposal();
    EXPECT_EQ(current->GetItemCount(), 5);
    SetKeepProposalFlag(0);
    current->RemoveItemAt(0);
    RefreshCurrentProposal();
    EXPECT_EQ(current->GetItemCount(), 5);
}

TEST(ProposalBuilderTest, AddressBlocks)
{
    CCustomer* customer = GetProjectInfo()->GetCustomer();
    ASSERT_NE(customer, nullptr);
    customer->SetFirstName("Ann");
    customer->SetLastName("Lee");
    customer->SetCity("Springfield");
    customer->SetHomePhone("555-0100");
    CProposal proposal;
    CProposalBuilder().BuildCustomerText(&proposal);
    EXPECT_EQ(proposal.GetToCustomer(), "Ann Lee\r\nSpringfield \r\nTel: (h) 555-0100 ");
    customer->SetFirstName("");
    customer->SetLastName("");
    customer->SetCity("");
    customer->SetHomePhone("");
    CProposalBuilder().BuildCustomerText(&proposal);
    EXPECT_EQ(proposal.GetToCustomer(), "");

    CSystemSetting* settings = GetSystemSetting();
    const std::string company = settings->GetCompanyName();
    settings->SetCompanyName("Floors Inc");
    settings->SetUserTel("555-0199");
    settings->SetUserFax("555-0198");
    CProposalBuilder().BuildCompanyText(&proposal);
    EXPECT_EQ(proposal.GetByCompany(), "Floors Inc\r\nTel: (w) 555-0199  Fax: 555-0198");
    settings->SetCompanyName(company);
    settings->SetUserTel("");
    settings->SetUserFax("");
}

TEST(ProposalBuilderTest, LineTaxRate)
{
    CProposalBuilder builder;
    EXPECT_FLOAT_EQ(builder.GetLineTaxRate("Labor"), 0.0f);
    EXPECT_FLOAT_EQ(builder.GetLineTaxRate("labor"), 8.25f);
    EXPECT_EQ(CProposalBuilder::GetMaterialTypeText(4), "Hardwood");
    EXPECT_EQ(CProposalBuilder::GetMaterialTypeText(5), "");
}

} // namespace
