#pragma once

#include "TslModel/RegionTestSupport.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/shapes/RegionShape.h"
#include "core/ObjectList.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class CMaterial;

// A room of the fake model: a rectangle with a name and a piece counter.
class CFakeRoom : public CRegionShape {
public:
    CFakeRoom(const TslRect& r, std::string name, int type = 26)
        : CRegionShape(*Outline(r), nullptr, nullptr)
        , m_name(std::move(name))
        , m_type(type)
    {
    }
    CFakeRoom(const std::vector<TslPoint>& outline, std::string name)
        : CRegionShape(*Keep(MakePolygon(outline)), nullptr, nullptr)
        , m_name(std::move(name))
        , m_type(26)
    {
    }
    int GetType() override { return m_type; }

    std::string m_name;
    int m_type;
    int m_pieceCounter = 0;
    double m_freeAngle = 0.0;
    int m_perimeter = 0;

private:
    static CPolygonShape* Outline(const TslRect& r)
    {
        return Keep(MakeRect(r.left, r.top, r.right, r.bottom));
    }
    // The outline a room was copied from, kept until the next room is made.
    static CPolygonShape* Keep(CPolygonShape* made)
    {
        static CPolygonShape* last = nullptr;
        if (last != nullptr)
            last->Destroy();
        last = made;
        return last;
    }
};

// A parent surface (floor 15, ceiling 17, ...) with a direction code.
class CFakeSurface : public CShape {
public:
    CFakeSurface(int type, CShape* owner)
        : CShape(nullptr, owner)
        , m_type(type)
    {
    }
    ~CFakeSurface() override = default;
    int GetType() override { return m_type; }
    int m_type;
    int m_direction = 1;
    double m_freeAngle = 0.0;
};

// A cut piece of the fake model: a region with a cut id, a lane and a label.
class CFakeCut : public CRegionShape {
public:
    CFakeCut(CPolygonShape& outline, int id)
        : CRegionShape(outline, nullptr, nullptr)
        , m_cutId(id)
    {
    }
    CFakeCut(CFakeCut& source)
        : CRegionShape(source, nullptr, nullptr)
        , m_cutId(source.m_cutId)
        , m_lane(source.m_lane)
        , m_label(source.m_label)
    {
    }
    int GetType() override { return 10; }
    int m_cutId = 0;
    int m_lane = 1;
    std::string m_label;
    bool m_hasKept = false;
    TslPoint m_kept;
    int m_keptLane = 0;
};

// A plan region of the fake model: a region with a material, a direction
// code, a pattern start, seams and the cut regions a test gives it.
class CFakePlanRegion : public CRegionShape {
public:
    CFakePlanRegion(const TslRect& r, CMaterial* material, CShape* owner, CShape* parent = nullptr)
        : CRegionShape(*Outline(r), parent, owner)
        , m_material(material)
        , m_start { r.left, r.top }
    {
    }
    ~CFakePlanRegion() override
    {
        for (CFakeCut* cut : m_cuts)
            cut->Destroy();
    }
    int GetType() override { return 9; }
    // One cut region per rectangle.
    void SetCuts(const std::vector<TslRect>& cuts)
    {
        for (CFakeCut* cut : m_cuts)
            cut->Destroy();
        m_cuts.clear();
        for (const TslRect& r : cuts) {
            CPolygonShape* outline = MakeRect(r.left, r.top, r.right, r.bottom);
            m_cuts.push_back(new CFakeCut(*outline, ++s_nextCutId));
            outline->Destroy();
        }
    }

    // One cut region per outline, corner points absolute.
    void SetCutOutlines(const std::vector<std::vector<TslPoint>>& outlines)
    {
        for (CFakeCut* cut : m_cuts)
            cut->Destroy();
        m_cuts.clear();
        for (const std::vector<TslPoint>& points : outlines) {
            CPolygonShape* outline = MakePolygon(points);
            m_cuts.push_back(new CFakeCut(*outline, ++s_nextCutId));
            outline->Destroy();
        }
    }

    CMaterial* m_material;
    int m_direction = 1;
    TslPoint m_start;
    std::vector<std::pair<TslPoint, TslPoint>> m_seams;
    std::vector<CFakeCut*> m_cuts;
    int m_cutBuilds = 0;

private:
    static inline int s_nextCutId = 0;
    static CPolygonShape* Outline(const TslRect& r)
    {
        static CPolygonShape* last = nullptr;
        if (last != nullptr)
            last->Destroy();
        last = MakeRect(r.left, r.top, r.right, r.bottom);
        return last;
    }
};

// The model as the estimator sees it: regions by material in the order
// added. Installs itself as the layout model link while it lives.
class CFakeLayoutModel : public CLayoutModelLink {
public:
    CFakeLayoutModel() { SetLayoutModelLink(this); }
    ~CFakeLayoutModel()
    {
        SetLayoutModelLink(nullptr);
        for (CFakePlanRegion* region : m_regions)
            region->Destroy();
    }
    CFakeLayoutModel(const CFakeLayoutModel&) = delete;
    CFakeLayoutModel& operator=(const CFakeLayoutModel&) = delete;

    CFakePlanRegion* AddRegion(const TslRect& r, CMaterial* material, CShape* owner, CShape* parent = nullptr)
    {
        m_regions.push_back(new CFakePlanRegion(r, material, owner, parent));
        return m_regions.back();
    }

