#include "core/MaterialBase.h"

namespace {

CMaterialDatabaseBase*& InstalledDatabase()
{
    static CMaterialDatabaseBase* database = nullptr;
    return database;
}

} // namespace

CMaterialDatabaseBase* GetInstalledMaterialDatabase()
{
    return InstalledDatabase();
}

void InstallMaterialDatabase(CMaterialDatabaseBase* database)
{
    InstalledDatabase() = database;
}
