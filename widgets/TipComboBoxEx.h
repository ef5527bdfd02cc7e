#pragma once

#include "widgets/TipComboBox.h"

#include <QString>

class CTipListBox;

// The toolbar's material list: the field tip of CTipComboBox, and tips for
// the entries of the open list. The tip of entry i is the description of
// material i of the materials database (none past its end, so "No Material"
// after the materials shows none); the owner fills the entries in database
// order.
class CTipComboBoxEx : public CTipComboBox {
    Q_OBJECT
public:
    explicit CTipComboBoxEx(QWidget* parent = nullptr);

    void showPopup() override;
    void hidePopup() override;

    // The tip text of a list entry.
    virtual QString GetEntryTipText(int row) const;
    CTipListBox* GetListTips() const { return m_listTips; }

private:
    CTipListBox* m_listTips = nullptr;
};
