#include "FloorPlan/Dialogs/ImageScaleSettingsDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/ImageScaleTarget.h"
#include "projectfile/AppUtil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstdint>

using namespace DialogFields;

namespace {

// World units per image unit at a scale of 1: a 1/N drawing has N times
// as many.
constexpr double kUnitsPerImageUnit = 0.15875;
constexpr double kScaleDenominator = 1000000.0;

} // namespace

CImageScaleSettingsDlg::CImageScaleSettingsDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Image Scale Settings"));
    m_pickScale = new QRadioButton(tr("Select blueprint scale"), this);
    m_pickScale->setObjectName(QStringLiteral("pickScale"));
    SetControlId(m_pickScale, 1510);
    m_scaleCombo = new QComboBox(this);
    m_scaleCombo->setObjectName(QStringLiteral("scaleCombo"));
    SetControlId(m_scaleCombo, 1269);
    FillScales(m_scaleCombo);
    m_pickPoints = new QRadioButton(tr("Click OK to pick up two points to setup scale."), this);
    m_pickPoints->setObjectName(QStringLiteral("pickPoints"));
    SetControlId(m_pickPoints, 1511);
    m_pickPoints->setChecked(true);
    m_scaleCombo->setEnabled(false);
    connect(m_pickScale, &QRadioButton::toggled, this, [this] { OnModeChange(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pickScale);
    layout->addWidget(m_scaleCombo);
    layout->addWidget(m_pickPoints);
    layout->addLayout(MakeOkCancelRow(this, [this] { OnOK(); }));
}

void CImageScaleSettingsDlg::OnModeChange()
{
    m_mode = m_pickScale->isChecked() ? kPickScale : kPickPoints;
    m_scaleCombo->setEnabled(m_mode == kPickScale);
}

void CImageScaleSettingsDlg::OnOK()
{
    if (m_mode == kPickPoints || m_scaleCombo->currentIndex() < 0) {
        accept();
        return;
    }
    const double ratio = ParseScaleRatio(m_scaleCombo->currentText(), this);
    if (ratio <= 0.0) {
        // Empty or unreadable: the factor stays and nothing is scaled.
        return;
    }
    if (ratio != 1.0) {
        m_factor = (1.0 / ratio) * kUnitsPerImageUnit;
    }
    GetImageScaleTarget()->ScaleSelectedImages(
        static_cast<uint32_t>(m_factor * kScaleDenominator), static_cast<int32_t>(kScaleDenominator));
    GetAppUtil()->RepaintActiveView(1);
    accept();
}
