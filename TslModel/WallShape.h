#pragma once

#include "TslModel/ModelParts.h"
#include "TslModel/WallShapeBase.h"

class CLineShape;

// The wall of one side of a room's floor outline (WALL, type 14), with its
// height and thickness, used and visible flags.
//
// The least the rooms need while the wall kind is being built: the wall
// keeps its values and its side; it has no face, section, layers or
// openings yet, so it is never hit and brings nothing up to date.
class CWallShape : public CWallShapeBase, public CModelWallParts {
public:
    CWallShape(int height, int thickness, CShape* parent, CShape* owner, CLineShape* side);
    ~CWallShape() override;

    int GetType() override;
    // The rectangle around the wall's side.
    TslRect GetBoundingRect() override;

    virtual int GetHeight();
    virtual void SetHeight(int height);
    int GetThickness() override;
    void SetThickness(int thickness) override;
    virtual int GetUsed();
    virtual void SetUsed(int used);
    virtual int GetVisible();
    virtual void SetVisible(int visible);
    int IsBaseShown() override;
    void UpdateWallSection() override;
    void UpdateDoors() override;
    CLineShape* GetSide() { return m_side; }
    CLineShape* GetBaseSide() override { return m_side; }

    // CModelWallParts: no section, layers or openings yet.
    int IsWallUsed() override { return m_used; }
    int IsWallVisible() override { return m_visible; }
    CShape* GetWallSectionShape() override { return nullptr; }
    CLineShape* GetWallSectionLine() override { return nullptr; }
    CPolygonShape* GetWallOutlinePolygon() override { return nullptr; }
    int GetWallLayerCount() override { return 0; }
    CShape* GetWallLayerAt(int) override { return nullptr; }
    int GetWallDoorCount() override { return 0; }
    CShape* GetWallDoorAt(int) override { return nullptr; }
    int GetWallWindowCount() override { return 0; }
    CShape* GetWallWindowAt(int) override { return nullptr; }

private:
    int32_t m_height = 0;
    int32_t m_thickness = 0;
    int32_t m_used = 1;
    int32_t m_visible = 1;
    CLineShape* m_side = nullptr;
};
