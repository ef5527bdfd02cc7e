#include "dialogs/settings/MeasurePage.h"

#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "dialogs/settings/SysDefRoomSizePage.h"
#include "dialogs/settings/SysMatLayoutPage.h"
#include "FloorPlan/SizeEntryEdit.h"
#include "platform/GraphicsPlatform.h"
#include "platform/MainFrameRefresh.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr unsigned int kSelectOptionMessageId = 41467u;

// The currency symbols as the user sees them; the settings file keeps them
// in UTF-8.
const char* const kCurrencies[] = { "$", "\xe2\x82\xac", "R", "\xc2\xa3", "\xc2\xa5" };

QStringList GridEntries(int system, int unit)
{
    if (system == 0)
        return { QStringLiteral("3'"), QStringLiteral("2'"), QStringLiteral("1'") };
    if (unit == 12)
        return { QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("20") };
    if (unit == 13)
        return { QStringLiteral("1000"), QStringLiteral("500"), QStringLiteral("200") };
    return { QStringLiteral("1"), QStringLiteral("0.5"), QStringLiteral("0.2") };
}

int ParseGrid(const std::string& input)
{
    const CSystemSetting* settings = GetSystemSetting();
    std::string text = input;
    CompleteFeetInchText(text);
    int value = 0;
    GetUnitService()->ParseLengthText(text, settings->GetMeasurementSystem(), settings->GetMeasurementUnit(), value);
    return value;
}

} // namespace

CMeasurePage::CMeasurePage(QWidget* parent)
    : CSettingsPage(QStringLiteral("Measurement"), parent)
{
    const CSystemSetting* settings = GetSystemSetting();
    const int stored = settings->GetMeasurementSystem();
    m_system = stored == 0 || stored == 2 ? 0 : 1;
    m_unit = settings->GetMeasurementUnit();
    m_fraction = settings->GetMeasurementFraction();
    if (m_system == 1 && m_unit != 12 && m_unit != 13) {
        m_unit = 11;
        m_fraction = 0;
    }

    m_imperial = new QRadioButton(QStringLiteral("Imperial"));
    m_metric = new QRadioButton(QStringLiteral("Metric"));
    m_unitList = new QComboBox;
    m_unitList->setObjectName(QStringLiteral("unit"));
    m_displayGrid = new QCheckBox(QStringLiteral("Display grid"));
    m_displayGrid->setChecked(settings->GetDisplayGrid() != 0);
    m_gridList = new QComboBox;
    m_gridList->setObjectName(QStringLiteral("gridSize"));
    m_currencyList = new QComboBox;
    m_currencyList->setObjectName(QStringLiteral("currency"));
    connect(m_imperial, &QRadioButton::clicked, this, [this] { OnSystemClicked(0); });
    connect(m_metric, &QRadioButton::clicked, this, [this] { OnSystemClicked(1); });
    connect(m_unitList, QOverload<int>::of(&QComboBox::activated), this, [this] { OnUnitChanged(); });
    connect(m_displayGrid, &QCheckBox::clicked, this, [this](bool on) {
        SetModified();
        m_gridList->setEnabled(on);
    });
    connect(m_gridList, QOverload<int>::of(&QComboBox::activated), this, [this] { SetModified(); });

    auto* systemBox = new QGroupBox(QStringLiteral("Measurement System "));
    auto* systemForm = new QFormLayout(systemBox);
    auto* radios = new QHBoxLayout;
    radios->addWidget(m_imperial);
    radios->addWidget(m_metric);
    systemForm->addRow(radios);
    systemForm->addRow(QStringLiteral("Unit:"), m_unitList);
    auto* gridBox = new QGroupBox(QStringLiteral("Default Grid Size"));
    auto* gridForm = new QFormLayout(gridBox);
    gridForm->addRow(m_displayGrid);
    gridForm->addRow(QStringLiteral("Default Grid Size:"), m_gridList);
    auto* currencyBox = new QGroupBox(QStringLiteral("Default Currency Symbol"));
    auto* currencyForm = new QFormLayout(currencyBox);
    currencyForm->addRow(QStringLiteral("Currency Symbol:"), m_currencyList);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(systemBox);
    layout->addWidget(gridBox);
    layout->addWidget(currencyBox);
    layout->addStretch(1);
    Initialise();
}

void CMeasurePage::SetLinkedPages(CSysDefRoomSizePage* roomPage, CSysMatLayoutPage* layoutPage)
{
    m_roomPage = roomPage;
    m_layoutPage = layoutPage;
}

