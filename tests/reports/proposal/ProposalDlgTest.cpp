#include "reports/proposal/ProposalDlg.h"
#include "reports/proposal/ProposalTestPlan.h"

#include "projectfile/ProposalItem.h"
#include "reports/proposal/InPlaceEdit.h"
#include "reports/proposal/ProposalItemList.h"
#include "reports/proposal/ProposalPrintSettingsDlg.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempFolder.h"
#include "reports/print/ProposalReport.h"
#include "reports/print/WorkSheetReport.h"
#include "projectfile/DiagramImageList.h"
#include "support/TempHome.h"
#include "core/AppFolders.h"
#include "projectfile/Customer.h"
#include "projectfile/ProjectInfo.h"
#include "reports/accounting/QuickBooksExport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

QString Field(const CProposalDlg& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
}

// Clicks a cell as the user does and types into the editor it opens.
void TypeIntoCell(CProposalDlg& dialog, int row, int column, const QString& keys)
{
    CProposalItemList* grid = dialog.Grid();
    grid->scrollTo(grid->model()->index(row, column));
    const QRect cell = grid->visualRect(grid->model()->index(row, column));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    auto* editor = qobject_cast<CInPlaceEdit*>(grid->OpenEditor());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, keys);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
}

class ProposalDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dialog = std::make_unique<CProposalDlg>();
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override { dialog.reset(); }

    CProposalTestPlan plan;
    std::unique_ptr<CProposalDlg> dialog;
};

TEST_F(ProposalDlgTest, OpensOnTheEstimateWithTotalsAndTheLinesInOrder)
{
    CProposalItemList* grid = dialog->Grid();
    const auto& c = dialog->GetColumns();
    EXPECT_EQ(grid->rowCount(), CProposalDlg::kInitialRows);
    EXPECT_EQ(grid->columnCount(), 13);
    const QStringList names { "Carpet", "Padding", "Labor", "Tile", "Cove Base" };
    for (int row = 0; row < names.size(); ++row)
        EXPECT_EQ(grid->CellText(row, c.itemType), names[row]);
    EXPECT_TRUE(grid->CellText(5, c.itemType).isEmpty());
    EXPECT_EQ(grid->TaxState(0), 2);
    EXPECT_EQ(grid->TaxState(2), 1);
    EXPECT_EQ(grid->TaxState(5), 0);
    // The item type is shown first and the tax mark where it stood.
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(c.itemType), 0);
    EXPECT_EQ(grid->horizontalHeader()->visualIndex(0), c.itemType);
    EXPECT_EQ(grid->CellText(0, c.quantity), QStringLiteral("16.00"));
    EXPECT_EQ(grid->CellText(0, c.salesPrice), QStringLiteral("18.5000"));
    EXPECT_EQ(grid->CellText(0, c.salesAmount), QStringLiteral("296.00"));

    CProposal* current = dialog->GetCurrent();
    EXPECT_EQ(Field(*dialog, "salesAmount"), QString::asprintf("%.2f", current->GetSubTotal()));
    EXPECT_EQ(Field(*dialog, "grandTotal"), QString::asprintf("%.2f", current->GetGrandTotal()));
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("taxLabel"))->text(), QStringLiteral("Tax (8.2500%):"));
    const double tax = Field(*dialog, "grandTotal").toDouble() - Field(*dialog, "salesAmount").toDouble();
    EXPECT_EQ(Field(*dialog, "taxAmount"), QString::asprintf("%.2f", tax));
    // Labour carries no tax: the tax is that of the other four lines.
    float taxed = 0.0f;
    for (int i = 0; i < current->GetItemCount(); ++i)
        if (current->GetItem(i)->GetName() != "Labor")
            taxed += RoundAsPrinted(current->GetItem(i)->GetAmount(), 2);
    EXPECT_NEAR(tax, taxed * 0.0825, 0.03);
}

