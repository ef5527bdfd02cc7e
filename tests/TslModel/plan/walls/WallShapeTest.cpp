#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WindowShape.h"

#include "TslModel/OpeningTestSupport.h"
#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/TestShapes.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace {

// A room with a square floor outline and one wall per side on demand.
class CFakeRoom : public CShape, public CWallRoom {
public:
    CFakeRoom()
        : m_outline(MakePolygon({ { 0, 0 }, { 30480, 0 }, { 30480, 30480 }, { 0, 30480 } }))
    {
    }
    ~CFakeRoom() override
    {
        for (auto& entry : m_walls)
            entry.second->Destroy();
    }
    int GetType() override { return 26; }
    void Destroy() override { }
    CPolygonShape* GetWallOutline() override { return m_outline.get(); }
    CWallShapeBase* GetWallBySide(CLineShape* side) override
    {
        auto it = m_walls.find(side);
        return it != m_walls.end() ? it->second : nullptr;
    }
    CShape* GetWallFloor() override { return nullptr; }

    // The side that runs from (0, 0) to (30480, 0), whichever way the outline
    // was stored.
    CLineShape* BottomSide()
    {
        for (int i = 0; i < m_outline->GetSideCount(); ++i) {
            CLineShape* side = m_outline->GetSideAt(i);
            if (side->GetHead().y == 0 && side->GetTail().y == 0)
                return side;
        }
        return nullptr;
    }
    CWallShape* AddWall(CLineShape* side, int height = 24384, int thickness = 1524)
    {
        auto* wall = new CWallShape(height, thickness, this, this, side);
        m_walls[side] = wall;
        return wall;
    }

    ShapePtr<CPolygonShape> m_outline;
    std::map<CLineShape*, CWallShape*> m_walls;
};

