#pragma once

#include "dialogs/customer/WabContact.h"

#include <string>
#include <vector>

class CCustomer;
class QTableWidget;
class QWidget;

// One connection to the user's contacts: a vCard file (.vcf) the user picks,
// read whole when the connection opens. Rows of a contact list carry the
// contact's entry, its index in the file. Nothing is loaded from anywhere
// but the chosen file.
class CWabContacts {
public:
    // Reads the file; an empty name asks the user for one. False when none
    // was chosen or the file cannot be read (then nothing is held).
    bool Open(const std::string& fileName);
    void Close();
    bool IsOpen() const { return m_open; }
    const std::string& FileName() const { return m_fileName; }

    // Appends one row per contact; the count of contacts, or -1 when the
    // connection is not open.
    int ListContacts(QTableWidget* list);
    // Deletes every row of the list.
    void ClearList(QTableWidget* list);
    // Adds every contact to the customer database: the count of contacts
    // read, -1 when the connection is not open. With no contact read the
    // user is warned; damaged cards that were skipped are reported.
    int ImportAll();
    // Fills the record from the contact of the entry, the display name
    // standing in for an empty first and last name; false for an entry the
    // connection does not hold.
    bool FillCustomer(int entry, CCustomer* customer) const;

    int GetContactCount() const { return static_cast<int>(m_contacts.size()); }
    // Null for an entry the connection does not hold.
    const CWabContact* GetContact(int entry) const;
    // Cards of the file that could not be read.
    int GetDamagedCount() const { return m_damaged; }

    // The contact's details in a window of its own, owned by the owner.
    void ShowDetails(int entry, QWidget* owner) const;

private:
    // Tells the user what the file held, when it held nothing or damaged
    // cards.
    void ReportReading(int read) const;

    bool m_open = false;
    std::string m_fileName;
    std::vector<CWabContact> m_contacts;
    int m_damaged = 0;
};
