#pragma once

#include <QComboBox>

#include <vector>

class CLineItem;

// A drop-down list of every line item of the line-item database (type and
// style code), then "No Line Item". The item data of an entry is its line
// item, owned by the database (null for "No Line Item"). Like the material
// list it refills itself when the database no longer matches its entries.
class CLineItemCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CLineItemCombo(QWidget* parent = nullptr);

    // Refills from the database and selects the first entry.
    void FillLineItems();
    // Selects the entry of that line item; null selects "No Line Item"; a
    // line item the list lacks leaves the selection as it is.
    void SelectLineItem(const CLineItem* item);
    // The line item of the selected entry; null for "No Line Item" or none.
    CLineItem* GetSelectedLineItem();

    void showPopup() override;

private:
    struct ShownItem {
        const CLineItem* item;
        QString text;
    };
    std::vector<ShownItem> ReadDatabase() const;
    void FollowDatabase();
    void Fill(const std::vector<ShownItem>& shown);
    CLineItem* GetItemLineItem(int index) const;

    std::vector<ShownItem> m_shown;
};
