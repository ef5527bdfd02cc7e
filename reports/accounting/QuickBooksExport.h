#pragma once

#include "reports/accounting/QuickBooksExporter.h"

#include <string>

class CProposal;
struct TslWindow;

// The folder through which exports of this kind reach QuickBooks:
// "QuickBooks/Estimate", "QuickBooks/Invoice" or "QuickBooks/SalesReceipt" in
// the data folder.
std::string GetQuickBooksExchangeFolder(EQbTransaction kind);

// What the export commands run: sends the proposal to QuickBooks as the
// transaction of that kind, booked to the account "proposal" (OtherIncome),
// through the exchange folder of that kind, and shows every message of the
// export with the parent window as owner. 1 when QuickBooks took the
// transaction, 0 otherwise (including when the export waits for QuickBooks'
// answer to a request it wrote).
int RunQuickBooksExport(EQbTransaction kind, CProposal* proposal, TslWindow* parent);
