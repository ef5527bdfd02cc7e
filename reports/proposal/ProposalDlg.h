#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDateEdit;
class CProposal;
class CProposalItemList;
class CReportPage;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// The Proposal dialog: the project's proposal as an editable sheet with the
// two address blocks, the line grid, the quote's header fields and totals,
// and the Refresh, Save, Reload, Print and export commands. It works on a
// copy: the grid and fields write into a working proposal on every Refresh,
// and only Save writes into the project's proposal. Cancel leaves the
// project's proposal as the constructor and the last Save left it.
class CProposalDlg : public QDialog {
    Q_OBJECT
public:
    // Brings the project's proposal up to date (RefreshCurrentProposal) and
    // builds the estimate proposal the Reload command offers.
    explicit CProposalDlg(QWidget* parent = nullptr);
    ~CProposalDlg() override;

    CProposal* GetCurrent() const { return m_current; }
    CProposal* GetEstimateProposal() const { return m_estimate; }
    CProposal* GetWorkingProposal() const { return m_working; }
    CProposalItemList* Grid() const { return m_grid; }

    void LoadHeaderFromProposal(CProposal* proposal);
    void FillFromProposal(CProposal* proposal);
    void SaveToProposal(CProposal* proposal);

    // The buttons' commands.
    void OnRefresh();
    void OnSave();
    void OnReloadFromEstimate();
    void OnReloadFromSaved();
    void OnDeleteItems();
    void OnReportTypeChosen();

    // Grid rows.
    void AddEmptyRows(int from, int to);
    void ClearRowsFrom(int row);
    void FillRows(CProposal* proposal);
    void ReadItemsFromList(CProposal* proposal);
    void SetTaxMark(int row, float taxRate);
    QString GetRowTaxText(int row) const;
    void OnCellEdited(int row, int column);
    void LookUpStyleCode();

    // A cell's number, or -1 when the text is none; the marker characters
    // are taken out first.
    static double ParseNumberCell(const QString& text, QChar marker = QChar(), bool markerAtEnd = true);
    static bool IsNumberText(const QString& text, QChar marker = QChar(), bool markerAtEnd = true);
    // The rate between the first "(" and the last ")" of the Tax label;
    // "0.0000%" without such a pair.
    QString TaxLabelRateText() const;

    // The columns a printed page shows (Item Type, Style Code, Color Code,
    // Unit, Sales Price, Qty, Sales Amt, Tax Rate), from the print settings.
    const std::array<int, 8>& PrintColumns() const { return m_printColumns; }
    int GetPrintColumnFlag(int column) const
    {
        return column >= 0 && column < 8 ? m_printColumns[static_cast<std::size_t>(column)] : 0;
    }

    // Printing the sheets (0 Proposal Sheet, 1 Cost Sheet, 2 Work Sheet):
    // the report made for the last print or export row, null before.
    void OnPrint(int kind);
    void OnExportJpeg(int kind);
    CReportPage* GetReport() const { return m_report.get(); }
    // Export mode: the project image export drives the dialog unseen; the
    // pages go to the export path without a file dialog, with the current
    // proposal, and each page file is recorded as a saved diagram.
    void SetExportMode(int mode) { m_exportMode = mode; }
    int GetExportMode() const { return m_exportMode; }
    void SetExportPath(const std::string& path) { m_exportPath = path; }
    const std::string& GetExportPath() const { return m_exportPath; }
    // The page files the last export wrote.
    const std::vector<std::string>& GetExportedFiles() const { return m_exportedFiles; }

    // The popup rows of a button, as the user sees them.
    QMenu* ReloadMenu() const { return m_reloadMenu; }
    QMenu* PrintMenu() const { return m_printMenu; }
    QMenu* ExportJpegMenu() const { return m_jpegMenu; }
    QMenu* QuickBooksMenu() const { return m_quickBooksMenu; }
    QMenu* GridMenu() const { return m_gridMenu; }

    // Column index of each field, -1 where the column set has none.
    struct Columns {
        int itemType, styleCode = 1, colorCode = 2, unit = 3, quantity = 4;
        int costPrice, salesPrice, markup, salesAmount, subTotal, grossMargin, profit;
        int taxMark = 0;
    };
    const Columns& GetColumns() const { return m_columns; }

    static constexpr int kInitialRows = 500;

private:
    void BuildWindow();
    void SetupColumns();
    QMenu* MakeMenu(QPushButton* button, std::initializer_list<std::pair<const char*, int>> rows);
    void ReplaceReport(int kind);
    void ExportPagesAsJpeg();
    void OnQuickBooks(int row);
    bool ConfirmDataLoss();
    void SetTaxLabel(float rate);

    CProposal* m_current = nullptr;
    CProposal* m_estimate = nullptr;
    CProposal* m_working = nullptr;
    bool m_showCostAndProfit = true;
    // 1 when the last numeric edit was a price, 0 after a markup edit.
    int m_priceEdit = 1;
    std::array<int, 8> m_printColumns { 1, 1, 1, 1, 1, 1, 1, 1 };
    Columns m_columns {};
    std::unique_ptr<CReportPage> m_report;
    int m_exportMode = 0;
    std::string m_exportPath;
    std::vector<std::string> m_exportedFiles;

    CProposalItemList* m_grid = nullptr;
    QPlainTextEdit* m_toCustomer = nullptr;
    QPlainTextEdit* m_byCompany = nullptr;
    QPlainTextEdit* m_note = nullptr;
    QLineEdit* m_serialNumber = nullptr;
    QComboBox* m_reportType = nullptr;
    CDateEdit* m_date = nullptr;
    QLineEdit* m_term = nullptr;
    QLineEdit* m_salesAmount = nullptr;
    QLabel* m_taxLabel = nullptr;
    QLineEdit* m_taxAmount = nullptr;
    QLineEdit* m_grandTotal = nullptr;
    QLineEdit* m_deposit = nullptr;
    QLineEdit* m_balance = nullptr;
    QLabel* m_profitLabel = nullptr;
    QLineEdit* m_profit = nullptr;
    QMenu* m_reloadMenu = nullptr;
    QMenu* m_printMenu = nullptr;
    QMenu* m_jpegMenu = nullptr;
    QMenu* m_quickBooksMenu = nullptr;
    QMenu* m_gridMenu = nullptr;
};
