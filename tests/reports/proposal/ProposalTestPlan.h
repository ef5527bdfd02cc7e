#pragma once

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "materials/LineItem.h"
#include "materials/Material.h"
#include "platform/qt/QtPlatform.h"
#include "projectfile/Proposal.h"
#include "reports/proposal/ProposalBuilder.h"

#include <QCoreApplication>

#include <memory>
#include <vector>

// An estimated plan of two rooms: a carpeted 12' x 10' bedroom with padding
// and labour priced with the carpet, and a tiled 8' x 5' bath with cove base.
// The estimate is valid and the project's proposal is empty, as after an
// estimate of a new project.
class CProposalTestPlan {
public:
    CProposalTestPlan()
    {
        static bool installed = false;
        if (!installed) {
            InstallQtPlatform();
            installed = true;
        }
        InitLayoutEngine(GetModelManager(), GetShapeFactory());
        m_automatic = GetSystemSetting()->GetAutomaticEstimate();
        GetSystemSetting()->SetAutomaticEstimate(0);
        m_model = GetModelManager();
        m_model->SetCurrentLayerObject(m_model->AddLayer("Main Floor", 1, 1));

        carpet.SetType(CMaterial::kCarpet);
        carpet.SetStyleCode("BERBER-12");
        carpet.SetColorCode("SAND");
        carpet.SetUnit("SY");
        carpet.SetWidthText("12'");
        carpet.SetUnitCost(10.0);
        carpet.SetUnitPrice(18.5);
        carpet.AddLineItem(MakeItem("Padding", "PAD-7", "SY", 2.0, 3.5, "Material Usage Area"));
        carpet.AddLineItem(MakeItem("Labor", "INSTALL", "SY", 4.0, 6.0, "Material Usage Area"));
        tile.SetType(CMaterial::kTile);
        tile.SetStyleCode("CER-12");
        tile.SetUnit("SF");
        tile.SetWidthText("12\"");
        tile.SetLengthText("12\"");
        tile.SetUnitCost(2.0);
        tile.SetUnitPrice(4.25);
        tile.AddLineItem(MakeItem("Cove Base", "CB-4", "LF", 1.0, 2.0, "Perimeter(Less Openings)"));

        AddRoom(0, 36576, 30480, &carpet);
        AddRoom(60000, 24384, 15240, &tile);
        GetLayoutEstimator()->EstimateAll(nullptr);
        GetViewFlags()->SetEstimateState(1);
        GetCurrentProposal()->RemoveAllItems();
        SetKeepProposalFlag(0);
    }

    ~CProposalTestPlan()
    {
        GetCurrentProposal()->RemoveAllItems();
        ResetCurrentProposal();
        SetKeepProposalFlag(0);
        GetLayoutCache()->RemoveAll();
        for (CRoomShape* room : m_rooms)
            m_model->RemoveRoom(room);
        m_model->ClearModel();
        for (CRoomShape* room : m_rooms)
            room->Destroy();
        QCoreApplication::processEvents();
        GetViewFlags()->SetEstimateState(0);
        GetSystemSetting()->SetAutomaticEstimate(m_automatic);
    }

    CMaterial carpet;
    CMaterial tile;

private:
    static CLineItem* MakeItem(const char* type, const char* code, const char* unit, double cost, double price,
        const char* method)
    {
        auto* item = new CLineItem();
        item->SetType(type);
        item->SetStyleCode(code);
        item->SetUnit(unit);
        item->SetUnitCost(cost);
        item->SetUnitPrice(price);
        item->SetCalcMethod(method);
        item->SetAutoCalc(1);
        return item;
    }

    void AddRoom(int x, int width, int height, CMaterial* material)
    {
        std::vector<TslPoint> corners { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
        CObjectList list;
        for (TslPoint& p : corners)
            list.Add(&p);
        CRoomShape* room = GetShapeFactory()->CreateRoom(x, 0, &list);
        room->GetFloor()->GetPlanRegion()->SetMaterial(material);
        // Laid as drawn, as a user who chose the direction would have it: the
        // figures below follow the drawn direction.
        room->GetFloor()->SetDirection(room->GetFloor()->GetDirection());
        m_model->AddRoom(room);
        m_rooms.push_back(room);
    }

    CModelManager* m_model = nullptr;
    std::vector<CRoomShape*> m_rooms;
    int m_automatic = 0;
};