std::vector<TslPoint> Sorted(std::vector<TslPoint> points)
{
    std::sort(points.begin(), points.end(),
        [](const TslPoint& a, const TslPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

TEST(WallFace, CornersOfTheFirstBandBeyondTheThickness)
{
    CLineShape side(0, 0, 30480, 0, nullptr, nullptr, 0.0, 1);
    std::array<int32_t, CWallShape::kBandCount> heights {};
    heights.fill(30000);
    heights[0] = 29972;
    ShapePtr<CPolygonShape> face(MakeWallFacePolygon(&side, heights, 0, 1524));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(Sorted(OutlineOf(face.get())),
        Sorted({ { 30480, -1524 }, { 0, -1524 }, { 0, -31496 }, { 30480, -31496 } }));
    // The next band starts where the first ends.
    ShapePtr<CPolygonShape> second(MakeWallFacePolygon(&side, heights, 1, 1524));
    EXPECT_EQ(BoundsOf(OutlineOf(second.get())), (TslRect { 0, -61496, 30480, -31496 }));
}

// A face made from the band's sides is the region a copy of the band's
// polygon gives: the same place and sides, for every band of a slanted side.
TEST(WallFace, MadeFromTheSidesAsFromTheBandsPolygon)
{
    CTestShape owner { 26 };
    CLineShape side(17, 40, 25000, 9001, nullptr, nullptr, 0.0, 1);
    std::array<int32_t, CWallShape::kBandCount> heights { 29972, 30000, 1200, 0, 30000 };
    for (int band = 0; band < CWallShape::kBandCount; ++band) {
        ShapePtr<CPolygonShape> polygon(MakeWallFacePolygon(&side, heights, band, 1524));
        ASSERT_NE(polygon, nullptr);
        ShapePtr<CPlanRegionShape> copied(GetShapeFactory()->CreatePlanRegion(polygon.get(), &owner, &owner));
        TslPoint at;
        std::array<TslSide, 4> sides;
        ASSERT_TRUE(MakeWallFaceSides(&side, heights, band, 1524, at, sides));
        ShapePtr<CPlanRegionShape> made(GetShapeFactory()->CreatePlanRegion(
            at, sides.data(), static_cast<int>(sides.size()), &owner, &owner));
        ASSERT_NE(copied, nullptr);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetAbsolutePosition(), copied->GetAbsolutePosition()) << band;
        EXPECT_EQ(made->GetBoundingRect(), copied->GetBoundingRect()) << band;
        ASSERT_EQ(made->GetSideCount(), copied->GetSideCount()) << band;
        for (int i = 0; i < made->GetSideCount(); ++i) {
            EXPECT_EQ(made->GetSideAt(i)->GetHead(), copied->GetSideAt(i)->GetHead()) << band << " " << i;
            EXPECT_EQ(made->GetSideAt(i)->GetTail(), copied->GetSideAt(i)->GetTail()) << band << " " << i;
            EXPECT_EQ(made->GetSideAt(i)->GetOwner(), copied->GetSideAt(i)->GetOwner()) << band << " " << i;
        }
    }
}

class WallShapeTest : public ::testing::Test {
protected:
    CFakeRoom m_room;
    CWallShape* m_wall = m_room.AddWall(m_room.BottomSide());

    ShapePtr<CHoleShape> Hole(std::vector<TslPoint> corners)
    {
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        return ShapePtr<CHoleShape>(GetShapeFactory()->CreateHole(0, 0, &list, m_wall, &m_room));
    }
};

TEST_F(WallShapeTest, NewWallStandsWithTheRoomAndCannotBeCopied)
{
    EXPECT_EQ(m_wall->GetType(), 14);
    EXPECT_EQ(m_wall->GetAbsolutePosition(), m_room.GetAbsolutePosition());
    EXPECT_EQ(m_wall->GetBandHeight(0), 24384);
    for (int i = 1; i < CWallShape::kBandCount; ++i)
        EXPECT_EQ(m_wall->GetBandHeight(i), 30000) << i;
    EXPECT_EQ(m_wall->Clone(nullptr, nullptr), nullptr);
    ASSERT_NE(m_wall->GetPlanRegion(), nullptr);
    EXPECT_EQ(BoundsOf(OutlineOf(m_wall->GetPlanRegion())), (TslRect { 0, -25908, 30480, -1524 }));
}

TEST_F(WallShapeTest, SectionMitresAgainstTheNeighboursThickness)
{
    ASSERT_NE(m_wall->GetWallSection(), nullptr);
    EXPECT_EQ(m_wall->GetWallSection()->GetWidth(), 1524);
    // No walls beside it: the default thickness mitres both ends.
    const TslRect lone = m_wall->GetWallSection()->GetBoundingRect();
    EXPECT_EQ(lone, (TslRect { -1524, -1524, 32004, 0 }));

    // A neighbour whose base is hidden mitres against nothing.
    CLineShape* left = m_room.m_outline->GetPrevSide(m_room.BottomSide());
    CLineShape* right = m_room.m_outline->GetNextSide(m_room.BottomSide());
    CWallShape* leftWall = m_room.AddWall(left);
    CWallShape* rightWall = m_room.AddWall(right);
    leftWall->SetBaseShown(0);
    rightWall->SetBaseShown(0);
    EXPECT_EQ(leftWall->GetWallSection(), nullptr);
    m_wall->UpdateWallSection();
    EXPECT_EQ(m_wall->GetWallSection()->GetBoundingRect(), (TslRect { 0, -1524, 30480, 0 }));
}

TEST_F(WallShapeTest, OneLayerFillsTheWall)
{
    CWallLayerManager* layers = m_wall->GetLayerManager();
    ASSERT_EQ(layers->GetCount(), 1);
    EXPECT_EQ(layers->GetLayerAt(0)->GetHeight(), 24384);
    EXPECT_EQ(layers->GetLayerAt(0)->GetBoundingRect(), (TslRect { 0, -25908, 30480, -1524 }));
}

struct HoleCase {
    std::string name;
    std::vector<TslPoint> corners;
    int accepted;
    int onFace;
};

class WallHoles : public WallShapeTest, public ::testing::WithParamInterface<HoleCase> { };

TEST_P(WallHoles, AcceptedOnTheFaceOrNotchingIt)
{
    const HoleCase& c = GetParam();
    ShapePtr<CHoleShape> hole = Hole(c.corners);
    EXPECT_EQ(m_wall->IsHoleOnFace(hole.get()), c.onFace);
    EXPECT_EQ(m_wall->AddHole(hole.get()), c.accepted);
    EXPECT_EQ(m_wall->GetHoleCount(), c.accepted);
    // The wall gives the hole back so the test owns it either way.
    if (c.accepted != 0) {
        EXPECT_EQ(m_wall->RemoveHole(hole.get()), 1);
    }
    EXPECT_EQ(m_wall->GetHoleAt(0), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Places, WallHoles,
    ::testing::Values(
        HoleCase { "Inside", { { 1000, -5000 }, { 3000, -5000 }, { 3000, -3000 }, { 1000, -3000 } }, 1, 1 },
        HoleCase { "HalfOverTheEdge",
            { { -1000, -5000 }, { 1000, -5000 }, { 1000, -3000 }, { -1000, -3000 } }, 1, 0 },
        HoleCase {
            "SplitsTheFace", { { 10000, -30000 }, { 12000, -30000 }, { 12000, 0 }, { 10000, 0 } }, 0, 0 },
        HoleCase { "Outside", { { 1000, 5000 }, { 3000, 5000 }, { 3000, 7000 }, { 1000, 7000 } }, 0, 0 }),
    [](const auto& info) { return info.param.name; });

// Taking a hole off cuts the wall's openings again: the layers are rebuilt
// whole, so they must get the door back, and the face must lose the hole.
TEST_F(WallShapeTest, TakingAHoleOffLeavesTheOtherOpeningsCut)
{
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    m_wall->AddDoor(door, nullptr);
    ShapePtr<CHoleShape> hole
        = Hole({ { 20000, -10000 }, { 22000, -10000 }, { 22000, -8000 }, { 20000, -8000 } });
    ASSERT_EQ(m_wall->AddHole(hole.get()), 1);
    CPlanRegionShape* face = m_wall->GetPlanRegion();
    CPlanRegionShape* region = m_wall->GetLayerManager()->GetLayerAt(0)->GetPlanRegionAt(0);
    ASSERT_EQ(face->GetHoleCount(), 2);
    ASSERT_EQ(region->GetHoleCount(), 2);

    ASSERT_NE(m_wall->RemoveHoleAt(0), nullptr);
    const TslRect doorway { 3048, -20320, 12192, -1524 };
    region = m_wall->GetLayerManager()->GetLayerAt(0)->GetPlanRegionAt(0);
    ASSERT_EQ(face->GetHoleCount(), 1);
    EXPECT_EQ(BoundsOf(OutlineOf(face->GetHoleAt(0))), doorway);
    ASSERT_EQ(region->GetHoleCount(), 1);
    EXPECT_EQ(BoundsOf(OutlineOf(region->GetHoleAt(0))), doorway);
    m_wall->RemoveDoor(door);
    door->Destroy();
}

// The dock-door pairing: the neighbour's door becomes the first end of the
// link that this wall made for its own door. When this wall goes first, the
// neighbour's door must not keep the freed link.
TEST_F(WallShapeTest, ADoorOfAnotherWallLeavesTheLinkThisWallFrees)
{
    CDoorShape* mine = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    m_wall->AddDoor(mine, nullptr);
    auto* other = new CWallShape(24384, 1524, &m_room, &m_room, m_room.BottomSide());
    CDoorShape* theirs = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, other);
    other->AddDoor(theirs, nullptr);
    CDoorLink* link = mine->GetLink();
    link->Attach(theirs, 1);
    link->Attach(mine, 0);

    m_room.m_walls.erase(m_room.BottomSide());
    m_wall->Destroy();
    EXPECT_EQ(theirs->GetLink(), nullptr);
    other->Destroy();
}

TEST_F(WallShapeTest, AddedDoorGetsALinkAndIsCutOutOfTheLayers)
{
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    m_wall->AddDoor(door, nullptr);
    ASSERT_NE(door->GetLink(), nullptr);
    EXPECT_EQ(m_wall->GetMappedLink(door), door->GetLink());
    EXPECT_EQ(door->GetLink()->IsFirstEnd(door), 1);
    // The opening rises from the face's bottom edge.
    CWallLayer* layer = m_wall->GetLayerManager()->GetLayerAt(0);
    ASSERT_EQ(layer->GetPlanRegionCount(), 1);
    CPlanRegionShape* region = layer->GetPlanRegionAt(0);
    ASSERT_EQ(region->GetHoleCount(), 1);
    EXPECT_EQ(BoundsOf(OutlineOf(region->GetHoleAt(0))), (TslRect { 3048, -20320, 12192, -1524 }));
    EXPECT_EQ(m_wall->GetPlanRegion()->GetHoleCount(), 1);

    // Removing leaves the door alive and the caller's.
    m_wall->RemoveDoor(door);
    EXPECT_EQ(m_wall->GetDoorCount(), 0);
    EXPECT_EQ(m_wall->GetMappedLink(door), nullptr);
    // The door took its link along and frees it.
    door->Destroy();
}

// Counts its own destruction, so that a test sees who frees a link and when.
class CCountedLink : public CDoorLink {
public:
    explicit CCountedLink(int& freed)
        : m_freed(freed)
    {
    }
    ~CCountedLink() override { ++m_freed; }
    int& m_freed;
};

// A door taken off its wall keeps its pairing, so that it can be put on a
// wall again; the link is then freed by the wall that holds it, or by the
// last door to leave it.
TEST_F(WallShapeTest, ARemovedDoorTakesItsLinkAlong)
{
    int freed = 0;
    auto* link = new CCountedLink(freed);
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    link->Attach(door, 1);
    m_wall->AddDoor(door, nullptr);
    ASSERT_EQ(m_wall->GetMappedLink(door), link);
    auto* other = new CWallShape(24384, 1524, &m_room, &m_room, m_room.BottomSide());
    CDoorShape* partner = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, other);
    other->AddDoor(partner, link);

    m_wall->RemoveDoor(door);
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(door->GetLink(), link);
    EXPECT_EQ(link->GetEnd(0), partner);

    // Put on a wall again, the door's link is that wall's to free.
    door->SetParent(other);
    other->AddDoor(door, nullptr);
    EXPECT_EQ(other->GetMappedLink(door), link);
    other->RemoveDoor(partner);
    partner->Destroy();
    EXPECT_EQ(freed, 0);
    other->Destroy();
    EXPECT_EQ(freed, 1);
}

TEST_F(WallShapeTest, TheLastDoorToLeaveAGivenUpLinkFreesIt)
{
    int freed = 0;
    auto* link = new CCountedLink(freed);
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    link->Attach(door, 1);
    m_wall->AddDoor(door, nullptr);
    CDoorShape* partner = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, nullptr);
    link->Attach(partner, 0);

    m_wall->RemoveDoor(door);
    partner->Destroy();
    EXPECT_EQ(freed, 0);
    door->Destroy();
    EXPECT_EQ(freed, 1);
}

