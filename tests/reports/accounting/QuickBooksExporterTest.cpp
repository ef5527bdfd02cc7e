#include "reports/accounting/QuickBooksExporter.h"

#include "reports/accounting/ExportFixture.h"
#include "core/StringTable.h"
#include "reports/accounting/QbAccountDescriptor.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const CQbAccountDescriptor kAccount { "proposal", 15 };

std::string Text(unsigned int id)
{
    return GetTslString(id);
}

class QuickBooksExporterTest : public ExportFixture {
protected:
    int Export(EQbTransaction kind = EQbTransaction::Estimate)
    {
        CQuickBooksExporter exporter(m_window, m_company);
        switch (kind) {
        case EQbTransaction::Invoice:
            return exporter.ExportInvoice(&m_proposal, kAccount);
        case EQbTransaction::SalesReceipt:
            return exporter.ExportSalesReceipt(&m_proposal, kAccount);
        default:
            return exporter.ExportEstimate(&m_proposal, kAccount);
        }
    }

    void AddTwoLines()
    {
        AddLine("Carpet", "SAXONY-01", "SY", 41.5f, 24.0f, 8.25f);
        AddLine("Labor", "INSTALL", "SY", 41.5f, 6.5f, 0.0f);
    }
};

TEST_F(QuickBooksExporterTest, SendsTheWholeSequenceInOrderAndCutsTheCustomerName)
{
    AddTwoLines();
    EXPECT_EQ(Export(), 1);

    const std::vector<std::string> expected {
        // the connection test
        "OpenConnection TSL5 Tessaline 1", "BeginSession  2", "EndSession", "CloseConnection",
        // the export's own session
        "OpenConnection TSL5 Tessaline 1", "BeginSession  2", "CustomerQueryRq", "CustomerAddRq",
        "AccountQueryRq", "AccountAddRq",
        // first line: its item, then vendor and sales-tax item
        "ItemNonInventoryQueryRq", "ItemNonInventoryAddRq", "VendorQueryRq", "VendorAddRq",
        "ItemSalesTaxQueryRq", "ItemSalesTaxAddRq",
        // second line: everything else is there by now
        "ItemNonInventoryQueryRq", "ItemNonInventoryAddRq", "VendorQueryRq", "ItemSalesTaxQueryRq",
        "SalesTaxCodeQueryRq", "SalesTaxCodeQueryRq", "EstimateAddRq", "EndSession", "CloseConnection"
    };
    EXPECT_EQ(m_company.GetCalls(), expected);

    const std::string name = "Alexandria Montgomery-Featherstonehaugh-W";
    ASSERT_EQ(name.size(), 41u);
    const CQbxmlElement& add = *LastRequest("CustomerAddRq").FindChild("CustomerAdd");
    EXPECT_EQ(add.GetChildText("Name"), name);
    EXPECT_EQ(add.GetChildText("LastName"), "Montgomery-Featherstoneha");
    EXPECT_EQ(add.FindChild("ShipAddress")->GetChildText("Addr1"), "12 Elm Street");
    EXPECT_EQ(LastRequest("CustomerQueryRq").FindChild("NameFilter")->GetChildText("Name"), name);
    const CQbxmlElement& estimate = *LastRequest("EstimateAddRq").FindChild("EstimateAdd");
    EXPECT_EQ(estimate.FindChild("CustomerRef")->GetChildText("FullName"), name);
    EXPECT_EQ(estimate.FindChild("ItemSalesTaxRef")->GetChildText("FullName"), "TSL Tax");

    const std::string& text = m_company.GetRequestTexts().front();
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<?qbxml version=\"3.0\"?>\n", 0), 0u);
    EXPECT_NE(text.find("<QBXMLMsgsRq onError=\"stopOnError\">"), std::string::npos);

    EXPECT_EQ(m_boxes.Last().text, Text(41752));
    EXPECT_EQ(m_boxes.Last().caption, "Notify");
    EXPECT_EQ(m_boxes.Last().owner, m_window);
}

