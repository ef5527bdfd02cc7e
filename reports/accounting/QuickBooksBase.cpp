#include "reports/accounting/QuickBooksBase.h"

#include "core/LocaleNumbers.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "projectfile/Customer.h"
#include "projectfile/ProposalItem.h"
#include "reports/accounting/AccountingStrings.h"
#include "reports/accounting/QbAccountDescriptor.h"
#include "reports/accounting/QbRequestProcessor.h"
#include "reports/accounting/QbxmlElement.h"
#include "reports/accounting/QbxmlRequestSet.h"
#include "reports/accounting/QuickBooksError.h"
#include "reports/accounting/SdkText.h"

namespace {

// Limits of the customer's fields.
constexpr int kSalutationLength = 15;
constexpr int kPersonNameLength = 25;
constexpr int kCompanyLength = 41;
constexpr int kStreetLength = 41;
constexpr int kCityLength = 41;
constexpr int kStateLength = 21;
constexpr int kPostalCodeLength = 13;
constexpr int kCountryLength = 31;
constexpr int kPhoneLength = 21;
constexpr int kEmailLength = 99;

void AddAddress(CQbxmlElement& parent, const char* name, const CCustomer& customer)
{
    CQbxmlElement& address = parent.AddChild(name);
    address.AddTextIfAny("Addr1", CQuickBooksBase::ToSdkString(customer.GetStreet(), kStreetLength));
    address.AddTextIfAny("Addr2", CQuickBooksBase::ToSdkString(customer.GetStreet2(), kStreetLength));
    address.AddTextIfAny("City", CQuickBooksBase::ToSdkString(customer.GetCity(), kCityLength));
    address.AddTextIfAny("State", CQuickBooksBase::ToSdkString(customer.GetState(), kStateLength));
    address.AddTextIfAny("PostalCode", CQuickBooksBase::ToSdkString(customer.GetZip(), kPostalCodeLength));
    address.AddTextIfAny("Country", CQuickBooksBase::ToSdkString(customer.GetCountry(), kCountryLength));
}

std::string CustomerName(const CCustomer& customer)
{
    return CQuickBooksBase::JoinNameForSdk(
        customer.GetFirstName(), customer.GetLastName(), kQbCustomerNameLength);
}

} // namespace

CQuickBooksBase::CQuickBooksBase(TslWindow* parent)
    : m_parent(parent)
{
}

CQuickBooksBase::~CQuickBooksBase() = default;

std::string CQuickBooksBase::GetAppId() const
{
    return ToSdkString(GetTslString(kQbStringAppId), 0);
}

std::string CQuickBooksBase::GetAppName() const
{
    return ToSdkString(GetTslString(kQbStringAppName), 0);
}

bool CQuickBooksBase::TestConnection(CQbRequestProcessor& processor)
{
    try {
        processor.OpenConnection(GetAppId(), GetAppName(), kQbConnectLocal);
        processor.BeginSession(std::string(), kQbOpenModeDoNotCare);
        processor.EndSession();
        processor.CloseConnection();
        return true;
    } catch (const CQuickBooksError& error) {
        std::string text = GetTslString(kQbStringNotReachable);
        if (!error.GetDetail().empty())
            text += "\n\n" + error.GetDetail();
        GetMessageHelper()->NotifyText(text, MB_OK, m_parent);
        return false;
    }
}

std::string CQuickBooksBase::ToSdkString(const std::string& text, int maxLength)
{
    return CutSdkText(text, maxLength);
}

std::string CQuickBooksBase::JoinNameForSdk(const std::string& first, const std::string& last, int maxLength)
{
    if (first.empty())
        return ToSdkString(last, maxLength);
    if (last.empty())
        return ToSdkString(first, maxLength);
    return ToSdkString(first + " " + last, maxLength);
}

bool CQuickBooksBase::ValidateInput(const CCustomer* customer)
{
    if (!customer)
        return false;
    if ((customer->GetFirstName() + customer->GetLastName()).empty() || customer->GetEmail().empty()
        || customer->GetStreet().empty()) {
        GetMessageHelper()->Notify(kQbStringCustomerInvalid, MB_OK, m_parent);
        return false;
    }
    return true;
}