// A door replaced at its end is not told and still holds the link: leaving
// it, that door must not free a link it is no end of.
TEST_F(WallShapeTest, ADoorReplacedAtItsEndLeavesTheLinkAlone)
{
    int freed = 0;
    auto* link = new CCountedLink(freed);
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    link->Attach(door, 1);
    m_wall->AddDoor(door, nullptr);
    m_wall->RemoveDoor(door);
    ShapePtr<CDoorShape> other(
        GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, nullptr));
    link->Attach(other.get(), 1);
    link->Detach(other.get());

    door->Destroy();
    EXPECT_EQ(freed, 0);
    delete link;
}

// The dock pairing moves a door onto another link and leaves the one its
// wall holds dissolved: taking the door off frees that one at once.
TEST_F(WallShapeTest, ALinkNoDoorHoldsIsFreedWithItsDoorsEntry)
{
    int freed = 0;
    auto* link = new CCountedLink(freed);
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    link->Attach(door, 1);
    m_wall->AddDoor(door, nullptr);
    CDoorLink pair;
    link->Detach(door);
    pair.Attach(door, 0);

    m_wall->RemoveDoor(door);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(door->GetLink(), &pair);
    door->Destroy();
}

TEST_F(WallShapeTest, LinkedDoorGivenALinkTakesItsSecondEnd)
{
    CDoorLink link;
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    m_wall->AddDoor(door, &link);
    EXPECT_EQ(link.GetEnd(0), door);
    EXPECT_EQ(m_wall->GetMappedLink(door), nullptr);
    m_wall->RemoveDoor(door);
    door->Destroy();
}

