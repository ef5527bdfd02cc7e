#include "projectfile/RoomModelXml.h"

#include "MaterialSectionFixture.h"
#include "SectionTestSupport.h"
#include "TempFolder.h"
#include "WallOnSide.h"

#include "TslModel/document/AreaCalculator.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/walls/DoorLink.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/walls/DoorThresholds.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/handles/PointHandle.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/HoleShape.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/PlanRegionCutShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/shapes/RegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/SeamShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/plan/StairwayFloorShape.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallLayerManager.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/ObjectList.h"
#include "materials/LineItem.h"
#include "materials/LineItemFactory.h"
#include "materials/LineItemTypes.h"
#include "materials/Material.h"
#include "projectfile/ModelKindsXml.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string StyleOf(CMaterial* material)
{
    return material ? material->GetStyleCode() : std::string("-");
}

// Everything a contractor would miss if a loaded room differed from the
// saved one, as one comparable text.
std::string Describe(CRoomShape* room)
{
    CAreaCalculator* areas = GetAreaCalculator();
    std::ostringstream out;
    out.precision(10);
    out << room->GetType() << ' ' << room->GetName() << " active " << room->GetActiveFlag() << " msg '"
        << room->GetAdditionMessage() << "' angle " << room->GetEstimateDirection() << " wallheight "
        << room->GetWallHeight() << " turn " << room->GetAngle() << " label "
        << room->GetLabel()->GetAbsolutePosition().x << ',' << room->GetLabel()->GetAbsolutePosition().y
        << '\n';
    CFloorShape* floor = room->GetFloor();
    CRegionShape* region = floor->GetFloorRegion();
    out << " floor dir " << floor->GetDirection() << ' ' << StyleOf(floor->GetMaterial()) << " area "
        << areas->GetFloorArea(floor) << " perimeter " << areas->GetFloorPerimeter(floor) << " circle "
        << region->IsCircle() << '\n';
    for (int i = 0; i < region->GetSideCount(); ++i) {
        CLineShape* side = region->GetSideAt(i);
        out << "  side " << side->GetHead().x << ',' << side->GetHead().y << ' ' << side->GetArcHeight()
            << '\n';
    }
    CPlanRegionShape* plan = floor->GetPlanRegion();
    out << " plan " << StyleOf(plan->GetMaterial()) << " dir " << plan->GetDirection() << " start "
        << plan->GetPatternStart().x << ',' << plan->GetPatternStart().y << " maxT "
        << plan->GetMaxTSeamCount() << " seams " << plan->GetSeamCount() << " seamlength "
        << areas->GetSeamLength(plan) << '\n';
    out << " holes " << floor->GetHoleCount() << '\n';
    for (int i = 0; i < floor->GetBorderCount(); ++i) {
        CBorderShape* border = floor->GetBorderAt(i);
        out << " border " << border->GetBorderType() << ' ' << border->GetCutStyle() << ' '
            << border->GetHeight() << " dir " << border->GetDirection() << ' '
            << StyleOf(border->GetMaterial()) << " area " << areas->GetBorderArea(border) << " strips";
        for (int j = 0; j < border->GetStripCount(); ++j)
            out << ' ' << StyleOf(border->GetStripAt(j)->GetMaterial());
        out << '\n';
    }
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        out << " wall " << wall->GetUsed() << wall->GetVisible() << ' ' << wall->GetHeight() << ' '
            << wall->GetThickness() << " area " << areas->GetWallArea(wall) << '\n';
        // A wall's one bare layer follows the wall: a layer taller than its
        // wall would overstate the covering.
        CWallLayerManager* layers = wall->GetLayerManager();
        out << "  layers " << layers->GetAnchor() << ' ' << layers->GetCount();
        for (int j = 0; j < layers->GetCount(); ++j) {
            CWallLayer* layer = layers->GetLayerAt(j);
            out << " [" << layer->GetHeight() << ' ' << StyleOf(layer->GetMaterial()) << ' '
                << layer->GetDirection() << ' ' << layer->GetEstimationDirection() << ' '
                << layer->GetPlanRegionCount();
            // A layer without a covering lays nothing out.
            for (int k = 0; layer->GetMaterial() && k < layer->GetPlanRegionCount(); ++k) {
                CPlanRegionShape* region = layer->GetPlanRegionAt(k);
                out << " (start " << region->GetPatternStart().x << ',' << region->GetPatternStart().y
                    << " maxT " << region->GetMaxTSeamCount() << " seams " << region->GetSeamCount()
                    << " seamlength " << areas->GetSeamLength(region) << ')';
            }
            out << ']';
        }
        out << '\n';
        for (int j = 0; j < wall->GetDoorCount(); ++j) {
            CDoorShape* door = wall->GetDoorAt(j);
            out << "  door " << door->GetName() << ' ' << door->GetAbsolutePosition().x << ','
                << door->GetAbsolutePosition().y << ' ' << door->GetWidth() << 'x' << door->GetHeight() << 'x'
                << door->GetDepth() << " style " << door->GetStyle() << " leaf " << door->GetLeafSide()
                << " swing " << door->GetSwingAngle() << " ignore " << door->GetIgnoreArea() << '\n';
        }
        for (int j = 0; j < wall->GetHoleCount(); ++j) {
            const TslRect box = wall->GetHoleAt(j)->GetBoundingRect();
            out << "  wall hole " << box.left << ',' << box.top << ',' << box.right << ',' << box.bottom
                << '\n';
        }
        for (int j = 0; j < wall->GetWindowCount(); ++j) {
            CWindowShape* window = wall->GetWindowAt(j);
            out << "  window " << window->GetName() << ' ' << window->GetAbsolutePosition().x << ','
                << window->GetAbsolutePosition().y << ' ' << window->GetWidth() << 'x' << window->GetHeight()
                << 'x' << window->GetDepth() << " style " << window->GetStyle() << " floor "
                << window->GetDistanceToFloor() << '\n';
        }
    }
    if (auto* stairway = dynamic_cast<CStairwayShape*>(room)) {
        CStairwayFloorShape* stairs = stairway->GetStairFloor();
        out << " stairs " << stairway->GetLength() << ' ' << stairway->GetWidth() << ' '
            << stairway->GetHeight() << ' ' << stairway->GetStairs() << " angle " << stairway->GetAngle()
            << " per break " << stairway->GetStepsPerBreak() << " position "
            << stairway->GetAbsolutePosition().x << ',' << stairway->GetAbsolutePosition().y << '\n';
        for (CBorderShape* side : { stairs->GetLeftBorder(), stairs->GetRightBorder() })
            out << " side border " << side->GetHeight() << " dir " << side->GetDirection() << ' '
                << StyleOf(side->GetMaterial()) << " area " << areas->GetBorderArea(side) << '\n';
    }
    CCeilingShape* ceiling = room->GetCeiling();
    if (!ceiling)
        return out.str();
    out << " ceiling " << ceiling->GetUsed() << ceiling->GetVisible() << " dir " << ceiling->GetDirection()
        << " angle " << ceiling->GetEstimateDirection() << ' ' << StyleOf(ceiling->GetMaterial()) << " area "
        << areas->GetCeilingArea(ceiling) << " holes " << ceiling->GetHoleCount() << '\n';
    return out.str();
}

