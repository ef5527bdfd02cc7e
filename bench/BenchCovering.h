#pragma once

// A floor covering for the benches' generated plans, added to the materials
// database and held by the plan: carpet without waste, the rest with ten
// per cent, as a contractor's list would have them.

#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"

inline CMaterial* AddCovering(int type, const char* style, const char* width, const char* length)
{
    CMaterial* material = GetMaterialFactory()->Create();
    material->SetType(type);
    material->SetStyleCode(style);
    material->SetStyleName(style);
    material->SetWidthText(width);
    if (length[0] != '\0')
        material->SetLengthText(length);
    material->SetWasteMargin(type == CMaterial::kCarpet ? 0.0 : 10.0);
    GetMaterialDatabase()->Add(material);
    material->AddUser();
    return material;
}
