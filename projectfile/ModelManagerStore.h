#pragma once

#include "projectfile/ModelingXml.h"

class CModelManager;

// The "modeling" section's view of the model: layer i is the model's layer i
// (kept in step with the layer name list), shapes in drawing order, a shape
// read from the file added to its layer through the add operation of its
// kind. Nothing is owned.
class CModelManagerStore : public CModelingStore {
public:
    explicit CModelManagerStore(CModelManager* model);

    int GetShapeCount(int layer) override;
    CShape* GetShapeAt(int layer, int index) override;
    bool AddShape(int layer, CShape* shape) override;
    bool IsEmpty() override;
    void ClearShapes() override;
    void ExpectShapes(std::size_t count) override;
    void ReportPlanReplaced() override;

private:
    CModelManager* m_model = nullptr;
};

// Installs a store over GetModelManager() as the section's store (once; the
// program calls it at start-up).
void InstallModelManagerStore();