std::string DescribeModel()
{
    std::string text;
    CModelingStore* store = GetModelingStore();
    for (int layer = 0; layer < GetLayerNameList()->GetCount(); ++layer)
        for (int i = 0; i < store->GetShapeCount(layer); ++i)
            if (auto* room = dynamic_cast<CRoomShape*>(store->GetShapeAt(layer, i)))
                text += Describe(room);
    return text;
}

// The estimate of every layout, as the contractor's quantities read.
struct EstimateLine {
    std::string text;
    double net = 0.0;
};

std::vector<EstimateLine> EstimateAll()
{
    GetLayoutCache()->RemoveAll();
    GetLayoutEstimator()->EstimateAll(nullptr);
    std::vector<EstimateLine> lines;
    CLayoutCache* cache = GetLayoutCache();
    for (int i = 0; i < cache->GetLayoutCount(); ++i) {
        CObjectList* layout = cache->GetLayoutAt(i);
        auto* record = static_cast<CEstimateRecord*>(layout->GetAt(0));
        if (!record)
            continue;
        std::ostringstream out;
        out.precision(12);
        out << StyleOf(record->m_material) << " gross " << record->m_grossQuantity << " roll "
            << record->m_usedRollLength << " lanes " << record->m_laneCount << " tiles "
            << record->m_tileCount << " seams " << record->m_seamLength << " room " << record->m_roomArea
            << " pieces " << layout->GetCount() - 1;
        lines.push_back({ out.str(), record->m_netArea });
    }
    return lines;
}

// Net areas are compared to a square centimetre: a hole under a turned
// layout is rounded to whole units from wherever its outline was last
// turned.
void ExpectSameEstimates(const std::vector<EstimateLine>& actual, const std::vector<EstimateLine>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].text, expected[i].text);
        EXPECT_NEAR(actual[i].net, expected[i].net, 10000.0) << expected[i].text;
    }
}

class RoomModelTest : public MaterialSectionTest {
protected:
    void SetUp() override
    {
        MaterialSectionTest::SetUp();
        InstallModelManagerStore();
        ClearProject(0);
        ResetProjectPath();
        GetLayerNameList()->AddLayer("Main Floor", 1, 1);
        GetLayerNameList()->SelectLayer("Main Floor");
        // Estimating: the plan regions lay their goods out as they change.
        GetViewFlags()->SetEstimateState(1);
    }
    void TearDown() override
    {
        ClearProject(0);
        GetViewFlags()->SetEstimateState(0);
        SetModelingStore(nullptr);
        ResetProjectPath();
        MaterialSectionTest::TearDown();
    }

    static CRoomShape* AddRoom(int kind, int x, int y, std::vector<TslPoint> points)
    {
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        CRoomShape* room = kind == TSL_SHAPE_ROOM ? GetShapeFactory()->CreateRoom(x, y, &corners)
                                                  : new CRoomShape(x, y, &corners, nullptr, kind);
        GetModelManager()->AddRoom(room);
        return room;
    }

    static CPolygonShape* Hole(CRoomShape* room, CShape* surface, int x, int y, int w, int h)
    {
        std::vector<TslPoint> points { { 0, 0 }, { w, 0 }, { w, h }, { 0, h } };
        CObjectList corners;
        for (TslPoint& point : points)
            corners.Add(&point);
        return GetShapeFactory()->CreatePolygon(x, y, &corners, room, surface, 0);
    }

    // A 6 m by 5 m room "Den" laid with 12' carpet "CP-1".
    CRoomShape* AddCarpetedDen(CMaterial** carpet)
    {
        *carpet = AddMaterial("CP-1", CMaterial::kCarpet);
        (*carpet)->SetWidthText("12'0\"");
        CRoomShape* den
            = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 60000, 0 }, { 60000, 50000 }, { 0, 50000 } });
        den->SetName("Den");
        den->GetFloor()->SetMaterial(*carpet);
        den->GetFloor()->NotifyChanged();
        return den;
    }

    // Saves, clears, opens and saves again; the two files must be the same.
    void RoundTrip(std::string* first, std::string* second)
    {
        const std::string path = m_folder.File("Plan.tsl");
        ASSERT_EQ(SaveProject(path), kSaveDone);
        *first = ReadBytes(path);
        ClearProject(0);
        ResetProjectPath();
        ASSERT_EQ(OpenProject(path), 1);
        EXPECT_TRUE(m_boxes.GetShown().empty());
        ASSERT_EQ(SaveProject(path), kSaveDone);
        *second = ReadBytes(path);
    }

    // A round trip that must give the same bytes twice and a model that
    // reads as `before` did. Answers the first file.
    std::string RoundTripKeeping(const std::string& before)
    {
        std::string first;
        std::string second;
        RoundTrip(&first, &second);
        EXPECT_EQ(second, first);
        EXPECT_EQ(DescribeModel(), before);
        return first;
    }

    TempFolder m_folder;
    CFakeMessageBox m_boxes;
};