// Openings clash by their spans along the wall: a narrow window standing in
// a door's width crosses the door's outline without either holding a corner
// of the other.
struct PlaceCase {
    std::string name;
    int windowX;
    int windowWidth;
    int allowed;
};

class WallOpeningPlace : public WallShapeTest, public ::testing::WithParamInterface<PlaceCase> { };

TEST_P(WallOpeningPlace, SpansDecide)
{
    const PlaceCase& c = GetParam();
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, 0, &m_room, m_wall);
    m_wall->AddDoor(door, nullptr);
    ShapePtr<CWindowShape> window(GetShapeFactory()->CreateWindow(
        c.windowX, 0, 1524, c.windowWidth, 9144, 9144, 0, 0, m_wall, &m_room));
    EXPECT_EQ(m_wall->CanPlaceOpening(window.get(), -1), c.allowed);
    EXPECT_EQ(m_wall->CanPlaceOpening(nullptr, -1), 0);
}

INSTANTIATE_TEST_SUITE_P(Spans, WallOpeningPlace,
    ::testing::Values(PlaceCase { "NarrowInsideTheDoorsSpan", 6096, 1000, 0 },
        PlaceCase { "OverlappingTheDoorsEnd", 11000, 3048, 0 },
        PlaceCase { "ClearOfTheDoor", 15240, 3048, 1 }, PlaceCase { "TouchingTheDoorsEnd", 12192, 3048, 1 }),
    [](const auto& info) { return info.param.name; });

