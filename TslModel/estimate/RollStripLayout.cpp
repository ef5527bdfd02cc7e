#include "TslModel/estimate/RollStripLayout.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/shapes/ShapeBooleans.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayLayoutParts.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kOneFoot = 3048;
constexpr int kMaxLastStripPieces = 50;
// Far more strips than any plan can hold; a guard against a strip that
// stops advancing.
constexpr int kMaxStrips = 100000;

int OwnerType(CShape* shape)
{
    CShape* owner = shape != nullptr ? shape->GetOwner() : nullptr;
    return owner != nullptr ? owner->GetType() : -1;
}

// First value of base - a + k p (k = 0, 1, ...) above e, turned into the
// distance that aligns an edge at e with the pattern phase.
int Phase(int base, int a, int p, int e)
{
    if (p <= 0)
        return 0;
    long long v = static_cast<long long>(base) - a;
    if (v <= e)
        v += ((static_cast<long long>(e) - v) / p + 1) * p;
    return static_cast<int>(p - v + e);
}

int PositiveMod(int value, int step)
{
    const int m = value % step;
    return m < 0 ? m + step : m;
}

} // namespace

CRollStripLayout* GetRollStripLayout()
{
    static CRollStripLayout layout;
    return &layout;
}

TslPoint CRollStripLayout::SnapToGrid(TslPoint start, const TslRect& rect, int stepX, int stepY)
{
    auto snap = [](int value, int edge, int step) {
        if (step == 0)
            return value;
        if (value > edge)
            return value - ((value - edge) / step + 1) * step;
        return value + ((edge - value) / step) * step;
    };
    return { snap(start.x, rect.left, stepX), snap(start.y, rect.top, stepY) };
}

int CRollStripLayout::LayoutRegion(CPlanRegionShape* region)
{
    if (region == nullptr)
        return 0;
    m_region = region;
    region->ClearSeams();
    // The layout frame turns the region together with every seam and cut
    // made inside it, so that all of them come back to the plan as one.
    region->EnterLayoutFrame();
    m_angle = GetLayoutAngle(region);
    region->HoldCutSort();
    const bool inFrame = StripPass();
    region->ReleaseCutSort();
    if (inFrame)
        region->LeaveLayoutFrame();
    m_region = nullptr;
    return 1;
}

void CRollStripLayout::MakeCuts(CObjectList* pieces, bool markLast)
{
    CPlanRegionCutShape* last = nullptr;
    for (int i = 0; pieces != nullptr && i < pieces->GetCount(); ++i) {
        auto* piece = static_cast<CRegionShape*>(pieces->GetAt(i));
        if (piece == nullptr)
            continue;
        CPlanRegionCutShape* cut
            = GetShapeFactory()->CreatePlanRegionCut(piece, m_region->GetOwner(), m_region);
        if (cut == nullptr)
            continue;
        const TslPoint at = SnapToGrid(m_start, cut->GetBoundingRect(),
            m_region->GetDirection() == 0 ? m_repeatAlong : m_repeatAcross,
            m_region->GetDirection() == 0 ? m_repeatAcross : m_repeatAlong);
        cut->SetPatternPos(at.x, at.y);
        m_region->AddCut(cut);
        last = cut;
    }
    if (markLast && last != nullptr)
        last->SetRecordFlag(1);
}

// Strips reach a roll width past the region and seams a little past their
// strip; at the ends of the coordinate range those sums do not fit, and the
// edge stops at the range's end instead (which also ends the strips there).
void CRollStripLayout::LaySeam(const TslRect& strip, bool stairSeam)
{
    const bool seamFlag = m_region->GetSeamFlag() != 0;
    if (stairSeam) {
        // Stairs laid across: the seam between two step strips is a T-seam.
        const int y = seamFlag ? strip.bottom : strip.top;
        m_region->BuildSeam(
            m_region, { ClampToInt(strip.left - 10LL), y }, { ClampToInt(strip.right + 10LL), y }, 1);
        return;
    }
    if (m_region->GetDirection() == 0) {
        const int x = seamFlag ? strip.right : strip.left;
        m_region->BuildSeam(
            m_region, { x, ClampToInt(strip.top - 5LL) }, { x, ClampToInt(strip.bottom + 5LL) }, 0);
    } else {
        const int y = seamFlag ? strip.bottom : strip.top;
        m_region->BuildSeam(
            m_region, { ClampToInt(strip.left - 10LL), y }, { ClampToInt(strip.right + 10LL), y }, 0);
    }
}