TEST_F(ProposalDlgTest, TypedCellsFollowTheNumberRulesAndBadTextsChangeNothing)
{
    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    TypeIntoCell(*dialog, 0, c.quantity, QStringLiteral("1.2.3"));
    EXPECT_EQ(grid->CellText(0, c.quantity), QStringLiteral("1.23"));
    TypeIntoCell(*dialog, 0, c.quantity, QStringLiteral("-"));
    EXPECT_EQ(grid->CellText(0, c.quantity), QStringLiteral("1.23"));

    // A markup typed as "15%" prices the line 15 % over its cost.
    TypeIntoCell(*dialog, 1, c.markup, QStringLiteral("15"));
    EXPECT_EQ(grid->CellText(1, c.salesPrice), QStringLiteral("2.3000"));
    EXPECT_EQ(grid->CellText(1, c.markup), QStringLiteral("15.00%"));
    TypeIntoCell(*dialog, 1, c.salesPrice, QStringLiteral("3"));
    EXPECT_EQ(grid->CellText(1, c.markup), QStringLiteral("50.00%"));

    // Texts typed past the editor (a paste, a damaged save) are refused.
    CProposal* working = dialog->GetWorkingProposal();
    for (const char* bad : { "abc", "-1", "" }) {
        grid->SetCellText(1, c.quantity, QString::fromLatin1(bad));
        grid->SetCellText(1, c.markup, QStringLiteral("-1%"));
        dialog->OnCellEdited(1, c.markup);
        EXPECT_FLOAT_EQ(working->GetItem(1)->GetQuantity(), 16.0f) << bad;
        EXPECT_FLOAT_EQ(working->GetItem(1)->GetUnitPrice(), 3.0f) << bad;
    }
}

// A cost or price that is no number keeps the line's value, as a refused
// quantity does, and the cell shows that value again.
TEST_F(ProposalDlgTest, ARefusedCostOrPriceKeepsTheLinesValue)
{
    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    dialog->OnCellEdited(0, c.quantity); // the first edit makes the working copy
    ASSERT_NE(dialog->GetWorkingProposal(), nullptr);
    CProposalItem* line = dialog->GetWorkingProposal()->GetItem(0);
    const float cost = line->GetUnitCost();
    const float price = line->GetUnitPrice();
    const QString costText = grid->CellText(0, c.costPrice);
    const QString priceText = grid->CellText(0, c.salesPrice);
    for (const char* bad : { "7-", "abc", "1.2.3", "-5", "" }) {
        for (const int column : { c.costPrice, c.salesPrice }) {
            grid->SetCellText(0, column, QString::fromLatin1(bad));
            dialog->OnCellEdited(0, column);
            EXPECT_FLOAT_EQ(line->GetUnitCost(), cost) << bad;
            EXPECT_FLOAT_EQ(line->GetUnitPrice(), price) << bad;
            EXPECT_EQ(grid->CellText(0, c.costPrice), costText) << bad;
            EXPECT_EQ(grid->CellText(0, c.salesPrice), priceText) << bad;
        }
    }
}

TEST_F(ProposalDlgTest, CostAndPriceRoundToFourDecimalsAndShowTheMarkup)
{
    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    TypeIntoCell(*dialog, 0, c.costPrice, QStringLiteral("1.23456"));
    TypeIntoCell(*dialog, 0, c.salesPrice, QStringLiteral("2"));
    EXPECT_FLOAT_EQ(dialog->GetWorkingProposal()->GetItem(0)->GetUnitCost(), 1.2346f);
    EXPECT_EQ(grid->CellText(0, c.costPrice), QStringLiteral("1.2346"));
    EXPECT_EQ(grid->CellText(0, c.markup), QStringLiteral("62.00%"));
}

TEST_F(ProposalDlgTest, DeletingARowKeepsEveryOtherLinesCostAndTax)
{
    CFakeMessageBox boxes;
    boxes.QueueAnswer(IDOK);
    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    grid->selectRow(1);
    dialog->OnDeleteItems();
    CProposal* working = dialog->GetWorkingProposal();
    ASSERT_EQ(working->GetItemCount(), 4);
    EXPECT_EQ(working->GetItem(1)->GetName(), "Labor");
    EXPECT_FLOAT_EQ(working->GetItem(1)->GetUnitCost(), 4.0f);
    EXPECT_FLOAT_EQ(working->GetItem(1)->GetTaxRate(), 0.0f);
    EXPECT_FLOAT_EQ(working->GetItem(2)->GetUnitCost(), 2.0f);
    EXPECT_TRUE(grid->CellText(4, c.itemType).isEmpty());
    EXPECT_EQ(grid->rowCount(), CProposalDlg::kInitialRows - 1);
}

