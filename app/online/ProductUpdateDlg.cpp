#include "app/online/ProductUpdateDlg.h"

#include "app/online/OnlineStrings.h"
#include "app/online/ProductUpdateClient.h"
#include "app/online/UpdateCheckDlg.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 200;
constexpr int kProgressFull = 3000;

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

} // namespace

CProductUpdateDlg::CProductUpdateDlg(std::unique_ptr<CProductUpdateClient> client, QWidget* parent)
    : QDialog(parent)
    , m_client(std::move(client))
    , m_urlOpener([](const QString& address) { return QDesktopServices::openUrl(QUrl(address)); })
{
    setWindowTitle(tr("Product Update"));
    m_client->SetExitRequest([this] { m_exitRequested = true; });

    m_installed = new QLabel(tr("Version currently installed:"), this);
    m_installed->setObjectName(QStringLiteral("text1352"));
    m_offer = new QLabel(tr("New version available:"), this);
    m_offer->setObjectName(QStringLiteral("text1351"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("text1376"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progress1347"));
    m_progress->setRange(0, kProgressFull);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_checkAtStartup = new QCheckBox(tr("Check update package when startup every time"), this);
    m_checkAtStartup->setObjectName(QStringLiteral("check1129"));
    m_checkAtStartup->setChecked(true);
    m_updateNow = new QPushButton(tr("Update Now"), this);
    m_updateNow->setObjectName(QStringLiteral("button1348"));
    m_updateNow->setDefault(true);
    m_downloadLater = new QPushButton(tr("Download Later"), this);
    m_downloadLater->setObjectName(QStringLiteral("button1349"));
    m_learnMore = new QPushButton(tr("Learn More"), this);
    m_learnMore->setObjectName(QStringLiteral("button1350"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_installed);
    layout->addWidget(m_offer);
    layout->addWidget(m_progress);
    layout->addWidget(m_status);
    layout->addWidget(m_checkAtStartup);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_learnMore);
    buttons->addStretch();
    buttons->addWidget(m_updateNow);
    buttons->addWidget(m_downloadLater);
    layout->addLayout(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * 60);

    m_timer = new QTimer(this);
    m_timer->setInterval(kRefreshMs);
    connect(m_timer, &QTimer::timeout, this, &CProductUpdateDlg::OnTimer);
    connect(m_updateNow, &QPushButton::clicked, this, &CProductUpdateDlg::OnUpdateNow);
    connect(m_downloadLater, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_learnMore, &QPushButton::clicked, this, &CProductUpdateDlg::OnLearnMore);
}

CProductUpdateDlg::~CProductUpdateDlg()
{
    m_closing = true;
    m_task.Cancel();
    m_task.Wait();
}

bool CProductUpdateDlg::IsUpdateAvailable()
{
    const TslUpdateAnswer answer = AskForUpdate(*m_client, "auto");
    if (answer.answer != EUpdateAnswer::Newer)
        return false;
    m_offerText = answer.offerText;
    return true;
}

bool CProductUpdateDlg::RunManualCheck()
{
    CUpdateCheckDlg check(*m_client, parentWidget());
    if (RunDialog(check) != QDialog::Accepted)
        return false;
    m_offerText = check.GetOfferText();
    return true;
}

void CProductUpdateDlg::SetCheckAtStartup(bool check)
{
    m_checkAtStartup->setChecked(check);
}

bool CProductUpdateDlg::GetCheckAtStartup() const
{
    return m_checkAtStartup->isChecked();
}

void CProductUpdateDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_closing = false;
    m_installed->setText(Text(kCurrentVersionTextId) + QString::fromStdString(m_client->GetVersionText()));
    m_offer->setText(QString::fromStdString(m_offerText));
}

void CProductUpdateDlg::OnUpdateNow()
{
    if (m_task.IsRunning())
        return;
    DownloadProgress = -1;
    m_waitStep = 0;
    m_progress->setValue(0);
    m_updateNow->setEnabled(false);
    CProductUpdateClient* client = m_client.get();
    m_task.Run<std::int32_t>([client](CRequestCancel&) { return client->DownloadUpdate(); },
        [this](std::int32_t result) { OnDownloaded(result); });
    m_timer->start();
}

void CProductUpdateDlg::OnTimer()
{
    if (!m_task.IsRunning()) {
        m_progress->setValue(kProgressFull);
        m_timer->stop();
        return;
    }
    const std::int32_t progress = DownloadProgress;
    if (progress == -1) {
        QString text = QStringLiteral("Connecting to server");
        for (int dot = 0; dot <= m_waitStep % 5; ++dot)
            text += QStringLiteral(" .");
        ++m_waitStep;
        m_status->setText(text);
        m_status->show();
    } else {
        m_status->hide();
        m_progress->setValue(progress % (kProgressFull + 1));
    }
}

void CProductUpdateDlg::OnDownloaded(std::int32_t result)
{
    if (m_closing)
        return;
    OnTimer();
    if (result != CProductUpdateClient::kResultDone) {
        m_status->hide();
        m_updateNow->setEnabled(true);
        GetMessageHelper()->ShowText(m_client->GetErrorText(), kWarningCaptionId, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Verified once more and handed to the desktop; only then may the
    // program go.
    m_exitRequested = false;
    if (m_client->StartInstaller() != CProductUpdateClient::kResultDone || !m_exitRequested) {
        m_updateNow->setEnabled(true);
        return;
    }
    accept();
    if (m_exitRequest)
        m_exitRequest();
}

void CProductUpdateDlg::OnLearnMore()
{
    // The server's address is only ever opened as a web page.
    QString address = QString::fromStdString(m_client->GetInfoUrl());
    const QString scheme = QUrl(address).scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        address = Text(kMakerWebAddressId);
    if (m_urlOpener)
        m_urlOpener(address);
}

void CProductUpdateDlg::done(int result)
{
    // A download still running is abandoned: cancelled, waited for, and its
    // partly written package deleted by the client.
    m_closing = true;
    m_timer->stop();
    m_task.Cancel();
    m_task.Wait();
    DownloadProgress = -1;
    QDialog::done(result);
}