TEST_F(WallShapeTest, AWindowIsComparedWithTheOthersButNotItself)
{
    CWindowShape* first
        = GetShapeFactory()->CreateWindow(3048, 0, 1524, 3048, 9144, 9144, 0, 0, m_wall, &m_room);
    CWindowShape* second
        = GetShapeFactory()->CreateWindow(15240, 0, 1524, 3048, 9144, 9144, 0, 0, m_wall, &m_room);
    m_wall->AddWindow(first);
    m_wall->AddWindow(second);
    EXPECT_EQ(m_wall->CanPlaceOpening(first, 0), 1);
    EXPECT_EQ(m_wall->CanPlaceOpening(first, -1), 0);
    m_wall->RemoveWindow(first);
    EXPECT_EQ(m_wall->GetWindowCount(), 1);
    first->Destroy();
}

// A side that leaves the room's outline takes its wall with it: the wall is
// out of the room's walls-by-side map and destroyed, not left standing on a
// side that is gone.
TEST(RoomWalls, AWallWhoseSideLeftTheOutlineIsRetired)
{
    CMaterialPool link;
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    ASSERT_EQ(room->GetWallCount(), 4);
    CRegionShape* outline = room->GetFloor()->GetFloorRegion();
    CLineShape* side = outline->GetSideAt(3);
    CWallShape* wall = room->GetWallOfSide(side);
    ASSERT_NE(wall, nullptr);
    CDoorShape* door = GetShapeFactory()->CreateDoor(3048, 0, 1524, 914, 20320, 0, room, wall);
    wall->AddDoor(door, nullptr);

    CLineShape* removed = outline->RemoveSideAt(3);
    room->UpdateWalls(nullptr, 0);
    EXPECT_EQ(room->GetWallOfSide(removed), nullptr);
    EXPECT_EQ(room->GetSideOfWall(wall), nullptr);
    removed->Destroy();
    room->Destroy();
}

// A copy of a room takes its walls' openings; one that the copy's wall
// refuses (a window overlapping another) is freed rather than leaked.
TEST(RoomWalls, ACopiedRoomCarriesItsOpeningsAndDropsRefusedOnes)
{
    CMaterialPool link;
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint head = wall->GetBaseSide()->GetHead();
    const TslPoint tail = wall->GetBaseSide()->GetTail();
    const TslPoint at { head.x + (tail.x - head.x) / 10, head.y + (tail.y - head.y) / 10 };
    wall->AddDoor(GetShapeFactory()->CreateDoor(at.x, at.y, 1524, 914, 20320, 0, room, wall), nullptr);
    const TslPoint mid { (head.x + tail.x) / 2, (head.y + tail.y) / 2 };
    wall->AddWindow(GetShapeFactory()->CreateWindow(mid.x, mid.y, 1524, 3048, 9144, 9144, 0, 0, wall, room));
    // Added without the placing check, as a damaged file could.
    wall->AddWindow(GetShapeFactory()->CreateWindow(mid.x, mid.y, 1524, 3048, 9144, 9144, 0, 0, wall, room));

    auto* copy = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    CWallShape* copied = copy->GetWallAt(0);
    EXPECT_EQ(copied->GetDoorCount(), 1);
    EXPECT_EQ(copied->GetWindowCount(), 1);
    EXPECT_EQ(copied->GetDoorAt(0)->GetParent(), copied);
    EXPECT_EQ(copied->GetBandHeight(0), wall->GetBandHeight(0));
    copy->Destroy();
    room->Destroy();
}

