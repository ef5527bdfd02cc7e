#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include "core/LocaleNumbers.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

struct ItemDeleter {
    void operator()(CProposalItem* item) const { item->Release(); }
};
using ItemPtr = std::unique_ptr<CProposalItem, ItemDeleter>;

ItemPtr MakeItem(float cost, float price, float quantity, float taxRate = 0.0f)
{
    ItemPtr item(new CProposalItem);
    item->SetUnitCost(cost);
    item->SetUnitPrice(price);
    item->SetQuantity(quantity);
    item->SetTaxRate(taxRate);
    return item;
}

class ProposalTest : public ::testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    // A line of the given sales amount (quantity 1) and tax rate.
    void AddLine(float price, float taxRate = 0.0f, float cost = 0.0f)
    {
        CProposalItem* item = m_proposal.CreateItem();
        item->SetUnitCost(cost);
        item->SetUnitPrice(price);
        item->SetQuantity(1.0f);
        item->SetTaxRate(taxRate);
        m_proposal.AddItem(item);
    }

    CProposal m_proposal;
};

TEST(ProposalItem, MarkupFollowsThePriceAndThePriceFollowsTheMarkup)
{
    ItemPtr item = MakeItem(10.0f, 12.5f, 1.0f);
    EXPECT_FLOAT_EQ(item->GetMarkup(), 25.0f);
    item->SetMarkup(40.0f);
    EXPECT_FLOAT_EQ(item->GetUnitPrice(), 14.0f);

    // Without a cost there is no markup, and a markup cannot make a price.
    ItemPtr free = MakeItem(0.0f, 12.5f, 1.0f);
    EXPECT_FLOAT_EQ(free->GetMarkup(), 0.0f);
    free->SetMarkup(40.0f);
    EXPECT_FLOAT_EQ(free->GetUnitPrice(), 12.5f);
}

TEST(ProposalItem, KeepsPricesToFourDecimalsAndRefusesValuesOutOfRange)
{
    ItemPtr item = MakeItem(0.0f, 0.0f, 0.0f);
    EXPECT_EQ(item->SetUnitCost(1.23456f), 1);
    EXPECT_FLOAT_EQ(item->GetUnitCost(), 1.2346f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float refused : { -0.01f, 3.0e19f, nan }) {
        EXPECT_EQ(item->SetUnitCost(refused), 0) << refused;
        EXPECT_EQ(item->SetUnitPrice(refused), 0) << refused;
    }
    EXPECT_FLOAT_EQ(item->GetUnitCost(), 1.2346f);
    EXPECT_FLOAT_EQ(item->GetUnitPrice(), 0.0f);

    EXPECT_EQ(item->SetTaxRate(-1.0f), 0);
    EXPECT_EQ(item->SetTaxRate(nan), 0);
    EXPECT_FLOAT_EQ(item->GetTaxRate(), 0.0f);

    item->SetQuantity(4.0f);
    item->SetQuantity(-2.0f);
    EXPECT_FLOAT_EQ(item->GetQuantity(), 0.0f);
    item->SetQuantity(nan);
    EXPECT_FLOAT_EQ(item->GetQuantity(), 0.0f);
}

TEST(ProposalItem, AmountsTaxAndMargin)
{
    ItemPtr item = MakeItem(1.0f, 1.1f, 3.0f, 8.25f);
    EXPECT_FLOAT_EQ(item->GetAmount(), 3.3f);
    EXPECT_FLOAT_EQ(item->GetTotal(), 3.3f * 1.0825f);
    EXPECT_FLOAT_EQ(item->GetCostAmount(), 3.0f);
    EXPECT_FLOAT_EQ(item->GetCostAmountWithTax(), 3.0f * 1.0825f);
    EXPECT_TRUE(item->IsTaxable());

    // The profit uses the margin of the last UpdateMargin only.
    EXPECT_FLOAT_EQ(item->GetLineProfit(), 0.0f);
    EXPECT_NEAR(item->UpdateMargin(), 100.0f / 11.0f, 1e-4f);
    EXPECT_NEAR(item->GetLineProfit(), 0.3f, 1e-5f);

    ItemPtr priceless = MakeItem(5.0f, 0.0f, 2.0f);
    EXPECT_FLOAT_EQ(priceless->UpdateMargin(), 0.0f);
    EXPECT_FLOAT_EQ(priceless->GetLineProfit(), 0.0f);

    ItemPtr almostUntaxed = MakeItem(1.0f, 1.0f, 1.0f, 0.0000005f);
    EXPECT_FALSE(almostUntaxed->IsTaxable());
}

