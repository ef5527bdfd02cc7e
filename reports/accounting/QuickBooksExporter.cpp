#include "reports/accounting/QuickBooksExporter.h"

#include "core/LocaleNumbers.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "projectfile/Customer.h"
#include "reports/accounting/AccountingStrings.h"
#include "reports/accounting/QbRequestProcessor.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlRequestSet.h"
#include "reports/accounting/QuickBooksError.h"
#include "reports/accounting/SdkText.h"

namespace {

struct TransactionForm {
    const char* request;
    const char* add;
    const char* line;
    // Decimals of the quantity text.
    int quantityDecimals;
    unsigned int successMessage;
    unsigned int kindText;
};

const TransactionForm& FormOf(EQbTransaction kind)
{
    static const TransactionForm kForms[] = {
        { "EstimateAddRq", "EstimateAdd", "EstimateLineAdd", 2, kQbStringEstimateDone, kQbStringEstimate },
        { "InvoiceAddRq", "InvoiceAdd", "InvoiceLineAdd", 3, kQbStringInvoiceDone, kQbStringInvoice },
        { "SalesReceiptAddRq", "SalesReceiptAdd", "SalesReceiptLineAdd", 3, kQbStringReceiptDone,
            kQbStringSalesReceipt },
    };
    return kForms[static_cast<int>(kind)];
}

} // namespace

CQuickBooksExporter::CQuickBooksExporter(TslWindow* parent, CQbRequestProcessor& processor)
    : CQuickBooksBase(parent)
    , m_processor(processor)
{
}

CQuickBooksExporter::~CQuickBooksExporter() = default;

int CQuickBooksExporter::ExportEstimate(CProposal* proposal, const CQbAccountDescriptor& account)
{
    return Export(EQbTransaction::Estimate, proposal, account);
}

int CQuickBooksExporter::ExportInvoice(CProposal* proposal, const CQbAccountDescriptor& account)
{
    return Export(EQbTransaction::Invoice, proposal, account);
}

int CQuickBooksExporter::ExportSalesReceipt(CProposal* proposal, const CQbAccountDescriptor& account)
{
    return Export(EQbTransaction::SalesReceipt, proposal, account);
}

int CQuickBooksExporter::Export(EQbTransaction kind, CProposal* proposal, const CQbAccountDescriptor& account)
{
    if (!TestConnection(m_processor))
        return 0;
    m_knownItems.clear();
    try {
        m_processor.OpenConnection(GetAppId(), GetAppName(), kQbConnectLocal);
        m_processor.BeginSession(std::string(), kQbOpenModeDoNotCare);
        int result = 0;
        if (CheckItemList(proposal) && EnsureCustomer(m_processor) && EnsureAccount(m_processor, account))
            result = AddTransaction(kind, m_processor, *proposal, account) == 0 ? 1 : 0;
        m_processor.EndSession();
        m_processor.CloseConnection();
        return result;
    } catch (const CQuickBooksError& error) {
        // The session is left as it is: dropping the processor ends it.
        if (error.GetDetail().empty())
            GetMessageHelper()->Notify(kQbStringExportException, MB_OK, GetParentWindow());
        else
            GetMessageHelper()->NotifyText(error.GetDetail(), MB_OK, GetParentWindow());
        return 0;
    }
}

bool CQuickBooksExporter::CheckItemList(const CProposal* proposal)
{
    if (proposal && proposal->GetItemCount() > 0)
        return true;
    GetMessageHelper()->Notify(kQbStringNoLines, MB_OK, GetParentWindow());
    return false;
}

bool CQuickBooksExporter::EnsureCustomer(CQbRequestProcessor& session)
{
    const CCustomer* customer = GetProjectInfo()->GetCustomer();
    const int found = FindCustomer(session, customer);
    if (found == kQbFound)
        return true;
    if (found == kQbNotFound)
        return IsSuccessStatus(AddCustomer(session, customer));
    return false;
}