TEST_F(QuickBooksExporterTest, BuildsEachLineFromTheProposal)
{
    AddTwoLines();
    ASSERT_EQ(Export(), 1);
    const CQbxmlElement& estimate = *LastRequest("EstimateAddRq").FindChild("EstimateAdd");
    std::vector<const CQbxmlElement*> lines;
    for (const auto& child : estimate.GetChildren()) {
        if (child->GetName() == "EstimateLineAdd")
            lines.push_back(child.get());
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->FindChild("ItemRef")->GetChildText("FullName"), "SAXONY-01");
    EXPECT_EQ(lines[0]->GetChildText("Desc"), "Carpet (SY)");
    EXPECT_EQ(lines[0]->GetChildText("Amount"), "996.00");
    EXPECT_EQ(lines[0]->FindChild("SalesTaxCodeRef")->GetChildText("FullName"), "Tax");
    EXPECT_EQ(lines[1]->FindChild("SalesTaxCodeRef")->GetChildText("FullName"), "Non");
    // qbXML's element order within a line.
    std::vector<std::string> order;
    for (const auto& child : lines[0]->GetChildren())
        order.push_back(child->GetName());
    EXPECT_EQ(order, (std::vector<std::string> { "ItemRef", "Desc", "Quantity", "Amount", "SalesTaxCodeRef" }));

    const CQbxmlElement& item = *LastRequest("ItemNonInventoryAddRq").FindChild("ItemNonInventoryAdd");
    EXPECT_EQ(item.GetChildText("Name"), "INSTALL");
    EXPECT_EQ(item.FindChild("SalesOrPurchase")->GetChildText("Price"), "6.50");
    EXPECT_EQ(item.FindChild("SalesOrPurchase")->FindChild("AccountRef")->GetChildText("FullName"), "proposal");
}

struct QuantityCase {
    const char* name;
    EQbTransaction kind;
    const char* request;
    const char* line;
    const char* quantity;
    unsigned int success;
};

class QuantityTextTest : public QuickBooksExporterTest, public ::testing::WithParamInterface<QuantityCase> { };

TEST_P(QuantityTextTest, QuantityGoesAsTheTransactionsTextAndAmountsToCents)
{
    const QuantityCase& c = GetParam();
    // The quantity is kept as the proposal shows it (12.35): the amount is
    // the shown quantity's, as on the printed proposal.
    AddLine("Vinyl", "LUX-9", "SF", 12.3456f, 2.0f, 0.0f);
    ASSERT_EQ(Export(c.kind), 1);
    const CQbxmlElement& request = LastRequest(c.request);
    const CQbxmlElement* line = request.GetChildren().front()->FindChild(c.line);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetChildText("Quantity"), c.quantity);
    EXPECT_EQ(line->GetChildText("Amount"), "24.70");
    EXPECT_EQ(m_boxes.Last().text, Text(c.success));
}

const QuantityCase kQuantityCases[] = {
    { "Estimate", EQbTransaction::Estimate, "EstimateAddRq", "EstimateLineAdd", "12.35", 41752 },
    { "Invoice", EQbTransaction::Invoice, "InvoiceAddRq", "InvoiceLineAdd", "12.350", 41800 },
    { "SalesReceipt", EQbTransaction::SalesReceipt, "SalesReceiptAddRq", "SalesReceiptLineAdd", "12.350",
        41801 },
};

INSTANTIATE_TEST_SUITE_P(Transactions, QuantityTextTest, ::testing::ValuesIn(kQuantityCases),
    [](const ::testing::TestParamInfo<QuantityCase>& info) { return std::string(info.param.name); });

struct RefusedCustomerCase {
    const char* name;
    const char* firstName;
    const char* lastName;
    const char* email;
    const char* street;
};

class RefusedCustomerTest : public QuickBooksExporterTest,
                            public ::testing::WithParamInterface<RefusedCustomerCase> { };

TEST_P(RefusedCustomerTest, IsRefusedBeforeAnythingIsSent)
{
    const RefusedCustomerCase& c = GetParam();
    CCustomer* customer = GetProjectInfo()->GetCustomer();
    customer->SetFirstName(c.firstName);
    customer->SetLastName(c.lastName);
    customer->SetEmail(c.email);
    customer->SetStreet(c.street);
    AddTwoLines();

    EXPECT_EQ(Export(), 0);
    EXPECT_TRUE(m_company.GetRequestTexts().empty());
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text, Text(41746));
    EXPECT_EQ(m_boxes.Last().caption, "Notify");
}

const RefusedCustomerCase kRefusedCustomers[] = {
    { "NoStreet", "Ann", "Lee", "ann@example.com", "" },
    { "NoEmail", "Ann", "Lee", "", "1 Main St" },
    { "NoName", "", "", "ann@example.com", "1 Main St" },
};

INSTANTIATE_TEST_SUITE_P(Customers, RefusedCustomerTest, ::testing::ValuesIn(kRefusedCustomers),
    [](const ::testing::TestParamInfo<RefusedCustomerCase>& info) { return std::string(info.param.name); });