bool CQuickBooksBase::ValidateInput(const CQbAccountDescriptor* account)
{
    if (!account)
        return false;
    // A type QuickBooks does not know could not be sent at all.
    if (account->name.empty() || QbAccountTypeName(account->type).empty()) {
        GetMessageHelper()->Notify(kQbStringAccountInvalid, MB_OK, m_parent);
        return false;
    }
    return true;
}

CQbxmlElement& CQuickBooksBase::StartRequest(
    CQbxmlRequestSet& set, const std::string& request, const std::string& body)
{
    set.SetOnError(EQbOnError::StopOnError);
    CQbxmlElement& element = set.AppendRequest(request);
    return body.empty() ? element : element.AddChild(body);
}

CQbxmlResponse CQuickBooksBase::Exchange(CQbRequestProcessor& session, const CQbxmlRequestSet& set)
{
    return CQbxmlResponse::Parse(session.ProcessRequest(set.ToText()));
}

int CQuickBooksBase::FinishAdd(
    const CQbxmlResponse& response, unsigned int failureMessage, const std::string& recordName)
{
    const int status = response.GetStatusCode();
    if (status == 0)
        return status;
    if (IsSuccessStatus(status)) {
        GetMessageHelper()->NotifyText(FillText(GetTslString(kQbStringAddWarning),
                                           { recordName, response.GetStatusMessage(), std::to_string(status) }),
            MB_OK, m_parent);
        return status;
    }
    GetMessageHelper()->Error(failureMessage, MB_OK, m_parent);
    return status;
}

int CQuickBooksBase::Query(CQbRequestProcessor& session, const std::string& requestName,
    const std::string& name, const std::function<void(CQbxmlElement&)>& addFilters,
    const std::function<bool(const CQbxmlElement&)>& matches)
{
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& query = StartRequest(set, requestName, std::string());
    CQbxmlElement& filter = query.AddChild("NameFilter");
    filter.AddText("MatchCriterion", "StartsWith");
    filter.AddText("Name", name);
    if (addFilters)
        addFilters(query);
    const CQbxmlResponse response = Exchange(session, set);
    // The filter also returns longer names that start with the one asked for.
    for (const CQbxmlElement* record : response.GetRecords()) {
        if (matches(*record))
            return kQbFound;
    }
    return kQbNotFound;
}

int CQuickBooksBase::FindCustomer(CQbRequestProcessor& session, const CCustomer* customer)
{
    if (!ValidateInput(customer))
        return kQbInvalidInput;
    const std::string name = CustomerName(*customer);
    return Query(session, "CustomerQueryRq", name, nullptr,
        [&](const CQbxmlElement& record) { return record.GetChildText("Name") == name; });
}

int CQuickBooksBase::AddCustomer(CQbRequestProcessor& session, const CCustomer* customer)
{
    if (!ValidateInput(customer))
        return kQbInvalidInput;
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, "CustomerAddRq", "CustomerAdd");
    const std::string name = CustomerName(*customer);
    add.AddText("Name", name);
    add.AddTextIfAny("CompanyName", ToSdkString(customer->GetCompanyName(), kCompanyLength));
    add.AddTextIfAny("Salutation", ToSdkString(customer->GetTitle(), kSalutationLength));
    add.AddTextIfAny("FirstName", ToSdkString(customer->GetFirstName(), kPersonNameLength));
    add.AddTextIfAny("LastName", ToSdkString(customer->GetLastName(), kPersonNameLength));
    // The customer is billed and served at the same address.
    AddAddress(add, "BillAddress", *customer);
    AddAddress(add, "ShipAddress", *customer);
    add.AddTextIfAny("Phone", ToSdkString(customer->GetWorkPhone(), kPhoneLength));
    add.AddTextIfAny("AltPhone", ToSdkString(customer->GetHomePhone(), kPhoneLength));
    add.AddTextIfAny("Fax", ToSdkString(customer->GetFax(), kPhoneLength));
    add.AddTextIfAny("Email", ToSdkString(customer->GetEmail(), kEmailLength));
    return FinishAdd(Exchange(session, set), kQbStringCustomerAddFailed, name);
}

