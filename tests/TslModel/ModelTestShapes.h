#pragma once

#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <string>
#include <utility>
#include <vector>

// A top-level shape of any type id covering a rectangle relative to its
// position (inclusive edges); made with new and given up through Destroy,
// which counts into `destroyed` when given.
class CBoxShape : public CShape {
public:
    CBoxShape(int type, TslRect box, int* destroyed = nullptr)
        : m_type(type)
        , m_box(box)
        , m_destroyed(destroyed)
    {
    }

    int GetType() override { return m_type; }
    TslRect GetBoundingRect() override
    {
        const TslPoint at = GetAbsolutePosition();
        return { at.x + m_box.left, at.y + m_box.top, at.x + m_box.right, at.y + m_box.bottom };
    }
    CShape* HitTest(int x, int y) override
    {
        const TslRect r = GetBoundingRect();
        return m_hittable && x >= r.left && x <= r.right && y >= r.top && y <= r.bottom ? this : nullptr;
    }
    CShape* Clone(CShape* parent, CShape* owner) override
    {
        auto* copy = new CBoxShape(m_type, m_box, m_destroyed);
        copy->SetParent(parent);
        copy->SetOwner(owner);
        copy->SetPosition(GetAbsolutePosition().x, GetAbsolutePosition().y);
        return copy;
    }

    int m_type;
    TslRect m_box;
    int* m_destroyed;
    bool m_hittable = true;

    ~CBoxShape() override
    {
        if (m_destroyed != nullptr)
            ++*m_destroyed;
    }
};

// A polygon from corner points, owned by the caller (release with Destroy).
inline CPolygonShape* MakeOutline(const std::vector<TslPoint>& corners)
{
    std::vector<TslPoint> points = corners;
    CObjectList list;
    for (TslPoint& p : points)
        list.Add(&p);
    return GetShapeFactory()->CreatePolygon(0, 0, &list, nullptr, nullptr, 0);
}

// A floor: its floor region is an outline polygon (no holes) and its plan
// region a box; the floor owns both.
class CTestFloor : public CBoxShape, public CModelFloorParts {
public:
    CTestFloor(CShape* room, TslRect box)
        : CBoxShape(15, box)
    {
        SetParent(room);
        m_planRegion = new CBoxShape(9, box);
        m_planRegion->SetParent(room);
        CPolygonShape* outline = MakeOutline({ { box.left, box.top }, { box.right, box.top },
            { box.right, box.bottom }, { box.left, box.bottom } });
        m_region = GetShapeFactory()->CreateRegion(outline, room, this);
        outline->Destroy();
        m_outline = m_region->GetOutlinePolygon();
    }

    CShape* GetFloorRegionShape() override { return m_region; }
    CShape* GetFloorPlanRegionShape() override { return m_planRegion; }
    int GetFloorBorderCount() override { return 0; }
    CShape* GetFloorBorderAt(int) override { return nullptr; }
    int GetFloorHoleCount() override { return 0; }
    CPolygonShape* GetFloorHoleOutlineAt(int) override { return nullptr; }
    int GetFloorLayoutDirection() override { return m_direction; }

    CBoxShape* m_planRegion = nullptr;
    CRegionShape* m_region = nullptr;
    int m_direction = 0;
    CPolygonShape* m_outline = nullptr;

    ~CTestFloor() override
    {
        m_planRegion->Destroy();
        m_region->Destroy();
    }
};

// A room of any room kind (or a stairway) with a name and, optionally, a
// floor covering a rectangle; its own box answers no hit, so a hit comes
// through its parts.
class CTestRoom : public CBoxShape, public CModelRoomParts, public CModelStairwayParts {
public:
    CTestRoom(int type, const std::string& name, int* destroyed = nullptr)
        : CBoxShape(type, { 0, 0, 0, 0 }, destroyed)
        , m_name(name)
    {
        m_hittable = false;
    }

    void SetFloorBox(TslRect box)
    {
        m_floor = new CTestFloor(this, box);
        m_box = box;
    }

