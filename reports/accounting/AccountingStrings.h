#pragma once

// String-table ids of the accounting export's texts.
constexpr unsigned int kQbStringAppId = 41560u; // "TSL5"
constexpr unsigned int kQbStringAppName = 57344u; // "Tessaline"
constexpr unsigned int kQbStringCustomerInvalid = 41746u;
constexpr unsigned int kQbStringAccountInvalid = 41747u;
constexpr unsigned int kQbStringItemAddFailed = 41748u;
constexpr unsigned int kQbStringAccountAddFailed = 41749u;
constexpr unsigned int kQbStringCustomerAddFailed = 41750u;
constexpr unsigned int kQbStringNotReachable = 41751u;
constexpr unsigned int kQbStringEstimateDone = 41752u;
constexpr unsigned int kQbStringNoLines = 41753u;
constexpr unsigned int kQbStringItemCheckFailed = 41754u;
constexpr unsigned int kQbStringAccountCheckFailed = 41755u;
constexpr unsigned int kQbStringVendorAddFailed = 41759u;
constexpr unsigned int kQbStringExportException = 41760u;
constexpr unsigned int kQbStringInvoiceDone = 41800u;
constexpr unsigned int kQbStringReceiptDone = 41801u;
constexpr unsigned int kQbStringTaxItemAddFailed = 41802u;
constexpr unsigned int kQbStringTaxCodeAddFailed = 41805u;
constexpr unsigned int kQbStringVendorCheckFailed = 41810u;
constexpr unsigned int kQbStringTaxCodeCheckFailed = 41811u;
constexpr unsigned int kQbStringTaxItemCheckFailed = 41812u;
// "%s" the record's name, QuickBooks' status message and its code.
constexpr unsigned int kQbStringAddWarning = 41880u;
// "%s" the transaction's kind, QuickBooks' status message and its code.
constexpr unsigned int kQbStringTransactionRefused = 41881u;
// "%s" the request file and the answer file awaited.
constexpr unsigned int kQbStringAnswerAwaited = 41882u;
// "%s" the folder and the reason.
constexpr unsigned int kQbStringFolderUnusable = 41883u;
// "%s" the answer file.
constexpr unsigned int kQbStringAnswerFileDamaged = 41884u;
constexpr unsigned int kQbStringNotAnAnswer = 41885u;
constexpr unsigned int kQbStringEstimate = 41886u;
constexpr unsigned int kQbStringInvoice = 41887u;
constexpr unsigned int kQbStringSalesReceipt = 41888u;
constexpr unsigned int kQbStringTaxItemModFailed = 41889u;
