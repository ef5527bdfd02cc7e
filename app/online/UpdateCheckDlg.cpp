#include "app/online/UpdateCheckDlg.h"

#include "app/online/OnlineStrings.h"
#include "app/online/ProductUpdateClient.h"
#include "app/online/VersionCompare.h"
#include "core/ActivityLog.h"
#include "core/StringTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

} // namespace

TslUpdateAnswer AskForUpdate(CProductUpdateClient& client, const std::string& logArgument)
{
    GetActivityLog()->WriteEntry(kLogUpdate, logArgument);
    TslUpdateAnswer answer;
    if (client.CheckForUpdate() != CProductUpdateClient::kResultDone)
        return answer;
    if (!IsNewerVersion(client.GetNewVersion(), client.GetVersionText())) {
        answer.answer = EUpdateAnswer::NotNewer;
        return answer;
    }
    std::string version = client.GetNewVersion();
    version = version.substr(0, version.find('\n'));
    answer.answer = EUpdateAnswer::Newer;
    answer.offerText = GetTslString(kNewVersionTextId).append(version);
    return answer;
}

CUpdateCheckDlg::CUpdateCheckDlg(CProductUpdateClient& client, QWidget* parent)
    : QDialog(parent)
    , m_client(client)
{
    setWindowTitle(tr("Product Update"));
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("text1357"));
    m_text->setWordWrap(true);
    m_text->setMinimumWidth(fontMetrics().averageCharWidth() * 50);
    m_button = new QPushButton(tr("Cancel"), this);
    m_button->setObjectName(QStringLiteral("button1358"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_button);
    layout->addLayout(row);
    // OK only ever comes from a found update; the button closes rejected.
    connect(m_button, &QPushButton::clicked, this, &QDialog::reject);
}

CUpdateCheckDlg::~CUpdateCheckDlg() = default;

void CUpdateCheckDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    m_closing = false;
    m_button->setText(tr("Cancel"));
    m_text->setText(Text(kCheckingForUpdateTextId));
    CProductUpdateClient* client = &m_client;
    m_task.Run<TslUpdateAnswer>([client](CRequestCancel&) { return AskForUpdate(*client, "manual"); },
        [this](TslUpdateAnswer answer) { OnAnswer(answer); });
}

void CUpdateCheckDlg::OnAnswer(const TslUpdateAnswer& answer)
{
    if (m_closing)
        return;
    if (answer.answer == EUpdateAnswer::Newer) {
        m_offerText = answer.offerText;
        accept();
        return;
    }
    QString text;
    if (answer.answer == EUpdateAnswer::NoOffer)
        text = QString::fromStdString(m_client.GetErrorText());
    // A server that offers nothing and gives no reason has no update.
    if (text.isEmpty())
        text = Text(kNoUpdateTextId);
    m_text->setText(text);
    m_button->setText(tr("OK"));
}

void CUpdateCheckDlg::done(int result)
{
    // The check is abandoned, not left running behind a closed window.
    m_closing = true;
    m_task.Cancel();
    m_task.Wait();
    m_started = false;
    QDialog::done(result);
}
