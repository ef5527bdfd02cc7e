#include "core/ViewMapperBase.h"

namespace {

CViewMapperBase*& InstalledMapper()
{
    static CViewMapperBase* mapper = nullptr;
    return mapper;
}

} // namespace

CViewMapperBase* GetInstalledViewMapper()
{
    return InstalledMapper();
}

void InstallViewMapper(CViewMapperBase* mapper)
{
    InstalledMapper() = mapper;
}