TEST_F(QuickBooksExporterTest, AnErrorAtTheCustomerStepStopsTheExportWithItsMessage)
{
    AddTwoLines();
    m_company.QueueAnswer("CustomerAddRq",
        CRecordingRequestProcessor::MakeAnswer("CustomerAddRs", 3070, "The string is too long."));
    EXPECT_EQ(Export(), 0);
    EXPECT_EQ(Requests(), (std::vector<std::string> { "CustomerQueryRq", "CustomerAddRq" }));
    EXPECT_EQ(m_boxes.Last().text, Text(41750));
    EXPECT_EQ(m_boxes.Last().caption, "Error");
    EXPECT_EQ(m_company.GetCalls().back(), "CloseConnection");
}

TEST_F(QuickBooksExporterTest, QuickBooksOutOfReachIsSaidOnceAndNothingIsSent)
{
    AddTwoLines();
    m_company.FailAt("OpenConnection");
    EXPECT_EQ(Export(), 0);
    EXPECT_TRUE(m_company.GetRequestTexts().empty());
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text, Text(41751));
    EXPECT_EQ(m_company.GetCalls().size(), 1u);
}

TEST_F(QuickBooksExporterTest, AProcessorFailureMidwayShowsItsExplanationOrTheGeneralMessage)
{
    AddTwoLines();
    m_company.FailAt("AccountQueryRq", "QuickBooks closed the company file.");
    EXPECT_EQ(Export(), 0);
    EXPECT_EQ(m_boxes.Last().text, "QuickBooks closed the company file.");

    m_boxes.Clear();
    m_company.FailAt("AccountQueryRq");
    EXPECT_EQ(Export(), 0);
    EXPECT_EQ(m_boxes.Last().text, Text(41760));
}

TEST_F(QuickBooksExporterTest, AnAnswerThatIsNoQbxmlEndsTheExportPlainly)
{
    AddTwoLines();
    m_company.QueueAnswer("CustomerQueryRq", "<html>Service unavailable</html>");
    EXPECT_EQ(Export(), 0);
    EXPECT_EQ(m_boxes.Last().text, Text(41885));
}

TEST_F(QuickBooksExporterTest, AnEmptyProposalSendsNothingBeyondTheConnectionTest)
{
    EXPECT_EQ(Export(), 0);
    EXPECT_TRUE(m_company.GetRequestTexts().empty());
    EXPECT_EQ(m_boxes.Last().text, Text(41753));
}

TEST_F(QuickBooksExporterTest, ASecondExportFindsEveryRecordAndAddsOnlyTheTransaction)
{
    AddTwoLines();
    ASSERT_EQ(Export(), 1);
    const std::size_t first = Requests().size();
    ASSERT_EQ(Export(), 1);
    const std::vector<std::string> names = Requests();
    for (std::size_t i = first; i + 1 < names.size(); ++i)
        EXPECT_EQ(names[i].find("AddRq"), std::string::npos) << names[i];
    EXPECT_EQ(names.back(), "EstimateAddRq");
    EXPECT_EQ(m_company.CountRecords("Estimate"), 2);
    EXPECT_EQ(m_company.CountRecords("Customer"), 1);
}

TEST_F(QuickBooksExporterTest, TheSalesTaxItemTakesTheProposalsRateAndFollowsItLater)
{
    // The untaxed labour line comes first; the item must still carry the
    // proposal's rate.
    AddLine("Labor", "INSTALL", "SY", 10.0f, 6.5f, 0.0f);
    AddLine("Carpet", "SAXONY-01", "SY", 10.0f, 24.0f, 8.25f);
    ASSERT_EQ(Export(), 1);
    EXPECT_EQ(m_company.GetRecordField("ItemSalesTax", "TSL Tax", "TaxRate"), "8.25");

    m_proposal.SetTaxRate(6.5f);
    ASSERT_EQ(Export(), 1);
    EXPECT_EQ(m_company.GetRecordField("ItemSalesTax", "TSL Tax", "TaxRate"), "6.5");
    const std::vector<std::string> names = Requests();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemSalesTaxModRq"), 1);
    EXPECT_EQ(m_company.CountRecords("ItemSalesTax"), 1);
}

TEST_F(QuickBooksExporterTest, AStyleCodeMetTwiceIsAskedForOnceAndAddedOnce)
{
    AddLine("Carpet", "SAXONY-01", "SY", 10.0f, 24.0f, 8.25f);
    AddLine("Carpet Remnant", "SAXONY-01", "SY", 3.0f, 12.0f, 8.25f);
    ASSERT_EQ(Export(), 1);
    const std::vector<std::string> names = Requests();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemNonInventoryQueryRq"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemNonInventoryAddRq"), 1);
    EXPECT_EQ(m_company.CountRecords("ItemNonInventory"), 1);
}

