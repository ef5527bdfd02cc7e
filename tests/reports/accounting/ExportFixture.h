#pragma once

#include "projectfile/Customer.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/RecordingRequestProcessor.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A project customer, a proposal and a company file holding QuickBooks' two
// built-in sales-tax codes, as every export test starts from them.
class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCustomer* customer = GetProjectInfo()->GetCustomer();
        customer->Clear();
        customer->SetFirstName("Alexandria");
        customer->SetLastName("Montgomery-Featherstonehaugh-Worthington");
        customer->SetEmail("alexandria@example.com");
        customer->SetStreet("12 Elm Street");
        customer->SetCity("Springfield");
        customer->SetState("IL");
        customer->SetZip("62704");
        m_proposal.SetTaxRate(8.25f);
        m_company.AddRecord("SalesTaxCode", "Tax", { { "IsTaxable", "true" } });
        m_company.AddRecord("SalesTaxCode", "Non", { { "IsTaxable", "false" } });
        m_window = m_boxes.MakeWindow();
    }
    void TearDown() override { GetProjectInfo()->GetCustomer()->Clear(); }

    CProposalItem& AddLine(const std::string& type, const std::string& code, const std::string& unit,
        float quantity, float price, float taxRate)
    {
        CProposalItem* line = m_proposal.CreateItem();
        line->SetName(type);
        line->SetStyleCode(code);
        line->SetUnit(unit);
        line->SetUnitPrice(price);
        line->SetQuantity(quantity);
        line->SetTaxRate(taxRate);
        m_proposal.AddItem(line);
        return *line;
    }

    // The names of the requests sent, in order.
    std::vector<std::string> Requests() const { return m_company.GetRequestNames(); }

    // The last request of that name; fails the test when none was sent.
    const CQbxmlElement& LastRequest(const std::string& name) const
    {
        const std::vector<std::string> names = m_company.GetRequestNames();
        for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
            if (names[static_cast<std::size_t>(i)] == name)
                return m_company.GetRequest(i);
        }
        ADD_FAILURE() << "no " << name << " was sent";
        static const CQbxmlElement kNone;
        return kNone;
    }

    CFakeMessageBox m_boxes;
    TslWindow* m_window = nullptr;
    CRecordingRequestProcessor m_company;
    CProposal m_proposal;
};