TEST_F(ProposalDlgTest, RefreshKeepsEachLinesOwnRateAndAToggledMarkTakesTheLabels)
{
    CProposal* current = dialog->GetCurrent();
    current->GetItem(3)->SetTaxRate(5.0f);
    dialog->FillFromProposal(current);
    dialog->OnRefresh();
    CProposal* working = dialog->GetWorkingProposal();
    EXPECT_FLOAT_EQ(working->GetItem(3)->GetTaxRate(), 5.0f);
    EXPECT_FLOAT_EQ(working->GetItem(0)->GetTaxRate(), 8.25f);

    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    const QRect labor = grid->visualRect(grid->model()->index(2, c.taxMark));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, labor.center());
    EXPECT_EQ(grid->TaxState(2), 2);
    EXPECT_FLOAT_EQ(working->GetItem(2)->GetTaxRate(), 8.25f);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, labor.center());
    EXPECT_FLOAT_EQ(working->GetItem(2)->GetTaxRate(), 0.0f);
}

TEST_F(ProposalDlgTest, SaveWritesTheProjectsProposalAndCancelKeepsIt)
{
    const auto& c = dialog->GetColumns();
    TypeIntoCell(*dialog, 0, c.quantity, QStringLiteral("20"));
    CProposal* current = dialog->GetCurrent();
    EXPECT_FLOAT_EQ(current->GetItem(0)->GetQuantity(), 16.0f);
    dialog->OnSave();
    EXPECT_EQ(GetKeepProposalFlag(), 1);
    EXPECT_FLOAT_EQ(current->GetItem(0)->GetQuantity(), 20.0f);
    TypeIntoCell(*dialog, 0, c.quantity, QStringLiteral("30"));
    dialog->reject();
    EXPECT_FLOAT_EQ(current->GetItem(0)->GetQuantity(), 20.0f);

    // A kept proposal is what the dialog opens on next time.
    CProposalDlg again;
    EXPECT_EQ(again.Grid()->CellText(0, c.quantity), QStringLiteral("20.00"));
}

TEST_F(ProposalDlgTest, ReloadAsksFirstAndBringsTheEstimateBack)
{
    const auto& c = dialog->GetColumns();
    TypeIntoCell(*dialog, 0, c.quantity, QStringLiteral("20"));
    CFakeMessageBox boxes;
    boxes.QueueAnswer(IDCANCEL);
    dialog->OnReloadFromEstimate();
    EXPECT_EQ(dialog->Grid()->CellText(0, c.quantity), QStringLiteral("20.00"));
    EXPECT_EQ(boxes.Last().text, "The current data will be lost! Do you want to continue?");
    boxes.QueueAnswer(IDOK);
    dialog->OnReloadFromEstimate();
    EXPECT_EQ(dialog->Grid()->CellText(0, c.quantity), QStringLiteral("16.00"));
}

TEST_F(ProposalDlgTest, StyleCodeListsTheMaterialsOfTheItemType)
{
    const auto& c = dialog->GetColumns();
    CProposalItemList* grid = dialog->Grid();
    const QRect code = grid->visualRect(grid->model()->index(0, c.styleCode));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, code.center());
    auto* combo = qobject_cast<QComboBox*>(grid->OpenEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("Other"));
    QTest::keyClick(combo, Qt::Key_Escape);
    // A row without an item type edits its code as text; the colour code
    // opens nothing.
    const QRect empty = grid->visualRect(grid->model()->index(6, c.styleCode));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, empty.center());
    EXPECT_NE(qobject_cast<CInPlaceEdit*>(grid->OpenEditor()), nullptr);
    grid->setFocus();
    QApplication::processEvents();
    const QRect color = grid->visualRect(grid->model()->index(0, c.colorCode));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, color.center());
    EXPECT_EQ(grid->OpenEditor(), nullptr);
}

TEST(ProposalNumberTextTest, Rules)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = { { "12.5", 12.5 }, { "", -1 }, { "1.2.3", -1 }, { "a1", -1 }, { "-", 0 }, { "--1", -1 },
        { ".5", 0.5 }, { "7-", -1 }, { "7-1", -1 }, { "-7", -7 } };
    for (const Case& test : cases)
        EXPECT_DOUBLE_EQ(CProposalDlg::ParseNumberCell(QString::fromLatin1(test.text)), test.value) << test.text;
    EXPECT_DOUBLE_EQ(CProposalDlg::ParseNumberCell(QStringLiteral("15%"), QLatin1Char('%'), true), 15.0);
    EXPECT_DOUBLE_EQ(CProposalDlg::ParseNumberCell(QStringLiteral("15"), QLatin1Char('%'), true), 15.0);
}