std::vector<TslPoint> Moved(std::vector<TslPoint> points, TslPoint by)
{
    for (TslPoint& p : points) {
        p.x += by.x;
        p.y += by.y;
    }
    return Sorted(points);
}

// A wall's face and its first layer region, each as its outline and its
// cut-outs, every one sorted.
std::vector<std::vector<TslPoint>> CutOutsOf(CPlanRegionShape* region, TslPoint by)
{
    std::vector<std::vector<TslPoint>> out;
    for (int i = 0; region != nullptr && i < region->GetHoleCount(); ++i)
        out.push_back(Moved(OutlineOf(region->GetHoleAt(i)), by));
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.at(0).x != b.at(0).x ? a.at(0).x < b.at(0).x : a.at(0).y < b.at(0).y;
    });
    if (region != nullptr)
        out.insert(out.begin(), Moved(OutlineOf(region), by));
    return out;
}

std::vector<std::vector<TslPoint>> CutOutsOf(CWallShape* wall, TslPoint by = { 0, 0 })
{
    std::vector<std::vector<TslPoint>> out = CutOutsOf(wall->GetPlanRegion(), by);
    for (auto& part : CutOutsOf(wall->GetLayerManager()->GetLayerAt(0)->GetPlanRegionAt(0), by))
        out.push_back(part);
    return out;
}

// A 30480 square room at (6096, 3048) whose first wall holds a door near
// its start, a window in its middle and a hole in the face's last quarter.
CRoomShape* MakeRoomWithOpenings()
{
    CornerList corners = CornerList::Rect(30480, 30480);
    CRoomShape* room = GetShapeFactory()->CreateRoom(6096, 3048, &corners.list);
    CWallShape* wall = room->GetWallAt(0);
    const TslPoint head = wall->GetBaseSide()->GetHead();
    const TslPoint tail = wall->GetBaseSide()->GetTail();
    const TslPoint at { head.x + (tail.x - head.x) / 10, head.y + (tail.y - head.y) / 10 };
    wall->AddDoor(GetShapeFactory()->CreateDoor(at.x, at.y, 1524, 914, 20320, 0, room, wall), nullptr);
    const TslPoint mid { (head.x + tail.x) / 2, (head.y + tail.y) / 2 };
    wall->AddWindow(GetShapeFactory()->CreateWindow(mid.x, mid.y, 1524, 3048, 9144, 9144, 0, 0, wall, room));
    const TslRect face = wall->GetPlanRegion()->GetBoundingRect();
    const int cx = face.left + (face.right - face.left) * 3 / 4;
    const int cy = (face.top + face.bottom) / 2;
    CornerList holeCorners(
        { { cx - 500, cy - 500 }, { cx + 500, cy - 500 }, { cx + 500, cy + 500 }, { cx - 500, cy + 500 } });
    EXPECT_EQ(wall->AddHole(GetShapeFactory()->CreateHole(0, 0, &holeCorners.list, wall, room)), 1);
    return room;
}