TEST(ProposalItem, TakesALineItemsCodesAndPricesAndKeepsItsOwnQuantityAndTax)
{
    CLineItem* lineItem = GetLineItemFactory()->Create();
    lineItem->SetType("Padding");
    lineItem->SetStyleCode("P-8");
    lineItem->SetUnitCost(2.0);
    lineItem->SetUnitPrice(3.0);
    ItemPtr item = MakeItem(9.0f, 9.0f, 4.0f, 8.25f);
    item->SetManufacturer("Mohawk");
    item->SetColorCode("Grey");
    item->AssignFromLineItem(lineItem);
    EXPECT_EQ(item->GetName(), "Padding");
    EXPECT_EQ(item->GetStyleCode(), "P-8");
    EXPECT_EQ(item->GetUnit(), "SF");
    EXPECT_EQ(item->GetManufacturer(), "");
    EXPECT_EQ(item->GetColorCode(), "Grey");
    EXPECT_FLOAT_EQ(item->GetQuantity(), 4.0f);
    EXPECT_FLOAT_EQ(item->GetTaxRate(), 8.25f);
    EXPECT_FLOAT_EQ(item->GetMarkup(), 50.0f);
    EXPECT_NEAR(item->GetLineProfit(), 4.0f, 1e-5f);

    // Without a cost the whole sale is profit.
    lineItem->SetUnitCost(0.0);
    item->AssignFromLineItem(lineItem);
    EXPECT_FLOAT_EQ(item->GetMarkup(), 100.0f);
    EXPECT_FLOAT_EQ(item->GetLineProfit(), item->GetAmount());
    item->AssignFromLineItem(nullptr);
    EXPECT_EQ(item->GetName(), "Padding");
    GetLineItemFactory()->Release(lineItem);
}

TEST_F(ProposalTest, NewProposalFollowsTheSettingsTaxRateUntilItHasItsOwn)
{
    EXPECT_EQ(m_proposal.GetReportType(), "Proposal Sheet");
    EXPECT_FLOAT_EQ(m_proposal.GetStoredTaxRate(), -1.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxRate(), 8.25f);
    GetSystemSetting()->SetTaxRate("6.5");
    EXPECT_FLOAT_EQ(m_proposal.GetTaxRate(), 6.5f);
    m_proposal.SetTaxRate(0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxRate(), 0.0f);
    m_proposal.SetTaxRate(-1.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxRate(), 6.5f);
}