// One room of every kind, each carrying a different part of what a room
// holds: holes, borders with strip materials, free layout angles, pattern
// starts, arcs, wall and ceiling values.
TEST_F(RoomModelTest, EveryRoomKindComesBackAsTheSameRoom)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    CMaterial* vinyl = AddMaterial("VN-1", CMaterial::kVinyl);
    CMaterial* tile = AddMaterial("TL-1", CMaterial::kTile);
    CMaterial* laminate = AddMaterial("LM-1", CMaterial::kLaminate);

    CRoomShape* den
        = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 40000, 0 }, { 40000, 30000 }, { 0, 30000 } });
    den->SetName("Den");
    den->SetAdditionMessage("check the pad");
    den->SetWallHeight(27000);
    den->SetEstimateDirection(0.5);
    CFloorShape* floor = den->GetFloor();
    floor->SetMaterial(carpet);
    floor->SetDirection(8);
    ASSERT_EQ(floor->AddHole(Hole(den, floor, 10000, 10000, 4000, 3000)), 1);
    CBorderShape* border = floor->AddBorder(3000, 1, 1);
    border->SetMaterial(tile);
    floor->NotifyChanged();
    ASSERT_GT(border->GetStripCount(), 1);
    border->GetStripAt(1)->SetMaterial(vinyl);
    floor->GetPlanRegion()->SetPatternStart(1524, 3048);
    floor->GetPlanRegion()->SetMaxTSeamCount(2);
    CCeilingShape* ceiling = den->GetCeiling();
    ceiling->SetMaterial(vinyl);
    ceiling->SetDirection(0);
    ceiling->SetVisible(1);
    den->GetWallAt(1)->SetUsed(0);
    den->GetWallAt(2)->SetVisible(1);
    den->GetWallAt(2)->SetThickness(2000);
    // A new height reaches the wall's layers when the wall is brought up to
    // date, as the editor does after every change.
    den->GetWallAt(3)->SetHeight(25000);
    den->GetWallAt(3)->NotifyChanged();

    CRoomShape* hall = AddRoom(TSL_SHAPE_HALLWAY, 45000, 0,
        { { 0, 0 }, { 30000, 0 }, { 30000, 10000 }, { 10000, 10000 }, { 10000, 30000 }, { 0, 30000 } });
    hall->SetName("Hall");
    hall->GetFloor()->SetMaterial(tile);
    hall->GetFloor()->SetDirection(0);
    hall->GetFloor()->AddBorder(1500, 0, 0);
    hall->GetFloor()->NotifyChanged();
    hall->GetCeiling()->SetUsed(0);

    CRoomShape* closet
        = AddRoom(TSL_SHAPE_CLOSET, 0, 35000, { { 0, 0 }, { 12000, 0 }, { 12000, 8000 }, { 0, 8000 } });
    closet->SetName("Closet");
    closet->GetFloor()->SetMaterial(carpet);
    closet->GetFloor()->GetFloorRegion()->GetSideAt(0)->SetArcHeight(1500.0);
    closet->GetFloor()->GetFloorRegion()->Refresh(1);
    closet->NotifyChanged();
    closet->SetActiveFlag(0);
    // The user dragged the closet's label aside.
    closet->GetLabel()->Offset(500, -700);

    CRoomShape* landing
        = AddRoom(TSL_SHAPE_LANDING, 20000, 35000, { { 0, 0 }, { 9000, 0 }, { 9000, 9000 }, { 0, 9000 } });
    landing->SetName("Landing");
    landing->GetFloor()->SetMaterial(laminate);
    landing->GetFloor()->AddBorder(1000, 1, 2);
    landing->GetFloor()->NotifyChanged();

    CRoomShape* nook
        = AddRoom(TSL_SHAPE_FREEDRAWROOM, 40000, 40000, { { 0, 0 }, { 20000, 0 }, { 5000, 15000 } });
    nook->SetName("Nook");
    nook->GetFloor()->SetMaterial(vinyl);
    nook->GetCeiling()->SetMaterial(laminate);
    nook->GetCeiling()->SetDirection(8);
    nook->GetCeiling()->SetEstimateDirection(1.25);
    // A new angle reaches the ceiling's cuts at its next rebuild, which the
    // load makes.
    nook->GetCeiling()->NotifyChanged();

    // A room the user turned keeps its turn, which only its outline shows.
    CRoomShape* turned
        = AddRoom(TSL_SHAPE_ROOM, 80000, 0, { { 0, 0 }, { 12000, 0 }, { 12000, 9000 }, { 0, 9000 } });
    turned->SetName("Turned");
    turned->RotateAboutCentre(0.3);
    turned->NotifyChanged();

    const std::string before = DescribeModel();
    const std::vector<EstimateLine> estimates = EstimateAll();
    ASSERT_EQ(estimates.size(), 4u);
    const std::string first = RoundTripKeeping(before);
    ExpectSameEstimates(EstimateAll(), estimates);
    EXPECT_EQ(GetKeptModelCount(), 0);
    for (const char* type :
        { "TSLSTROOM", "TSLSTHALLWAY", "TSLSTCLOSET", "TSLSTLANDING", "TSLSTFREEDRAWROOM" })
        EXPECT_NE(first.find(std::string("type=\"") + type + "\""), std::string::npos) << type;
}

// The pieces of an estimate outlive the cuts they were copied from until the
// next estimate, and a cut made later may stand where a freed one stood,
// bearing the same label (a room's floor and ceiling cuts are labelled
// alike). Such a cut is written where the file put it, never where the freed
// cut's piece lies. The freed cut's place is taken over on purpose here; in
// use it is taken over by chance, so that a save was not the same in every
// process.
TEST_F(RoomModelTest, ACutMadeWhereAFreedCutStoodIsNotTakenForIt)
{
    CMaterial* carpet = nullptr;
    CRoomShape* den = AddCarpetedDen(&carpet);
    EstimateAll();
    CPlanRegionCutShape* cut = den->GetFloor()->GetPlanRegion()->GetCutAt(0);
    ASSERT_NE(cut, nullptr);
    const std::string label = cut->GetLabel();
    ASSERT_FALSE(label.empty());

    CShape* parent = cut->GetParent();
    CShape* owner = cut->GetOwner();
    auto* outline = static_cast<CRegionShape*>(cut->Clone(nullptr, nullptr));
    cut->~CPlanRegionCutShape();
    new (cut) CPlanRegionCutShape(*outline, parent, owner);
    outline->Destroy();
    cut->SetLabel(label);
    cut->SetSavedPlacement(new TslCutPlacement { 1234, 5678, 2 });

    const std::string path = m_folder.File("Plan.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    const std::string saved = ReadBytes(path);
    EXPECT_NE(saved.find("<data>" + PointToText({ 1234, 5678 }).str() + "</data>"), std::string::npos);
}

// The seams a user moved are the room's layout: they come back as saved
// rather than as the region would lay itself out again.
TEST_F(RoomModelTest, SavedSeamsReplaceTheRegionsOwnLayout)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    carpet->SetWidthText("12'0\"");
    CRoomShape* den
        = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 60000, 0 }, { 60000, 50000 }, { 0, 50000 } });
    den->GetFloor()->SetMaterial(carpet);
    den->GetFloor()->NotifyChanged();
    CPlanRegionShape* plan = den->GetFloor()->GetPlanRegion();
    ASSERT_GT(plan->GetSeamCount(), 0);
    plan->MoveSeam(plan->GetSeamAt(0), 0, plan->GetSeamAt(0)->GetHead().y - 3000);

    const std::string before = DescribeModel();
    const std::string first = RoundTripKeeping(before);
    EXPECT_NE(first.find("<seam tseam=\"0\">"), std::string::npos);
}