    int GetMaterialInUseCount() override
    {
        m_inUse.clear();
        for (CFakePlanRegion* region : m_regions) {
            if (std::find(m_inUse.begin(), m_inUse.end(), region->m_material) == m_inUse.end())
                m_inUse.push_back(region->m_material);
        }
        return static_cast<int>(m_inUse.size());
    }
    CMaterial* GetMaterialInUseAt(int index) override
    {
        return index >= 0 && index < static_cast<int>(m_inUse.size())
            ? m_inUse[static_cast<std::size_t>(index)]
            : nullptr;
    }
    CObjectList* GetRegionsOfMaterial(CMaterial* material) override
    {
        ++m_regionQueries[material];
        m_shared.RemoveAll();
        for (CFakePlanRegion* region : m_regions) {
            if (region->m_material == material)
                m_shared.Add(region);
        }
        return &m_shared;
    }
    CMaterial* GetRegionMaterial(CShape* region) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        return r != nullptr ? r->m_material : nullptr;
    }
    int GetDirectionCode(CShape* shape) override
    {
        if (auto* r = dynamic_cast<CFakePlanRegion*>(shape))
            return r->m_direction;
        if (auto* s = dynamic_cast<CFakeSurface*>(shape))
            return s->m_direction;
        return 1;
    }
    TslPoint GetPatternStart(CShape* region) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        return r != nullptr ? r->m_start : TslPoint {};
    }
    double GetLayoutAngle(CShape*) override { return 0.0; }
    double GetFreeAngle(CShape* owner) override
    {
        if (auto* room = dynamic_cast<CFakeRoom*>(owner))
            return room->m_freeAngle;
        if (auto* s = dynamic_cast<CFakeSurface*>(owner))
            return s->m_freeAngle;
        return 0.0;
    }
    bool GetWallBaseLine(CShape*, TslPoint&, TslPoint&) override { return false; }
    int GetBorderKind(CShape*) override { return 0; }
    int GetSeamCount(CShape* region) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        return r != nullptr ? static_cast<int>(r->m_seams.size()) : 0;
    }
    bool GetSeamEnds(CShape* region, int index, TslPoint& head, TslPoint& tail) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        if (r == nullptr || index < 0 || index >= static_cast<int>(r->m_seams.size()))
            return false;
        head = r->m_seams[static_cast<std::size_t>(index)].first;
        tail = r->m_seams[static_cast<std::size_t>(index)].second;
        return true;
    }
    int BuildCutRegions(CShape* region) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        if (r == nullptr)
            return 0;
        ++r->m_cutBuilds;
        if (m_onBuildCuts)
            m_onBuildCuts();
        return static_cast<int>(r->m_cuts.size());
    }
    CShape* GetCutRegionAt(CShape* region, int index) override
    {
        auto* r = dynamic_cast<CFakePlanRegion*>(region);
        if (r == nullptr || index < 0 || index >= static_cast<int>(r->m_cuts.size()))
            return nullptr;
        return r->m_cuts[static_cast<std::size_t>(index)];
    }
    int GetPieceFlag(CShape*) override { return 0; }
    CShape* CopyPiece(CShape* piece) override
    {
        auto* c = dynamic_cast<CFakeCut*>(piece);
        return c != nullptr ? new CFakeCut(*c) : nullptr;
    }
    int GetLane(CShape* piece) override
    {
        auto* c = dynamic_cast<CFakeCut*>(piece);
        return c != nullptr ? c->m_lane : 0;
    }
    void SetLane(CShape* piece, int lane) override
    {
        if (auto* c = dynamic_cast<CFakeCut*>(piece))
            c->m_lane = lane;
    }
    void SetLabel(CShape* piece, const std::string& label) override
    {
        if (auto* c = dynamic_cast<CFakeCut*>(piece))
            c->m_label = label;
    }
    std::string GetLabel(CShape* piece) override
    {
        auto* c = dynamic_cast<CFakeCut*>(piece);
        return c != nullptr ? c->m_label : std::string();
    }
    bool GetKeptPosition(CShape* piece, TslPoint& position, int& lane) override
    {
        auto* c = dynamic_cast<CFakeCut*>(piece);
        if (c == nullptr || !c->m_hasKept)
            return false;
        position = c->m_kept;
        lane = c->m_keptLane;
        return true;
    }
    void StorePlacement(CShape*, TslPoint, double) override { }
    std::string GetOwnerName(CShape* owner) override
    {
        auto* room = dynamic_cast<CFakeRoom*>(owner);
        return room != nullptr ? room->m_name : std::string();
    }
    int GetPieceCounter(CShape* owner) override
    {
        auto* room = dynamic_cast<CFakeRoom*>(owner);
        return room != nullptr ? room->m_pieceCounter : 0;
    }
    void SetPieceCounter(CShape* owner, int counter) override
    {
        if (auto* room = dynamic_cast<CFakeRoom*>(owner))
            room->m_pieceCounter = counter;
    }
    void GetWallAreasInRoom(CShape*, std::vector<double>&) override { }
    int GetPerimeterLessOpenings(CShape* owner) override
    {
        auto* room = dynamic_cast<CFakeRoom*>(owner);
        return room != nullptr ? room->m_perimeter : 0;
    }

    std::vector<CFakePlanRegion*> m_regions;
    std::vector<CMaterial*> m_inUse;
    CObjectList m_shared;
    std::map<CMaterial*, int> m_regionQueries;
    std::function<void()> m_onBuildCuts;
};
