#pragma once

#include "reports/accounting/QuickBooksBase.h"

#include <set>
#include <string>

class CProposal;

// The three transactions a proposal can become in QuickBooks.
enum class EQbTransaction { Estimate, Invoice, SalesReceipt };

// Sends one proposal to QuickBooks as an estimate, an invoice or a sales
// receipt: tests the connection, opens one session, makes sure the project's
// customer, the account, one item per proposal line, the vendor, the
// sales-tax item and the sales-tax codes exist, adds the transaction line by
// line and tells the user the outcome. The customer is the open project's
// (GetProjectInfo). Made for one export command and dropped after it; the
// processor and the parent window are the caller's.
class CQuickBooksExporter : public CQuickBooksBase {
public:
    CQuickBooksExporter(TslWindow* parent, CQbRequestProcessor& processor);
    ~CQuickBooksExporter() override;

    // 1 when QuickBooks took the transaction, 0 otherwise (the reason shown).
    int ExportEstimate(CProposal* proposal, const CQbAccountDescriptor& account);
    int ExportInvoice(CProposal* proposal, const CQbAccountDescriptor& account);
    int ExportSalesReceipt(CProposal* proposal, const CQbAccountDescriptor& account);

    // True when the proposal has a line; else shows that it has none.
    bool CheckItemList(const CProposal* proposal);
    bool EnsureCustomer(CQbRequestProcessor& session);
    bool EnsureAccount(CQbRequestProcessor& session, const CQbAccountDescriptor& account);
    // True without a request for a line without a style code, and for a style
    // code this export already found or added.
    bool EnsureMaterialItem(
        CQbRequestProcessor& session, const CProposalItem& line, const CQbAccountDescriptor& account);
    // "type (unit)" cut to the maximum.
    static std::string FormatLineDescription(const CProposalItem& line, int maximum);

    // 0 when QuickBooks took the transaction, else non-zero.
    int AddTransaction(EQbTransaction kind, CQbRequestProcessor& session, const CProposal& proposal,
        const CQbAccountDescriptor& account);

private:
    int Export(EQbTransaction kind, CProposal* proposal, const CQbAccountDescriptor& account);

    CQbRequestProcessor& m_processor;
    // Item names (style codes as sent) known to be in QuickBooks.
    std::set<std::string> m_knownItems;
};
