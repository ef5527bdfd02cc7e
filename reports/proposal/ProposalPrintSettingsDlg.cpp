#include "reports/proposal/ProposalPrintSettingsDlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

CProposalPrintSettingsDlg::CProposalPrintSettingsDlg(int mode, QWidget* parent)
    : QDialog(parent)
    , m_mode(mode)
{
    const bool cost = m_mode == kCostMode;
    setWindowTitle(cost ? QStringLiteral("Cost Print Settings") : QStringLiteral("Proposal Print Settings"));
    const QString captions[8] = { QStringLiteral("Item Type"), QStringLiteral("Style Code"),
        QStringLiteral("Color Code"), QStringLiteral("Unit"),
        cost ? QStringLiteral("Cost Price") : QStringLiteral("Sales Price"), QStringLiteral("Qty"),
        cost ? QStringLiteral("Cost Amt") : QStringLiteral("Sales Amt"), QStringLiteral("Tax Rate") };
    auto* group = new QGroupBox(QStringLiteral("Print Options"));
    auto* grid = new QGridLayout(group);
    for (int i = 0; i < 8; ++i) {
        m_boxes[i] = new QCheckBox(captions[i]);
        m_boxes[i]->setChecked(m_flags[i] != 0);
        grid->addWidget(m_boxes[i], i % 4, i / 4);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
}

void CProposalPrintSettingsDlg::accept()
{
    for (int i = 0; i < 8; ++i)
        m_flags[i] = m_boxes[i]->isChecked() ? 1 : 0;
    QDialog::accept();
}