int CQuickBooksBase::FindAccount(CQbRequestProcessor& session, const CQbAccountDescriptor* account)
{
    if (!ValidateInput(account))
        return kQbInvalidInput;
    const std::string wanted = ToSdkString(account->name, kQbNameLength);
    return Query(
        session, "AccountQueryRq", ToSdkString(account->name, 0),
        [&](CQbxmlElement& query) { query.AddText("AccountType", QbAccountTypeName(account->type)); },
        [&](const CQbxmlElement& record) {
            return ToSdkString(record.GetChildText("Name"), kQbNameLength) == wanted;
        });
}

int CQuickBooksBase::AddAccount(CQbRequestProcessor& session, const CQbAccountDescriptor* account)
{
    if (!ValidateInput(account))
        return kQbInvalidInput;
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, "AccountAddRq", "AccountAdd");
    const std::string name = ToSdkString(account->name, kQbNameLength);
    add.AddText("Name", name);
    add.AddText("AccountType", QbAccountTypeName(account->type));
    return FinishAdd(Exchange(session, set), kQbStringAccountAddFailed, name);
}

int CQuickBooksBase::FindMaterialItem(CQbRequestProcessor& session, const CProposalItem& line)
{
    const std::string name = ToSdkString(line.GetStyleCode(), kQbNameLength);
    return Query(session, "ItemNonInventoryQueryRq", name, nullptr,
        [&](const CQbxmlElement& record) { return record.GetChildText("Name") == name; });
}

int CQuickBooksBase::AddMaterialItem(
    CQbRequestProcessor& session, const CProposalItem& line, const CQbAccountDescriptor& account)
{
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, "ItemNonInventoryAddRq", "ItemNonInventoryAdd");
    const std::string name = ToSdkString(line.GetStyleCode(), kQbNameLength);
    add.AddText("Name", name);
    add.AddText("IsActive", "true");
    CQbxmlElement& sales = add.AddChild("SalesOrPurchase");
    sales.AddTextIfAny("Desc", ToSdkString(line.GetName(), kQbNameLength));
    sales.AddText("Price", TslFormatFixed(line.GetUnitPrice(), 2));
    sales.AddReference("AccountRef", ToSdkString(account.name, kQbNameLength));
    return FinishAdd(Exchange(session, set), kQbStringItemAddFailed, name);
}

int CQuickBooksBase::FindSalesTaxItem(CQbRequestProcessor& session, CQbSalesTaxItemRecord* found)
{
    return Query(session, "ItemSalesTaxQueryRq", kQbSalesTaxItemName, nullptr, [&](const CQbxmlElement& record) {
        if (record.GetChildText("Name") != kQbSalesTaxItemName)
            return false;
        if (found) {
            found->listId = record.GetChildText("ListID");
            found->editSequence = record.GetChildText("EditSequence");
            found->taxRate = record.GetChildText("TaxRate");
        }
        return true;
    });
}

int CQuickBooksBase::AddSalesTaxItem(CQbRequestProcessor& session, float taxRate)
{
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, "ItemSalesTaxAddRq", "ItemSalesTaxAdd");
    add.AddText("Name", ToSdkString(kQbSalesTaxItemName, kQbNameLength));
    add.AddText("ItemDesc", ToSdkString(kQbSalesTaxItemDesc, kQbDescriptionLength));
    add.AddText("TaxRate", FormatPercent(taxRate));
    add.AddReference("TaxVendorRef", kQbVendorName);
    return FinishAdd(Exchange(session, set), kQbStringTaxItemAddFailed, kQbSalesTaxItemName);
}