// A copied room's openings stand on its walls where the source's stand on
// the source's, and keep doing so when the copy is moved (a move offsets the
// room only; nothing is rebuilt).
TEST(RoomWalls, ACopiedRoomsOpeningsStandWhereTheSourcesDoAndFollowItsMove)
{
    CMaterialPool link;
    CRoomShape* room = MakeRoomWithOpenings();
    CWallShape* wall = room->GetWallAt(0);
    ASSERT_EQ(wall->GetHoleCount(), 1);
    CShape* hole = wall->GetHoleAt(0);

    auto* copy = static_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    ASSERT_NE(copy, nullptr);
    CWallShape* copied = copy->GetWallOfSide(copy->GetFloor()->GetFloorRegion()->GetSideAt(0));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetDoorCount(), 1);
    ASSERT_EQ(copied->GetWindowCount(), 1);
    ASSERT_EQ(copied->GetHoleCount(), 1);
    CShape* door = wall->GetDoorAt(0);
    CShape* window = wall->GetWindowAt(0);
    ASSERT_EQ(OutlineOf(door).size(), 4U);
    ASSERT_EQ(OutlineOf(window).size(), 4U);
    ASSERT_EQ(OutlineOf(hole).size(), 4U);
    // Each region's outline, then the door, the window and the hole.
    ASSERT_EQ(CutOutsOf(wall).size(), 8U);
    auto expectCopyShiftedBy = [&](TslPoint by) {
        EXPECT_EQ(Sorted(OutlineOf(copied->GetDoorAt(0))), Moved(OutlineOf(door), by));
        EXPECT_EQ(Sorted(OutlineOf(copied->GetWindowAt(0))), Moved(OutlineOf(window), by));
        EXPECT_EQ(Sorted(OutlineOf(copied->GetHoleAt(0))), Moved(OutlineOf(hole), by));
        EXPECT_EQ(CutOutsOf(copied), CutOutsOf(wall, by));
    };
    {
        SCOPED_TRACE("copied");
        expectCopyShiftedBy({ 0, 0 });
    }
    const TslPoint shift { 40000, -12000 };
    copy->Offset(shift.x, shift.y);
    {
        SCOPED_TRACE("moved");
        expectCopyShiftedBy(shift);
    }
    copy->NotifyChanged();
    {
        SCOPED_TRACE("moved, then rebuilt");
        expectCopyShiftedBy(shift);
    }
    const TslPoint pivot { 9000, 7000 };
    room->Rotate(CShape::Pi() / 2, pivot.x, pivot.y);
    copy->Rotate(CShape::Pi() / 2, pivot.x + shift.x, pivot.y + shift.y);
    {
        SCOPED_TRACE("both turned about matching points");
        expectCopyShiftedBy(shift);
    }

    // The copy's door has a link of its own, not the source's.
    auto* copiedDoor = static_cast<CDoorShape*>(copied->GetDoorAt(0));
    ASSERT_NE(copiedDoor->GetLink(), nullptr);
    EXPECT_NE(copiedDoor->GetLink(), static_cast<CDoorShape*>(door)->GetLink());
    EXPECT_EQ(copiedDoor->GetLink()->GetEnd(0), nullptr);
    copy->Destroy();
    room->Destroy();
}

// A wall's parts as point sets, each sorted and the whole sorted, with every
// point taken through `map` first.
std::vector<std::vector<TslPoint>> WallPartsOf(CWallShape* wall, const std::function<TslPoint(TslPoint)>& map)
{
    std::vector<std::vector<TslPoint>> parts;
    auto add = [&](CShape* shape) {
        std::vector<TslPoint> points = OutlineOf(shape);
        for (TslPoint& p : points)
            p = map(p);
        parts.push_back(Sorted(points));
    };
    for (CPlanRegionShape* region :
        { wall->GetPlanRegion(), wall->GetLayerManager()->GetLayerAt(0)->GetPlanRegionAt(0) }) {
        add(region);
        for (int i = 0; i < region->GetHoleCount(); ++i)
            add(region->GetHoleAt(i));
    }
    add(wall->GetDoorAt(0));
    add(wall->GetWindowAt(0));
    add(wall->GetHoleAt(0));
    const auto less = [](const TslPoint& a, const TslPoint& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; };
    std::sort(parts.begin(), parts.end(), [&](const auto& a, const auto& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), less);
    });
    return parts;
}

struct MirrorCase {
    std::string name;
    int horizontal;
};

void PrintTo(const MirrorCase& c, std::ostream* os)
{
    *os << c.name;
}

class RoomMirror : public ::testing::TestWithParam<MirrorCase> { };

// A mirrored room's wall stands where the source's mirror image does: its
// face and layer, its door, window and hole, and their cut-outs.
TEST_P(RoomMirror, OpeningsAndCutOutsAreTheMirrorImage)
{
    CMaterialPool link;
    CRoomShape* room = MakeRoomWithOpenings();
    CWallShape* wall = room->GetWallAt(0);

    const int axis = 20000;
    const bool horizontal = GetParam().horizontal != 0;
    const auto image = [&](TslPoint p) {
        return horizontal ? TslPoint { 2 * axis - p.x, p.y } : TslPoint { p.x, 2 * axis - p.y };
    };
    const auto expected = WallPartsOf(wall, image);
    if (horizontal)
        room->MirrorX(axis, 0);
    else
        room->MirrorY(0, axis);
    EXPECT_EQ(WallPartsOf(wall, [](TslPoint p) { return p; }), expected);
    room->Destroy();
}

INSTANTIATE_TEST_SUITE_P(Axes, RoomMirror,
    ::testing::Values(MirrorCase { "LeftToRight", 1 }, MirrorCase { "TopToBottom", 0 }),
    [](const auto& info) { return info.param.name; });
} // namespace
