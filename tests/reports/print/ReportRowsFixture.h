#pragma once

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "materials/Material.h"
#include "platform/qt/QtPlatform.h"

#include <QCoreApplication>

#include <vector>

// One carpeted room of 13'6" x 12' (18 square yards net) on "Main Floor",
// priced 18.5 a square yard, whose estimate buys 20 square yards.
class CReportRowsFixture {
public:
    static constexpr double kSquareYard = 83612736.0;

    CReportRowsFixture()
    {
        static bool installed = false;
        if (!installed) {
            InstallQtPlatform();
            installed = true;
        }
        InitLayoutEngine(GetModelManager(), GetShapeFactory());
        m_model = GetModelManager();
        m_model->ClearModel();
        m_model->SetCurrentLayerObject(m_model->AddLayer("Main Floor", 1, 1));
        carpet.SetType(CMaterial::kCarpet);
        carpet.SetStyleName("Berber");
        carpet.SetStyleCode("BERBER-12");
        carpet.SetUnit("SY");
        carpet.SetWidthText("12'");
        carpet.SetUnitPrice(18.5);
        std::vector<TslPoint> corners { { 0, 0 }, { 41148, 0 }, { 41148, 36576 }, { 0, 36576 } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        room = GetShapeFactory()->CreateRoom(0, 0, &list);
        room->GetFloor()->GetPlanRegion()->SetMaterial(&carpet);
        m_model->AddRoom(room);
        SetEstimate(18.0, 20.0);
        GetViewFlags()->SetEstimateState(1);
    }

    ~CReportRowsFixture()
    {
        GetLayoutCache()->RemoveAll();
        m_model->RemoveRoom(room);
        m_model->ClearModel();
        room->Destroy();
        QCoreApplication::processEvents();
        GetViewFlags()->SetEstimateState(0);
    }

    // The carpet's estimate: net and gross quantities in square yards.
    void SetEstimate(double netYards, double grossYards)
    {
        auto* record = new CEstimateRecord();
        record->m_material = &carpet;
        record->m_netArea = netYards * kSquareYard;
        record->m_grossQuantity = grossYards * kSquareYard;
        CObjectList* layout = CreateObjectList();
        layout->Add(record);
        GetLayoutCache()->AddLayout(layout);
    }

    CMaterial carpet;
    CRoomShape* room = nullptr;

private:
    CModelManager* m_model = nullptr;
};
