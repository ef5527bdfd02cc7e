#include "FloorPlan/Panels/TemplateGroupKinds.h"

#include "FloorPlan/Panels/RoomTemplateList.h"
#include "core/StringTable.h"

namespace {

constexpr unsigned int kRoomTemplatesId = 41536u;

} // namespace

std::string RoomTemplatesKind()
{
    return GetTslString(kRoomTemplatesId);
}

CTemplateGroupKinds::CTemplateGroupKinds()
{
    Register(RoomTemplatesKind(), [] { return std::make_unique<CRoomTemplateList>(); });
}

bool CTemplateGroupKinds::IsRegistered(const std::string& name) const
{
    const auto it = m_factories.find(name);
    return !name.empty() && it != m_factories.end() && it->second != nullptr;
}

bool CTemplateGroupKinds::Register(const std::string& name, Factory factory)
{
    if (name.empty() || !factory)
        return false;
    m_factories[name] = std::move(factory);
    return true;
}

void CTemplateGroupKinds::Unregister(const std::string& name)
{
    m_factories.erase(name);
}

std::unique_ptr<CRoomTemplateList> CTemplateGroupKinds::Create(const std::string& name) const
{
    if (!IsRegistered(name))
        return nullptr;
    return m_factories.at(name)();
}

CTemplateGroupKinds* GetTemplateGroupKinds()
{
    static CTemplateGroupKinds kinds;
    return &kinds;
}
