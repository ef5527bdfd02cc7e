#include "projectfile/ResourceTable.h"

namespace {

std::span<const TslResource>& InstalledTable()
{
    static std::span<const TslResource> table;
    return table;
}

} // namespace

void InstallResourceTable(std::span<const TslResource> table)
{
    InstalledTable() = table;
}

std::span<const TslResource> GetResourceTable()
{
    return InstalledTable();
}
