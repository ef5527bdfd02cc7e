#include "FloorPlan/Command/AddShapesCommand.h"

#include "FloorPlan/Command/CommandSupport.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/shapes/Shape.h"

#include <new>

CCommand* CAddShapesCommand::Create(CShapeSet* arguments)
{
    auto* shapes = arguments != nullptr ? reinterpret_cast<CObjectList*>(arguments->GetAt(0)) : nullptr;
    return new (std::nothrow) CAddShapesCommand(shapes);
}

CAddShapesCommand::CAddShapesCommand(CObjectList* shapes)
{
    if (shapes != nullptr)
        shapes->CopyTo(&m_shapes);
    m_layer = GetModelManager()->GetCurrentLayer();
}

CAddShapesCommand::~CAddShapesCommand()
{
    // Undone, the shapes are out of the model and nobody else holds them.
    if (m_undone == 0)
        return;
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape != nullptr && IsTopLevelType(shape->GetType()) != 0)
            DestroyOwnedShape(shape);
    }
}

void CAddShapesCommand::Execute()
{
    CLayerSwitch onLayer(LayerOrCurrent(m_layer));
    CModelManager* model = GetModelManager();
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr || AddTopLevelShape(shape) == 0)
            continue;
        if (IsPlainRoomType(shape->GetType()) != 0) {
            model->Select(shape);
            RunDockDoorStep();
            model->Deselect(shape);
        }
    }
    m_undone = 0;
}

void CAddShapesCommand::Undo()
{
    for (int i = 0; i < m_shapes.GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_shapes.GetAt(i));
        if (shape == nullptr)
            continue;
        DeselectWithChildren(shape);
        RemoveTopLevelShape(shape);
    }
    m_undone = 1;
}