// A piece the user moved to another roll of the estimate stays where it was
// put when the project is opened again and estimated anew.
TEST_F(RoomModelTest, MovedRollPiecesKeepTheirPlace)
{
    CMaterial* carpet = nullptr;
    AddCarpetedDen(&carpet);
    CLayoutEstimator* estimator = GetLayoutEstimator();
    CLayoutCache* cache = GetLayoutCache();
    estimator->EstimateAll(nullptr);
    ASSERT_EQ(cache->SelectLayout(carpet), 1);
    ASSERT_GE(cache->GetCount(), 3);
    // Dragged past the last roll, as the piece-move tool does it.
    auto* piece = static_cast<CShape*>(cache->GetAt(cache->GetCount() - 1));
    const TslRect box = piece->GetBoundingRect();
    int dx = 0;
    for (int step = 1000; dx == 0 && step < 400000; step += 1000)
        if (estimator->MovePiece(cache, piece, step, 0) != 0)
            dx = step;
    ASSERT_NE(dx, 0);
    piece->Offset(dx, 0);
    const int32_t rollLength = cache->GetCurrentRecord()->m_usedRollLength;
    auto layoutOf = [&]() {
        std::ostringstream out;
        for (int i = 1; i < cache->GetCount(); ++i) {
            auto* laid = static_cast<CPlanRegionCutShape*>(cache->GetAt(i));
            const TslRect at = laid->GetBoundingRect();
            out << laid->GetLabel() << " lane " << laid->GetRollId() << " at " << at.left << ',' << at.top
                << '\n';
        }
        return out.str();
    };
    const std::string moved = layoutOf();
    ASSERT_NE(moved.find(" at " + std::to_string(box.left + dx) + ','), std::string::npos);

    std::string first;
    std::string second;
    const std::string path = m_folder.File("Plan.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    first = ReadBytes(path);
    ClearProject(0);
    cache->RemoveAll();
    ResetProjectPath();
    ASSERT_EQ(OpenProject(path), 1);
    ASSERT_EQ(SaveProject(path), kSaveDone);
    second = ReadBytes(path);
    EXPECT_EQ(second, first);
    EXPECT_NE(first.find("<cutregion>"), std::string::npos);

    estimator->EstimateAll(nullptr);
    CMaterial* loaded
        = static_cast<CRoomShape*>(GetModelingStore()->GetShapeAt(0, 0))->GetFloor()->GetMaterial();
    ASSERT_EQ(cache->SelectLayout(loaded), 1);
    EXPECT_EQ(layoutOf(), moved);
    EXPECT_EQ(cache->GetCurrentRecord()->m_usedRollLength, rollLength);
}

// A turned stairway with its own measures, steps per break, side borders
// and covering comes back where and as it was.
TEST_F(RoomModelTest, StairwayComesBackWithItsMeasures)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    CMaterial* vinyl = AddMaterial("VN-1", CMaterial::kVinyl);
    CStairwayShape* stairway = GetShapeFactory()->CreateStairway(5000, 7000, 2540, 9144, 1778, 12);
    GetModelManager()->AddStairway(stairway);
    stairway->Rotate(0.75, 0, 0);
    stairway->Rename("Front stairs");
    CStairwayFloorShape* floor = stairway->GetStairFloor();
    floor->SetMaterial(carpet);
    floor->GetLeftBorder()->SetMaterial(vinyl);
    floor->GetLeftBorder()->SetDirection(0);
    floor->GetRightBorder()->SetHeight(600);
    floor->NotifyChanged();
    stairway->SetStepsPerBreak(4);
    stairway->GetWallAt(0)->SetVisible(1);

    const std::string before = DescribeModel();
    const std::string first = RoundTripKeeping(before);
    EXPECT_NE(first.find("type=\"TSLSTSTAIRWAY\""), std::string::npos);
}

// A mirrored stairway runs the other way from its position than a turned
// one can; it must not come back facing the way it was made.
TEST_F(RoomModelTest, MirroredStairwayRunsTheSameWay)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    CMaterial* vinyl = AddMaterial("VN-1", CMaterial::kVinyl);
    CStairwayShape* plain = GetShapeFactory()->CreateStairway(60000, 0, 2540, 9144, 1778, 6);
    GetModelManager()->AddStairway(plain);
    // Mirrored across, along, both ways, and turned before or after.
    for (int i = 0; i < 4; ++i) {
        CStairwayShape* stairway
            = GetShapeFactory()->CreateStairway(5000, 7000 + 40000 * i, 2540, 9144, 1778, 12);
        GetModelManager()->AddStairway(stairway);
        if (i % 2 == 0)
            stairway->Rotate(0.75, 5000, 7000);
        if (i != 1)
            stairway->MirrorX(20000, 0);
        if (i != 0)
            stairway->MirrorY(0, 90000);
        if (i % 2 == 1)
            stairway->Rotate(0.4, 0, 0);
        stairway->GetStairFloor()->SetMaterial(carpet);
        stairway->GetStairFloor()->GetLeftBorder()->SetMaterial(vinyl);
        stairway->GetStairFloor()->NotifyChanged();
    }

    const std::string before = DescribeModel();
    const std::string first = RoundTripKeeping(before);
    // The plain one is only turned; the one mirrored both ways lies as if
    // turned a half turn further.
    std::size_t marked = 0;
    for (std::size_t at = first.find("mirrored="); at != std::string::npos;
         at = first.find("mirrored=", at + 1))
        ++marked;
    EXPECT_EQ(marked, 4u);
}

