#pragma once

#include "FloorPlan/Command/Command.h"
#include "core/WorldTypes.h"

#include <memory>

class CHoleRecutter;
class CLineShape;
class CPolygonShape;
class CShapeSet;

// "Move Circle Handle": resizes a circular outline of four arc sides about
// its centre to a new radius; undo gives back the corners the sides had when
// the command was made and the arc height the caller says they had before
// the drag. The polygon and its sides are borrowed.
class CMoveCircleHandleCommand : public CCommand {
public:
    // Value 0: address of the centre (TslPoint); 1: address of the old arc
    // height (double); 2: address of the new radius (int); 3: the polygon.
    static CCommand* Create(CShapeSet* arguments);

    CMoveCircleHandleCommand(TslPoint centre, double oldArcHeight, int radius, CPolygonShape* circle);
    ~CMoveCircleHandleCommand() override;
    void Execute() override;
    void Undo() override;
    std::string GetName() override { return "Move Circle Handle"; }
    int IsUndoable() override { return 1; }

private:
    void PlaceSides(const TslPoint corners[4], double arcHeight);

    TslPoint m_centre {};
    double m_oldArcHeight = 0.0;
    int m_radius = 0;
    CLineShape* m_sides[4] {};
    TslPoint m_oldCorners[4] {};
    std::unique_ptr<CHoleRecutter> m_recutter;
};
