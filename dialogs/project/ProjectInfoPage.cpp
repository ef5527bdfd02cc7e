#include "dialogs/project/ProjectInfoPage.h"

#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "widgets/DateEdit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QComboBox* ListCombo(const char* name, CObjectList* texts, bool sorted)
{
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items;
    for (int i = 0; texts != nullptr && i < texts->GetCount(); ++i)
        items << QString::fromStdString(*static_cast<std::string*>(texts->GetAt(i)));
    if (sorted)
        items.sort();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    return combo;
}

} // namespace

CProjectInfoPage::CProjectInfoPage(QWidget* parent)
    : QWidget(parent)
{
    CSystemSetting* settings = GetSystemSetting();
    m_status = ListCombo("status", settings->GetJobStatusList(), false);
    m_installer = ListCombo("installer", settings->GetInstallerList(), true);
    m_measurementDate = new CDateEdit;
    m_measurementDate->setObjectName(QStringLiteral("measurementDate"));
    m_installationDate = new CDateEdit;
    m_installationDate->setObjectName(QStringLiteral("installationDate"));
    m_serialNumber = new QLineEdit;
    m_serialNumber->setObjectName(QStringLiteral("serialNumber"));
    m_projectName = new QLineEdit(this);
    m_projectName->hide();

    auto* group = new QGroupBox(QStringLiteral("Project  Information"));
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Project Status:"), m_status);
    form->addRow(QStringLiteral("Measurement Date:"), m_measurementDate);
    form->addRow(QStringLiteral("Serial Number:"), m_serialNumber);
    form->addRow(QStringLiteral("Installation Date:"), m_installationDate);
    form->addRow(QStringLiteral("Installer:"), m_installer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}