// A group holds the rooms of its layer, and a member index that names no
// room of the layer joins nothing.
TEST_F(RoomModelTest, RoomGroupTakesItsRoomsBack)
{
    CRoomShape* den = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 9000, 0 }, { 9000, 9000 }, { 0, 9000 } });
    den->SetName("Den");
    AddRoom(TSL_SHAPE_ROOM, 20000, 0, { { 0, 0 }, { 9000, 0 }, { 9000, 9000 }, { 0, 9000 } })
        ->SetName("Spare");
    CRoomShape* bath = AddRoom(TSL_SHAPE_CLOSET, 40000, 0, { { 0, 0 }, { 5000, 0 }, { 5000, 5000 } });
    bath->SetName("Bath");
    CRoomGroupShape* group = den->GroupWith(bath);
    GetModelManager()->AddRoomGroup(group);

    std::string first;
    std::string second;
    RoundTrip(&first, &second);
    EXPECT_EQ(second, first);
    EXPECT_NE(first.find("<roomgroup>"), std::string::npos);
    EXPECT_EQ(first.find("TSLSTROOMGROUP"), std::string::npos);
    CModelingStore* store = GetModelingStore();
    ASSERT_EQ(store->GetShapeCount(0), 4);
    auto* loaded = dynamic_cast<CRoomGroupShape*>(store->GetShapeAt(0, 3));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetRoomCount(), 2);
    EXPECT_EQ(loaded->GetRoomAt(0), store->GetShapeAt(0, 0));
    EXPECT_EQ(static_cast<CRoomShape*>(loaded->GetRoomAt(1))->GetName(), "Bath");

    // A group written as a model of its kind, as earlier files have it, is
    // the same group.
    std::string older = first;
    older.replace(older.find("<roomgroup>"), 11, "<model type=\"TSLSTROOMGROUP\">");
    older.replace(older.find("</roomgroup>"), 12, "</model>");
    const std::string olderPath = m_folder.File("Older.tsl");
    WriteBytes(olderPath, older);
    ASSERT_EQ(OpenProject(olderPath), 1);
    loaded = dynamic_cast<CRoomGroupShape*>(store->GetShapeAt(0, 3));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetRoomCount(), 2);
    ASSERT_EQ(SaveProject(olderPath), kSaveDone);
    EXPECT_EQ(ReadBytes(olderPath).find("TSLSTROOMGROUP"), std::string::npos);

    ClearProject(0);
    ParsedSection parsed("<model type=\"TSLSTROOMGROUP\"><member index=\"0\"/><member index=\"7\"/>"
                         "<member index=\"x\"/></model>");
    CShape* empty = ReadRoomGroupModel(parsed.Root());
    ReadRoomGroupMembers(empty, parsed.Root());
    EXPECT_EQ(static_cast<CRoomGroupShape*>(empty)->GetRoomCount(), 0);
    delete static_cast<CRoomGroupShape*>(empty);
}

// Doors, windows and holes stand in their walls again, the door's threshold
// joins the floor as before, and the wall's layers keep their sizes and
// coverings.
TEST_F(RoomModelTest, DoorsWindowsHolesAndWallLayersComeBackInTheirWalls)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    CRoomShape* den
        = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 40000, 0 }, { 40000, 30000 }, { 0, 30000 } });
    den->GetFloor()->SetMaterial(carpet);
    CWallShape* top = nullptr;
    for (int i = 0; i < den->GetWallCount(); ++i)
        if (den->GetWallAt(i)->GetBaseSide()->GetHead().y == 0
            && den->GetWallAt(i)->GetBaseSide()->GetTail().y == 0)
            top = den->GetWallAt(i);
    ASSERT_NE(top, nullptr);
    CDoorShape* door
        = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, CDoorShape::kFrench, den, top);
    door->SetName("Front door");
    door->SetLeafSide(1);
    top->AddDoor(door, nullptr);
    // A leaf dragged part-way open.
    door->SetSwingAngle(-1.1);
    ASSERT_EQ(PlaceOpeningOnWall(door, den->GetFloor()), 1);
    CWindowShape* window = GetShapeFactory()->CreateWindow(25000, 0, 1524, 6096, 4572, 9144, 0, 1, top, den);
    window->SetName("Bay");
    ASSERT_NE(top->CanPlaceOpening(window, -1), 0);
    top->AddWindow(window);
    // Wainscot: tile below, vinyl above, on the wall with the openings.
    CMaterial* tile = AddMaterial("TL-1", CMaterial::kTile);
    CMaterial* vinyl = AddMaterial("VN-1", CMaterial::kVinyl);
    CWallLayerManager* layers = top->GetLayerManager();
    layers->SetCount(2);
    layers->FitToWall();
    layers->GetLayerAt(0)->SetHeight(9144);
    layers->GetLayerAt(0)->SetMaterial(tile);
    layers->GetLayerAt(1)->SetHeight(20828);
    layers->GetLayerAt(1)->SetMaterial(vinyl);
    layers->GetLayerAt(1)->SetDirection(0);
    top->NotifyChanged();
    // The upper layer's layout as the user set it: its pattern start and a
    // seam moved off the place the region would choose.
    CPlanRegionShape* upper = layers->GetLayerAt(1)->GetPlanRegionAt(0);
    ASSERT_NE(upper, nullptr);
    const TslRect band = upper->GetBoundingRect();
    upper->SetPatternStart(band.left + 700, band.top + 300);
    ASSERT_GT(upper->GetSeamCount(), 0);
    upper->MoveSeam(upper->GetSeamAt(0), upper->GetSeamAt(0)->GetHead().x + 2000, 0);
    // A niche in the wall's face, clear of the openings.
    const TslRect face = top->GetPlanRegion()->GetBoundingRect();
    std::vector<TslPoint> niche { { 15000, face.top + 3000 }, { 18000, face.top + 3000 },
        { 18000, face.top + 6000 }, { 15000, face.top + 6000 } };
    CObjectList nicheCorners;
    for (TslPoint& point : niche)
        nicheCorners.Add(&point);
    CHoleShape* hole = GetShapeFactory()->CreateHole(0, 0, &nicheCorners, top, den);
    ASSERT_EQ(top->AddHole(hole), 1);

    const std::string before = DescribeModel();
    ASSERT_NE(before.find("door Front door"), std::string::npos);
    ASSERT_NE(before.find("window Bay"), std::string::npos);
    ASSERT_NE(before.find("wall hole"), std::string::npos);
    RoundTripKeeping(before);
}