void CMeasurePage::Initialise()
{
    const CSystemSetting* settings = GetSystemSetting();
    m_restoreSystem = settings->GetMeasurementSystem();
    m_restoreUnit = settings->GetMeasurementUnit();
    std::string gridText;
    GetUnitService()->FormatLength(gridText, settings->GetGridScale(), m_restoreSystem, m_restoreUnit, 0, 0);

    m_currencyList->clear();
    for (const char* symbol : kCurrencies)
        m_currencyList->addItem(QString::fromUtf8(symbol));
    const QString symbol = QString::fromStdString(settings->GetCurrencySymbol());
    m_currencyList->setCurrentIndex(symbol.isEmpty() ? 0 : m_currencyList->findText(symbol));

    FillLists();
    m_unitList->setCurrentIndex(m_system == 1 ? m_unit - 11 : m_fraction);
    m_imperial->setChecked(m_system == 0);
    m_metric->setChecked(m_system == 1);

    // The entry whose length equals the stored grid; a stored size the list
    // does not offer is added, so that applying keeps it instead of storing 0.
    const int grid = settings->GetGridScale();
    int match = -1;
    for (int i = 0; i < m_gridList->count() && match < 0; ++i)
        if (ParseGrid(m_gridList->itemText(i).toStdString()) == grid)
            match = i;
    if (match < 0 && grid > 0) {
        m_gridList->addItem(QString::fromStdString(gridText), grid);
        match = m_gridList->count() - 1;
    }
    m_gridList->setCurrentIndex(match);
    m_gridList->setEnabled(m_displayGrid->isChecked());
    m_initialised = true;
}

void CMeasurePage::FillLists()
{
    m_unitList->clear();
    if (m_system == 1)
        m_unitList->addItems({ QStringLiteral("Meter"), QStringLiteral("Centimeter"), QStringLiteral("Millimeter") });
    else
        m_unitList->addItems({ QStringLiteral("Feet&Inch"), QStringLiteral("Feet&Inch has Fraction") });
    FillGridList();
}

void CMeasurePage::FillGridList()
{
    m_gridList->clear();
    m_gridList->addItems(GridEntries(m_system, m_unit));
}

void CMeasurePage::OnSetActive()
{
    if (!m_initialised)
        Initialise();
}

void CMeasurePage::ReexpressLinkedPages()
{
    if (m_roomPage != nullptr)
        m_roomPage->ConvertLengthTexts(GetSystemCode(), m_unit);
    if (m_layoutPage != nullptr)
        m_layoutPage->ConvertRollLength(GetSystemCode(), m_unit);
}

void CMeasurePage::OnSystemClicked(int system)
{
    SetModified();
    m_system = system;
    m_unit = system == 1 ? 11 : 0;
    m_fraction = 0;
    FillLists();
    m_unitList->setCurrentIndex(0);
    m_gridList->setCurrentIndex(0);
    ReexpressLinkedPages();
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(GetSystemCode());
    settings->SetMeasurementUnit(m_unit);
}

void CMeasurePage::TakeUnitSelection()
{
    const int index = m_unitList->currentIndex();
    if (m_system == 1) {
        m_unit = 11 + std::max(0, index);
        m_fraction = 0;
    } else {
        m_unit = index == 1 ? 1 : 0;
        m_fraction = index == 1 ? 1 : 0;
    }
}

void CMeasurePage::OnUnitChanged()
{
    SetModified();
    // In imperial the choice is taken when the page is left or applied.
    if (m_system != 1)
        return;
    TakeUnitSelection();
    FillGridList();
    m_gridList->setCurrentIndex(0);
    ReexpressLinkedPages();
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(1);
    settings->SetMeasurementUnit(m_unit);
}

bool CMeasurePage::OnKillActive()
{
    if ((!m_imperial->isChecked() && !m_metric->isChecked()) || m_unitList->currentIndex() < 0) {
        GetMessageHelper()->Warning(kSelectOptionMessageId, MB_OK, Window());
        return false;
    }
    TakeUnitSelection();
    return true;
}

int CMeasurePage::GetGridSize() const
{
    // The stored size the list did not offer is kept exactly, not as its
    // rounded text reads back.
    const QVariant stored = m_gridList->currentData();
    if (stored.isValid())
        return stored.toInt();
    return ParseGrid(m_gridList->currentText().toStdString());
}

int CMeasurePage::GetDisplayGridFlag() const
{
    return m_displayGrid->isChecked() ? 1 : 0;
}

std::string CMeasurePage::GetCurrencySymbol() const
{
    return m_currencyList->currentText().toStdString();
}

bool CMeasurePage::OnApply()
{
    TakeUnitSelection();
    CSystemSetting* settings = GetSystemSetting();
    settings->SetCurrencySymbol(GetCurrencySymbol());
    settings->SetMeasurementFraction(m_fraction);
    settings->SetMeasurementSystem(GetSystemCode());
    if (m_roomPage != nullptr)
        m_roomPage->SaveToSettings();
    settings->SetMeasurementUnit(m_unit);
    settings->SetGridScale(GetGridSize());
    settings->SetDisplayGrid(GetDisplayGridFlag());
    m_restoreSystem = settings->GetMeasurementSystem();
    m_restoreUnit = settings->GetMeasurementUnit();
    if (CMainFrameRefresh* frame = MainFrameRefreshSlot::Get())
        frame->FillMaterialCombo();
    if (CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get())
        graphics->InvalidateActiveView(nullptr, false);
    SetModified(false);
    return true;
}

void CMeasurePage::OnCancel()
{
    CSystemSetting* settings = GetSystemSetting();
    settings->SetMeasurementSystem(m_restoreSystem);
    settings->SetMeasurementUnit(m_restoreUnit);
}
