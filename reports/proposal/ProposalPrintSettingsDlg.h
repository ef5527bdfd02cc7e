#pragma once

#include <QDialog>

#include <array>

class QCheckBox;

// "Proposal Print Settings": which line columns a printed page shows. In
// cost mode (0) it reads "Cost Print Settings" and offers the cost price and
// cost amount in place of the sales figures. Every box starts checked; OK
// keeps the choice, Cancel leaves the flags as they were.
class CProposalPrintSettingsDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode { kCostMode = 0, kSalesMode = 1 };
    explicit CProposalPrintSettingsDlg(int mode, QWidget* parent = nullptr);

    int GetPrintItemType() const { return m_flags[0]; }
    int GetPrintStyleCode() const { return m_flags[1]; }
    int GetPrintColorCode() const { return m_flags[2]; }
    int GetPrintUnit() const { return m_flags[3]; }
    int GetPrintPrice() const { return m_flags[4]; }
    int GetPrintQty() const { return m_flags[5]; }
    int GetPrintAmount() const { return m_flags[6]; }
    int GetPrintTaxRate() const { return m_flags[7]; }
    const std::array<int, 8>& Flags() const { return m_flags; }

    void accept() override;

private:
    int m_mode;
    std::array<int, 8> m_flags { 1, 1, 1, 1, 1, 1, 1, 1 };
    std::array<QCheckBox*, 8> m_boxes {};
};
