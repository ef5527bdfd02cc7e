#include "projectfile/ModelManagerStore.h"

#include "TslModel/document/ModelManager.h"

CModelManagerStore::CModelManagerStore(CModelManager* model)
    : m_model(model)
{
}

int CModelManagerStore::GetShapeCount(int layer)
{
    CModelingLayer* modelLayer = m_model->GetLayerAt(layer);
    return modelLayer != nullptr ? m_model->GetAllShapes()->GetCountInLayer(modelLayer) : 0;
}

CShape* CModelManagerStore::GetShapeAt(int layer, int index)
{
    CModelingLayer* modelLayer = m_model->GetLayerAt(layer);
    return modelLayer != nullptr ? m_model->GetAllShapes()->GetAtInLayer(index, modelLayer) : nullptr;
}

bool CModelManagerStore::AddShape(int layer, CShape* shape)
{
    return m_model->AddShapeToLayer(shape, m_model->GetLayerAt(layer));
}

bool CModelManagerStore::IsEmpty()
{
    return m_model->GetAllShapes()->GetCount() == 0;
}

void CModelManagerStore::ClearShapes()
{
    m_model->ClearShapes();
}

void CModelManagerStore::ExpectShapes(std::size_t count)
{
    m_model->ExpectShapes(count);
}

void CModelManagerStore::ReportPlanReplaced()
{
    GetChangeNotifier()->Notify(m_model->GetHubSubject(), 2, 1);
}

void InstallModelManagerStore()
{
    static CModelManagerStore store(GetModelManager());
    SetModelingStore(&store);
}
