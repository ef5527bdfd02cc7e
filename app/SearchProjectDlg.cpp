#include "app/SearchProjectDlg.h"

#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableWidget>
#include <QVBoxLayout>

CSearchProjectDlg::CSearchProjectDlg(OpenFunction open, QWidget* parent)
    : QDialog(parent)
    , m_open(std::move(open))
{
    setWindowTitle(tr("Search Project"));
    m_directory = new QLineEdit(QDir::homePath(), this);
    m_directory->installEventFilter(this);
    m_directoryAtFocus = m_directory->text();
    auto* browse = new QPushButton(tr("Browse"), this);
    m_keyWord = new QLineEdit(QStringLiteral("*.tsl"), this);
    m_start = new QPushButton(tr("Start"), this);
    m_stop = new QPushButton(tr("Stop"), this);
    auto* close = new QPushButton(tr("Close"), this);
    m_count = new QLabel(QStringLiteral("0"), this);
    m_searching = new QLabel(this);
    m_searching->setMinimumWidth(300);
    m_searching->setTextFormat(Qt::PlainText);

    m_list = new QTableWidget(0, 4, this);
    m_list->setHorizontalHeaderLabels({ tr("File Name"), tr("Path"), tr("Size"), tr("Style") });
    m_list->setShowGrid(true);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->verticalHeader()->hide();
    m_list->setIconSize(QSize(16, 16));
    const int widths[] = { 80, 180, 80, 80 };
    for (int i = 0; i < 4; ++i)
        m_list->setColumnWidth(i, widths[i]);
    m_stop->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Directory:"), this), 0, 0);
    grid->addWidget(m_directory, 0, 1);
    grid->addWidget(browse, 0, 2);
    grid->addWidget(new QLabel(tr("Key Word:"), this), 1, 0);
    grid->addWidget(m_keyWord, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* status = new QGridLayout;
    status->addWidget(new QLabel(tr("Result Count:"), this), 0, 0);
    status->addWidget(m_count, 0, 1);
    status->addWidget(new QLabel(tr("Searching Directory:"), this), 1, 0);
    status->addWidget(m_searching, 1, 1);
    status->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addLayout(status);
    layout->addWidget(m_list, 1);
    resize(520, 420);

    connect(browse, &QPushButton::clicked, this, &CSearchProjectDlg::OnBrowse);
    connect(m_start, &QPushButton::clicked, this, &CSearchProjectDlg::OnStart);
    connect(m_stop, &QPushButton::clicked, this, &CSearchProjectDlg::OnStop);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { OnOpenRow(row); });
    connect(&m_finder, &CRapidFinder::Progress, this, &CSearchProjectDlg::OnProgress);
    connect(&m_finder, &CRapidFinder::Match, this, &CSearchProjectDlg::OnMatch);
    connect(&m_finder, &CRapidFinder::Finished, this, &CSearchProjectDlg::OnFinished);
}

CSearchProjectDlg::~CSearchProjectDlg()
{
    m_closing = true;
    m_finder.Stop();
}

QString CSearchProjectDlg::SizeText(qint64 bytes)
{
    float value = static_cast<float>(bytes);
    const char* unit = "Byte";
    if (bytes > 1024) {
        value /= 1024.0f;
        unit = "KB";
        if (value >= 1024.0f) {
            value /= 1024.0f;
            unit = "MB";
        }
    }
    return QString::asprintf("%1.2f%s", static_cast<double>(value), unit);
}

QString CSearchProjectDlg::AllDisksText()
{
    QString text = QDir::homePath() + QLatin1Char(';');
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (volume.isValid() && volume.isReady()
            && (root.startsWith(QStringLiteral("/media/")) || root.startsWith(QStringLiteral("/mnt/"))
                || root.startsWith(QStringLiteral("/run/media/"))))
            text += root + QLatin1Char(';');
    }
    return text;
}

QString CSearchProjectDlg::SearchingText() const
{
    return m_searching->text();
}

bool CSearchProjectDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_directory && event->type() == QEvent::FocusIn)
        m_directoryAtFocus = m_directory->text();
    return QDialog::eventFilter(watched, event);
}

void CSearchProjectDlg::OnStart()
{
    if (m_directory->text().isEmpty()) {
        GetMessageHelper()->ShowText(
            "Can't find this directory!", kWarningCaptionId, MB_ICONEXCLAMATION, ToTslWindow(this));
        m_directory->setText(m_directoryAtFocus);
        m_directory->setFocus();
        return;
    }
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    m_finished = false;
    m_closing = false;
    if (m_keyWord->text().isEmpty())
        m_keyWord->setText(QStringLiteral("*.*"));
    m_list->setRowCount(0);
    m_resultCount = 0;
    m_count->setText(QStringLiteral("0"));
    m_finder.Start(m_directory->text(), m_keyWord->text());
}

void CSearchProjectDlg::OnStop()
{
    m_finder.Stop();
}

void CSearchProjectDlg::OnBrowse()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Select in directory"), m_directory->text());
    if (!folder.isEmpty())
        m_directory->setText(folder);
    if (m_directory->text().isEmpty())
        m_directory->setText(AllDisksText());
}

void CSearchProjectDlg::OnProgress(int search, const QString& path)
{
    if (IsCurrent(search))
        m_searching->setText(path);
}

void CSearchProjectDlg::OnMatch(int search, const QString& path)
{
    if (!IsCurrent(search))
        return;
    ++m_resultCount;
    m_count->setText(QString::number(m_resultCount));
    const QFileInfo info(path);
    const QString size = info.exists() ? SizeText(info.size()) : QString();
    QString folder = info.absolutePath();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    const int row = m_list->rowCount();
    m_list->insertRow(row);
    auto* name = new QTableWidgetItem(QFileIconProvider().icon(info), info.fileName());
    m_list->setItem(row, 0, name);
    m_list->setItem(row, 1, new QTableWidgetItem(folder));
    m_list->setItem(row, 2, new QTableWidgetItem(size));
    m_list->setItem(row, 3, new QTableWidgetItem(QMimeDatabase().mimeTypeForFile(info).comment()));
}

void CSearchProjectDlg::OnFinished(int search)
{
    if (!IsCurrent(search))
        return;
    // The worker has returned; joining it now costs nothing.
    m_finder.Stop();
    GetMessageHelper()->NotifyText("Project searching is finished!", 0, ToTslWindow(this));
    m_start->setEnabled(true);
    m_stop->setEnabled(false);
    m_finished = true;
}

void CSearchProjectDlg::OnOpenRow(int row)
{
    if (!m_finished || row < 0 || row >= m_list->rowCount())
        return;
    const QString path = m_list->item(row, 1)->text() + QLatin1Char('/') + m_list->item(row, 0)->text();
    m_finder.Stop();
    if (m_open && m_open(path))
        accept();
}

void CSearchProjectDlg::done(int result)
{
    m_closing = true;
    m_finder.Stop();
    QDialog::done(result);
}
