#include "app/UploadProgressDlg.h"

#include "app/online/ProjectAccountClient.h"
#include "app/online/WebServiceClient.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 200;
constexpr unsigned int kStopUploadId = 41616u; // "Uploading file! Do you want to stop it?"

} // namespace

CUploadProgressDlg::CUploadProgressDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Upload File"));
    setModal(false);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progress1375"));
    m_bar->setRange(0, 1000);
    m_bar->setTextVisible(false);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text1377"));
    m_text->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_cancel = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_cancel);
    layout->addLayout(row);
    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &CUploadProgressDlg::OnTimer);
    connect(m_cancel, &QPushButton::clicked, this, &CUploadProgressDlg::reject);
}

void CUploadProgressDlg::Start()
{
    SetProgress(0);
    SetText(QString());
    show();
    m_timer->start();
}

void CUploadProgressDlg::Finish()
{
    m_timer->stop();
    hide();
}

void CUploadProgressDlg::SetProgress(int value)
{
    m_bar->setValue(value % 1001);
}

void CUploadProgressDlg::SetText(const QString& text)
{
    m_text->setText(text);
}

void CUploadProgressDlg::OnTimer()
{
    SetProgress(UploadProgressPerMille);
    SetText(QString::fromStdString(GetUploadingFileName()));
}

void CUploadProgressDlg::reject()
{
    m_timer->stop();
    hide();
    if (GetMessageHelper()->Show(kStopUploadId, kWarningCaptionId, MB_YESNO | MB_ICONQUESTION, ToTslWindow(parentWidget()))
            == IDYES
        && m_stop)
        m_stop();
    UploadProgressPerMille = 0;
    SetProgress(0);
    if (QWidget* owner = parentWidget())
        owner->activateWindow();
    QDialog::reject();
}
