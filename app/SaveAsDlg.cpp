#include "app/SaveAsDlg.h"

#include "app/UploadState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The account stores the project under this name, and its local copy is
// made with it: no folder part, nothing that leaves the copy's folder.
bool IsUsableName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

} // namespace

CSaveAsDlg::CSaveAsDlg(const QString& fileName, bool apply, QWidget* parent)
    : QDialog(parent)
    , m_apply(apply)
{
    setWindowTitle(tr("Save As"));
    m_name = new QLineEdit(fileName, this);
    m_name->setObjectName(QStringLiteral("edit1101"));
    m_name->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    m_save = new QPushButton(tr("Save"), this);
    m_save->setObjectName(QStringLiteral("button1373"));
    m_save->setDefault(true);
    m_saveToLocal = new QPushButton(tr("Save to Local"), this);
    m_saveToLocal->setObjectName(QStringLiteral("button1374"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("File name:"), this));
    layout->addWidget(m_name);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_save);
    row->addWidget(m_saveToLocal);
    row->addWidget(cancel);
    layout->addLayout(row);
    // Only a project from the account may go either way.
    if (GetUploadState()->GetOnline() == 0)
        m_saveToLocal->hide();
    connect(m_save, &QPushButton::clicked, this, &CSaveAsDlg::OnSave);
    connect(m_saveToLocal, &QPushButton::clicked, this, &CSaveAsDlg::OnSaveToLocal);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &CSaveAsDlg::UpdateButtons);
    UpdateButtons();
}

void CSaveAsDlg::OfferSaveToLocal()
{
    m_saveToLocal->setVisible(true);
}

QString CSaveAsDlg::GetFileName() const
{
    return m_name->text().trimmed();
}

void CSaveAsDlg::UpdateButtons()
{
    m_save->setEnabled(IsUsableName(GetFileName()));
}

void CSaveAsDlg::OnSave()
{
    if (!IsUsableName(GetFileName()))
        return;
    if (m_apply) {
        SetAccountFileName(GetFileName().toStdString());
        SetLocalSaveFlag(0);
    }
    accept();
}

void CSaveAsDlg::OnSaveToLocal()
{
    if (m_apply)
        SetLocalSaveFlag(1);
    accept();
}
