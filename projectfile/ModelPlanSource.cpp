#include "projectfile/ModelPlanSource.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/shapes/Shape.h"
#include "materials/Material.h"
#include "projectfile/AppUtil.h"

#include <algorithm>
#include <utility>

namespace {

// The first rectangle of a kind starts its union, so that a kind lying away
// from the origin is not stretched to it.
void Take(TslKindExtent& kind, const TslRect& rect)
{
    const TslRect r = NormalisedRect(rect);
    if (kind.count++ == 0) {
        kind.rect = r;
        return;
    }
    kind.rect = UniteRects(kind.rect, r);
}

void GrowToPoint(TslRect& r, const TslPoint& p)
{
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
}

// A comment's text box with both ends of each of its leader lines.
TslRect CommentExtent(CShape* shape)
{
    TslRect r = NormalisedRect(shape->GetBoundingRect());
    auto* comment = dynamic_cast<CCommentShape*>(shape);
    if (comment == nullptr || comment->GetHasArrow() == 0)
        return r;
    for (int i = 0; i < comment->GetArrowLineCount(); ++i) {
        if (CLineShape* line = comment->GetArrowLine(i)) {
            GrowToPoint(r, line->GetHead());
            GrowToPoint(r, line->GetTail());
        }
    }
    return r;
}

void AddRoomName(CShape* shape, std::vector<std::string>& out)
{
    if (auto* room = dynamic_cast<CModelRoomParts*>(shape))
        out.push_back(room->GetRoomName());
}

} // namespace

CModelPlanSource::CModelPlanSource(CModelManager* model, CLayoutCache* cache)
    : m_model(model)
    , m_cache(cache)
{
}

void CModelPlanSource::GetLabelsInUse(std::vector<std::string>& out)
{
    out.clear();
    if (m_model == nullptr)
        return;
    for (int i = 0; i < m_model->GetRoomCount(nullptr); ++i)
        AddRoomName(m_model->GetRoomAt(i, nullptr), out);
    for (int i = 0; i < m_model->GetStairwayCount(nullptr); ++i)
        AddRoomName(m_model->GetStairwayAt(i, nullptr), out);
    for (int i = 0; i < m_model->GetRoomGroupCount(nullptr); ++i) {
        auto* group = dynamic_cast<CModelRoomGroupParts*>(m_model->GetRoomGroupAt(i, nullptr));
        for (int r = 0; group != nullptr && r < group->GetGroupRoomCount(); ++r)
            AddRoomName(group->GetGroupRoomAt(r), out);
    }
}

TslRect CModelPlanSource::GetExtent()
{
    TslRect extent {};
    if (m_model != nullptr)
        m_model->GetExtent(&extent);
    return extent;
}

void CModelPlanSource::GetKindExtents(TslPlanKindExtents& out)
{
    out = TslPlanKindExtents {};
    if (m_model == nullptr)
        return;
    CAppUtil* util = GetAppUtil();
    TslRect r;
    for (int i = 0; i < m_model->GetRoomCount(nullptr); ++i) {
        if (CShape* room = m_model->GetRoomAt(i, nullptr)) {
            util->GetRoomExtent(r, room);
            Take(out.rooms, r);
        }
    }
    for (int i = 0; i < m_model->GetRoomGroupCount(nullptr); ++i) {
        auto* group = dynamic_cast<CModelRoomGroupParts*>(m_model->GetRoomGroupAt(i, nullptr));
        for (int g = 0; group != nullptr && g < group->GetGroupRoomCount(); ++g) {
            if (CShape* room = group->GetGroupRoomAt(g)) {
                util->GetRoomExtent(r, room);
                Take(out.roomGroups, r);
            }
        }
    }
    for (int i = 0; i < m_model->GetStairwayCount(nullptr); ++i) {
        if (CShape* stairway = m_model->GetStairwayAt(i, nullptr)) {
            util->GetRoomExtent(r, stairway);
            Take(out.stairways, r);
        }
    }
    for (int i = 0; i < m_model->GetCommentCount(nullptr); ++i) {
        if (CShape* comment = m_model->GetCommentAt(i, nullptr))
            Take(out.comments, CommentExtent(comment));
    }
    const int rules = m_model->GetRuleCount(nullptr);
    if (rules > 0) {
        util->GetRulesExtent(r);
        Take(out.rules, r);
        out.rules.count = rules;
    }
    for (int i = 0; i < m_model->GetBackgroundImageCount(TSL_CURRENT_LAYER); ++i) {
        if (CShape* image = m_model->GetBackgroundImageAt(i, TSL_CURRENT_LAYER))
            Take(out.backgroundImages, image->GetBoundingRect());
    }
}

const CMaterialBase* CModelPlanSource::GetCurrentMaterial()
{
    return m_cache != nullptr ? m_cache->GetCurrentKey() : nullptr;
}

bool CModelPlanSource::GetCurrentEstimate(TslLegendEstimate& out)
{
    CEstimateRecord* record = m_cache != nullptr ? m_cache->GetCurrentRecord() : nullptr;
    if (record == nullptr)
        return false;
    out = TslLegendEstimate {};
    out.material = record->m_material;
    out.usageArea = record->m_grossQuantity;
    out.perimeterLessOpenings = record->m_perimeterLessOpenings;
    // A record made for the first time shows its usage lines; later ones
    // carry the setting over.
    out.usageFlag = record->m_carriedOver;
    out.rollCutFlag = record->m_rollGoods;
    for (int i = 0; i < record->GetLaneRecordCount(); ++i) {
        const CLaneRecord* lane = record->GetLaneAt(i);
        out.lanes.emplace_back();
        if (lane != nullptr)
            out.lanes.back().assign(lane->positions.begin(), lane->positions.end());
    }
    for (int i = 1; i < m_cache->GetCount(); ++i) {
        auto* piece = static_cast<CShape*>(m_cache->GetAt(i));
        if (piece == nullptr)
            continue;
        auto* cut = dynamic_cast<CPlanRegionCutShape*>(piece);
        out.pieces.push_back({ cut != nullptr ? cut->GetLabel() : std::string(), piece->GetBoundingRect() });
    }
    return true;
}

void InstallModelPlanSource()
{
    static CModelPlanSource source(GetModelManager(), GetLayoutCache());
    PlanSourceSlot::Install(&source);
}
