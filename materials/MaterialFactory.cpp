#include "materials/MaterialFactory.h"

#include "materials/Material.h"

CMaterial* CMaterialFactory::Create()
{
    return new CMaterial();
}

void CMaterialFactory::Release(CMaterial* material)
{
    delete material;
}

CMaterialFactory* GetMaterialFactory()
{
    static CMaterialFactory factory;
    return &factory;
}