int CQuickBooksBase::ChangeSalesTaxRate(
    CQbRequestProcessor& session, const CQbSalesTaxItemRecord& item, float taxRate)
{
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& mod = StartRequest(set, "ItemSalesTaxModRq", "ItemSalesTaxMod");
    mod.AddText("ListID", item.listId);
    mod.AddText("EditSequence", item.editSequence);
    mod.AddText("TaxRate", FormatPercent(taxRate));
    return FinishAdd(Exchange(session, set), kQbStringTaxItemModFailed, kQbSalesTaxItemName);
}

int CQuickBooksBase::FindVendor(CQbRequestProcessor& session)
{
    return Query(session, "VendorQueryRq", kQbVendorName, nullptr,
        [](const CQbxmlElement& record) { return record.GetChildText("Name") == kQbVendorName; });
}

int CQuickBooksBase::AddVendor(CQbRequestProcessor& session)
{
    CQbxmlRequestSet set("US", 3, 0);
    StartRequest(set, "VendorAddRq", "VendorAdd").AddText("Name", kQbVendorName);
    return FinishAdd(Exchange(session, set), kQbStringVendorAddFailed, kQbVendorName);
}

int CQuickBooksBase::FindSalesTaxCode(CQbRequestProcessor& session, const std::string& code)
{
    const std::string name = ToSdkString(code, 0);
    return Query(session, "SalesTaxCodeQueryRq", name, nullptr,
        [&](const CQbxmlElement& record) { return record.GetChildText("Name") == name; });
}

int CQuickBooksBase::AddSalesTaxCode(CQbRequestProcessor& session, const std::string& code)
{
    CQbxmlRequestSet set("US", 3, 0);
    CQbxmlElement& add = StartRequest(set, "SalesTaxCodeAddRq", "SalesTaxCodeAdd");
    const std::string name = ToSdkString(code, kQbTaxCodeLength);
    const bool taxable = code.find("Tax") != std::string::npos;
    add.AddText("Name", name);
    add.AddText("IsTaxable", taxable ? "true" : "false");
    add.AddText("Desc", ToSdkString(taxable ? "Taxable" : "Non-Taxable", kQbNameLength));
    return FinishAdd(Exchange(session, set), kQbStringTaxCodeAddFailed, name);
}

bool CQuickBooksBase::EnsureVendor(CQbRequestProcessor& session)
{
    const int found = FindVendor(session);
    if (found == kQbFound)
        return true;
    if (found == kQbNotFound)
        return IsSuccessStatus(AddVendor(session));
    GetMessageHelper()->Error(kQbStringVendorCheckFailed, MB_OK, m_parent);
    return false;
}

bool CQuickBooksBase::EnsureSalesTaxItem(CQbRequestProcessor& session, float taxRate)
{
    // The new item names the vendor as its tax agency; a missing vendor makes
    // the add below fail with its own message.
    EnsureVendor(session);
    CQbSalesTaxItemRecord item;
    const int found = FindSalesTaxItem(session, &item);
    if (found == kQbFound) {
        if (TslAtoF(item.taxRate.c_str()) == TslAtoF(FormatPercent(taxRate).c_str()))
            return true;
        return IsSuccessStatus(ChangeSalesTaxRate(session, item, taxRate));
    }
    if (found == kQbNotFound)
        return IsSuccessStatus(AddSalesTaxItem(session, taxRate));
    GetMessageHelper()->Error(kQbStringTaxItemCheckFailed, MB_OK, m_parent);
    return false;
}

bool CQuickBooksBase::EnsureSalesTaxCode(CQbRequestProcessor& session, const std::string& code)
{
    if (code.empty())
        return true;
    const int found = FindSalesTaxCode(session, code);
    if (found == kQbFound)
        return true;
    if (found == kQbNotFound)
        return IsSuccessStatus(AddSalesTaxCode(session, code));
    GetMessageHelper()->Error(kQbStringTaxCodeCheckFailed, MB_OK, m_parent);
    return false;
}

std::string CQuickBooksBase::FormatPercent(float rate)
{
    std::string text = TslFormatFixed(rate, 4);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? std::string("0") : text;
}
