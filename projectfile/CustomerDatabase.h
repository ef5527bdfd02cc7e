#pragma once

#include <vector>

class CCustomer;

// The user's address list of customers, kept in order of last name and then
// first name (whole texts compared byte by byte, so every upper-case initial
// sorts before every lower-case one; equal names keep the order they were
// added in). It owns its records and destroys them through the customer
// factory. Empty records (no first name, last name or e-mail) and exact
// duplicates of a held record are refused. User-interface thread only.
class CCustomerDatabase {
public:
    CCustomerDatabase() = default;
    CCustomerDatabase(const CCustomerDatabase&) = delete;
    CCustomerDatabase& operator=(const CCustomerDatabase&) = delete;
    virtual ~CCustomerDatabase();

    virtual int GetCount() const;
    // Null for an index outside 0 .. count - 1.
    virtual CCustomer* GetAt(int index) const;
    // Unlinks and destroys the record at the index; false (no change) for an
    // index out of range.
    virtual bool RemoveAt(int index);
    // Unlinks and destroys the record (found by identity); false for null or
    // a record the database does not hold.
    virtual bool Remove(CCustomer* record);
    // Takes the record and files it in name order; a record without a number
    // (id -1) is numbered with the count at that moment. False when refused:
    // the caller keeps the record and destroys it.
    virtual bool Add(CCustomer* record);

    // False for a record without first name, last name and e-mail, and for
    // one that matches a held record.
    bool IsAcceptable(const CCustomer* record) const;
    // All fifteen texts equal byte for byte; the id does not count.
    static bool Matches(const CCustomer* a, const CCustomer* b);

    // Destroys every record.
    void RemoveAll();

private:
    std::vector<CCustomer*> m_records;
};

// The one database, made on first use and destroyed at exit.
CCustomerDatabase* GetCustomerDatabase();
