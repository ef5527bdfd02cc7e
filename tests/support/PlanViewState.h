#pragma once

#include "FloorPlan/Paint/ViewTransform.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"

// An empty plan of one floor "Main Floor", no estimate, the view transform
// at zoom 1 with its origin at (0, 0).
inline void ResetPlanViewState()
{
    GetModelManager()->ClearModel();
    GetModelManager()->AddLayer("Main Floor", 1, 1);
    GetModelManager()->SetCurrentLayer(0);
    GetViewFlags()->SetEstimateState(0);
    GetViewTransform()->SetZoom(1.0);
    GetViewTransform()->SetOrigin(0, 0);
}
