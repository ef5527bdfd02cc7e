#include "reports/accounting/QbAccountDescriptor.h"

std::string QbAccountTypeName(int type)
{
    static const char* const kNames[] = { "AccountsPayable", "AccountsReceivable", "Bank", "CostOfGoodsSold",
        "CreditCard", "Equity", "Expense", "FixedAsset", "Income", "LongTermLiability", "NonPosting",
        "OtherAsset", "OtherCurrentAsset", "OtherCurrentLiability", "OtherExpense", "OtherIncome" };
    if (type < 0 || type >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return std::string();
    return kNames[type];
}