TEST(ProposalPrintSettingsTest, CostModeNamesTheCostColumnsAndOkKeepsTheChoice)
{
    CProposalPrintSettingsDlg cost(CProposalPrintSettingsDlg::kCostMode);
    EXPECT_EQ(cost.windowTitle(), QStringLiteral("Cost Print Settings"));
    QStringList captions;
    for (QCheckBox* box : cost.findChildren<QCheckBox*>())
        captions << box->text();
    EXPECT_TRUE(captions.contains(QStringLiteral("Cost Price")));
    EXPECT_TRUE(captions.contains(QStringLiteral("Cost Amt")));
    cost.findChildren<QCheckBox*>().at(5)->setChecked(false);
    cost.reject();
    EXPECT_EQ(cost.GetPrintQty(), 1);
    cost.accept();
    EXPECT_EQ(cost.GetPrintQty(), 0);
    CProposalPrintSettingsDlg sales(CProposalPrintSettingsDlg::kSalesMode);
    EXPECT_EQ(sales.windowTitle(), QStringLiteral("Proposal Print Settings"));
}

TEST_F(ProposalDlgTest, CreateEstimatesSavesAndSendsTheWorkingProposalToQuickBooks)
{
    CTempHome home;
    InitAppFolders();
    CCustomer* customer = GetProjectInfo()->GetCustomer();
    customer->SetFirstName("Ann");
    customer->SetLastName("Lee");
    customer->SetEmail("ann@example.com");
    customer->SetStreet("1 Main St");
    CFakeMessageBox boxes;

    // Create Invoice, Create Estimates, Enter Sales Receipt.
    dialog->QuickBooksMenu()->actions().at(1)->trigger();

    EXPECT_EQ(GetKeepProposalFlag(), 1);
    const std::filesystem::path request
        = std::filesystem::path(GetQuickBooksExchangeFolder(EQbTransaction::Estimate)) / "001-CustomerQueryRq.qbxml";
    EXPECT_TRUE(std::filesystem::exists(request));
    EXPECT_NE(boxes.Last().text.find(request.string()), std::string::npos);
    EXPECT_TRUE(dialog->isVisible());
    customer->Clear();
}

TEST_F(ProposalDlgTest, PrintCostSheetTakesTheColumnsChosenAndShowsTheDialogAgain)
{
    CScriptedDialogRunner runner;
    runner.Then([](QDialog& settings) {
        settings.findChildren<QCheckBox*>().at(5)->setChecked(false);
        settings.accept();
    });
    runner.ThenReject();
    // Print Proposal Sheet, Print Cost Sheet, Print Work Sheet.
    dialog->PrintMenu()->actions().at(1)->trigger();
    ASSERT_EQ(runner.Seen().size(), 2u);
    auto* report = dynamic_cast<CProposalReport*>(dialog->GetReport());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetReportKind(), 4);
    EXPECT_EQ(report->GetProposal(), dialog->GetWorkingProposal());
    EXPECT_EQ(dialog->GetPrintColumnFlag(5), 0);
    EXPECT_TRUE(dialog->isVisible());

    // The work sheet asks for no columns.
    runner.ThenReject();
    dialog->PrintMenu()->actions().at(2)->trigger();
    EXPECT_EQ(runner.Seen().size(), 3u);
    EXPECT_NE(dynamic_cast<CWorkSheetReport*>(dialog->GetReport()), nullptr);
}

TEST_F(ProposalDlgTest, ExportModeWritesTheCurrentProposalWithoutADialog)
{
    CTempFolder folder("proposal-pages");
    CFakeFileDialog files;
    GetSavedDiagramList()->Clear();
    dialog->SetExportMode(1);
    dialog->SetExportPath((folder.Path() / "offer.jpeg").string());
    dialog->OnExportJpeg(0);
    EXPECT_EQ(files.GetAskedCount(), 0);
    auto* report = dynamic_cast<CProposalReport*>(dialog->GetReport());
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->GetProposal(), dialog->GetCurrent());
    ASSERT_EQ(dialog->GetExportedFiles().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "offer.jpeg"));
    ASSERT_EQ(GetSavedDiagramList()->GetCount(), 1);
    EXPECT_EQ(GetSavedDiagramList()->GetAt(0)->fileName, "offer.jpeg");
    GetSavedDiagramList()->Clear();
}

} // namespace