TEST_F(QuickBooksExporterTest, ALongStyleCodeGoesUnderItsFirst31Characters)
{
    const std::string head(31, 'K');
    AddLine("Carpet", head + "-ONE", "SY", 10.0f, 24.0f, 8.25f);
    AddLine("Carpet", head + "-TWO", "SY", 3.0f, 24.0f, 8.25f);
    ASSERT_EQ(Export(), 1);
    EXPECT_EQ(LastRequest("ItemNonInventoryQueryRq").FindChild("NameFilter")->GetChildText("Name"), head);
    EXPECT_EQ(m_company.CountRecords("ItemNonInventory"), 1);
    const CQbxmlElement& estimate = *LastRequest("EstimateAddRq").FindChild("EstimateAdd");
    for (const auto& line : estimate.GetChildren()) {
        if (line->GetName() == "EstimateLineAdd") {
            EXPECT_EQ(line->FindChild("ItemRef")->GetChildText("FullName"), head);
        }
    }
}

TEST_F(QuickBooksExporterTest, AnItemKnownUnderAnotherDescriptionIsNotAddedAgain)
{
    m_company.AddRecord("ItemNonInventory", "SAXONY-01");
    AddLine("Carpet", "SAXONY-01", "SY", 10.0f, 24.0f, 8.25f);
    ASSERT_EQ(Export(), 1);
    const std::vector<std::string> names = Requests();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemNonInventoryAddRq"), 0);
}

TEST_F(QuickBooksExporterTest, ALineWithoutStyleCodeSendsNoItemReference)
{
    AddLine("Freight", "", "EA", 1.0f, 75.0f, 0.0f);
    ASSERT_EQ(Export(), 1);
    const std::vector<std::string> names = Requests();
    EXPECT_EQ(std::count(names.begin(), names.end(), "ItemNonInventoryQueryRq"), 0);
    const CQbxmlElement* line
        = LastRequest("EstimateAddRq").FindChild("EstimateAdd")->FindChild("EstimateLineAdd");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->FindChild("ItemRef"), nullptr);
    EXPECT_EQ(line->GetChildText("Desc"), "Freight (EA)");
}

TEST_F(QuickBooksExporterTest, AWarningOnAnAddIsReportedAndTheExportGoesOn)
{
    AddTwoLines();
    m_company.QueueAnswer("CustomerAddRq",
        CRecordingRequestProcessor::MakeAnswer("CustomerAddRs", 530, "The phone number was shortened."));
    EXPECT_EQ(Export(), 1);
    ASSERT_EQ(m_boxes.GetShown().size(), 2u);
    const std::string& warning = m_boxes.GetShown()[0].text;
    EXPECT_NE(warning.find("Alexandria Montgomery-Featherstonehaugh-W"), std::string::npos);
    EXPECT_NE(warning.find("The phone number was shortened."), std::string::npos);
    EXPECT_NE(warning.find("530"), std::string::npos);
    EXPECT_EQ(m_boxes.Last().text, Text(41752));
}

TEST_F(QuickBooksExporterTest, AWarningOnTheTransactionStillCountsAsDone)
{
    AddTwoLines();
    m_company.QueueAnswer(
        "EstimateAddRq", CRecordingRequestProcessor::MakeAnswer("EstimateAddRs", 500, "Rounded."));
    EXPECT_EQ(Export(), 1);
    EXPECT_EQ(m_boxes.Last().text.rfind(Text(41752), 0), 0u);
    EXPECT_NE(m_boxes.Last().text.find("Rounded."), std::string::npos);
}

TEST_F(QuickBooksExporterTest, ARefusedTransactionSaysWhatFailed)
{
    AddTwoLines();
    m_company.QueueAnswer("InvoiceAddRq",
        CRecordingRequestProcessor::MakeAnswer(
            "InvoiceAddRs", 3140, "There is an invalid reference to QuickBooks Customer."));
    EXPECT_EQ(Export(EQbTransaction::Invoice), 0);
    const std::string& text = m_boxes.Last().text;
    EXPECT_EQ(m_boxes.Last().caption, "Error");
    EXPECT_NE(text.find("invoice"), std::string::npos);
    EXPECT_NE(text.find("invalid reference to QuickBooks Customer"), std::string::npos);
    EXPECT_NE(text.find("3140"), std::string::npos);
    EXPECT_EQ(text.find("QuickBooks is running"), std::string::npos);
}

} // namespace
