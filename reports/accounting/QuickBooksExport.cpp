#include "reports/accounting/QuickBooksExport.h"

#include "core/AppFolders.h"
#include "reports/accounting/FolderRequestProcessor.h"
#include "reports/accounting/QbAccountDescriptor.h"

std::string GetQuickBooksExchangeFolder(EQbTransaction kind)
{
    static const char* const kFolders[] = { "Estimate", "Invoice", "SalesReceipt" };
    return GetAppDataFolder() + "/QuickBooks/" + kFolders[static_cast<int>(kind)];
}

int RunQuickBooksExport(EQbTransaction kind, CProposal* proposal, TslWindow* parent)
{
    CFolderRequestProcessor processor(GetQuickBooksExchangeFolder(kind));
    CQuickBooksExporter exporter(parent, processor);
    const CQbAccountDescriptor account { "proposal", 15 };
    switch (kind) {
    case EQbTransaction::Estimate:
        return exporter.ExportEstimate(proposal, account);
    case EQbTransaction::Invoice:
        return exporter.ExportInvoice(proposal, account);
    case EQbTransaction::SalesReceipt:
        return exporter.ExportSalesReceipt(proposal, account);
    }
    return 0;
}
