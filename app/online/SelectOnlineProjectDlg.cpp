#include "app/online/SelectOnlineProjectDlg.h"

#include "app/online/OnlineStrings.h"
#include "app/online/OnlineText.h"
#include "app/online/ProjectAccountClient.h"
#include "app/online/WebServiceTask.h"
#include "app/online/WebServiceUrls.h"
#include "core/AppFolders.h"
#include "core/StringTable.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"
#include "projectfile/ProjectFile.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString Text(unsigned int id)
{
    return QString::fromStdString(GetTslString(id));
}

Qt::Alignment ToQt(TslOnlineColumn::Align align)
{
    switch (align) {
    case TslOnlineColumn::Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case TslOnlineColumn::Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TslOnlineColumn::Align::Center:
        break;
    }
    return Qt::AlignCenter;
}

// What a list request brings back to the GUI thread.
struct ListReply {
    bool ok = false;
    TslOnlineProjectPage page;
    std::string error;
    std::string sessionId;
    std::string userId;
};

struct DownloadReply {
    bool ok = false;
    std::string path;
    std::string error;
};

} // namespace

CSelectOnlineProjectDlg::CSelectOnlineProjectDlg(TslOnlineOpenSetup setup, QWidget* parent)
    : QDialog(parent)
    , m_setup(std::move(setup))
    , m_task(std::make_unique<CWebServiceTask>())
{
    if (!m_setup.urls)
        m_setup.urls = &GetWebServiceUrls();
    if (m_setup.workFolder.empty())
        m_setup.workFolder = GetAppTempFolder();
    m_openProject = [](const std::string& path) { return OpenProject(path) != 0; };
    m_openLocal = [] { return OpenProject(GetTslString(kProjectExtensionId)) != 0; };

    setWindowTitle(Text(kSelectProjectCaptionId));
    auto* layout = new QVBoxLayout(this);

    auto* filterRow = new QHBoxLayout;
    m_filter = new QLineEdit;
    m_filter->setObjectName(QStringLiteral("nameFilter"));
    m_search = new QPushButton(Text(kSearchButtonId));
    filterRow->addWidget(new QLabel(Text(kProjectNameLabelId)));
    filterRow->addWidget(m_filter, 1);
    filterRow->addWidget(m_search);
    layout->addLayout(filterRow);

    auto* sortRow = new QHBoxLayout;
    m_byName = new QRadioButton(Text(kSortByNameId));
    m_byDate = new QRadioButton(Text(kSortByDateId));
    m_byName->setChecked(true);
    sortRow->addWidget(m_byName);
    sortRow->addWidget(m_byDate);
    sortRow->addStretch(1);
    layout->addLayout(sortRow);

    m_list = new QTableWidget;
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setShowGrid(true);
    m_list->verticalHeader()->hide();
    m_list->setMinimumSize(400, 200);
    layout->addWidget(m_list, 1);

    auto* pageRow = new QHBoxLayout;
    m_prev = new QPushButton(Text(kPrevButtonId));
    m_next = new QPushButton(Text(kNextButtonId));
    m_pageText = new QLineEdit;
    m_pageText->setReadOnly(true);
    m_pageText->setAlignment(Qt::AlignCenter);
    pageRow->addWidget(m_prev);
    pageRow->addWidget(m_pageText);
    pageRow->addWidget(m_next);
    layout->addLayout(pageRow);

    auto* buttonRow = new QHBoxLayout;
    m_open = new QPushButton(Text(kOpenButtonId));
    m_openLocalButton = new QPushButton(Text(kOpenLocalButtonId));
    auto* cancel = new QPushButton(Text(kCancelButtonId));
    buttonRow->addStretch(1);
    buttonRow->addWidget(m_open);
    buttonRow->addWidget(m_openLocalButton);
    buttonRow->addWidget(cancel);
    layout->addLayout(buttonRow);
    m_open->setDefault(true);
    // A project outside the account is opened with "Open" alone.
    m_openLocalButton->setVisible(m_setup.online);

    connect(m_search, &QPushButton::clicked, this, [this] { RequestPage(1); });
    connect(m_byName, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RequestPage(1);
    });
    connect(m_byDate, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RequestPage(1);
    });
    connect(m_prev, &QPushButton::clicked, this, [this] { RequestPage(m_currentPage - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { RequestPage(m_currentPage + 1); });
    connect(m_open, &QPushButton::clicked, this, &CSelectOnlineProjectDlg::OnOpen);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &CSelectOnlineProjectDlg::OnOpen);
    connect(m_openLocalButton, &QPushButton::clicked, this, &CSelectOnlineProjectDlg::OnOpenLocal);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    UpdatePaging();
}