// The two doors of an opening between two rooms are one opening again after
// a load, and the line items priced with doors and windows come back shared
// as they were, so the project's line items and their quantities are the
// same.
TEST_F(RoomModelTest, LinkedDoorsAndOpeningLineItemsComeBack)
{
    CRoomShape* den
        = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 40000, 0 }, { 40000, 30000 }, { 0, 30000 } });
    den->SetName("Den");
    CRoomShape* study
        = AddRoom(TSL_SHAPE_ROOM, 40000, 0, { { 0, 0 }, { 30000, 0 }, { 30000, 30000 }, { 0, 30000 } });
    study->SetName("Study");
    CWallShape* denSide = WallOn(den, { 40000, 0 }, { 40000, 30000 });
    CWallShape* studySide = WallOn(study, { 40000, 0 }, { 40000, 30000 });
    CWallShape* denFront = WallOn(den, { 0, 0 }, { 40000, 0 });
    ASSERT_TRUE(denSide && studySide && denFront);

    std::unique_ptr<CLineItem> casing(GetLineItemFactory()->Create());
    casing->SetType("Casing");
    casing->SetStyleCode("C-1");
    casing->SetCalcMethod("Perimeter(Less Openings)");
    std::unique_ptr<CLineItem> sill(GetLineItemFactory()->Create());
    sill->SetType("Sill");
    sill->SetStyleCode("S-1");
    CObjectList casingList;
    casingList.Add(casing.get());
    CObjectList sillList;
    sillList.Add(sill.get());

    // The study's door joins the link of the den's door as its second end.
    CDoorShape* denDoor = GetShapeFactory()->CreateDoor(40000, 10000, 1524, 9144, 20320, 0, den, denSide);
    denDoor->SetName("Den door");
    denDoor->SetLineItems(&casingList);
    denSide->AddDoor(denDoor, nullptr);
    ASSERT_EQ(PlaceOpeningOnWall(denDoor, den->GetFloor()), 1);
    CDoorShape* studyDoor
        = GetShapeFactory()->CreateDoor(40000, 10000, 1524, 9144, 20320, 0, study, studySide);
    studyDoor->SetName("Study door");
    studySide->AddDoor(studyDoor, denDoor->GetLink());
    studyDoor->SetDockDoor(1);
    ASSERT_EQ(PlaceOpeningOnWall(studyDoor, study->GetFloor()), 1);
    CDoorShape* front = GetShapeFactory()->CreateDoor(3048, 0, 1524, 6096, 20320, 0, den, denFront);
    front->SetName("Front door");
    front->SetLineItems(&casingList);
    denFront->AddDoor(front, nullptr);
    ASSERT_EQ(PlaceOpeningOnWall(front, den->GetFloor()), 1);
    CWindowShape* window
        = GetShapeFactory()->CreateWindow(25000, 0, 1524, 6096, 4572, 9144, 0, 0, denFront, den);
    window->SetName("Bay");
    window->SetLineItems(&sillList);
    ASSERT_NE(denFront->CanPlaceOpening(window, -1), 0);
    denFront->AddWindow(window);

    CModelManager* model = GetModelManager();
    model->SetQuantityBasisReader([](CLineItem* item) { return GetQuantityBasisIndex(item); });
    ASSERT_EQ(model->CollectProjectLineItems(), 2);
    const double casingLength = model->GetLineItemQuantity(casing.get());
    ASSERT_GT(casingLength, 0.0);
    const std::string before = DescribeModel();
    RoundTripKeeping(before);

    CModelingStore* store = GetModelingStore();
    auto* loadedDen = dynamic_cast<CRoomShape*>(store->GetShapeAt(0, 0));
    auto* loadedStudy = dynamic_cast<CRoomShape*>(store->GetShapeAt(0, 1));
    ASSERT_TRUE(loadedDen && loadedStudy);
    CWallShape* side = WallOn(loadedDen, { 40000, 0 }, { 40000, 30000 });
    CWallShape* other = WallOn(loadedStudy, { 40000, 0 }, { 40000, 30000 });
    CWallShape* frontWall = WallOn(loadedDen, { 0, 0 }, { 40000, 0 });
    ASSERT_TRUE(side && other && frontWall && side->GetDoorCount() == 1 && other->GetDoorCount() == 1);
    CDoorLink* link = side->GetDoorAt(0)->GetLink();
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link, other->GetDoorAt(0)->GetLink());
    EXPECT_EQ(link->GetEnd(1), side->GetDoorAt(0));
    EXPECT_EQ(link->GetEnd(0), other->GetDoorAt(0));
    EXPECT_EQ(other->GetDoorAt(0)->IsDockDoor(), 1);
    EXPECT_EQ(side->GetDoorAt(0)->IsDockDoor(), 0);
    EXPECT_EQ(frontWall->GetDoorAt(0)->GetLink()->GetEnd(0), nullptr);

    // One opening: moving the den's door brings the study's along.
    const TslPoint at = other->GetDoorAt(0)->GetAbsolutePosition();
    side->GetDoorAt(0)->SetPosition(
        side->GetDoorAt(0)->GetAbsolutePosition().x, side->GetDoorAt(0)->GetAbsolutePosition().y + 500);
    EXPECT_EQ(other->GetDoorAt(0)->GetAbsolutePosition().y, at.y + 500);

    ASSERT_EQ(model->CollectProjectLineItems(), 2);
    CLineItem* loadedCasing = model->GetProjectLineItemAt(0);
    ASSERT_NE(loadedCasing, nullptr);
    EXPECT_EQ(loadedCasing->GetType(), "Casing");
    EXPECT_EQ(frontWall->GetDoorAt(0)->GetLineItems(), side->GetDoorAt(0)->GetLineItems());
    EXPECT_EQ(model->GetLineItemQuantity(loadedCasing), casingLength);
    EXPECT_EQ(model->GetProjectLineItemAt(1)->GetStyleCode(), "S-1");
    EXPECT_EQ(other->GetDoorAt(0)->GetLineItems(), nullptr);
    model->SetQuantityBasisReader(nullptr);
    ClearProject(0);
}

