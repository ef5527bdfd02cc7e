#include "reports/accounting/QuickBooksBase.h"

#include "reports/accounting/ExportFixture.h"
#include "core/StringTable.h"
#include "reports/accounting/QbAccountDescriptor.h"

#include <gtest/gtest.h>

namespace {

struct CutCase {
    const char* name;
    std::string text;
    int limit;
    std::string expected;
};

class SdkTextCutTest : public ::testing::TestWithParam<CutCase> { };

TEST_P(SdkTextCutTest, CutsAfterWholeCharacters)
{
    const CutCase& c = GetParam();
    EXPECT_EQ(CQuickBooksBase::ToSdkString(c.text, c.limit), c.expected);
}

const CutCase kCutCases[] = {
    { "ExactLengthPasses", "ABCDE", 5, "ABCDE" },
    { "OneMoreLosesTheLast", "ABCDEF", 5, "ABCDE" },
    { "ZeroKeepsAll", std::string(5000, 'x'), 0, std::string(5000, 'x') },
    { "Empty", "", 31, "" },
    // "Müller": six characters, seven bytes.
    { "MultiByteCountsAsOne", "M\xC3\xBCller", 6, "M\xC3\xBCller" },
    { "NeverSplitsACharacter", "\xC3\xBC\xC3\xBC\xC3\xBC", 2, "\xC3\xBC\xC3\xBC" },
    { "FourByteCharacter", "a\xF0\x9F\x8F\xA0z", 2, "a\xF0\x9F\x8F\xA0" },
    { "StrayByteBecomesReplacement", "A\xFF" "B", 3, "A\xEF\xBF\xBD" "B" },
    { "ControlCharactersDropped", std::string("A\x01\x1B" "B\tC", 6), 0, "AB\tC" },
};

INSTANTIATE_TEST_SUITE_P(Texts, SdkTextCutTest, ::testing::ValuesIn(kCutCases),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

TEST(SdkNameJoin, JoinsWhatIsThereAndCutsAsAWhole)
{
    EXPECT_EQ(CQuickBooksBase::JoinNameForSdk("Ann", "Lee", 41), "Ann Lee");
    EXPECT_EQ(CQuickBooksBase::JoinNameForSdk("Ann", "", 41), "Ann");
    EXPECT_EQ(CQuickBooksBase::JoinNameForSdk("", "Lee", 41), "Lee");
    EXPECT_EQ(CQuickBooksBase::JoinNameForSdk("", "", 41), "");
    EXPECT_EQ(CQuickBooksBase::JoinNameForSdk("Ann", "Leeward", 6), "Ann Le");
}

TEST(SdkPercent, KeepsUpToFourDecimalsWithoutTrailingZeros)
{
    EXPECT_EQ(CQuickBooksBase::FormatPercent(8.25f), "8.25");
    EXPECT_EQ(CQuickBooksBase::FormatPercent(7.0f), "7");
    EXPECT_EQ(CQuickBooksBase::FormatPercent(8.875f), "8.875");
    EXPECT_EQ(CQuickBooksBase::FormatPercent(0.0f), "0");
}

class QuickBooksListTest : public ExportFixture {
protected:
    CQuickBooksBase m_base { nullptr };
};

TEST_F(QuickBooksListTest, AQueryWantsTheExactNameNotOneThatStartsWithIt)
{
    CCustomer* customer = GetProjectInfo()->GetCustomer();
    customer->SetFirstName("");
    customer->SetLastName("Smith");
    m_company.AddRecord("Customer", "Smithson");
    EXPECT_EQ(m_base.FindCustomer(m_company, customer), kQbNotFound);
    m_company.AddRecord("Customer", "Smith");
    EXPECT_EQ(m_base.FindCustomer(m_company, customer), kQbFound);
}

TEST_F(QuickBooksListTest, AnAccountIsAskedForByNameAndType)
{
    const CQbAccountDescriptor account { "proposal", 15 };
    m_company.AddRecord("Account", "proposals");
    EXPECT_EQ(m_base.FindAccount(m_company, &account), kQbNotFound);
    const CQbxmlElement& query = m_company.GetRequest(0);
    EXPECT_EQ(query.FindChild("NameFilter")->GetChildText("Name"), "proposal");
    EXPECT_EQ(query.GetChildText("AccountType"), "OtherIncome");
    m_company.AddRecord("Account", "proposal");
    EXPECT_EQ(m_base.FindAccount(m_company, &account), kQbFound);

    const CQbAccountDescriptor unnamed { "", 15 };
    EXPECT_EQ(m_base.FindAccount(m_company, &unnamed), kQbInvalidInput);
    EXPECT_EQ(m_boxes.Last().text, GetTslString(41747));
    EXPECT_EQ(m_company.GetRequestTexts().size(), 2u);
}

struct TaxCodeCase {
    const char* name;
    const char* code;
    const char* sentName;
    const char* desc;
    const char* taxable;
};

class SalesTaxCodeTest : public QuickBooksListTest, public ::testing::WithParamInterface<TaxCodeCase> { };

TEST_P(SalesTaxCodeTest, IsAddedWithItsDescriptionAndCutToThree)
{
    const TaxCodeCase& c = GetParam();
    EXPECT_TRUE(m_base.EnsureSalesTaxCode(m_company, c.code));
    ASSERT_EQ(m_company.GetRequestNames(), (std::vector<std::string> { "SalesTaxCodeQueryRq", "SalesTaxCodeAddRq" }));
    EXPECT_EQ(m_company.GetRequest(0).FindChild("NameFilter")->GetChildText("Name"), c.code);
    const CQbxmlElement& add = *m_company.GetRequest(1).FindChild("SalesTaxCodeAdd");
    EXPECT_EQ(add.GetChildText("Name"), c.sentName);
    EXPECT_EQ(add.GetChildText("Desc"), c.desc);
    EXPECT_EQ(add.GetChildText("IsTaxable"), c.taxable);
}

const TaxCodeCase kTaxCodes[] = {
    { "TaxAnywhere", "SalesTax", "Sal", "Taxable", "true" },
    { "OtherLetters", "Exm", "Exm", "Non-Taxable", "false" },
    { "LongerCodeIsCut", "OutOfState", "Out", "Non-Taxable", "false" },
};

INSTANTIATE_TEST_SUITE_P(Codes, SalesTaxCodeTest, ::testing::ValuesIn(kTaxCodes),
    [](const ::testing::TestParamInfo<TaxCodeCase>& info) { return std::string(info.param.name); });

TEST_F(QuickBooksListTest, AnEmptySalesTaxCodeIsPresentWithoutAsking)
{
    EXPECT_TRUE(m_base.EnsureSalesTaxCode(m_company, ""));
    EXPECT_TRUE(m_company.GetRequestTexts().empty());
}

TEST_F(QuickBooksListTest, TextsAreEscapedAndReadBackUnchanged)
{
    CCustomer* customer = GetProjectInfo()->GetCustomer();
    customer->SetFirstName("Ann & <Bob>");
    customer->SetLastName("O'Neil \"Jr\"");
    EXPECT_EQ(m_base.AddCustomer(m_company, customer), 0);
    EXPECT_NE(m_company.GetRequestTexts().back().find("<Name>Ann &amp; &lt;Bob&gt; O'Neil \"Jr\"</Name>"),
        std::string::npos);
    EXPECT_EQ(m_base.FindCustomer(m_company, customer), kQbFound);
}

} // namespace
