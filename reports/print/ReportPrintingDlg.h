#pragma once

#include "reports/print/ReportRowCollector.h"

#include <QDialog>

#include <map>
#include <memory>
#include <utility>

class CRoomMaterialReport;
class QCheckBox;
class QPrinter;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Report Printing": the estimate of the open project as report rows, shown
// as a tree of report contents with check boxes, by room or by material,
// with the fields of the clicked row beside it; Print hands the checked rows
// to the room/material report in the print preview.
class CReportPrintingDlg : public QDialog {
    Q_OBJECT
public:
    // The printer the report preview prints on; not owned.
    explicit CReportPrintingDlg(QPrinter* printer, QWidget* parent = nullptr);
    ~CReportPrintingDlg() override;

    void CollectRoomRows() { m_rows.CollectRoomRows(); }
    void CollectMaterialRows() { m_rows.CollectMaterialRows(); }
    const std::vector<CReportRoomRow>& GetRoomRows() const { return m_rows.GetRoomRows(); }
    const std::vector<CReportRoomMaterialRow>& GetRoomMaterialRows() const { return m_rows.GetRoomMaterialRows(); }
    const std::vector<CReportMaterialRow>& GetMaterialRows() const { return m_rows.GetMaterialRows(); }
    const std::vector<CReportMaterialRoomRow>& GetMaterialRoomRows() const { return m_rows.GetMaterialRoomRows(); }

    // What the report reads at every layout: 0 by room, 1 by material, and
    // the two option boxes.
    int GetGrouping() const { return m_grouping; }
    bool GetShowUserInfo() const;
    bool GetShowCompanyLogo() const;

    void SetGrouping(int grouping);
    // The click on a tree item's check box: the row's print flag becomes the
    // opposite of the item's check before the click; a room or material
    // that becomes checked checks its children too.
    void OnItemClicked(QTreeWidgetItem* item);
    void OnPrint();

    QTreeWidget* ContentsTree() const { return m_tree; }
    QTreeWidget* DetailsList() const { return m_details; }
    CRoomMaterialReport* GetReport() const { return m_report.get(); }

protected:
    void reject() override;

private:
    void FillTree();
    void ShowDetails(int row, int line);
    void AddDetail(const char* item, const std::string& value);
    int* PrintFlagOf(int row, int line);

    CReportRowCollector m_rows;
    QPrinter* m_printer;
    int m_grouping = 0;
    std::map<QTreeWidgetItem*, std::pair<int, int>> m_itemRows;
    QTreeWidgetItem* m_lastItem = nullptr;
    std::unique_ptr<CRoomMaterialReport> m_report;
    bool m_filling = false;

    QCheckBox* m_showLogo = nullptr;
    QCheckBox* m_showUser = nullptr;
    QRadioButton* m_byRoom = nullptr;
    QRadioButton* m_byMaterial = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTreeWidget* m_details = nullptr;
};