void CRollStripLayout::MakeLastStripCuts(CObjectList* pieces, bool firstStrip, int width)
{
    if (firstStrip) {
        MakeCuts(pieces, false);
        return;
    }
    // The optimise-T-seam setting is for plain goods: a repeat in either
    // direction, even one alone, keeps the T-seam split.
    if (m_repeatAlong == 0 && m_repeatAcross == 0 && GetSystemSetting()->GetOptimizeTSeam() != 0) {
        MakeCuts(pieces, true);
        return;
    }
    if (!SplitLastStrip(pieces, width))
        MakeCuts(pieces, false);
}

bool CRollStripLayout::SplitLastStrip(CObjectList* pieces, int width)
{
    CMaterial* material = m_region->GetMaterial();
    if (GetSystemSetting()->GetLayoutWithNotSeams() != 0 || OwnerType(m_region) == TSL_SHAPE_HALLWAY
        || material == nullptr || pieces == nullptr || pieces->GetCount() > kMaxLastStripPieces
        || pieces->GetCount() == 0 || width == 0)
        return false;
    const bool across_y = m_region->GetDirection() != 0;
    std::vector<int> widths;
    TslRect r {};
    for (int i = 0; i < pieces->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        const TslRect b = piece->GetBoundingRect();
        const int across = across_y ? b.bottom - b.top : b.right - b.left;
        const int along = across_y ? b.right - b.left : b.bottom - b.top;
        if (2 * static_cast<long long>(across) > along)
            return false;
        widths.push_back(across);
        r = i == 0 ? b : UniteRects(r, b);
    }
    std::sort(widths.begin(), widths.end());
    int count = material->GetMaxTSeamCount();
    CShape* parent = m_region->GetParent();
    if (material->GetType() == CMaterial::kVinyl || OwnerType(m_region) == TSL_SHAPE_STAIRWAY
        || (parent != nullptr && parent->GetType() == TSL_SHAPE_BORDER))
        count = 0;
    const long long m = widths.back();
    bool forced = false;
    if (width < 2 * m)
        return false;
    if (width == 2 * m)
        forced = true;
    else if (width < 3 * m && count > 2)
        --count;
    if (count <= 0)
        return false;
    const int rWidth = across_y ? r.bottom - r.top : r.right - r.left;
    const int rLength = across_y ? r.right - r.left : r.bottom - r.top;
    int t = forced ? 1 : count;
    while (t > 0 && static_cast<long long>(t + 1) * rWidth > width)
        --t;
    int part = 0;
    while (t > 0) {
        part = static_cast<int>(std::trunc(static_cast<double>(rLength) / (t + 1) + 1.0));
        if (part >= kOneFoot)
            break;
        --t;
    }
    if (t <= 0)
        return false;
    for (int i = 0; i < pieces->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        for (int j = 0; j <= t; ++j) {
            TslRect rect = r;
            if (across_y) {
                rect.left = r.left + j * part;
                rect.right = rect.left + part;
            } else {
                rect.top = r.top + j * part;
                rect.bottom = rect.top + part;
            }
            CObjectList* parts = ClipShapeToRect(piece, rect);
            MakeCuts(parts, false);
            // The cuts took copies; the clipped parts are ours to free.
            DeleteShapeList(parts);
            if (j == t)
                continue;
            if (across_y)
                m_region->BuildSeam(piece, { rect.right, r.top }, { rect.right, r.bottom }, 1);
            else
                m_region->BuildSeam(piece, { r.left, rect.bottom }, { r.right, rect.bottom }, 1);
        }
    }
    return true;
}

