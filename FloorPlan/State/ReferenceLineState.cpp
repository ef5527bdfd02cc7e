#include "FloorPlan/State/ReferenceLineState.h"

#include "FloorPlan/Dialogs/AngleDimScaleDlg.h"
#include "FloorPlan/Dialogs/ImageScaleSettingsDlg.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/AppUtil.h"

#include <cmath>

namespace {

constexpr TslColorRef kRed = TslRgb(255, 0, 0);
constexpr char kNoLength[] = "The two points are the same: pick two points a known distance apart.";

} // namespace

void CReferenceLineState::OnLButtonDown(unsigned, int x, int y)
{
    if (!IsStarted()) {
        m_start = m_end = { x, y };
        return;
    }
    const double dx = static_cast<double>(x) - m_start.x;
    const double dy = static_cast<double>(y) - m_start.y;
    const int length = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    if (length <= 0) {
        // Nothing to measure by: a scale from it would divide by zero.
        m_start = m_end = {};
        GetMessageHelper()->ShowText(kNoLength, kWarningCaptionId, MB_ICONEXCLAMATION);
        return;
    }
    std::string text;
    GetUnitService()->FormatLength(text, length, GetSystemSetting()->GetMeasurementSystem());
    const double angle = GetVectorAngle(m_start, { x, y }, true);
    m_start = m_end = {};
    CAngleDimScaleDlg dialog(GetActiveBaseView());
    dialog.Init(text, angle);
    RunDialog(dialog);
    GetStateDrawMgr()->FinishState();
}

void CReferenceLineState::OnMouseMove(unsigned flags, int x, int y)
{
    m_end = { x, y };
    CDrawState::OnMouseMove(flags, x, y);
}

void CReferenceLineState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        m_start = m_end = {};
        GetStateDrawMgr()->FinishState();
    }
}

void CReferenceLineState::Draw(CMemDC* dc)
{
    if (!IsStarted()) {
        return;
    }
    const CPen pen = dc->SelectPen(CPen(PS_DASHDOTDOT, 1, kRed));
    const TslPoint line[] = { m_start, m_end };
    dc->DrawWorldPolyline(line, 2);
    dc->SelectPen(pen);
}

CReferenceLineState* GetReferenceLineState()
{
    static CReferenceLineState state;
    return &state;
}

void RunImageScaleSettings(QWidget* parent)
{
    CImageScaleSettingsDlg dialog(parent);
    if (RunDialog(dialog) == QDialog::Accepted && dialog.GetMode() == CImageScaleSettingsDlg::kPickPoints) {
        GetStateDrawMgr()->SetState(GetReferenceLineState(), 0);
    }
}