TEST_F(ProposalTest, WithoutLinesEveryTotalIsZeroAndTheBalanceIsMinusTheDeposit)
{
    m_proposal.SetDeposit(50.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetSubTotal(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetGrandTotal(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxAmount(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetProfit(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTotalCost(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTotalCostWithTax(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetBalance(), -50.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetCostBalance(), -50.0f);
    m_proposal.RemoveAllItems();
    EXPECT_EQ(m_proposal.GetItemCount(), 0);
}

TEST_F(ProposalTest, EachLineIsRoundedToCentsBeforeItIsAdded)
{
    AddLine(10.004f);
    AddLine(10.004f);
    EXPECT_FLOAT_EQ(m_proposal.GetSubTotal(), 20.00f);
}

TEST_F(ProposalTest, TaxIsPerLineAndTheAdjustmentLowersBothSumsButNotTheTax)
{
    AddLine(100.0f, 8.25f, 80.0f);
    AddLine(50.0f, 0.0f, 40.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetSubTotal(), 150.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetGrandTotal(), 158.25f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxAmount(), 8.25f);
    EXPECT_FLOAT_EQ(m_proposal.GetTotalCost(), 120.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetTotalCostWithTax(), 80.0f * 1.0825f + 40.0f);

    m_proposal.SetAdjustment(5.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetSubTotal(), 145.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetGrandTotal(), 153.25f);
    EXPECT_FLOAT_EQ(m_proposal.GetTaxAmount(), 8.25f);
    m_proposal.SetDeposit(3.25f);
    EXPECT_FLOAT_EQ(m_proposal.GetBalance(), 150.0f);
}

TEST_F(ProposalTest, NegativeDepositAndAdjustmentAreStoredAsZero)
{
    m_proposal.SetDeposit(-3.0f);
    m_proposal.SetAdjustment(-2.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetDeposit(), 0.0f);
    EXPECT_FLOAT_EQ(m_proposal.GetAdjustment(), 0.0f);
    m_proposal.SetDeposit(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(m_proposal.GetDeposit(), 0.0f);
}

TEST_F(ProposalTest, OwnsItsLinesAndRemovesOnlyWhatItHolds)
{
    AddLine(1.0f);
    AddLine(2.0f);
    CProposalItem* second = m_proposal.GetItem(1);
    EXPECT_EQ(m_proposal.GetItem(2), nullptr);
    EXPECT_EQ(m_proposal.GetItem(-1), nullptr);
    EXPECT_EQ(m_proposal.RemoveItemAt(2), 0);

    ItemPtr stranger(m_proposal.CreateItem());
    EXPECT_EQ(m_proposal.RemoveItem(stranger.get()), 0);
    EXPECT_EQ(m_proposal.RemoveItem(second), 1);
    EXPECT_EQ(m_proposal.GetItemCount(), 1);
    EXPECT_FLOAT_EQ(m_proposal.GetItem(0)->GetUnitPrice(), 1.0f);
}

TEST(CurrentProposal, ResetClearsLinesAndCustomerTextsButKeepsTheRestOfTheHeader)
{
    CProposal* proposal = GetCurrentProposal();
    proposal->AddItem(proposal->CreateItem());
    proposal->SetToCustomer("Anna Smith");
    proposal->SetSerialNumber("PO-7");
    proposal->SetDeposit(10.0f);
    proposal->SetReportType("Invoice");
    proposal->SetTerm("Net 30");
    ResetCurrentProposal();
    EXPECT_EQ(proposal->GetItemCount(), 0);
    EXPECT_EQ(proposal->GetToCustomer(), "");
    EXPECT_EQ(proposal->GetSerialNumber(), "");
    EXPECT_FLOAT_EQ(proposal->GetDeposit(), 0.0f);
    EXPECT_EQ(proposal->GetReportType(), "Invoice");
    EXPECT_EQ(proposal->GetTerm(), "Net 30");
    proposal->SetReportType("Proposal Sheet");
    proposal->SetTerm("");
}

} // namespace

namespace {

// The proposal's one rounding rule: a customer who multiplies a shown
// quantity by its shown price gets the shown amount, and the totals are the
// sums of the shown amounts.
TEST(ProposalRounding, TheShownQuantityTimesTheShownPriceIsTheShownAmount)
{
    struct Case {
        float quantity;
        float price;
        const char* amount;
    };
    // 160 SF of carpet is 17.777... SY: padding at 4.50 and labour at 7.00.
    const Case cases[] = { { 160.0f / 9.0f, 4.5f, "80.01" }, { 160.0f / 9.0f, 7.0f, "124.46" },
        { 12.3456f, 2.0f, "24.70" }, { 0.004f, 1000.0f, "0.00" }, { 99.995f, 1.0f, "100.00" } };
    CProposal proposal;
    std::string sum = "0";
    for (const Case& c : cases) {
        ItemPtr item = MakeItem(0.0f, c.price, c.quantity);
        const std::string shownQuantity = TslFormatFixed(item->GetQuantity(), 2);
        const std::string shownPrice = TslFormatFixed(item->GetUnitPrice(), 4);
        EXPECT_EQ(TslFormatFixed(std::stod(shownQuantity) * std::stod(shownPrice), 2), c.amount) << c.quantity;
        EXPECT_EQ(TslFormatFixed(item->GetAmount(), 2), c.amount) << c.quantity;
        CProposalItem* line = proposal.CreateItem();
        line->SetUnitPrice(c.price);
        line->SetQuantity(c.quantity);
        proposal.AddItem(line);
    }
    EXPECT_EQ(TslFormatFixed(proposal.GetSubTotal(), 2), "329.17");
}

} // namespace
