#pragma once

#include <string>

// The account that the exported items are booked to: its name and its type
// as a value of QuickBooks' account-type enumeration (AccountsPayable 0 to
// OtherIncome 15, alphabetical as the SDK numbers them).
struct CQbAccountDescriptor {
    std::string name;
    int type = 15;
};

// The qbXML name of the account type, empty for a value outside 0 to 15.
std::string QbAccountTypeName(int type);
