#include "app/Profile.h"

#include "core/StringTable.h"

namespace {
constexpr unsigned int kRegistryKeyId = 41541u;
constexpr unsigned int kProfileNameId = 41560u;
} // namespace

QString ProfileOrganization()
{
    return QString::fromStdString(GetTslString(kRegistryKeyId));
}

QString ProfileName()
{
    return QString::fromStdString(GetTslString(kProfileNameId));
}

CProfile::CProfile()
    : QSettings(QSettings::NativeFormat, QSettings::UserScope, ProfileOrganization(), ProfileName())
{
}
