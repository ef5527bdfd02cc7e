#include "FloorPlan/Paint/ModelDrawer.h"

#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Painter/PainterTestSupport.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "FloorPlan/Painter/ShapePainter.h"
#include "FloorPlan/Painter/TakeoffImageManager.h"
#include "TslModel/ModelTestShapes.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/plan/RoomGroupShape.h"

#include <algorithm>

namespace {

constexpr TslColorRef kImageMarker = TslRgb(1, 2, 3);

// Paints a marker for each floor it is asked to paint the images of.
class CMarkingTakeoffImages : public CTakeoffImageManager {
public:
    CMarkingTakeoffImages() { SetTakeoffImageManager(this); }
    ~CMarkingTakeoffImages() override { SetTakeoffImageManager(nullptr); }

    void DrawImages(CMemDC* dc, CModelingLayer* layer) override
    {
        layers.push_back(layer);
        dc->FillSolidRect(0, 0, 1000, 1000, kImageMarker);
    }

    bool IsImageShown(CModelingLayer* layer) override { return shown && layer != nullptr; }

    std::vector<CModelingLayer*> layers;
    bool shown = true;
};

class ModelDrawerTest : public PainterTest { };

int FirstIndex(const std::vector<TslDrawCall>& calls, QRgb brush)
{
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if ((calls[i].kind == TslDrawCall::Rect || calls[i].kind == TslDrawCall::Polygon) && calls[i].brush == brush
            && !calls[i].brushNone) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The current floor's images lie between the other floors and the current
// floor's shapes, and are painted once.
TEST_F(ModelDrawerTest, TakeoffImagesLieUnderTheCurrentFloorOnly)
{
    CMarkingTakeoffImages images;
    AddRoom(20000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu));
    CModelingLayer* upstairs = GetModelManager()->AddLayer("Upstairs", 1, 1);
    GetModelManager()->SetCurrentLayer(1);
    AddRoom(80000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0x00FF00u));
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetModelDrawer()->DrawModel(dc.Get());
    }
    ASSERT_EQ(images.layers.size(), 1u);
    EXPECT_EQ(images.layers[0], upstairs);
    const auto& calls = device.Calls();
    const int otherFloor = FirstIndex(calls, qRgb(250, 250, 250));
    const int marker = FirstIndex(calls, qRgb(1, 2, 3));
    const int currentFloor = FirstIndex(calls, qRgb(0, 255, 0));
    ASSERT_GE(otherFloor, 0);
    ASSERT_GE(marker, 0);
    ASSERT_GE(currentFloor, 0);
    EXPECT_LT(otherFloor, marker);
    EXPECT_LT(marker, currentFloor);
}

// A floor in its material's own colour is filled translucently while the
// takeoff image under the current floor shows, and opaquely once it is
// hidden, removed, or belongs to another floor.
TEST_F(ModelDrawerTest, FillsLetATakeoffImageOfTheCurrentFloorShowThrough)
{
    CMarkingTakeoffImages images;
    CMaterial* carpet = MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu);
    AddRoom(20000, 20000, 40000, 40000, carpet);
    CBoxShape image(TSL_SHAPE_BACKGROUNDIMAGE, { 0, 0, 100000, 100000 });
    CModelManager* model = GetModelManager();
    EXPECT_FALSE(IsTranslucentFill(carpet->GetDisplayColor(), carpet)) << "no image";
    model->AddBackgroundImage(&image);
    EXPECT_TRUE(IsTranslucentFill(carpet->GetDisplayColor(), carpet));
    EXPECT_FALSE(IsTranslucentFill(TslRgb(1, 1, 1), carpet)) << "a colour that is not the material's";
    EXPECT_FALSE(IsTranslucentFill(carpet->GetDisplayColor(), nullptr));
    images.shown = false;
    EXPECT_FALSE(IsTranslucentFill(carpet->GetDisplayColor(), carpet)) << "image hidden";
    images.shown = true;
    model->AddLayer("Upstairs", 1, 1);
    model->SetCurrentLayer(1);
    EXPECT_FALSE(IsTranslucentFill(carpet->GetDisplayColor(), carpet)) << "the image of another floor";
    model->SetCurrentLayer(0);
    model->RemoveBackgroundImage(&image);
    EXPECT_FALSE(IsTranslucentFill(carpet->GetDisplayColor(), carpet)) << "image removed";
}

