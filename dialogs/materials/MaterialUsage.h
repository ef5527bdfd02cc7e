#pragma once

class CMaterial;
class CModelManager;

// Takes the material off every floor, border, ceiling, wall layer and free
// plan region of the model's rooms, through their own setters, so the uses
// are counted down and the estimate is invalidated as for any other material
// change. Answers true when the material is no longer used afterwards; false
// means some part of the plan still holds it and it must not be destroyed.
bool ReleaseMaterialFromModel(CModelManager* model, CMaterial* material);
