#include "projectfile/FlrImporter.h"

int CFlrImporter::Import()
{
    // Reading anything of a layout we cannot interpret would leave the user a
    // plan that silently differs from the file.
    return 0;
}

int ImportFlrXml(const std::string& path)
{
    (void)path;
    return 0;
}
