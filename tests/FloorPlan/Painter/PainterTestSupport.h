#pragma once

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/LabelManager.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ModelPlanSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A model with one floor at zoom 1 and the origin at 0, where 200 world
// units are one pixel; the test's materials outlive the model's shapes.
class PainterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InstallModelPlanSource();
        GetModelManager()->ClearModel();
        GetModelManager()->AddLayer("Main Floor", 1, 1);
        GetModelManager()->SetCurrentLayer(0);
        GetLayoutCache()->RemoveAll();
        GetViewFlags()->SetEstimateState(0);
        GetAppUtil()->SetPrinting(0);
        GetViewTransform()->SetZoom(1.0);
        GetViewTransform()->SetOrigin(0, 0);
    }
    void TearDown() override
    {
        GetModelManager()->ClearModel();
        GetLayoutCache()->RemoveAll();
        GetViewFlags()->SetEstimateState(0);
        GetAppUtil()->SetPrinting(0);
        GetLabelManager()->Reset();
        GetLabelManager()->m_displayFlags = 0xF;
    }

    CMaterial* MakeMaterial(int type, TslColorRef colour)
    {
        m_materials.push_back(std::make_unique<CMaterial>());
        CMaterial* material = m_materials.back().get();
        material->SetType(type);
        material->SetDisplayColor(colour);
        return material;
    }

    // A rectangle room on the current floor, its floor in the material.
    static CRoomShape* AddRoom(int x, int y, int width, int height, CMaterial* material)
    {
        std::vector<TslPoint> points = { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
        CObjectList corners;
        for (TslPoint& point : points) {
            corners.Add(&point);
        }
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
        room->GetFloor()->SetMaterial(material);
        GetModelManager()->AddRoom(room);
        return room;
    }

    static QPoint Pixel(int x, int y)
    {
        const TslPoint device = GetViewTransform()->WorldToDevice(x, y);
        return QPoint(device.x, device.y);
    }

    std::vector<std::unique_ptr<CMaterial>> m_materials;
};

// A canvas straight on the device through the shared transform.
class CTestCanvas {
public:
    explicit CTestCanvas(QPaintDevice& device)
        : m_dc(&device)
    {
        m_dc.SetTransform(GetViewTransform());
    }
    CMemDC* operator->() { return &m_dc; }
    CMemDC* Get() { return &m_dc; }

private:
    CMemDC m_dc;
};
