#include "app/QuickStartGuideDlg.h"

#include "widgets/HoverBitmapButton.h"
#include "app/online/WebServiceUrls.h"
#include "core/SystemSetting.h"
#include "dialogs/materials/MaterialPropertySheet.h"
#include "dialogs/settings/SysSettingDlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

struct GuideEntry {
    const char* label;
    const char* themeIcon;
    const char* ownIcon;
    QStyle::StandardPixmap fallback;
};

const GuideEntry kEntries[] = {
    { "Measurement System", "preferences-system", "", QStyle::SP_FileDialogDetailedView },
    { "Company Setup", "x-office-address-book", "", QStyle::SP_DirHomeIcon },
    { "Material Database", "", ":/icons/material-database.svg", QStyle::SP_FileDialogListView },
    { "1. Watch Tutorial", "media-playback-start", "", QStyle::SP_MediaPlay },
    { "2. Sign up Live Demo", "x-office-calendar", "", QStyle::SP_ComputerIcon },
    { "3. Get Support", "help-browser", "", QStyle::SP_DialogHelpButton },
};

} // namespace

CQuickStartGuideDlg::CQuickStartGuideDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("TSL Quick Start Guide"));
    setModal(false);

    auto* picture = new QLabel(this);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/tessaline.svg")).pixmap(64, 64));

    auto* setUp = new QGroupBox(tr("Setting up TSL"), this);
    auto* steps = new QGroupBox(tr("Steps to Get up to Speed"), this);
    auto* setUpGrid = new QGridLayout(setUp);
    auto* stepsGrid = new QGridLayout(steps);
    for (int i = 0; i < kButtonCount; ++i) {
        const GuideEntry& entry = kEntries[i];
        auto* button = new CHoverBitmapButton(this);
        button->setObjectName(QString::fromLatin1(entry.label));
        QIcon icon = *entry.ownIcon != 0 ? QIcon(QString::fromLatin1(entry.ownIcon))
                                         : QIcon::fromTheme(QString::fromLatin1(entry.themeIcon));
        if (icon.isNull())
            icon = style()->standardIcon(entry.fallback);
        button->SetFlat(false, false);
        button->LoadBitmaps(icon.pixmap(32, 32), QColor());
        button->DrawTransparent(false);
        button->setFixedSize(44, 44);
        button->setToolTip(tr(entry.label));
        m_buttons[i] = button;
        QGridLayout* grid = i < 3 ? setUpGrid : stepsGrid;
        const int row = i % 3;
        grid->addWidget(button, row, 0);
        grid->addWidget(new QLabel(tr(entry.label), this), row, 1);
        connect(button, &QPushButton::clicked, this, [this, i] { OnButton(static_cast<Button>(i)); });
    }

    m_showAtStartup = new QCheckBox(tr("Show this guide at startup "), this);
    m_showAtStartup->setChecked(GetSystemSetting()->GetShowWizard() != 0);
    auto* close = new QPushButton(tr("Close"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &CQuickStartGuideDlg::OnClose);

    auto* groups = new QHBoxLayout;
    groups->addWidget(setUp);
    groups->addWidget(steps);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_showAtStartup);
    bottom->addStretch();
    bottom->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addLayout(groups);
    layout->addLayout(bottom);
}

void CQuickStartGuideDlg::OnButton(Button button)
{
    switch (button) {
    case kMeasurement:
    case kCompany:
        // The sheet stores its values after OK, as from the settings menu.
        CSysSettingDlg(nullptr, button == kCompany ? 2 : 0).DoModal();
        break;
    case kMaterials:
        CMaterialPropertySheet(tr("Material DataBase")).DoModal();
        emit MaterialsChanged();
        break;
    case kTutorial:
        OpenAddress(QString::fromStdString(GetWebServiceUrls().GetTutorialUrl()));
        break;
    case kLiveDemo:
        OpenAddress(QString::fromLatin1(kLiveDemoUrl));
        break;
    case kSupport:
        OpenAddress(QString::fromLatin1(kSupportUrl));
        break;
    case kButtonCount:
        break;
    }
}

void CQuickStartGuideDlg::OpenAddress(const QString& address)
{
    if (!address.isEmpty())
        QDesktopServices::openUrl(QUrl(address));
}

void CQuickStartGuideDlg::OnClose()
{
    GetSystemSetting()->SetShowWizard(m_showAtStartup->isChecked() ? 1 : 0);
    hide();
    emit Closed();
}

void CQuickStartGuideDlg::closeEvent(QCloseEvent* event)
{
    // The window's own close box hides it like Close, without storing.
    event->ignore();
    hide();
}