bool CRollStripLayout::StripPass()
{
    CPlanRegionShape* region = m_region;
    CMaterial* material = region->GetMaterial();
    if (material == nullptr)
        return true;
    const int width = material->GetWidth();
    const int type = material->GetType();
    if (width <= 0 || type == CMaterial::kTile || type == CMaterial::kLaminate
        || type == CMaterial::kHardwood)
        return true;
    const int direction = region->GetDirection();
    // Only these codes have strip rules; any other would repeat one empty
    // strip for ever.
    if (direction != 0 && direction != 1 && direction != 8)
        return true;
    const bool vertical = direction == 0;
    const bool seamFlag = region->GetSeamFlag() != 0;

    const CPatternRepeat* pattern = material->GetPatternRepeat();
    m_repeatAlong = pattern->GetVerticalRepeatLength();
    m_repeatAcross = pattern->GetHorizontalRepeatLength();
    const bool patterned = m_repeatAlong != 0 && m_repeatAcross != 0;
    int r = patterned ? m_repeatAlong % width : 0;
    if (OwnerType(region) == TSL_SHAPE_STAIRWAY)
        r = 0;
    m_tSeamCount = material->GetMaxTSeamCount();

    const TslRect b = region->GetBoundingRect();
    m_start = SnapToGrid(region->GetPatternStart(), b, vertical ? m_repeatAlong : m_repeatAcross,
        vertical ? m_repeatAcross : m_repeatAlong);
    const TslPoint s = m_start;

    CShape* owner = region->GetOwner();
    auto* stairs = owner != nullptr && owner->GetType() == TSL_SHAPE_STAIRWAY
        ? dynamic_cast<CStairwayLayoutParts*>(owner)
        : nullptr;
    const int stepDepth = stairs != nullptr ? stairs->GetStepDepth() : 0;
    const int stepsPerBreak = stairs != nullptr ? stairs->GetStepsPerBreak() : 0;
    const bool stairStrips
        = stairs != nullptr && stepsPerBreak != 0 && stepDepth > 0 && !(vertical && width < b.right - b.left);
    if (stairStrips) {
        const int fit
            = stairs->GetStairFloorDirection() == 1 ? stairs->GetStairFloorWidth() / stepDepth : 1024;
        if (fit < stepsPerBreak) {
            // The stairway lays the region out again with fewer steps per
            // strip, from the plan's frame.
            region->LeaveLayoutFrame();
            stairs->SetStepsPerBreak(fit);
            return false;
        }
    }
    // Stairs laid along the roll: every strip ends on a whole step.
    const bool wholeSteps
        = stairs != nullptr && !stairStrips && !vertical && stepDepth > 0 && stepDepth <= width;

    TslRect rem = b;
    const int along = m_repeatAlong;
    if (stairStrips) {
        if (!seamFlag)
            rem.top = rem.bottom;
        else
            rem.bottom = rem.top;
    } else if (vertical && !seamFlag) {
        if (along != 0) {
            const int rest = PositiveMod(b.right - s.x, along);
            if (rest != 0)
                rem.right = ClampToInt(static_cast<long long>(rem.right) + along - rest);
        }
        rem.left = rem.right;
    } else if (vertical) {
        if (along != 0) {
            const long long d = static_cast<long long>(along) + s.x - b.left;
            const int q = width % along;
            if (q < d)
                rem.left = ClampToInt(static_cast<long long>(s.x) - q);
            else if (d < q)
                rem.left = ClampToInt(rem.left + d - q);
        }
        rem.right = rem.left;
    } else if (!seamFlag) {
        rem.top = rem.bottom;
    } else {
        rem.bottom = rem.top;
    }

    for (int i = 0; i < kMaxStrips; ++i) {
        TslRect strip = rem;
        if (stairStrips) {
            const long long depth = static_cast<long long>(stepsPerBreak) * stepDepth;
            bool last = false;
            if (!seamFlag) {
                strip.bottom = rem.top;
                strip.top = ClampToInt(strip.bottom - depth);
                if (strip.top <= b.top + 5) {
                    strip.top = b.top;
                    last = true;
                }
            } else {
                strip.top = rem.bottom;
                strip.bottom = ClampToInt(strip.top + depth);
                if (strip.bottom >= b.bottom - 5) {
                    strip.bottom = b.bottom;
                    last = true;
                }
            }
            rem = strip;
            CObjectList* pieces = ClipShapeToRect(region, strip);
            if (!last) {
                MakeCuts(pieces, false);
                LaySeam(strip, vertical);
            } else {
                MakeLastStripCuts(pieces, i == 0, width);
            }
            DeleteShapeList(pieces);
            if (last)
                break;
            continue;
        }
        int adjust = 0;
        if (r != 0) {
            if (!seamFlag) {
                if (vertical) {
                    const int k = Phase(b.left, b.left + r - s.x, r, rem.left);
                    adjust = Phase(b.left, r - k, r, rem.left);
                } else {
                    const int k = Phase(b.top, b.top + r - s.y, r, rem.top);
                    adjust = Phase(b.top, r - k, r, rem.top);
                }
            } else if (vertical) {
                adjust = Phase(b.left, b.left - s.x, r, rem.right + width);
            } else {
                adjust = Phase(b.top, b.top - s.y + r, r, rem.bottom);
            }
        }
        if (vertical) {
            if (!seamFlag) {
                strip.left = ClampToInt(static_cast<long long>(rem.left) - width + adjust);
                strip.right = rem.left;
            } else {
                strip.left = rem.right;
                strip.right = ClampToInt(static_cast<long long>(rem.right) - adjust + width);
            }
        } else if (!seamFlag) {
            strip.top = ClampToInt(static_cast<long long>(rem.top) - width + adjust);
            strip.bottom = rem.top;
        } else {
            strip.top = rem.bottom;
            strip.bottom = ClampToInt(static_cast<long long>(rem.bottom) - adjust + width);
        }
        if (r != 0 && !seamFlag) {
            int& nearEdge = vertical ? strip.left : strip.top;
            const int m = PositiveMod(nearEdge - (vertical ? s.x : s.y), r);
            const int span = (vertical ? strip.right - strip.left : strip.bottom - strip.top) + m;
            nearEdge += span > width ? r - m : -m;
        }

        if (wholeSteps) {
            const int shortBy = (strip.bottom - strip.top) % stepDepth;
            if (!seamFlag && strip.top > b.top)
                strip.top += shortBy;
            else if (seamFlag && strip.bottom < b.bottom)
                strip.bottom -= shortBy;
        }
        const int stripWidth = vertical ? strip.right - strip.left : strip.bottom - strip.top;
        bool last = stripWidth <= 0;
        if (!seamFlag)
            last = last || (vertical ? strip.left <= b.left : strip.top <= b.top);
        else
            last = last || (vertical ? strip.right >= b.right : strip.bottom >= b.bottom);

        if (!last && width > kOneFoot) {
            // A strip must not leave less than one foot behind it.
            int& farEdge = vertical ? strip.right : strip.bottom;
            const int boundary = vertical ? b.right : b.bottom;
            const int inside = boundary - farEdge;
            if (inside > 0 && inside < kOneFoot)
                farEdge = boundary - kOneFoot;
        }
        rem = strip;

        CObjectList* pieces = ClipShapeToRect(region, strip);
        if (!last) {
            MakeCuts(pieces, false);
            LaySeam(strip, false);
        } else {
            MakeLastStripCuts(pieces, i == 0, width);
        }
        DeleteShapeList(pieces);
        if (last)
            break;
    }
    return true;
}