    std::string GetRoomName() override { return m_name; }
    CShape* GetRoomLabel() override { return m_label; }
    int GetRoomActiveFlag() override { return m_active; }
    CShape* GetRoomFloor() override { return m_floor; }
    CShape* GetRoomCeiling() override { return m_ceiling; }
    int GetRoomWallCount() override { return static_cast<int>(m_walls.size()); }
    CShape* GetRoomWallAt(int index) override
    {
        return index >= 0 && index < GetRoomWallCount() ? m_walls[static_cast<size_t>(index)] : nullptr;
    }
    // The floor outline's side i stands under wall i, unless the test gives
    // a side of its own.
    CLineShape* GetRoomSideOfWall(CShape* wall) override
    {
        for (size_t i = 0; i < m_walls.size(); ++i) {
            if (m_walls[i] != wall)
                continue;
            if (i < m_sides.size() && m_sides[i] != nullptr)
                return m_sides[i];
            return m_floor != nullptr ? m_floor->m_outline->GetSideAt(static_cast<int>(i)) : nullptr;
        }
        return nullptr;
    }
    double GetRoomLayoutAngle() override { return m_angle; }
    int GetStairHeight() override { return m_height; }
    void SetStairHeight(int height) override { m_height = height; }
    int GetStairLength() override { return m_length; }
    void SetStairLength(int length) override { m_length = length; }
    int GetStairWidth() override { return m_width; }
    void SetStairWidth(int width) override { m_width = width; }

    std::string m_name;
    CShape* m_label = nullptr;
    CTestFloor* m_floor = nullptr;
    std::vector<CShape*> m_walls;
    std::vector<CLineShape*> m_sides;
    CShape* m_ceiling = nullptr;
    int m_active = 1;
    double m_angle = 0.0;
    int m_height = 0;
    int m_length = 0;
    int m_width = 0;

    ~CTestRoom() override
    {
        if (m_floor != nullptr)
            m_floor->Destroy();
        if (m_label != nullptr)
            m_label->Destroy();
        if (m_ceiling != nullptr)
            m_ceiling->Destroy();
        for (CShape* wall : m_walls)
            wall->Destroy();
        for (CLineShape* side : m_sides) {
            if (side != nullptr)
                side->Destroy();
        }
    }
};

// A background image: with the movable flag 0 an offset does nothing.
class CTestImage : public CBoxShape, public CModelBackgroundImage {
public:
    CTestImage(TslRect box, int* destroyed = nullptr)
        : CBoxShape(34, box, destroyed)
    {
    }
    int GetMovable() override { return m_movable; }
    void SetMovable(int movable) override { m_movable = movable; }
    void SetOverlay(int) override { }
    int GetOverlay() override { return 0; }
    void Offset(int dx, int dy) override
    {
        if (m_movable != 0)
            CBoxShape::Offset(dx, dy);
    }
    int m_movable = 1;
};

// A door (12) or window (11) of a given width; style 1 is the French window.
class CTestOpening : public CBoxShape, public CModelOpeningParts {
public:
    CTestOpening(int type, int width, int style = 0)
        : CBoxShape(type, { 0, 0, 0, 0 })
        , m_width(width)
        , m_style(style)
    {
    }
    CShape* GetOpeningLabel() override { return nullptr; }
    int GetOpeningWidth() override { return m_width; }
    int GetOpeningStyle() override { return m_style; }
    CLineItem* GetOpeningLineItem() override { return m_lineItem; }
    int m_width;
    int m_style;
    CLineItem* m_lineItem = nullptr;
};

// A part covered by plan regions (border, ceiling or wall layer); it destroys
// its regions.
class CTestSurface : public CBoxShape, public CModelSurfaceParts {
public:
    explicit CTestSurface(int type)
        : CBoxShape(type, { 0, 0, 0, 0 })
    {
    }
    int GetSurfacePlanRegionCount() override { return static_cast<int>(m_regions.size()); }
    CShape* GetSurfacePlanRegionAt(int index) override
    {
        return index >= 0 && index < GetSurfacePlanRegionCount() ? m_regions[static_cast<size_t>(index)]
                                                                 : nullptr;
    }
    int GetSurfaceDirection() override { return 0; }
    double GetSurfaceAngle() override { return 0.0; }
    std::vector<CShape*> m_regions;
    ~CTestSurface() override
    {
        for (CShape* region : m_regions)
            region->Destroy();
    }
};

