#include "projectfile/ProposalXml.h"

#include "core/SystemSetting.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include "projectfile/SectionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProposalXmlTest : public ::testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    CProposalItem* AddCarpetLine(CProposal& proposal)
    {
        CProposalItem* item = proposal.CreateItem();
        item->SetName("Carpet");
        item->SetStyleCode("S1");
        item->SetColorCode("C1");
        item->SetUnit("SY");
        item->SetManufacturer("M");
        item->SetUnitCost(10.0f);
        item->SetUnitPrice(12.5f);
        item->SetQuantity(3.0f);
        item->SetTaxRate(8.25f);
        proposal.AddItem(item);
        return item;
    }

    // A proposal element holding only the given header children.
    static std::unique_ptr<CTagList> Header(
        std::initializer_list<std::pair<const char*, const char*>> children)
    {
        auto node = std::make_unique<CTagList>(CAttrString("proposal"));
        for (const auto& [name, value] : children)
            node->AddChild(name, value);
        return node;
    }
};

TEST_F(ProposalXmlTest, WritesALineWithItsPricesMarkupAndTaxedTotal)
{
    CProposal proposal;
    const CProposalItem* item = AddCarpetLine(proposal);
    EXPECT_EQ(FormatNode(WriteProposalItemXml(item)),
        "<item unit=\"SY\" taxable=\"1\" style_code=\"S1\" name=\"Carpet\" markup=\"25.00\" "
        "unit_price=\"12.5000\" unit_cost=\"10.0000\" manufacturer=\"M\" subtotal=\"40.59\" amount=\"37.50\" "
        "qty=\"3.00\" color_code=\"C1\"/>");
    EXPECT_EQ(WriteProposalItemXml(nullptr), nullptr);
}

TEST_F(ProposalXmlTest, WritesTheHeaderInOrderAndItemsOnlyWithLines)
{
    CProposal proposal;
    proposal.SetToCustomer("Anna & Bo");
    proposal.SetDeposit(12.5f);
    EXPECT_EQ(FormatNode(WriteProposalXml(&proposal)),
        "<proposal>\n"
        "  <proposal_number></proposal_number>\n"
        "  <to_customer>Anna &amp; Bo</to_customer>\n"
        "  <by_company></by_company>\n"
        "  <note></note>\n"
        "  <sub_total>0.00</sub_total>\n"
        "  <tax_amount>0.00</tax_amount>\n"
        "  <grandtotal>0.00</grandtotal>\n"
        "  <deposit>12.50</deposit>\n"
        "  <balance>-12.50</balance>\n"
        "  <profit>0.00</profit>\n"
        "  <report_type>Proposal Sheet</report_type>\n"
        "  <tax_rate>8.2500</tax_rate>\n"
        "  <date></date>\n"
        "  <term></term>\n"
        "  <serial_number></serial_number>\n"
        "</proposal>");

    AddCarpetLine(proposal);
    std::unique_ptr<CTagList> node(WriteProposalXml(&proposal));
    ASSERT_NE(node->FindChild("items"), nullptr);
    EXPECT_EQ(node->FindChild("items")->CountChildren("item"), 1);
    EXPECT_EQ(node->GetChildValue("grandtotal"), "40.59");
    EXPECT_EQ(WriteProposalXml(nullptr), nullptr);
}

TEST_F(ProposalXmlTest, WriteReadWriteGivesTheSameBytesAndRecomputesTheMarkup)
{
    CProposal saved;
    saved.SetToCustomer("Anna Smith\n1 Main St");
    saved.SetNote("Terms <net 30>");
    saved.SetSerialNumber("PO-17");
    saved.SetReportType("Invoice");
    saved.SetDate("7/4/2006");
    saved.SetTerm("Net 30");
    saved.SetTaxRate(8.25f);
    saved.SetDeposit(10.0f);
    AddCarpetLine(saved);
    CProposalItem* labor = saved.CreateItem();
    labor->SetName("Labor");
    labor->SetUnitCost(2.0f);
    labor->SetUnitPrice(3.0f);
    labor->SetQuantity(27.0f);
    saved.AddItem(labor);
    const std::string text = FormatNode(WriteProposalXml(&saved));

    ParsedSection parsed(text);
    CProposal loaded;
    ReadProposalXml(&loaded, parsed.Root());
    ASSERT_EQ(loaded.GetItemCount(), 2);
    EXPECT_FLOAT_EQ(loaded.GetItem(0)->GetMarkup(), 25.0f);
    EXPECT_FLOAT_EQ(loaded.GetItem(0)->GetTaxRate(), 8.25f);
    EXPECT_FLOAT_EQ(loaded.GetItem(1)->GetTaxRate(), 0.0f);
    EXPECT_EQ(loaded.GetNote(), "Terms <net 30>");
    EXPECT_EQ(FormatNode(WriteProposalXml(&loaded)), text);
}

