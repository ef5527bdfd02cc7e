#include "FloorPlan/Painter/TakeoffImageManager.h"

namespace {

CTakeoffImageManager*& Installed()
{
    static CTakeoffImageManager* manager = nullptr;
    return manager;
}

} // namespace

void CTakeoffImageManager::DrawImages(CMemDC*, CModelingLayer*)
{
}

bool CTakeoffImageManager::IsImageShown(CModelingLayer*)
{
    return false;
}

CTakeoffImageManager* GetTakeoffImageManager()
{
    static CTakeoffImageManager none;
    return Installed() != nullptr ? Installed() : &none;
}

void SetTakeoffImageManager(CTakeoffImageManager* manager)
{
    Installed() = manager;
}
