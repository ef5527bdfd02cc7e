#include "TslModel/plan/ShapeFactory.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/shapes/OutlinedShape.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/shapes/ShapeBounds.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WindowShape.h"

#include <new>

CShapeFactory* GetShapeFactory()
{
    static CShapeFactory factory;
    return &factory;
}

CShapeFactory::~CShapeFactory() = default;

CLineShape* CShapeFactory::CreateLine(
    int headX, int headY, int tailX, int tailY, double arcHeight, CShape* owner, CShape* parent)
{
    return new (std::nothrow) CLineShape(headX, headY, tailX, tailY, parent, owner, arcHeight, 1);
}

CPolygonShape* CShapeFactory::CopyPolygon(CPolygonShape* source, CShape* parent, CShape* owner)
{
    if (source == nullptr)
        return nullptr;
    return new (std::nothrow) CPolygonShape(*source, parent, owner);
}

CPolygonShape* CShapeFactory::CreatePolygon(
    int x, int y, CObjectList* list, CShape* owner, CShape* parent, int sidesFlag)
{
    if (sidesFlag != 0)
        return new (std::nothrow) CPolygonShape(x, y, list, parent, owner, sidesFlag);
    return new (std::nothrow) CPolygonShape(x, y, list, parent, owner);
}

CPolygonShape* CShapeFactory::CreatePolygon(
    int x, int y, const TslSide* sides, int count, CShape* owner, CShape* parent)
{
    return new (std::nothrow) CPolygonShape(x, y, sides, count, parent, owner);
}

CShape* CShapeFactory::CloneShape(CShape* shape, CShape* parent, CShape* owner)
{
    if (shape == nullptr)
        return nullptr;
    CShape* copy = shape->Clone(parent, owner);
    auto* source = dynamic_cast<COutlinedShape*>(shape);
    auto* target = dynamic_cast<COutlinedShape*>(copy);
    if (source != nullptr && target != nullptr) {
        CPolygonShape* from = source->GetOutlinePolygon();
        CPolygonShape* to = target->GetOutlinePolygon();
        if (from != nullptr && to != nullptr)
            to->Assign(from);
    }
    return copy;
}

CRegionShape* CShapeFactory::CreateRegion(CPolygonShape* source, CShape* owner, CShape* parent)
{
    if (source == nullptr)
        return nullptr;
    return new (std::nothrow) CRegionShape(*source, parent, owner);
}

CCommentShape* CShapeFactory::CreateComment(
    int x, int y, const std::string& text, int hasArrow, int arrowHasHead, CShape* parent, CShape* owner)
{
    auto* comment = new (std::nothrow) CCommentShape(parent, owner, hasArrow, arrowHasHead);
    if (comment == nullptr)
        return nullptr;
    comment->SetText(text);
    comment->SetPosition(x, y);
    return comment;
}

CRuleShape* CShapeFactory::CreateRule(int x1, int y1, int x2, int y2, CShape* parent, CShape* owner)
{
    return new (std::nothrow) CRuleShape(parent, owner, x1, y1, x2, y2);
}

CPlanRegionShape* CShapeFactory::CreatePlanRegion(CPolygonShape* source, CShape* owner, CShape* parent)
{
    if (source == nullptr)
        return nullptr;
    auto* region = new (std::nothrow) CPlanRegionShape(*source, parent, owner);
    if (region != nullptr)
        region->Initialize();
    return region;
}

CPlanRegionShape* CShapeFactory::CreatePlanRegion(
    const TslPoint& at, const TslSide* sides, int count, CShape* owner, CShape* parent)
{
    auto* region = new (std::nothrow) CPlanRegionShape(at.x, at.y, sides, count, parent, owner);
    if (region == nullptr)
        return nullptr;
    // A wall's face and bands and a floor's region are made so by the
    // thousand while a plan opens: their box is the given heads', found
    // without reading the new sides back. A side left out (no memory) or an
    // arc takes the region's own box.
    TslRect box;
    if (region->GetSideCount() == count && BoxOfStraightSideValues(sides, count, box))
        region->Initialize(box);
    else
        region->Initialize();
    return region;
}

CPlanRegionCutShape* CShapeFactory::CreatePlanRegionCut(CRegionShape* source, CShape* owner, CShape* parent)
{
    if (source == nullptr)
        return nullptr;
    return new (std::nothrow) CPlanRegionCutShape(*source, parent, owner);
}

CSeamShape* CShapeFactory::CreateSeam(CObjectList* pieces, int tSeam, CShape* owner, CShape* parent)
{
    return new (std::nothrow) CSeamShape(pieces, tSeam, owner, parent);
}

CShape* CShapeFactory::CreateReserved(int, int, int, int, int)
{
    return nullptr;
}

CShape* CShapeFactory::ReleaseShape(CShape*)
{
    return nullptr;
}

// Kinds built in their own files. Each answers null until its kind joins the
// build; the kind then puts its construction here.

CRoomShape* CShapeFactory::CreateRoom(int x, int y, CObjectList* corners)
{
    return new (std::nothrow) CRoomShape(x, y, corners, nullptr, 26);
}

CStairwayShape* CShapeFactory::CreateStairway(int x, int y, int length, int width, int height, int stairs)
{
    return new (std::nothrow) CStairwayShape(x, y, length, width, height, stairs);
}

CDoorShape* CShapeFactory::CreateDoor(
    int x, int y, int depth, int width, int height, int style, CShape* owner, CShape* wall)
{
    return new (std::nothrow) CDoorShape(x, y, depth, width, height, -1, style, wall, owner);
}

CWindowShape* CShapeFactory::CreateWindow(int x, int y, int depth, int width, int height, int distanceToFloor,
    int distance, int style, CShape* wall, CShape* owner)
{
    return new (std::nothrow)
        CWindowShape(x, y, depth, width, height, distanceToFloor, distance, style, wall, owner);
}

CHoleShape* CShapeFactory::CreateHole(int x, int y, CObjectList* corners, CShape* parent, CShape* owner)
{
    return new (std::nothrow) CHoleShape(x, y, corners, parent, owner);
}

CWallSectionShape* CShapeFactory::CreateWallSection(
    CPolygonShape* source, CShape* wall, int width, CShape* owner, CShape* parent)
{
    return new (std::nothrow) CWallSectionShape(source, wall, width, parent, owner);
}

CWallSectionShape* CShapeFactory::CreateWallSection(const TslSide* sides, int count, const TslPoint& at,
    CShape* wall, int width, CShape* owner, CShape* parent)
{
    return new (std::nothrow) CWallSectionShape(sides, count, at, wall, width, parent, owner);
}