int FillCount(const std::vector<TslDrawCall>& calls, QRgb brush)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
        [brush](const TslDrawCall& call) { return !call.brushNone && call.brush == brush; }));
}

// A grouped room that the floor lists as a room too (as a project file read
// back holds it) is painted as often as a room of its own; a room that only
// its group holds is painted too.
TEST_F(ModelDrawerTest, AGroupedRoomIsPaintedOnce)
{
    CRoomShape* listed = AddRoom(20000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0x0000FFu));
    AddRoom(80000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0x00FF00u));
    CRoomShape* grouped = AddRoom(20000, 80000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0xFF0000u));
    GetModelManager()->RemoveRoom(grouped);
    GetModelManager()->AddRoomGroup(listed->GroupWith(grouped));
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetModelDrawer()->DrawModel(dc.Get());
    }
    const int alone = FillCount(device.Calls(), qRgb(0, 255, 0));
    ASSERT_GT(alone, 0);
    EXPECT_EQ(FillCount(device.Calls(), qRgb(255, 0, 0)), alone);
    EXPECT_EQ(FillCount(device.Calls(), qRgb(0, 0, 255)), alone);
    GetModelManager()->ClearModel();
    grouped->Destroy();
}

// A hidden floor that is not the current one is not drawn at all.
TEST_F(ModelDrawerTest, AHiddenFloorIsLeftOut)
{
    AddRoom(20000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0xCBC0FFu));
    GetModelManager()->GetLayerAt(0)->SetVisible(0);
    GetModelManager()->AddLayer("Upstairs", 1, 1);
    GetModelManager()->SetCurrentLayer(1);
    CRecordingPaintDevice device;
    {
        CTestCanvas dc(device);
        GetModelDrawer()->DrawModel(dc.Get());
    }
    EXPECT_TRUE(device.Calls().empty());
}

// On the screen a room far off the painted area is left out, one reaching
// into it is painted; printing paints every room.
TEST_F(ModelDrawerTest, TheScreenLeavesOutRoomsFarOffThePaintedArea)
{
    AddRoom(20000, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0x00FF00u));
    const int far = 4000000;
    ASSERT_GT(GetViewTransform()->WorldToDevice(far, 0).x, 800 + 1000);
    AddRoom(far, 20000, 40000, 40000, MakeMaterial(CMaterial::kCarpet, 0x0000FFu));
    // Most of this one lies beyond the right edge.
    const int edge = GetViewTransform()->DeviceToWorld(790, 0).x;
    AddRoom(edge, 20000, 4000000, 40000, MakeMaterial(CMaterial::kCarpet, 0xFF0000u));
    auto paint = [](int printing) {
        const int was = GetAppUtil()->IsPrinting();
        GetAppUtil()->SetPrinting(printing);
        CRecordingPaintDevice device;
        {
            CTestCanvas dc(device);
            GetModelDrawer()->DrawModel(dc.Get());
        }
        GetAppUtil()->SetPrinting(was);
        return device.Calls();
    };
    const auto screen = paint(0);
    EXPECT_GE(FirstIndex(screen, qRgb(0, 255, 0)), 0);
    EXPECT_GE(FirstIndex(screen, qRgb(0, 0, 255)), 0) << "the room across the edge";
    EXPECT_LT(FirstIndex(screen, qRgb(255, 0, 0)), 0) << "the room far off";
    EXPECT_GE(FirstIndex(paint(1), qRgb(255, 0, 0)), 0);
}

} // namespace