// A link number that does not name one first and one second end links
// nothing; the doors stay.
TEST_F(RoomModelTest, DoorLinkNumbersThatNameNoPairLinkNothing)
{
    ClearProject(0);
    std::string room = "<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
                       "<side headpoint=\"0,0\" tailpoint=\"40000,0\"/>"
                       "<side headpoint=\"40000,0\" tailpoint=\"40000,30000\"/>"
                       "<side headpoint=\"40000,30000\" tailpoint=\"0,30000\"/>"
                       "<side headpoint=\"0,30000\" tailpoint=\"0,0\"/>"
                       "</regionpolygon></fpregion></floor>"
                       "<wall usedflag=\"1\" visibleflag=\"0\" height=\"29972\" thickness=\"1524\">"
                       "<door abstractposition=\"3048,0\" width=\"6096\" height=\"20320\" depth=\"1524\" "
                       "docklink=\"1\" docklinkend=\"1\"/>"
                       "<door abstractposition=\"20000,0\" width=\"6096\" height=\"20320\" depth=\"1524\" "
                       "docklink=\"1\" docklinkend=\"1\"/>"
                       "<door abstractposition=\"30000,0\" width=\"6096\" height=\"20320\" depth=\"1524\" "
                       "docklink=\"2\" docklinkend=\"0\"/></wall></model>";
    const std::string path = m_folder.File("Links.tsl");
    WriteBytes(path,
        "<project id=\"P\"><modeling currentlayer=\"Main Floor\"><modelinglayer name=\"Main Floor\" "
        "visibleflag=\"1\" enableflag=\"1\">"
            + room + "</modelinglayer></modeling></project>");
    ASSERT_EQ(OpenProject(path), 1);
    auto* loaded = dynamic_cast<CRoomShape*>(GetModelingStore()->GetShapeAt(0, 0));
    ASSERT_NE(loaded, nullptr);
    CWallShape* wall = WallOn(loaded, { 0, 0 }, { 40000, 0 });
    ASSERT_NE(wall, nullptr);
    ASSERT_EQ(wall->GetDoorCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wall->GetDoorAt(i)->GetLink()->GetEnd(0), nullptr) << i;
}

// Lengths beyond any plan, as a damaged file may hold, are not taken: an
// opening sized so is left out of its wall while the sound ones beside it
// stay, a window's far-off floor distance reads as none, and a wall keeps
// the height and thickness of a wall the file says nothing about.
TEST_F(RoomModelTest, LengthsBeyondThePlanAreNotTaken)
{
    ParsedSection parsed(
        "<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
        "<side headpoint=\"0,0\"/><side headpoint=\"40000,0\"/><side headpoint=\"40000,30000\"/>"
        "<side headpoint=\"0,30000\"/></regionpolygon></fpregion></floor>"
        "<wall usedflag=\"1\" visibleflag=\"0\" height=\"2147483647\" thickness=\"-2147483648\">"
        "<door abstractposition=\"3048,0\" width=\"6096\" height=\"20320\" depth=\"1524\"/>"
        "<door abstractposition=\"12000,0\" width=\"2147483647\" height=\"20320\" depth=\"1524\"/>"
        "<window abstractposition=\"20000,0\" width=\"6096\" height=\"2147483647\" depth=\"1524\"/>"
        "<window abstractposition=\"30000,0\" width=\"6096\" height=\"4572\" depth=\"1524\" "
        "tofloordistance=\"-2147483648\"/></wall></model>");
    auto* room = static_cast<CRoomShape*>(ReadRoomModel(parsed.Root()));
    ASSERT_NE(room, nullptr);
    CWallShape* wall = WallOn(room, { 0, 0 }, { 40000, 0 });
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetDoorCount(), 1);
    ASSERT_EQ(wall->GetWindowCount(), 1);
    EXPECT_EQ(wall->GetWindowAt(0)->GetDistanceToFloor(), 0);
    CWallShape* unsaid = WallOn(room, { 40000, 0 }, { 40000, 30000 });
    ASSERT_NE(unsaid, nullptr);
    EXPECT_EQ(wall->GetHeight(), unsaid->GetHeight());
    EXPECT_EQ(wall->GetThickness(), unsaid->GetThickness());
    room->Destroy();
}

// A turn far out of range, as a damaged file may hold, is brought into
// range at once rather than turned down step by step.
TEST(RoomModelXml, HugeTurnsAreBroughtIntoRange)
{
    const std::string huge = std::string(400, '9') + ".0";
    ParsedSection room("<model type=\"TSLSTROOM\" position=\"0,0\" angle=\"" + huge
        + "\"><floor><fpregion><regionpolygon><side headpoint=\"0,0\"/><side headpoint=\"9000,0\"/>"
          "<side headpoint=\"9000,9000\"/></regionpolygon></fpregion></floor></model>");
    auto* read = static_cast<CRoomShape*>(ReadRoomModel(room.Root()));
    ASSERT_NE(read, nullptr);
    EXPECT_GE(read->GetAngle(), 0.0);
    EXPECT_LT(read->GetAngle(), 6.3);
    read->Destroy();
    ParsedSection stairs("<model type=\"TSLSTSTAIRWAY\" position=\"0,0\" angle=\"" + huge
        + "\" length=\"2540\" width=\"9144\" height=\"1778\" stairs=\"4\"/>");
    auto* stairway = static_cast<CStairwayShape*>(ReadStairwayModel(stairs.Root()));
    ASSERT_NE(stairway, nullptr);
    EXPECT_LT(stairway->GetAngle(), 6.3);
    stairway->Destroy();
}

// A stairway whose steps, or their count, would run beyond any plan is left
// out rather than laid out past what the geometry holds.
TEST(RoomModelXml, StairwaysRunningBeyondThePlanGiveNone)
{
    for (const char* measures : { "length=\"2540\" width=\"9144\" height=\"1778\" stairs=\"900000\"",
             "length=\"2147483647\" width=\"9144\" height=\"1778\" stairs=\"4\"" }) {
        ParsedSection stairs(
            std::string("<model type=\"TSLSTSTAIRWAY\" position=\"0,0\" ") + measures + "/>");
        EXPECT_EQ(ReadStairwayModel(stairs.Root()), nullptr) << measures;
    }
}

struct DamagedRoomCase {
    const char* name;
    const char* model;
};

class DamagedRoomTest : public ::testing::TestWithParam<DamagedRoomCase> { };

