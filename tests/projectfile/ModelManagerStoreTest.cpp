#include "TslModel/ModelTestShapes.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "projectfile/ModelManagerStore.h"

#include <gtest/gtest.h>

namespace {

TEST(ModelManagerStoreTest, ShapesReadFromAFileGoToTheirOwnLayer)
{
    CModelManager model;
    model.AddLayer("Main Floor", 1, 1);
    model.AddLayer("Upper", 1, 1);
    model.SetCurrentLayer(0);
    CModelManagerStore store(&model);
    EXPECT_TRUE(store.IsEmpty());

    int destroyed = 0;
    auto* hall = new CTestRoom(TSL_SHAPE_HALLWAY, "Hall", &destroyed);
    EXPECT_TRUE(store.AddShape(1, hall));
    EXPECT_TRUE(store.AddShape(1, new CBoxShape(TSL_SHAPE_COMMENT, {}, &destroyed)));
    CBoxShape line(TSL_SHAPE_LINE, {});
    EXPECT_FALSE(store.AddShape(1, &line));
    auto* stray = new CBoxShape(TSL_SHAPE_RULE, {}, &destroyed);
    EXPECT_FALSE(store.AddShape(2, stray));
    stray->Destroy();

    EXPECT_EQ(model.GetCurrentLayerIndex(), 0);
    EXPECT_EQ(store.GetShapeCount(0), 0);
    ASSERT_EQ(store.GetShapeCount(1), 2);
    EXPECT_EQ(store.GetShapeAt(1, 0), hall);
    EXPECT_EQ(model.GetRoomCount(model.GetLayerAt(1)), 1);
    EXPECT_FALSE(store.IsEmpty());

    store.ClearShapes();
    EXPECT_EQ(destroyed, 3);
    EXPECT_TRUE(store.IsEmpty());
    EXPECT_EQ(model.GetLayerCount(), 2);
}

} // namespace
