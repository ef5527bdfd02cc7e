#pragma once

#include <string>

class CCustomer;
class QTableWidget;
struct CWabContact;

// The fourteen columns every customer and contact list shows, and the texts
// of one row. "wide addresses": the two address columns of the picker and the
// contact list are 250 dialog units wide instead of 100.
void SetupCustomerColumns(QTableWidget* list, bool wideAddresses);
void WriteCustomerRow(QTableWidget* list, int row, const CCustomer& customer);
void WriteContactRow(QTableWidget* list, int row, const CWabContact& contact);

// All fifteen texts of the record are empty.
bool IsBlankCustomer(const CCustomer& customer);
// The record's fifteen fields from another record (the id stays).
void CopyCustomerFields(CCustomer& to, const CCustomer& from);
