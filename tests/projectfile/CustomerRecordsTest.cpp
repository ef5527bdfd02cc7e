#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"
#include "projectfile/ProjectInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

CCustomer* MakeCustomer(const std::string& last, const std::string& first, const std::string& email = "")
{
    CCustomer* customer = GetCustomerFactory()->Create();
    customer->SetLastName(last);
    customer->SetFirstName(first);
    customer->SetEmail(email);
    return customer;
}

std::vector<std::string> NamesInOrder(const CCustomerDatabase& database)
{
    std::vector<std::string> names;
    for (int i = 0; i < database.GetCount(); ++i)
        names.push_back(database.GetAt(i)->GetLastName() + " " + database.GetAt(i)->GetFirstName());
    return names;
}

TEST(Customer, CloneCopiesEveryFieldAndTheIdAndClearResetsBoth)
{
    CCustomer record;
    record.SetId(3);
    record.SetFirstName("Anna");
    record.SetFax("555-0100");
    record.SetCountry("US");
    std::unique_ptr<CCustomer> copy(GetCustomerFactory()->Clone(&record));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetId(), 3);
    EXPECT_TRUE(CCustomerDatabase::Matches(copy.get(), &record));

    copy->Clear();
    EXPECT_EQ(copy->GetId(), -1);
    CCustomer empty;
    EXPECT_TRUE(CCustomerDatabase::Matches(copy.get(), &empty));
    EXPECT_TRUE(GetCustomerFactory()->Destroy(nullptr));
}

TEST(ProjectInfo, KeepsTheNameAndClearKeepsTheSameCustomerObject)
{
    CProjectInfo info;
    // The name is stored, so that a saved project's name comes back on load.
    info.SetName("Smith kitchen");
    EXPECT_EQ(info.GetName(), "Smith kitchen");
    EXPECT_TRUE(info.SetMeasurementDate(""));
    EXPECT_TRUE(info.SetInstallationDate("7/4/2006"));
    EXPECT_EQ(info.GetInstallationDate(), "7/4/2006");

    CCustomer* customer = info.GetCustomer();
    customer->SetLastName("Smith");
    customer->SetId(4);
    info.SetSiteCity("Austin");
    info.Clear();
    EXPECT_EQ(info.GetCustomer(), customer);
    EXPECT_EQ(customer->GetLastName(), "");
    EXPECT_EQ(customer->GetId(), -1);
    EXPECT_EQ(info.GetName(), "");
    EXPECT_EQ(info.GetSiteCity(), "");
    EXPECT_EQ(info.GetInstallationDate(), "");
}

TEST(CustomerDatabase, SortsByLastThenFirstNameWithUpperCaseFirstAndStableTies)
{
    CCustomerDatabase database;
    ASSERT_TRUE(database.Add(MakeCustomer("Smith", "Anna")));
    ASSERT_TRUE(database.Add(MakeCustomer("Adams", "Zoe")));
    ASSERT_TRUE(database.Add(MakeCustomer("Smith", "Aaron")));
    ASSERT_TRUE(database.Add(MakeCustomer("de Vries", "Jan")));
    ASSERT_TRUE(database.Add(MakeCustomer("Young", "Ed")));
    // An e-mail alone is enough, and an empty last name sorts first.
    ASSERT_TRUE(database.Add(MakeCustomer("", "", "x@example.com")));
    // Differs from Smith Anna only in the fax: accepted, after her.
    CCustomer* secondAnna = MakeCustomer("Smith", "Anna");
    secondAnna->SetFax("555-0199");
    ASSERT_TRUE(database.Add(secondAnna));

    EXPECT_EQ(NamesInOrder(database),
        (std::vector<std::string> {
            " ", "Adams Zoe", "Smith Aaron", "Smith Anna", "Smith Anna", "Young Ed", "de Vries Jan" }));
    EXPECT_EQ(database.GetAt(4), secondAnna);
}

TEST(CustomerDatabase, RefusesEmptyRecordsAndExactDuplicatesWhateverTheirId)
{
    CCustomerDatabase database;
    ASSERT_TRUE(database.Add(MakeCustomer("Smith", "Anna", "anna@example.com")));

    std::unique_ptr<CCustomer> duplicate(MakeCustomer("Smith", "Anna", "anna@example.com"));
    duplicate->SetId(17);
    EXPECT_FALSE(database.Add(duplicate.get()));

    std::unique_ptr<CCustomer> companyOnly(GetCustomerFactory()->Create());
    companyOnly->SetCompanyName("Acme Floors");
    companyOnly->SetHomePhone("555-0100");
    EXPECT_FALSE(database.Add(companyOnly.get()));
    EXPECT_FALSE(database.Add(nullptr));
    EXPECT_EQ(database.GetCount(), 1);
}

TEST(CustomerDatabase, NumbersUnnumberedRecordsByCountAndKeepsGivenIds)
{
    // As a file load does it: Young then Adams, each numbered on arrival.
    CCustomerDatabase database;
    database.Add(MakeCustomer("Young", "Ed"));
    database.Add(MakeCustomer("Adams", "Zoe"));
    EXPECT_EQ(database.GetAt(0)->GetLastName(), "Adams");
    EXPECT_EQ(database.GetAt(0)->GetId(), 1);
    EXPECT_EQ(database.GetAt(1)->GetId(), 0);

    CCustomer* numbered = MakeCustomer("Brown", "Bo");
    numbered->SetId(42);
    database.Add(numbered);
    EXPECT_EQ(numbered->GetId(), 42);

    // Ids are not renumbered on removal and can repeat.
    ASSERT_TRUE(database.RemoveAt(2));
    CCustomer* next = MakeCustomer("Clark", "Cy");
    database.Add(next);
    EXPECT_EQ(next->GetId(), 2);
}

TEST(CustomerDatabase, OutOfRangeIndexesAndForeignRecordsChangeNothing)
{
    CCustomerDatabase database;
    CCustomer* held = MakeCustomer("Smith", "Anna");
    database.Add(held);
    EXPECT_EQ(database.GetAt(-1), nullptr);
    EXPECT_EQ(database.GetAt(1), nullptr);
    EXPECT_FALSE(database.RemoveAt(-1));
    EXPECT_FALSE(database.RemoveAt(1));
    CCustomer stranger;
    EXPECT_FALSE(database.Remove(&stranger));
    EXPECT_FALSE(database.Remove(nullptr));
    EXPECT_EQ(database.GetCount(), 1);
    EXPECT_TRUE(database.Remove(held));
    EXPECT_EQ(database.GetCount(), 0);
}

} // namespace