// A damaged room element is left out rather than made into a room at the
// origin or with a broken outline.
TEST_P(DamagedRoomTest, GivesNoRoom)
{
    ParsedSection parsed(GetParam().model);
    ASSERT_NE(parsed.Root(), nullptr);
    EXPECT_EQ(ReadRoomModel(parsed.Root()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(RoomModelXml, DamagedRoomTest,
    ::testing::Values(DamagedRoomCase { "NoPosition",
                          "<model type=\"TSLSTROOM\"><floor><fpregion><regionpolygon>"
                          "<side headpoint=\"0,0\"/><side headpoint=\"9,0\"/><side headpoint=\"9,9\"/>"
                          "</regionpolygon></fpregion></floor></model>" },
        DamagedRoomCase { "NoFloor", "<model type=\"TSLSTROOM\" position=\"0,0\"/>" },
        DamagedRoomCase { "TwoSides",
            "<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
            "<side headpoint=\"0,0\"/><side headpoint=\"9,0\"/></regionpolygon></fpregion></floor></model>" },
        DamagedRoomCase { "BadCorner",
            "<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
            "<side headpoint=\"0,0\"/><side headpoint=\"9,x\"/><side headpoint=\"9,9\"/>"
            "</regionpolygon></fpregion></floor></model>" },
        DamagedRoomCase { "FarCorner",
            "<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
            "<side headpoint=\"0,0\"/><side headpoint=\"2147483647,0\"/><side headpoint=\"9,9\"/>"
            "</regionpolygon></fpregion></floor></model>" },
        DamagedRoomCase { "FarPosition",
            "<model type=\"TSLSTROOM\" position=\"-2147483648,0\"><floor><fpregion><regionpolygon>"
            "<side headpoint=\"0,0\"/><side headpoint=\"9,0\"/><side headpoint=\"9,9\"/>"
            "</regionpolygon></fpregion></floor></model>" },
        DamagedRoomCase { "NotARoom",
            "<model type=\"TSLRULE\" position=\"0,0\"><floor><fpregion><regionpolygon>"
            "<side headpoint=\"0,0\"/><side headpoint=\"9,0\"/><side headpoint=\"9,9\"/>"
            "</regionpolygon></fpregion></floor></model>" }),
    [](const ::testing::TestParamInfo<DamagedRoomCase>& info) { return std::string(info.param.name); });

} // namespace

// A turn rounds each end of a side on its own, so a turned room's side may
// end a unit away from where the next one starts. The walls on those sides
// must come back with the same lengths and areas, and the file the same.
TEST_F(RoomModelTest, TurnedRoomKeepsTheEndsOfItsSides)
{
    CMaterial* carpet = AddMaterial("CP-1", CMaterial::kCarpet);
    CRoomShape* den
        = AddRoom(TSL_SHAPE_ROOM, 0, 0, { { 0, 0 }, { 40000, 0 }, { 40000, 30000 }, { 0, 30000 } });
    den->GetFloor()->SetMaterial(carpet);
    CWallShape* top = WallOn(den, { 0, 0 }, { 40000, 0 });
    ASSERT_NE(top, nullptr);
    CDoorShape* door
        = GetShapeFactory()->CreateDoor(3048, 0, 1524, 9144, 20320, CDoorShape::kCommon, den, top);
    top->AddDoor(door, nullptr);
    ASSERT_EQ(PlaceOpeningOnWall(door, den->GetFloor()), 1);
    den->Rotate(0.5, 0, 0);
    den->NotifyChanged();

    const std::string before = DescribeModel();
    RoundTripKeeping(before);
}

// Every point a room's floor outline passes through, in no order: the same
// ring read either way round gives the same set.
std::vector<TslPoint> FloorOutlinePoints(CRoomShape* room)
{
    CRegionShape* region = room->GetFloor()->GetFloorRegion();
    std::vector<TslPoint> all;
    for (int i = 0; i < region->GetSideCount(); ++i) {
        TslPoint points[64];
        int n = 0;
        region->GetSideAt(i)->GetOutlinePoints(points, 64, &n);
        all.insert(all.end(), points, points + n);
    }
    std::sort(all.begin(), all.end(), [](TslPoint a, TslPoint b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

// A room keeps its outline counter-clockwise and takes corners saved the
// other way round in reverse. A saved arc must stay on the side it was saved
// on, bent the same way, and the outline saved from it read back the same.
TEST_F(RoomModelTest, AnOutlineSavedClockwiseKeepsItsArcOnItsSide)
{
    auto read = [](const char* sides) {
        ParsedSection parsed((std::string("<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>")
                                 + sides + "</regionpolygon></fpregion></floor></model>")
                                 .c_str());
        return static_cast<CRoomShape*>(ReadRoomModel(parsed.Root()));
    };
    CRoomShape* clockwise = read("<side headpoint=\"0,0\"/><side headpoint=\"0,30000\" archeight=\"5000\"/>"
                                 "<side headpoint=\"40000,30000\"/><side headpoint=\"40000,0\"/>");
    CRoomShape* counter = read("<side headpoint=\"0,0\"/><side headpoint=\"40000,0\"/>"
                               "<side headpoint=\"40000,30000\" archeight=\"-5000\"/><side headpoint=\"0,30000\"/>");
    ASSERT_NE(clockwise, nullptr);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(FloorOutlinePoints(clockwise), FloorOutlinePoints(counter));

    const std::vector<TslPoint> expected = FloorOutlinePoints(counter);
    counter->Destroy();

    GetModelManager()->AddRoom(clockwise);
    std::string first;
    std::string second;
    RoundTrip(&first, &second);
    EXPECT_EQ(second, first);
    auto* reopened = dynamic_cast<CRoomShape*>(GetModelingStore()->GetShapeAt(0, 0));
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(FloorOutlinePoints(reopened), expected);
}

// A turned room's saved side may end a unit from where the next one starts.
// The corner handle there still drags both sides, as it did when the room's
// handles were made before its ends were read back.
TEST(RoomModelXml, ACornerWhereASavedEndWasMovedDragsBothSides)
{
    ParsedSection parsed("<model type=\"TSLSTROOM\" position=\"0,0\"><floor><fpregion><regionpolygon>"
                         "<side headpoint=\"0,0\" tailpoint=\"40001,0\"/>"
                         "<side headpoint=\"40000,0\" tailpoint=\"40000,30000\"/>"
                         "<side headpoint=\"40000,30000\" tailpoint=\"0,30000\"/>"
                         "<side headpoint=\"0,30000\" tailpoint=\"0,0\"/>"
                         "</regionpolygon></fpregion></floor></model>");
    auto* room = static_cast<CRoomShape*>(ReadRoomModel(parsed.Root()));
    ASSERT_NE(room, nullptr);
    CPointHandle* corner = nullptr;
    for (int i = 0; i < room->GetChildCount(); ++i) {
        auto* handle = dynamic_cast<CPointHandle*>(room->GetChildAt(i));
        if (handle != nullptr && handle->GetMode() == CPointHandle::kCornerMode
            && handle->GetAnchorPoint() == TslPoint { 40000, 0 })
            corner = handle;
    }
    ASSERT_NE(corner, nullptr);
    const TslPoint to = corner->Drag(40000, -3000);
    ASSERT_EQ(corner->GetFeedbackCount(), 2);
    auto* before = static_cast<CLineShape*>(corner->GetFeedbackLine(0));
    auto* after = static_cast<CLineShape*>(corner->GetFeedbackLine(1));
    EXPECT_EQ(before->GetTail(), to);
    EXPECT_EQ(after->GetHead(), to);
    room->Destroy();
}
