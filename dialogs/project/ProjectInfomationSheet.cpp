#include "dialogs/project/ProjectInfomationSheet.h"

#include "dialogs/customer/CustomerCombos.h"
#include "dialogs/project/CustomInfoPage.h"
#include "widgets/DateEdit.h"
#include "dialogs/project/JobSiteInfoPage.h"
#include "dialogs/project/ProjectInfoPage.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/ProjectInfo.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CProjectInfomationSheet::CProjectInfomationSheet(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Project Information"));
    m_project = new CProjectInfoPage;
    m_customer = new CCustomInfoPage(GetProjectInfo()->GetCustomer());
    m_jobSite = new CJobSiteInfoPage;
    m_jobSite->SetCustomerPage(m_customer);
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_project, QStringLiteral("Project Info"));
    m_tabs->addTab(m_customer, QStringLiteral("Customer Info"));
    m_tabs->addTab(m_jobSite, QStringLiteral("Job Site Info"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    m_apply = buttons->button(QDialogButtonBox::Apply);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &CProjectInfomationSheet::OnApplyNow);
    connect(m_tabs, &QTabWidget::currentChanged, this, &CProjectInfomationSheet::OnPageChanged);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    LoadProjectPage();
    LoadJobSitePage();
    LoadCustomerPage();
    m_apply->setEnabled(true);
}

int CProjectInfomationSheet::DoModal()
{
    const int result = RunDialog(*this);
    if (result == QDialog::Accepted) {
        StoreProjectPage();
        StoreJobSitePage();
        StoreCustomerPage();
    }
    return result;
}

void CProjectInfomationSheet::OnPageChanged(int index)
{
    if (m_tabs->widget(index) == m_customer)
        m_customer->SetShown();
    if (m_tabs->widget(index) == m_jobSite)
        m_jobSite->OnSetActive();
    m_apply->setEnabled(true);
}

void CProjectInfomationSheet::LoadProjectPage()
{
    const CProjectInfo* info = GetProjectInfo();
    m_project->m_status->setEditText(Text(info->GetStatus()));
    m_project->m_measurementDate->setText(Text(info->GetMeasurementDate()));
    m_project->m_serialNumber->setText(Text(info->GetPoNumber()));
    m_project->m_installationDate->setText(Text(info->GetInstallationDate()));
    m_project->m_installer->setEditText(Text(info->GetInstaller()));
    m_project->m_projectName->setText(Text(info->GetName()));
}

void CProjectInfomationSheet::LoadJobSitePage()
{
    const CProjectInfo* info = GetProjectInfo();
    m_jobSite->m_street->setText(Text(info->GetSiteStreet()));
    m_jobSite->m_street2->setText(Text(info->GetSiteStreet2()));
    m_jobSite->m_city->setText(Text(info->GetSiteCity()));
    SetComboText(m_jobSite->m_state, info->GetSiteState());
    SetComboText(m_jobSite->m_country, info->GetSiteCountry());
    if (info->GetSiteCountry().empty() && m_jobSite->m_country->count() > 0)
        m_jobSite->m_country->setCurrentIndex(0);
    m_jobSite->m_zip->setText(Text(info->GetSiteZip()));
    m_jobSite->m_instruction->setPlainText(Text(info->GetInstruction()));
}

void CProjectInfomationSheet::LoadCustomerPage()
{
    // The page read its customer when it was made; nothing else to copy.
}

void CProjectInfomationSheet::StoreProjectPage()
{
    CProjectInfo* info = GetProjectInfo();
    info->SetStatus(m_project->m_status->currentText().toStdString());
    info->SetMeasurementDate(m_project->m_measurementDate->text().toStdString());
    info->SetPoNumber(m_project->m_serialNumber->text().toStdString());
    info->SetInstallationDate(m_project->m_installationDate->text().toStdString());
    info->SetInstaller(m_project->m_installer->currentText().toStdString());
    info->SetName(m_project->m_projectName->text().toStdString());
}

void CProjectInfomationSheet::StoreJobSitePage()
{
    CProjectInfo* info = GetProjectInfo();
    info->SetSiteStreet(m_jobSite->m_street->text().toStdString());
    info->SetSiteStreet2(m_jobSite->m_street2->text().toStdString());
    info->SetSiteCity(m_jobSite->m_city->text().toStdString());
    info->SetSiteState(m_jobSite->m_state->currentText().toStdString());
    info->SetSiteCountry(m_jobSite->m_country->currentText().toStdString());
    info->SetSiteZip(m_jobSite->m_zip->text().toStdString());
    info->SetInstruction(m_jobSite->m_instruction->toPlainText().toStdString());
}

void CProjectInfomationSheet::StoreCustomerPage()
{
    m_customer->StoreToCustomer(GetProjectInfo()->GetCustomer());
}

void CProjectInfomationSheet::OnApplyNow()
{
    QWidget* shown = m_tabs->currentWidget();
    if (shown == m_project) {
        StoreProjectPage();
    } else if (shown == m_jobSite) {
        StoreJobSitePage();
    } else if (shown == m_customer) {
        StoreCustomerPage();
        m_customer->SaveToDatabase();
    }
    m_apply->setEnabled(false);
}

void CProjectInfomationSheet::accept()
{
    // Every page that was shown applies; only the customer page does
    // anything then.
    m_customer->SaveToDatabase();
    QDialog::accept();
}