bool CQuickBooksExporter::EnsureAccount(CQbRequestProcessor& session, const CQbAccountDescriptor& account)
{
    const int found = FindAccount(session, &account);
    if (found == kQbFound)
        return true;
    if (found == kQbNotFound)
        return IsSuccessStatus(AddAccount(session, &account));
    // A failed input check has shown its own message.
    if (found != kQbInvalidInput)
        GetMessageHelper()->Error(kQbStringAccountCheckFailed, MB_OK, GetParentWindow());
    return false;
}

bool CQuickBooksExporter::EnsureMaterialItem(
    CQbRequestProcessor& session, const CProposalItem& line, const CQbAccountDescriptor& account)
{
    if (line.GetStyleCode().empty())
        return true;
    const std::string name = ToSdkString(line.GetStyleCode(), kQbNameLength);
    if (m_knownItems.count(name) != 0)
        return true;
    int found = FindMaterialItem(session, line);
    if (found == kQbNotFound)
        found = IsSuccessStatus(AddMaterialItem(session, line, account)) ? kQbFound : kQbNotFound;
    else if (found != kQbFound)
        GetMessageHelper()->Error(kQbStringItemCheckFailed, MB_OK, GetParentWindow());
    if (found != kQbFound)
        return false;
    m_knownItems.insert(name);
    return true;
}

std::string CQuickBooksExporter::FormatLineDescription(const CProposalItem& line, int maximum)
{
    return ToSdkString(line.GetName() + " (" + line.GetUnit() + ")", maximum);
}

int CQuickBooksExporter::AddTransaction(EQbTransaction kind, CQbRequestProcessor& session,
    const CProposal& proposal, const CQbAccountDescriptor& account)
{
    const TransactionForm& form = FormOf(kind);
    const int count = proposal.GetItemCount();
    for (int i = 0; i < count; ++i) {
        const CProposalItem* line = proposal.GetItem(i);
        if (!EnsureMaterialItem(session, *line, account) || !EnsureSalesTaxItem(session, proposal.GetTaxRate()))
            return -1;
    }
    if (!EnsureSalesTaxCode(session, "Tax") || !EnsureSalesTaxCode(session, "Non"))
        return -1;

    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, form.request, form.add);
    const CCustomer* customer = GetProjectInfo()->GetCustomer();
    add.AddReference("CustomerRef",
        JoinNameForSdk(customer->GetFirstName(), customer->GetLastName(), kQbCustomerNameLength));
    add.AddReference("ItemSalesTaxRef", kQbSalesTaxItemName);
    for (int i = 0; i < count; ++i) {
        const CProposalItem* line = proposal.GetItem(i);
        CQbxmlElement& entry = add.AddChild(form.line);
        // A line without a style code has no item in QuickBooks; an empty
        // reference would be refused. The item carries the account.
        if (!line->GetStyleCode().empty())
            entry.AddReference("ItemRef", ToSdkString(line->GetStyleCode(), kQbNameLength));
        entry.AddText("Desc", FormatLineDescription(*line, kQbDescriptionLength));
        entry.AddText("Quantity", TslFormatFixed(line->GetQuantity(), form.quantityDecimals));
        entry.AddText("Amount", TslFormatFixed(line->GetAmount(), 2));
        entry.AddReference("SalesTaxCodeRef", line->GetTaxRate() > 0.0f ? "Tax" : "Non");
    }

    const CQbxmlResponse response = Exchange(session, set);
    const int status = response.GetStatusCode();
    if (IsSuccessStatus(status)) {
        std::string text = GetTslString(form.successMessage);
        if (status != 0) {
            text += "\n\n"
                + FillText(GetTslString(kQbStringAddWarning),
                    { GetTslString(form.kindText), response.GetStatusMessage(), std::to_string(status) });
        }
        GetMessageHelper()->NotifyText(text, MB_OK, GetParentWindow());
        return 0;
    }
    GetMessageHelper()->ShowText(FillText(GetTslString(kQbStringTransactionRefused),
                                     { GetTslString(form.kindText), response.GetStatusMessage(),
                                         std::to_string(status) }),
        kErrorCaptionId, MB_OK | MB_ICONHAND, GetParentWindow());
    return status;
}
