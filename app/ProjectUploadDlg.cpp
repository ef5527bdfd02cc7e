#include "app/ProjectUploadDlg.h"

#include "app/UploadState.h"
#include "projectfile/Customer.h"
#include "projectfile/ProjectInfo.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QCheckBox* AddCheck(QVBoxLayout* layout, const QString& text, const char* name, int checked)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked != 0);
    layout->addWidget(box);
    return box;
}

} // namespace

CProjectUploadDlg::CProjectUploadDlg(bool store, QWidget* parent)
    : QDialog(parent)
    , m_store(store)
{
    setWindowTitle(tr("Project Upload"));
    const CUploadState* state = GetUploadState();
    auto* layout = new QVBoxLayout(this);
    m_materialDiagram = AddCheck(layout, tr("Load current diagram"), "check1129", state->GetMaterialDiagram());
    m_floorPlan = AddCheck(layout, tr("Load floor plan drawing"), "check1130", state->GetFloorPlan());
    m_proposal = AddCheck(layout, tr("Load current proposal"), "check1508", state->GetProposal());
    m_email = AddCheck(layout, tr("Email customer proposal and diagram"), "check1331", state->GetEmailFlag());

    std::string name;
    std::string email;
    if (const CCustomer* customer = GetProjectInfo()->GetCustomer()) {
        name = customer->GetFirstName();
        if (!customer->GetLastName().empty())
            name.append(" ").append(customer->GetLastName());
        email = customer->GetEmail();
    }
    auto* form = new QFormLayout;
    m_customerName = new QLineEdit(QString::fromStdString(name), this);
    m_customerName->setObjectName(QStringLiteral("edit1101"));
    m_customerEmail = new QLineEdit(QString::fromStdString(email), this);
    m_customerEmail->setObjectName(QStringLiteral("edit1102"));
    form->addRow(tr("Customer Name:"), m_customerName);
    form->addRow(tr("Customer Email:"), m_customerEmail);
    layout->addLayout(form);

    auto* upload = new QPushButton(tr("Upload"), this);
    upload->setObjectName(QStringLiteral("button1332"));
    upload->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(upload);
    row->addWidget(cancel);
    layout->addLayout(row);
    connect(upload, &QPushButton::clicked, this, &CProjectUploadDlg::OnUpload);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CProjectUploadDlg::OnUpload()
{
    if (m_store) {
        CUploadState* state = GetUploadState();
        state->SetCustomerName(m_customerName->text().toStdString());
        state->SetCustomerEmail(m_customerEmail->text().toStdString());
        state->SetEmailFlag(m_email->isChecked() ? 1 : 0);
        state->SetMaterialDiagram(m_materialDiagram->isChecked() ? 1 : 0);
        state->SetFloorPlan(m_floorPlan->isChecked() ? 1 : 0);
        state->SetProposal(m_proposal->isChecked() ? 1 : 0);
    }
    accept();
}
