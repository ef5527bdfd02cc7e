#include "FloorPlan/Command/DeleteShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/LayoutCache.h"
#include "TslModel/LayoutEstimator.h"
#include "TslModel/ModelManager.h"
#include "TslModel/ModelParts.h"
#include "TslModel/Shape.h"
#include "TslModel/ShapeTypes.h"
#include "TslModel/ViewFlags.h"

#include <new>

namespace {

int IsEditableImage(CShape* shape)
{
    auto* image = dynamic_cast<CModelBackgroundImage*>(shape);
    return image != nullptr && image->GetMovable() != 0 ? 1 : 0;
}

} // namespace

CCommand* CDeleteShapesCommand::Create(CShapeSet* arguments)
{
    auto* shapes = arguments != nullptr ? reinterpret_cast<CObjectList*>(arguments->GetAt(0)) : nullptr;
    return new (std::nothrow) CDeleteShapesCommand(shapes);
}

CDeleteShapesCommand::CDeleteShapesCommand(CObjectList* shapes)
{
    if (shapes != nullptr) {
        shapes->CopyTo(&m_shapes);
        return;
    }
    for (CShape* selected : GetSelectedShapes())
        m_shapes.Add(selected);
}

CDeleteShapesCommand::~CDeleteShapesCommand()
{
    if (m_done == 0)
        return;
    for (auto& [shape, layer] : m_removed)
        shape->Destroy();
}

void CDeleteShapesCommand::Execute()
{
    CModelManager* model = GetModelManager();
    m_removed.clear();
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        const int type = shape->GetType();
        if (IsTopLevelType(type) != 0) {
            CModelingLayer* layer = FindLayerOf(shape);
            // A shape that is no longer in the model is not this command's
            // to take, nor to destroy later.
            if (layer == nullptr)
                continue;
            RemoveTopLevelShape(shape);
            m_removed.emplace_back(shape, layer);
        } else if (type == TSL_SHAPE_BACKGROUNDIMAGE && IsEditableImage(shape) != 0) {
            model->RemoveBackgroundImage(shape);
            m_shapes.RemoveAt(i);
            --i;
            shape->Destroy();
        }
    }
    m_done = 1;
    if (model->GetRoomCount(nullptr) == 0 && model->GetRoomGroupCount(nullptr) == 0
        && model->GetStairwayCount(nullptr) == 0) {
        GetLayoutCache()->RemoveAll();
        GetViewFlags()->SetEstimateState(0);
    }
}

void CDeleteShapesCommand::Undo()
{
    CModelManager* model = GetModelManager();
    for (auto& [shape, layer] : m_removed) {
        shape->NotifyChanged();
        CLayerSwitch onLayer(LayerOrCurrent(layer));
        AddTopLevelShape(shape);
        if (IsPlainRoomType(shape->GetType()) != 0) {
            model->Select(shape);
            RunDockDoorStep();
            model->Deselect(shape);
        }
    }
    m_done = 0;
}
