#include "app/AboutDlg.h"

#include "widgets/HyperlinkStatic.h"
#include "core/StringTable.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {
constexpr unsigned int kVersionId = 41558u;
constexpr unsigned int kEditionId = 41783u; // "Tessaline (STANDARD)"
// The maker's web site.
const char* const kMakerSite = "https://www.brindlewood.example/";
} // namespace

QString CAboutDlg::MakeVersionText()
{
    // The version string of the online services when it is there, else the
    // version the program was built as.
    const QString version = HasTslString(kVersionId) ? QString::fromStdString(GetTslString(kVersionId))
                                                     : QStringLiteral(TSL_VERSION_TEXT);
    return QStringLiteral("Version ") + version;
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Tessaline"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/icons/tessaline.svg")).pixmap(48, 48));
    m_version = new QLabel(MakeVersionText(), this);
    m_version->setObjectName(QStringLiteral("version"));
    m_edition = new QLabel(QString::fromStdString(GetTslString(kEditionId)), this);
    m_edition->setObjectName(QStringLiteral("edition"));
    m_link = new CHyperlinkStatic(QString::fromLatin1(kMakerSite), this);
    m_link->setObjectName(QStringLiteral("hyperlink"));
    // The link's target is its own text.
    m_link->SetURL(m_link->text());
    auto* line = new QLabel(QStringLiteral("Floor-covering estimating for contractors"), this);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout;
    grid->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
    grid->addWidget(m_edition, 0, 1);
    grid->addWidget(m_version, 1, 1);
    grid->addWidget(line, 2, 1);
    grid->addWidget(m_link, 3, 1, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

QString CAboutDlg::VersionText() const
{
    return m_version->text();
}

QString CAboutDlg::EditionText() const
{
    return m_edition->text();
}