struct TaxRateCase {
    const char* name;
    bool present;
    const char* text;
    float expectedRate;
};

class ProposalTaxRateTest : public ProposalXmlTest, public ::testing::WithParamInterface<TaxRateCase> { };

// A stored rate of 0 or more is the proposal's own; anything else follows the
// settings store (6.5 here), so a file without a rate is never read as
// tax-free.
TEST_P(ProposalTaxRateTest, KeepsAStoredRateAndFallsBackOnlyWhenItIsMissingOrNegative)
{
    GetSystemSetting()->SetTaxRate("6.5");
    const TaxRateCase& c = GetParam();
    auto node = Header({});
    if (c.present)
        node->AddChild("tax_rate", c.text);
    CTagList* items = node->AddChild("items");
    items->AddChild("item")->SetAttribute("taxable", "1");

    CProposal proposal;
    proposal.SetTaxRate(3.0f);
    ReadProposalXml(&proposal, node.get());
    EXPECT_FLOAT_EQ(proposal.GetTaxRate(), c.expectedRate);
    ASSERT_EQ(proposal.GetItemCount(), 1);
    EXPECT_FLOAT_EQ(proposal.GetItem(0)->GetTaxRate(), c.expectedRate);
}

INSTANTIATE_TEST_SUITE_P(ProposalXml, ProposalTaxRateTest,
    ::testing::Values(TaxRateCase { "Stored", true, "5.2500", 5.25f },
        TaxRateCase { "ZeroIsKept", true, "0.0000", 0.0f }, TaxRateCase { "Missing", false, "", 6.5f },
        TaxRateCase { "Empty", true, "", 6.5f }, TaxRateCase { "Negative", true, "-1.0000", 6.5f },
        TaxRateCase { "NotANumber", true, "abc", 6.5f }),
    [](const ::testing::TestParamInfo<TaxRateCase>& info) { return std::string(info.param.name); });

TEST_F(ProposalXmlTest, DepositBalanceAndAdjustmentAreReadOnlyWhenNumeric)
{
    CProposal proposal;
    proposal.SetDeposit(7.0f);
    proposal.SetAdjustment(4.0f);
    ReadProposalXml(&proposal, Header({ { "deposit", "2x" }, { "adjustment", "1.5" } }).get());
    EXPECT_FLOAT_EQ(proposal.GetDeposit(), 7.0f);
    EXPECT_FLOAT_EQ(proposal.GetAdjustment(), 1.5f);
    // Missing elements have an empty, numeric text: they set 0.
    ReadProposalXml(&proposal, Header({}).get());
    EXPECT_FLOAT_EQ(proposal.GetDeposit(), 0.0f);
    EXPECT_FLOAT_EQ(proposal.GetAdjustment(), 0.0f);
    EXPECT_FLOAT_EQ(proposal.GetStoredBalance(), 0.0f);
    ReadProposalXml(&proposal, Header({ { "balance", "99.50" } }).get());
    EXPECT_FLOAT_EQ(proposal.GetStoredBalance(), 99.5f);
}

TEST_F(ProposalXmlTest, TotalsInTheFileAreIgnoredAndLinesAreAppended)
{
    CProposal proposal;
    AddCarpetLine(proposal);
    auto node = Header({ { "sub_total", "999.00" }, { "grandtotal", "999.00" }, { "tax_amount", "5.00" },
        { "profit", "1.00" }, { "tax_rate", "8.2500" } });
    CTagList* line = node->AddChild("items")->AddChild("item");
    line->SetAttribute("unit_price", "2.0000");
    line->SetAttribute("qty", "5.00");
    line->SetAttribute("amount", "1000.00");
    line->SetAttribute("markup", "77.00");
    line->SetAttribute("unit_cost", "-3.5");
    ReadProposalXml(&proposal, node.get());
    ASSERT_EQ(proposal.GetItemCount(), 2);
    const CProposalItem* read = proposal.GetItem(1);
    EXPECT_FLOAT_EQ(read->GetAmount(), 10.0f);
    EXPECT_FLOAT_EQ(read->GetUnitCost(), 0.0f);
    EXPECT_FLOAT_EQ(read->GetMarkup(), 0.0f);
    EXPECT_FLOAT_EQ(proposal.GetSubTotal(), 47.5f);
}

TEST_F(ProposalXmlTest, AnElementWithoutChildrenEmptiesTheHeader)
{
    CProposal proposal;
    proposal.SetNote("old");
    proposal.SetReportType("Invoice");
    ReadProposalXml(&proposal, Header({}).get());
    EXPECT_EQ(proposal.GetNote(), "");
    EXPECT_EQ(proposal.GetReportType(), "");
    EXPECT_EQ(proposal.GetItemCount(), 0);
    ReadProposalXml(&proposal, nullptr);
    ReadProposalXml(nullptr, Header({}).get());
}

} // namespace
