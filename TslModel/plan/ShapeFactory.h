#pragma once

#include "core/WorldTypes.h"

#include <string>

class CObjectList;
class CShape;
class CLineShape;
class CPolygonShape;
class CRegionShape;
class CPlanRegionShape;
class CPlanRegionCutShape;
class CRoomShape;
class CStairwayShape;
class CCommentShape;
class CRuleShape;
class CDoorShape;
class CWindowShape;
class CHoleShape;
class CSeamShape;
class CWallSectionShape;
struct TslSide;

// The one place where floor-plan shapes are made. Each operation allocates
// one shape and runs its kind's constructor with the arguments in the order
// the kind expects; it returns null when the allocation fails. The factory
// never registers a shape with the hub nor places it in the model: that is
// the caller's work, and the caller owns what it gets (given up through
// CShape::Destroy). Coordinates are absolute world units. Owner comes before
// parent except in CopyPolygon, CloneShape, CreateHole, CreateRule and
// CreateComment, which take the parent first. Holds no state.
//
// Kinds that are built in their own files make their shapes here too: a
// kind's operation answers null until that kind is part of the build.
class CShapeFactory {
public:
    CShapeFactory() = default;
    CShapeFactory(const CShapeFactory&) = delete;
    CShapeFactory& operator=(const CShapeFactory&) = delete;

    // A line with arcs allowed.
    virtual CLineShape* CreateLine(
        int headX, int headY, int tailX, int tailY, double arcHeight, CShape* owner, CShape* parent);
    virtual CPolygonShape* CopyPolygon(CPolygonShape* source, CShape* parent, CShape* owner);
    // sidesFlag 0: `list` holds TslPoint* corners relative to (x, y);
    // otherwise CLineShape* sides whose geometry is copied. The list and its
    // elements stay the caller's.
    virtual CPolygonShape* CreatePolygon(
        int x, int y, CObjectList* list, CShape* owner, CShape* parent, int sidesFlag);
    // From sides given by their absolute ends and arc heights, as sidesFlag 1
    // takes them from lines.
    virtual CPolygonShape* CreatePolygon(
        int x, int y, const TslSide* sides, int count, CShape* owner, CShape* parent);
    virtual CRegionShape* CreateRegion(CPolygonShape* source, CShape* owner, CShape* parent);
    virtual CPlanRegionShape* CreatePlanRegion(CPolygonShape* source, CShape* owner, CShape* parent);
    // The region the first form makes from a POLYGON of these sides placed at
    // `at`, without the polygon.
    virtual CPlanRegionShape* CreatePlanRegion(
        const TslPoint& at, const TslSide* sides, int count, CShape* owner, CShape* parent);
    virtual CPlanRegionCutShape* CreatePlanRegionCut(CRegionShape* source, CShape* owner, CShape* parent);
    // Always a ROOM (26); the other room kinds are never made directly. The
    // corners (TslPoint*, relative to (x, y)) outline its floor; the list
    // stays the caller's.
    virtual CRoomShape* CreateRoom(int x, int y, CObjectList* corners);
    virtual CStairwayShape* CreateStairway(int x, int y, int length, int width, int height, int stairs);
    virtual CCommentShape* CreateComment(
        int x, int y, const std::string& text, int hasArrow, int arrowHasHead, CShape* parent, CShape* owner);
    virtual CRuleShape* CreateRule(int x1, int y1, int x2, int y2, CShape* parent, CShape* owner);
    virtual CDoorShape* CreateDoor(
        int x, int y, int depth, int width, int height, int style, CShape* owner, CShape* wall);
    virtual CWindowShape* CreateWindow(int x, int y, int depth, int width, int height, int distanceToFloor,
        int distance, int style, CShape* wall, CShape* owner);
    // A copy by the shape's Clone, whose outline then takes over the
    // source's outline when both are COutlinedShape kinds (holes).
    virtual CShape* CloneShape(CShape* shape, CShape* parent, CShape* owner);
    virtual CHoleShape* CreateHole(int x, int y, CObjectList* corners, CShape* parent, CShape* owner);
    // The seam gets a list of its own with the given pieces; the given list
    // stays the caller's.
    virtual CSeamShape* CreateSeam(CObjectList* pieces, int tSeam, CShape* owner, CShape* parent);
    // The section copies the source's sides and holds the wall (not owned).
    virtual CWallSectionShape* CreateWallSection(
        CPolygonShape* source, CShape* wall, int width, CShape* owner, CShape* parent);
    // The same from sides given by their absolute ends and arc heights, the
    // section placed at `at` as it is at a source polygon's position.
    virtual CWallSectionShape* CreateWallSection(const TslSide* sides, int count, const TslPoint& at,
        CShape* wall, int width, CShape* owner, CShape* parent);
    // Reserved: make nothing.
    virtual CShape* CreateReserved(int, int, int, int, int);
    virtual CShape* ReleaseShape(CShape* shape);
    virtual ~CShapeFactory();
};

CShapeFactory* GetShapeFactory();
