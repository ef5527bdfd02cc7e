#pragma once

#include "dialogs/materials/DatabaseListPage.h"

// "Line Items": the line-item database. Materials hold their own copies of
// the line items attached to them, so changing or deleting a record here
// leaves the materials as they are.
class CLineItemsPage : public CDatabaseListPage {
    Q_OBJECT
public:
    explicit CLineItemsPage(QWidget* parent = nullptr);

protected:
    int RecordCount() const override;
    QStringList RowTexts(int index) const override;
    int AddRecord(int copyOf) override;
    bool EditRecord(int index) override;
    bool DeleteRecord(int index) override;
    bool ImportFile(const std::string& path, std::string& error) override;
    bool ExportFile(const std::string& path, std::string& error) override;
};