// A ceiling, used or not.
class CTestCeiling : public CTestSurface, public CModelCeilingParts {
public:
    explicit CTestCeiling(int used)
        : CTestSurface(17)
        , m_used(used)
    {
    }
    int IsCeilingUsed() override { return m_used; }
    int IsCeilingVisible() override { return 1; }
    int m_used;
};

// A plan region carrying a material (an identity only); it records the cut
// placements it is handed.
class CMaterialRegion : public CBoxShape, public CModelPlanRegionParts {
public:
    explicit CMaterialRegion(CMaterial* material)
        : CBoxShape(9, { 0, 0, 0, 0 })
        , m_material(material)
    {
    }
    CMaterial* GetRegionMaterial() override { return m_material; }
    int GetRegionSeamCount() override { return 0; }
    CShape* GetRegionSeamAt(int) override { return nullptr; }
    TslPoint GetRegionPatternStart() override { return m_patternStart; }
    void TransformRegionCuts(int flag, double angle, int x, int y, int cx, int cy) override
    {
        m_placements.emplace_back(flag, angle);
        m_frames.push_back({ x, y, cx, cy });
    }
    CMaterial* m_material;
    TslPoint m_patternStart {};
    std::vector<std::pair<int, double>> m_placements;
    // (x, y, cx, cy) of each placement.
    std::vector<TslRect> m_frames;
};

// A wall with doors, windows and layers (all destroyed with it); only a wall
// in use has a wall section.
class CTestWall : public CBoxShape, public CModelWallParts {
public:
    explicit CTestWall(int used = 1)
        : CBoxShape(14, { 0, 0, 0, 0 })
        , m_used(used)
    {
    }
    int IsWallUsed() override { return m_used; }
    int IsWallVisible() override { return m_visible; }
    CShape* GetWallSectionShape() override { return m_used != 0 ? m_section : nullptr; }
    CLineShape* GetWallSectionLine() override { return nullptr; }
    CPolygonShape* GetWallOutlinePolygon() override { return m_outline; }
    int GetWallLayerCount() override { return static_cast<int>(m_layers.size()); }
    CShape* GetWallLayerAt(int index) override { return At(m_layers, index); }
    int GetWallDoorCount() override { return static_cast<int>(m_doors.size()); }
    CShape* GetWallDoorAt(int index) override { return At(m_doors, index); }
    int GetWallWindowCount() override { return static_cast<int>(m_windows.size()); }
    CShape* GetWallWindowAt(int index) override { return At(m_windows, index); }

    int m_used;
    int m_visible = 1;
    CShape* m_section = nullptr;
    CPolygonShape* m_outline = nullptr;
    std::vector<CShape*> m_layers;
    std::vector<CShape*> m_doors;
    std::vector<CShape*> m_windows;

    ~CTestWall() override
    {
        for (auto* list : { &m_layers, &m_doors, &m_windows }) {
            for (CShape* shape : *list)
                shape->Destroy();
        }
        if (m_section != nullptr)
            m_section->Destroy();
        if (m_outline != nullptr)
            m_outline->Destroy();
    }

private:
    static CShape* At(const std::vector<CShape*>& list, int index)
    {
        return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)]
                                                                   : nullptr;
    }
};

// A room group holding rooms it does not own.
class CTestGroup : public CBoxShape, public CModelRoomGroupParts {
public:
    CTestGroup()
        : CBoxShape(16, { 0, 0, 0, 0 })
    {
    }
    int GetGroupRoomCount() override { return static_cast<int>(m_rooms.size()); }
    CShape* GetGroupRoomAt(int index) override
    {
        return index >= 0 && index < GetGroupRoomCount() ? m_rooms[static_cast<size_t>(index)] : nullptr;
    }
    std::vector<CShape*> m_rooms;
};
