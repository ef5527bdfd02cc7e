#include "dialogs/settings/SysSettingDlg.h"

#include "core/FontDesc.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "dialogs/settings/MeasurePage.h"
#include "dialogs/settings/SysDefRoomSizePage.h"
#include "dialogs/settings/SysFontPage.h"
#include "dialogs/settings/SysMatLayoutPage.h"
#include "dialogs/settings/SysProjectDirPage.h"
#include "dialogs/settings/UserInfoPage.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "platform/qt/DialogRunner.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

CSysSettingDlg::CSysSettingDlg(QWidget* parent, int startPage)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("System Settings"));
    m_roomSizes = new CSysDefRoomSizePage;
    m_measure = new CMeasurePage;
    m_user = new CUserInfoPage;
    m_fonts = new CSysFontPage;
    m_layout = new CSysMatLayoutPage;
    m_directories = new CSysProjectDirPage;
    m_tabs = new QTabWidget;
    for (CSettingsPage* page : { static_cast<CSettingsPage*>(m_measure), static_cast<CSettingsPage*>(m_roomSizes),
             static_cast<CSettingsPage*>(m_user), static_cast<CSettingsPage*>(m_directories),
             static_cast<CSettingsPage*>(m_layout), static_cast<CSettingsPage*>(m_fonts) })
        m_tabs->addTab(page, page->Caption());
    m_measure->SetLinkedPages(m_roomSizes, m_layout);
    m_roomSizes->SetMeasureSource([this] { return m_measure->CurrentChoice(); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply);
    m_apply = buttons->button(QDialogButtonBox::Apply);
    m_apply->setText(QStringLiteral("Apply Now"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &CSysSettingDlg::OnApplyNow);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addWidget(buttons);

    m_current = std::clamp(startPage, 0, m_tabs->count() - 1);
    m_tabs->setCurrentIndex(m_current);
    PageAt(m_current)->MarkShown();
    PageAt(m_current)->OnSetActive();
    connect(m_tabs, &QTabWidget::currentChanged, this, &CSysSettingDlg::OnCurrentChanged);
}

CSettingsPage* CSysSettingDlg::PageAt(int index) const
{
    return qobject_cast<CSettingsPage*>(m_tabs->widget(index));
}

void CSysSettingDlg::OnCurrentChanged(int index)
{
    if (m_switching || index == m_current)
        return;
    // A page that refuses to be left stays on show.
    if (!PageAt(m_current)->OnKillActive()) {
        m_switching = true;
        m_tabs->setCurrentIndex(m_current);
        m_switching = false;
        return;
    }
    m_current = index;
    PageAt(index)->MarkShown();
    PageAt(index)->OnSetActive();
}

int CSysSettingDlg::DoModal()
{
    const int result = RunDialog(*this);
    if (result == QDialog::Accepted)
        ApplySettings();
    return result;
}

void CSysSettingDlg::OnApplyNow()
{
    CSettingsPage* page = PageAt(m_current);
    if (page->OnKillActive())
        page->OnApply();
}

void CSysSettingDlg::accept()
{
    if (!PageAt(m_current)->OnKillActive())
        return;
    for (int i = 0; i < m_tabs->count(); ++i) {
        CSettingsPage* page = PageAt(i);
        if (page->WasShown() && !page->OnApply()) {
            m_switching = true;
            m_tabs->setCurrentIndex(i);
            m_current = i;
            m_switching = false;
            return;
        }
    }
    QDialog::accept();
}

void CSysSettingDlg::reject()
{
    m_measure->OnCancel();
    QDialog::reject();
}

void CSysSettingDlg::ApplySettings()
{
    CSystemSetting* s = GetSystemSetting();
    CSysDefRoomSizePage* r = m_roomSizes;
    s->SetShowWallBase(r->GetWallBaseFlag());
    s->SetDisplayEntitySizes(r->GetDisplaySizesFlag());
    s->SetShowExpandWallCeiling(r->GetShowExpandedSurfacesFlag());
    s->SetAllowDuplicateRoomLabel(r->GetAllowDuplicateLabelFlag());
    s->SetAutoAlign(r->GetAutoAlignFlag());
    s->SetDefRoomWidth(r->GetRoomWidth());
    s->SetDefRoomLength(r->GetRoomLength());
    s->SetDefRoomLabel(r->GetRoomLabel());
    s->SetDefClosetWidth(r->GetClosetWidth());
    s->SetDefClosetLength(r->GetClosetLength());
    s->SetDefClosetLabel(r->GetClosetLabel());
    s->SetDefLandingWidth(r->GetLandingWidth());
    s->SetDefLandingLength(r->GetLandingLength());
    s->SetDefLandingLabel(r->GetLandingLabel());
    s->SetDefWallThick(r->GetWallThickness());
    s->SetDefFreeDrawLabel(r->GetFreeDrawLabel());
    s->SetDefHallwayWidth(r->GetHallwayWidth());
    s->SetDefHallwayLength(r->GetHallwayLength());
    s->SetDefHallwayLabel(r->GetHallwayLabel());
    s->SetDefStairwayWidth(r->GetStairwayWidth());
    s->SetDefStairwayLength(r->GetStairwayTread());
    s->SetDefStairwayHeight(r->GetStairwayRiser());
    s->SetDefStairwayStairs(r->GetStairwaySteps());
    s->SetDefStairwayLabel(r->GetStairwayLabel());

    CUserInfoPage* u = m_user;
    auto text = [u](const char* name) { return u->Field(name)->text().toStdString(); };
    s->SetUserFirstName(text("firstName"));
    s->SetUserLastName(text("lastName"));
    s->SetCompanyName(text("company"));
    s->SetUserEmailAddress(text("email"));
    s->SetUserStreet(text("street"));
    s->SetUserCity(text("city"));
    s->SetUserState(u->State()->currentText().toStdString());
    s->SetUserZip(text("zip"));
    s->SetUserTel(text("tel"));
    s->SetUserCell(text("cell"));
    s->SetUserFax(text("fax"));
    s->SetUserCompanyWebsite(text("webSite"));
    s->SetCompanyLogoPath(text("logo"));
    s->SetUserNote1(u->TermsAndNotes()->toPlainText().toStdString());
    s->SetUserNote2(u->Comment()->toPlainText().toStdString());

    CSysProjectDirPage* d = m_directories;
    s->SetPocketPcSyncDir(d->GetSyncDir());
    s->SetDefPlanImageFile(d->GetPlanImageDir());
    s->SetExportDiagramImageDir(d->GetDiagramDir());
    s->SetProjectHomeDir(d->GetProjectHomeDir());
    s->SetProjectNamePrefix(d->GetProjectDefaultName());
    s->SetTaxRate(QString::asprintf("%.4f%%", static_cast<double>(d->GetTaxRate())).toStdString());
    s->SetSecondTaxRate(QString::asprintf("%.4f%%", static_cast<double>(d->GetSecondTaxRate())).toStdString());

    CSysMatLayoutPage* l = m_layout;
    s->SetUsedDefMaterial(l->GetUseDefaultMaterialFlag());
    if (l->GetUseDefaultMaterialFlag() != 0) {
        CMaterialDatabase* database = GetMaterialDatabase();
        CMaterial* material = database->FindById(l->GetDefaultMaterialId());
        s->SetDefaultMaterial(material);
        if (material == nullptr)
            database->SetCurrentIndex(database->GetCount());
        for (int i = 0; material != nullptr && i < database->GetCount(); ++i)
            if (database->GetAt(i) == material)
                database->SetCurrentIndex(i);
    }
    CSysMatLayoutPage::StoreIgnoreDoorArea(l->GetIgnoreDoorAreaFlag());
    s->SetShowCostAndProfit(l->GetShowCostFlag());
    s->SetHideCutLabelForPieceSize(l->GetHideCutLabelFlag());
    s->SetLayoutOverlap(l->GetOverlapFlag());
    s->SetLayoutWithNotSeams(l->GetAddTSeamFlag() != 0 ? 0 : 1);
    s->SetEnableRollAllocation(l->GetRollAllocationFlag());
    s->SetDefaultRollLength(l->GetDefaultRollLengthText());
    s->SetAutomaticEstimate(l->GetAutoEstimateFlag());

    for (int i = 0; i < CSysFontPage::kFontCount; ++i) {
        const auto which = static_cast<CSysFontPage::Font>(i);
        CSysFontPage::CopyFont(CSysFontPage::StoreFont(which), m_fonts->GetFontCopy(which));
    }

    s->SetMeasurementSystem(m_measure->GetSystemCode());
    s->SetMeasurementUnit(m_measure->GetUnit());
    s->SetGridScale(m_measure->GetGridSize());
    s->SetDisplayGrid(m_measure->GetDisplayGridFlag());
}
