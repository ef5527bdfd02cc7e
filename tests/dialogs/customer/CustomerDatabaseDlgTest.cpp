#include "dialogs/customer/CustomerDatabaseDlg.h"
#include "dialogs/customer/CustomerDatabasePage.h"
#include "dialogs/customer/CustomerInfoDlg.h"
#include "projectfile/Customer.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerFactory.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

void Add(const char* first, const char* last, const char* city)
{
    CCustomer* record = GetCustomerFactory()->Create();
    record->SetFirstName(first);
    record->SetLastName(last);
    record->SetCity(city);
    ASSERT_TRUE(GetCustomerDatabase()->Add(record));
}

QStringList Column(const QTableWidget* list, int column)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts << list->item(row, column)->text();
    return texts;
}

void SetField(QDialog& dialog, const char* name, const char* text)
{
    dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromLatin1(text));
}

class CustomerDatabaseDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Add("Zoe", "Adams", "Boston");
        Add("Anna", "Smith", "Austin");
        Add("Carl", "Young", "Chicago");
    }
    void TearDown() override { GetCustomerDatabase()->RemoveAll(); }
    CScriptedDialogRunner runner;
    CFakeMessageBox boxes;
};

TEST_F(CustomerDatabaseDlgTest, ColumnClicksSortTheRowsOnScreenOnly)
{
    CCustomerDatabaseDlg dialog;
    QTableWidget* list = dialog.List();
    EXPECT_EQ(Column(list, 0), (QStringList { "Zoe Adams", "Anna Smith", "Carl Young" }));
    dialog.OnColumnClick(10);
    EXPECT_EQ(Column(list, 10), (QStringList { "Austin", "Boston", "Chicago" }));
    dialog.OnColumnClick(10);
    EXPECT_EQ(Column(list, 10), (QStringList { "Chicago", "Boston", "Austin" }));
    EXPECT_EQ(GetCustomerDatabase()->GetAt(0)->GetLastName(), "Adams");
    // New shows database order again.
    runner.ThenReject();
    dialog.OnNew();
    EXPECT_EQ(Column(list, 0), (QStringList { "Zoe Adams", "Anna Smith", "Carl Young" }));
}

TEST_F(CustomerDatabaseDlgTest, NewWithOnlyACompanyAddsNothingAndAClearedEditDeletes)
{
    CCustomerDatabaseDlg dialog;
    runner.Then([](QDialog& d) {
        SetField(d, "business", "Acme");
        d.accept();
    });
    dialog.OnNew();
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 3);

    dialog.List()->selectRow(1);
    runner.Then([](QDialog& d) {
        for (QLineEdit* edit : d.findChildren<QLineEdit*>())
            edit->clear();
        d.accept();
    });
    dialog.OnEdit();
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 2);
    EXPECT_EQ(Column(dialog.List(), 0), (QStringList { "Zoe Adams", "Carl Young" }));
}

TEST_F(CustomerDatabaseDlgTest, EditKeepsThePlaceWhileThePickerFilesTheRecordAgain)
{
    CCustomerDatabaseDlg dialog;
    dialog.List()->selectRow(0);
    runner.Then([](QDialog& d) {
        SetField(d, "lastName", "Zed");
        d.accept();
    });
    dialog.OnEdit();
    EXPECT_EQ(GetCustomerDatabase()->GetAt(0)->GetLastName(), "Zed");

    CCustomerDatabasePage picker;
    picker.List()->selectRow(0);
    runner.Then([](QDialog& d) {
        SetField(d, "lastName", "Zz");
        d.accept();
    });
    picker.OnDblClk();
    EXPECT_EQ(GetCustomerDatabase()->GetAt(2)->GetLastName(), "Zz");
    picker.List()->selectRow(2);
    picker.OnLoad();
    ASSERT_NE(picker.GetChosen(), nullptr);
    EXPECT_EQ(picker.GetChosen()->GetLastName(), "Zz");
}

TEST_F(CustomerDatabaseDlgTest, DeleteAsksAndRemovesEverySelectedRow)
{
    CCustomerDatabaseDlg dialog;
    QTableWidget* list = dialog.List();
    list->selectAll();
    boxes.QueueAnswer(IDNO);
    dialog.OnDelete();
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 3);
    EXPECT_EQ(boxes.Last().text, "Are you sure that you want to permanently delete the selected item(s)?");
    boxes.QueueAnswer(IDYES);
    dialog.OnDelete();
    EXPECT_EQ(GetCustomerDatabase()->GetCount(), 0);
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QStringLiteral("Edit"))->isEnabled());
}

} // namespace
