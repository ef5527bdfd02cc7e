#include "dialogs/project/CustomInfoPage.h"
#include "dialogs/project/JobSiteInfoPage.h"
#include "dialogs/project/ProjectInfoPage.h"
#include "dialogs/project/ProjectInfomationSheet.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"
#include "projectfile/ProjectInfo.h"
#include "support/ScriptedDialogRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class ProjectInfomationSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCustomer* record = GetCustomerFactory()->Create();
        record->SetFirstName("Ann");
        record->SetLastName("Lee");
        record->SetEmail("ann@example.com");
        ASSERT_TRUE(GetCustomerDatabase()->Add(record));
        customer = GetProjectInfo()->GetCustomer();
        CCustomer blank;
        CopyFields(blank);
    }
    void TearDown() override
    {
        GetCustomerDatabase()->RemoveAll();
        CCustomer blank;
        CopyFields(blank);
        GetProjectInfo()->SetSiteCountry("");
        GetProjectInfo()->SetSiteStreet("");
        GetProjectInfo()->SetStatus("");
    }
    void CopyFields(const CCustomer& from)
    {
        customer->SetFirstName(from.GetFirstName());
        customer->SetLastName(from.GetLastName());
        customer->SetCountry(from.GetCountry());
        customer->SetStreet(from.GetStreet());
        customer->SetCity(from.GetCity());
        customer->SetEmail(from.GetEmail());
    }
    // Runs the sheet: the step shows pages and types, then presses OK.
    int Run(std::function<void(CProjectInfomationSheet&)> step)
    {
        CProjectInfomationSheet sheet;
        runner.Then([&](QDialog& d) {
            step(static_cast<CProjectInfomationSheet&>(d));
            d.accept();
        });
        return sheet.DoModal();
    }

    CScriptedDialogRunner runner;
    CCustomer* customer = nullptr;
};

TEST_F(ProjectInfomationSheetTest, OkWithoutShowingTheCustomerPageSavesNothingToTheDatabase)
{
    customer->SetFirstName("Bob");
    Run([](CProjectInfomationSheet& sheet) {
        sheet.GetProjectPage()->m_status->setEditText(QStringLiteral("Waiting for carpet"));
    });
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 1);
    EXPECT_EQ(customer->GetFirstName(), "Bob");
    EXPECT_EQ(GetProjectInfo()->GetStatus(), "Waiting for carpet");
}

TEST_F(ProjectInfomationSheetTest, ACustomerNamedInOtherCaseIsANewRecordFiledAfterTheOther)
{
    Run([](CProjectInfomationSheet& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.GetCustomerPage());
        sheet.GetCustomerPage()->Field("firstName")->setText(QStringLiteral("ann"));
        sheet.GetCustomerPage()->Field("lastName")->setText(QStringLiteral("lee"));
    });
    CCustomerDatabase* database = GetCustomerDatabase();
    ASSERT_EQ(database->GetCount(), 2);
    EXPECT_EQ(database->GetAt(0)->GetFirstName(), "Ann");
    EXPECT_EQ(database->GetAt(1)->GetFirstName(), "ann");
    EXPECT_EQ(customer->GetLastName(), "lee");
}

TEST_F(ProjectInfomationSheetTest, TheSameNameOverwritesTheRecordFieldByField)
{
    Run([](CProjectInfomationSheet& sheet) {
        sheet.Tabs()->setCurrentWidget(sheet.GetCustomerPage());
        sheet.GetCustomerPage()->Field("firstName")->setText(QStringLiteral("Ann"));
        sheet.GetCustomerPage()->Field("lastName")->setText(QStringLiteral("Lee"));
        sheet.GetCustomerPage()->Field("email")->setText(QStringLiteral("new@example.com"));
    });
    ASSERT_EQ(GetCustomerDatabase()->GetCount(), 1);
    EXPECT_EQ(GetCustomerDatabase()->GetAt(0)->GetEmail(), "new@example.com");
}

TEST_F(ProjectInfomationSheetTest, ABlankCustomerAndAnEmptySiteStartInTheFirstCountry)
{
    CProjectInfomationSheet sheet;
    EXPECT_EQ(sheet.GetCustomerPage()->Country()->currentText(), QStringLiteral("United States of America"));
    EXPECT_EQ(sheet.GetJobSitePage()->m_country->currentText(), QStringLiteral("United States of America"));
    customer->SetCity("Springfield");
    CProjectInfomationSheet filled;
    EXPECT_TRUE(filled.GetCustomerPage()->Country()->currentText().isEmpty());
}

TEST_F(ProjectInfomationSheetTest, ApplyOnTheJobSiteStoresOnlyTheJobSite)
{
    CProjectInfomationSheet sheet;
    sheet.GetProjectPage()->m_status->setEditText(QStringLiteral("Quoted"));
    sheet.Tabs()->setCurrentWidget(sheet.GetJobSitePage());
    sheet.GetCustomerPage()->Field("street")->setText(QStringLiteral("12 Oak St"));
    CJobSiteInfoPage* site = sheet.GetJobSitePage();
    site->m_copy->click();
    EXPECT_EQ(site->m_street->text(), QStringLiteral("12 Oak St"));
    sheet.OnApplyNow();
    EXPECT_EQ(GetProjectInfo()->GetSiteStreet(), "12 Oak St");
    EXPECT_EQ(GetProjectInfo()->GetStatus(), "");
    EXPECT_EQ(customer->GetStreet(), "");
    EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
    // Coming back to the page, the copy box is unchecked again.
    sheet.Tabs()->setCurrentIndex(0);
    sheet.Tabs()->setCurrentWidget(site);
    EXPECT_FALSE(site->m_copy->isChecked());
}

} // namespace