CSelectOnlineProjectDlg::~CSelectOnlineProjectDlg()
{
    // Cancelled and joined before the rest of the dialog goes.
    m_task.reset();
}

bool CSelectOnlineProjectDlg::IsBusy() const
{
    return m_task->IsRunning();
}

void CSelectOnlineProjectDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_started) {
        m_started = true;
        RequestPage(1);
    }
}

void CSelectOnlineProjectDlg::done(int result)
{
    // The running request ends at once and its result is not shown; the
    // destructor waits for its worker.
    m_closed = true;
    m_task->Cancel();
    QDialog::done(result);
}

int CSelectOnlineProjectDlg::Order() const
{
    return m_byDate->isChecked() ? COnlineProjectList::kByDate : COnlineProjectList::kByName;
}

void CSelectOnlineProjectDlg::RequestPage(int page)
{
    if (page < 1 || IsBusy() || m_closed)
        return;
    const TslOnlineOpenSetup& setup = m_setup;
    const std::string filter = m_filter->text().toStdString();
    const int order = Order();
    CWebServiceUrls* urls = setup.urls;
    std::string workFolder = setup.workFolder;
    std::string sessionId = setup.sessionId;
    std::string userId = setup.userId;
    std::optional<CAccountSettings> account = setup.account;
    m_task->Run<ListReply>(
        [urls, workFolder, sessionId, userId, account, filter, order, page](CRequestCancel&) mutable {
            ListReply reply;
            if (sessionId.empty()) {
                CAccountSettings settings = account ? *account : CAccountSettings();
                settings.Load();
                if (settings.GetAccountId().empty() || settings.GetPassword().empty()
                    || settings.GetCompanyId().empty()) {
                    reply.error = GetTslString(kSetupAccountFirstTextId);
                    return reply;
                }
                CProjectAccountClient client(*urls, nullptr, nullptr);
                client.SetUserName(settings.GetAccountId());
                client.SetPassword(settings.GetPassword());
                client.SetDomain(settings.GetCompanyId());
                settings.SetPassword(std::string());
                TslAccountOutcome outcome;
                if (!client.LogIn(outcome)) {
                    reply.error = outcome.message;
                    return reply;
                }
                // The session serves the list, the download and a later save
                // of the opened project, so it is not ended here.
                client.KeepSession();
                sessionId = client.GetSessionId();
                userId = client.GetUserId();
            }
            reply.sessionId = sessionId;
            reply.userId = userId;
            COnlineProjectList list(*urls, workFolder);
            list.SetSession(sessionId, userId);
            reply.ok = list.RequestPage(filter, order, page);
            reply.page = list.GetPage();
            reply.error = list.GetErrorText();
            return reply;
        },
        [this, page](ListReply reply) {
            if (m_closed)
                return;
            OnPageReceived(page, reply.ok, std::move(reply.page), std::move(reply.error), std::move(reply.sessionId),
                std::move(reply.userId));
        });
}

