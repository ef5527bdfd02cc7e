#include "dialogs/project/JobSiteInfoPage.h"

#include "dialogs/customer/CustomerCombos.h"
#include "dialogs/project/CustomInfoPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QLineEdit* Edit(const char* name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

CJobSiteInfoPage::CJobSiteInfoPage(QWidget* parent)
    : QWidget(parent)
{
    m_street = Edit("siteStreet");
    m_street2 = Edit("siteStreet2");
    m_city = Edit("siteCity");
    m_zip = Edit("siteZip");
    m_state = MakeStateCombo(QStringLiteral("siteState"));
    m_country = MakeCountryCombo(QStringLiteral("siteCountry"));
    m_instruction = new QPlainTextEdit;
    m_instruction->setObjectName(QStringLiteral("instruction"));
    m_copy = new QCheckBox(QStringLiteral("Copy from customer address"));
    connect(m_copy, &QCheckBox::clicked, this, &CJobSiteInfoPage::OnCopyFromCustomer);

    auto* group = new QGroupBox(QStringLiteral("Job  Site  Address"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Address:"), m_street);
    form->addRow(QStringLiteral("Address 2:"), m_street2);
    form->addRow(QStringLiteral("City:"), m_city);
    form->addRow(QStringLiteral("State:"), m_state);
    form->addRow(QStringLiteral("Country:"), m_country);
    form->addRow(QStringLiteral("Zip:"), m_zip);
    form->addRow(QStringLiteral("Instruction:"), m_instruction);
    form->addRow(m_copy);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
}

void CJobSiteInfoPage::OnSetActive()
{
    m_copy->setChecked(false);
}

void CJobSiteInfoPage::OnCopyFromCustomer()
{
    if (!m_copy->isChecked() || m_customerPage == nullptr)
        return;
    m_street->setText(m_customerPage->Field("street")->text());
    m_street2->setText(m_customerPage->Field("street2")->text());
    m_city->setText(m_customerPage->Field("city")->text());
    SetComboText(m_state, m_customerPage->State()->currentText().toStdString());
    m_zip->setText(m_customerPage->Field("zip")->text());
    SetComboText(m_country, m_customerPage->Country()->currentText().toStdString());
}
