#include "FloorPlan/State/DimensionState.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/SystemSetting.h"

#include <cmath>

namespace {

constexpr TslColorRef kBlue = TslRgb(0, 0, 255);
// The distance text sits this many pixels right of and below the middle.
constexpr int kTextOffsetX = 12;
constexpr int kTextOffsetY = 4;

} // namespace

void CDimensionState::Enter()
{
    m_started = 0;
}

void CDimensionState::Exit()
{
    m_started = 0;
    m_cursor.Restore();
}

void CDimensionState::OnLButtonDown(unsigned, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::Dimension);
    if (m_started == 0) {
        m_start = m_current = { x, y };
        m_started = 1;
        return;
    }
    m_current = { x, y };
    m_started = 0;
    CRuleShape* rule = GetShapeFactory()->CreateRule(m_start.x, m_start.y, x, y, nullptr, nullptr);
    if (rule != nullptr) {
        AddShapeAsOneStep(rule);
    }
    GetStateDrawMgr()->FinishState();
}

void CDimensionState::OnMouseMove(unsigned flags, int x, int y)
{
    m_cursor.TakeOver(TslStateCursor::Dimension);
    if (m_started != 0) {
        m_current = { x, y };
    }
    CDrawState::OnMouseMove(flags, x, y);
}

void CDimensionState::OnRButtonDown(unsigned, int, int)
{
    m_started = 0;
}

void CDimensionState::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

std::string CDimensionState::GetDistanceText() const
{
    const double dx = static_cast<double>(m_current.x) - m_start.x;
    const double dy = static_cast<double>(m_current.y) - m_start.y;
    return std::string("Distance:").append(FormatStoreLength(static_cast<int>(std::sqrt(dx * dx + dy * dy)))).append(" ");
}

void CDimensionState::Draw(CMemDC* dc)
{
    if (m_started == 0) {
        return;
    }
    const int mode = dc->SetBkMode(TRANSPARENT);
    const QFont font = dc->SelectFont(PainterFont(GetSystemSetting()->GetDimensionFont()));
    const int x = static_cast<int>((static_cast<long long>(m_start.x) + m_current.x) / 2) + PixelsToWorld(kTextOffsetX);
    const int y = static_cast<int>((static_cast<long long>(m_start.y) + m_current.y) / 2) + PixelsToWorld(kTextOffsetY);
    dc->DrawWorldText(x, y, GetDistanceText());
    dc->SelectFont(font);
    const CPen pen = dc->SelectPen(CPen(PS_DOT, 1, kBlue));
    const TslPoint line[] = { m_start, m_current };
    dc->DrawWorldPolyline(line, 2);
    dc->SelectPen(pen);
    dc->SetBkMode(mode);
}

CDimensionState* GetDimensionState()
{
    static CDimensionState state;
    return &state;
}