void CSelectOnlineProjectDlg::OnPageReceived(
    int page, bool ok, TslOnlineProjectPage reply, std::string error, std::string sessionId, std::string userId)
{
    if (!sessionId.empty()) {
        m_setup.sessionId = std::move(sessionId);
        m_setup.userId = std::move(userId);
    }
    m_currentPage = page;
    m_page = ok ? std::move(reply) : TslOnlineProjectPage();
    RebuildList();
    UpdatePaging();
    if (!ok)
        ShowError(error);
}

void CSelectOnlineProjectDlg::RebuildList()
{
    m_list->clear();
    m_list->setRowCount(0);
    m_list->setColumnCount(0);
    if (m_page.currentPage < 1 || m_page.currentPage > m_page.totalPages)
        return;
    const std::vector<TslOnlineColumn> columns
        = ComputeOnlineListColumns(m_page.headers, m_list->viewport()->width());
    m_list->setColumnCount(static_cast<int>(columns.size()));
    m_list->setRowCount(static_cast<int>(m_page.rows.size()));
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        const TslOnlineColumn& column = columns[static_cast<std::size_t>(c)];
        auto* header = new QTableWidgetItem(
            QString::fromStdString(m_page.headers[static_cast<std::size_t>(column.header)]));
        header->setTextAlignment(ToQt(column.align));
        m_list->setHorizontalHeaderItem(c, header);
        m_list->setColumnWidth(c, column.width);
        for (int r = 0; r < static_cast<int>(m_page.rows.size()); ++r) {
            const std::vector<std::string>& values = m_page.rows[static_cast<std::size_t>(r)];
            auto* item = new QTableWidgetItem(QString::fromStdString(values[static_cast<std::size_t>(column.header)]));
            item->setTextAlignment(ToQt(column.align));
            m_list->setItem(r, c, item);
        }
    }
}

void CSelectOnlineProjectDlg::UpdatePaging()
{
    const int total = m_page.totalPages;
    m_prev->setEnabled(total > 0 && m_currentPage >= 2);
    m_next->setEnabled(total > 0 && m_currentPage < total);
    m_pageText->setText(total > 0 ? QString::number(m_currentPage) + Text(kPageOfTextId) + QString::number(total)
                                  : QString());
}

void CSelectOnlineProjectDlg::OnOpen()
{
    const QModelIndexList selected = m_list->selectionModel()->selectedRows();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (row < 0 || row >= static_cast<int>(m_page.rows.size()) || IsBusy())
        return;
    CWebServiceUrls* urls = m_setup.urls;
    const std::string workFolder = m_setup.workFolder;
    const std::string downloadFolder = m_setup.downloadFolder;
    const std::string sessionId = m_setup.sessionId;
    const std::string userId = m_setup.userId;
    const TslOnlineProjectPage page = m_page;
    m_task->Run<DownloadReply>(
        [urls, workFolder, downloadFolder, sessionId, userId, page, row](CRequestCancel&) {
            COnlineProjectList download(*urls, workFolder);
            download.SetSession(sessionId, userId);
            download.SetPage(page);
            DownloadReply reply;
            reply.ok = download.DownloadProject(row, downloadFolder, reply.path);
            reply.error = download.GetErrorText();
            return reply;
        },
        [this](DownloadReply reply) {
            if (m_closed)
                return;
            if (!reply.ok) {
                ShowError(reply.error);
                return;
            }
            if (!m_openProject || !m_openProject(reply.path))
                return;
            m_openedLocal = false;
            m_openedPath = reply.path;
            m_openedName = ProjectTitleOf(reply.path);
            accept();
        });
}

void CSelectOnlineProjectDlg::OnOpenLocal()
{
    if (!m_openLocal || !m_openLocal())
        return;
    m_openedLocal = true;
    accept();
}

void CSelectOnlineProjectDlg::ShowError(const std::string& text)
{
    GetMessageHelper()->ShowText(text.empty() ? GetTslString(kUnknownErrorTextId) : text, kErrorCaptionId,
        MB_OK | MB_ICONSTOP, ToTslWindow(this));
}
