#include "FloorPlan/Dialogs/AngleDimScaleDlg.h"

#include "FloorPlan/Dialogs/DialogFields.h"
#include "FloorPlan/Dialogs/ImageScaleTarget.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageHelper.h"
#include "platform/qt/QtMessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace DialogFields;

namespace {

constexpr unsigned int kWrongValueMessageId = 41458u;

} // namespace

CAngleDimScaleDlg::CAngleDimScaleDlg(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Angle and Dimension Scale Settings"));
    m_sizeEdit = new QLineEdit(this);
    m_sizeEdit->setObjectName(QStringLiteral("sizeEdit"));
    SetControlId(m_sizeEdit, 1238);
    NormalizeOnLeave(m_sizeEdit);
    m_adjustAngle = new QCheckBox(tr("Adjust angle automatically"), this);
    m_adjustAngle->setObjectName(QStringLiteral("adjustAngle"));
    SetControlId(m_adjustAngle, 1129);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Actual size:"), this), 0, 0);
    grid->addWidget(m_sizeEdit, 0, 1);
    grid->addWidget(m_adjustAngle, 1, 0, 1, 2);
    grid->addLayout(MakeOkCancelRow(this, [this] { OnOK(); }, 0, 1142), 2, 0, 1, 2);
}

void CAngleDimScaleDlg::Init(const std::string& measured, double angle)
{
    m_measured = measured;
    m_angle = angle;
    m_sizeEdit->setText(ToQt(measured));
}

void CAngleDimScaleDlg::SetAdjustAngle(bool adjust)
{
    m_adjustAngle->setChecked(adjust);
}

void CAngleDimScaleDlg::OnOK()
{
    const int system = GetSystemSetting()->GetMeasurementSystem();
    int measured = 0;
    int typed = 0;
    // A length of 0 on either side would collapse the images or divide by
    // zero: it is refused like one that does not read.
    if (!GetUnitService()->ParseLengthInSystem(m_measured, system, measured)
        || !GetUnitService()->ParseLengthInSystem(ToStd(m_sizeEdit->text().trimmed()), system, typed)
        || measured <= 0 || typed <= 0) {
        GetMessageHelper()->Warning(kWrongValueMessageId, 0, ToTslWindow(this));
        return;
    }
    GetImageScaleTarget()->ScaleSelectedImages(static_cast<uint32_t>(typed), measured);
    if (m_adjustAngle->isChecked()) {
        GetImageScaleTarget()->TurnSelectedImages(m_angle);
    }
    accept();
}
