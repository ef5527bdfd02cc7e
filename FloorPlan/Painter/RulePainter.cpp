#include "FloorPlan/Painter/RulePainter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/OutlineDrawing.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterSupport.h"
#include "FloorPlan/Painter/TextStyleScope.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "core/SystemSetting.h"

#include <cstdint>

namespace {

constexpr int32_t kSeamDiagramItem = 1;

} // namespace

void CRulePainter::Draw(CMemDC* dc, CRuleShape* rule, CPaintStyle* style)
{
    if (dc == nullptr || rule == nullptr || style == nullptr) {
        return;
    }
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    if (record != nullptr && record->m_printing != 0 && (record->m_printItems & kSeamDiagramItem) == 0) {
        return;
    }
    CTextStyleScope text(dc, PainterFont(GetSystemSetting()->GetDimensionFont()), style->GetColour(), TRANSPARENT);
    for (int i = 0; i < rule->GetLineCount(); ++i) {
        if (CLineShape* line = rule->GetLineAt(i)) {
            DrawOpenPolyline(dc, line, style->GetPen());
        }
    }
    TslPoint start {};
    TslPoint end {};
    rule->GetEnds(&start, &end);
    const int x = static_cast<int>((static_cast<int64_t>(start.x) + end.x) / 2);
    const int y = static_cast<int>((static_cast<int64_t>(start.y) + end.y) / 2);
    DrawTextAtWorld(dc, rule->GetText(), { x, y }, style->GetColour());
}

CRulePainter* GetRulePainter()
{
    static CRulePainter painter;
    return &painter;
}
