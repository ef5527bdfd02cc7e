#pragma once

#include "reports/accounting/QbxmlResponse.h"

#include <functional>
#include <string>

struct CQbAccountDescriptor;
struct TslWindow;
class CCustomer;
class CProposalItem;
class CQbRequestProcessor;
class CQbxmlElement;
class CQbxmlRequestSet;

// Results of the list operations.
constexpr int kQbFound = 0; // a query found the record; an add succeeded
constexpr int kQbNotFound = -12; // a query found no such record
constexpr int kQbInvalidInput = -11; // the input failed its check (message shown)

// Fixed names the export gives its records in every company file.
inline constexpr const char* kQbVendorName = "TSL";
inline constexpr const char* kQbSalesTaxItemName = "TSL Tax";
inline constexpr const char* kQbSalesTaxItemDesc = "Sales Tax";

// Field limits of QuickBooks, in characters.
constexpr int kQbNameLength = 31;
constexpr int kQbCustomerNameLength = 41;
constexpr int kQbDescriptionLength = 4095;
constexpr int kQbTaxCodeLength = 3;

// The sales-tax item as a query found it.
struct CQbSalesTaxItemRecord {
    std::string listId;
    std::string editSequence;
    std::string taxRate;
};

// The base of the export to QuickBooks: the application identity, the
// connection test, the texts cut to QuickBooks' field limits, the input
// checks and one query and one add for every list record an export needs
// (customer, account, material items, vendor, sales-tax item and codes).
//
// Each list operation sends one request set of its own (US qbXML 3.0, stop on
// the first error) through the session given and reads the first response.
// An add answers its status code: 0 to 999 is success, 1 to 999 being a
// warning that is reported to the user; any other code shows the add's
// failure message. A query answers kQbFound or kQbNotFound. Failures of the
// processor (CQuickBooksError) are not caught here, except by
// TestConnection. Every message box is owned by the parent window, which the
// base does not own.
class CQuickBooksBase {
public:
    explicit CQuickBooksBase(TslWindow* parent);
    CQuickBooksBase(const CQuickBooksBase&) = delete;
    CQuickBooksBase& operator=(const CQuickBooksBase&) = delete;
    virtual ~CQuickBooksBase();

    std::string GetAppId() const;
    // Empty when the string table holds no application name.
    std::string GetAppName() const;

    // Opens a connection and a session and closes both again. False, after
    // the message that QuickBooks cannot be reached (with the processor's own
    // explanation when it gives one), when the processor fails.
    bool TestConnection(CQbRequestProcessor& processor);

    // The text cut to maxLength characters (0 keeps it whole), as QuickBooks
    // takes it.
    static std::string ToSdkString(const std::string& text, int maxLength);
    // "first last" cut as a whole; one name alone when the other is empty.
    static std::string JoinNameForSdk(const std::string& first, const std::string& last, int maxLength);

    // A customer needs a name (first or last), an e-mail and a street; an
    // account a name and a known type. Null is invalid without a message;
    // otherwise a failure shows its notification.
    bool ValidateInput(const CCustomer* customer);
    bool ValidateInput(const CQbAccountDescriptor* account);

    int FindCustomer(CQbRequestProcessor& session, const CCustomer* customer);
    int AddCustomer(CQbRequestProcessor& session, const CCustomer* customer);
    int FindAccount(CQbRequestProcessor& session, const CQbAccountDescriptor* account);
    int AddAccount(CQbRequestProcessor& session, const CQbAccountDescriptor* account);
    // Items are found by their name, the line's style code cut to 31: names
    // are unique among QuickBooks' items whatever their description.
    int FindMaterialItem(CQbRequestProcessor& session, const CProposalItem& line);
    int AddMaterialItem(
        CQbRequestProcessor& session, const CProposalItem& line, const CQbAccountDescriptor& account);
    // The record found is stored in `found` when given.
    int FindSalesTaxItem(CQbRequestProcessor& session, CQbSalesTaxItemRecord* found = nullptr);
    int AddSalesTaxItem(CQbRequestProcessor& session, float taxRate);
    int ChangeSalesTaxRate(CQbRequestProcessor& session, const CQbSalesTaxItemRecord& item, float taxRate);
    int FindVendor(CQbRequestProcessor& session);
    int AddVendor(CQbRequestProcessor& session);
    int FindSalesTaxCode(CQbRequestProcessor& session, const std::string& code);
    int AddSalesTaxCode(CQbRequestProcessor& session, const std::string& code);

    // True when the record is there afterwards (found, or added with a
    // status from 0 to 999).
    bool EnsureVendor(CQbRequestProcessor& session);
    // The sales-tax item carries the proposal's rate: made with it, and
    // changed to it when QuickBooks holds another.
    bool EnsureSalesTaxItem(CQbRequestProcessor& session, float taxRate);
    // An empty code is present without asking.
    bool EnsureSalesTaxCode(CQbRequestProcessor& session, const std::string& code);

    static bool IsSuccessStatus(int status) { return status >= 0 && status <= 999; }
    // The rate as QuickBooks' percent text: up to four decimals, no trailing
    // zeros ("8.25", "7", "0").
    static std::string FormatPercent(float rate);

protected:
    TslWindow* GetParentWindow() const { return m_parent; }

    // Makes the set stop at its first error and appends the request; returns
    // the request's body element (the request itself for an empty body).
    static CQbxmlElement& StartRequest(
        CQbxmlRequestSet& set, const std::string& request, const std::string& body);
    // Sends the set and reads its first response.
    CQbxmlResponse Exchange(CQbRequestProcessor& session, const CQbxmlRequestSet& set);
    // The add's status: a warning is reported, a failure shows the message.
    int FinishAdd(const CQbxmlResponse& response, unsigned int failureMessage, const std::string& recordName);

private:
    // One query filtered on names starting with `name`; kQbFound when a
    // returned record satisfies `matches`, which may read it.
    int Query(CQbRequestProcessor& session, const std::string& requestName, const std::string& name,
        const std::function<void(CQbxmlElement&)>& addFilters,
        const std::function<bool(const CQbxmlElement&)>& matches);

    TslWindow* m_parent = nullptr;
};
