#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class CRoomTemplateList;

// The kinds of template group the template panel can make, each with the
// factory of its template list. "Room Templates" is registered when the
// registry is made and is the only kind. Names are compared exactly.
class CTemplateGroupKinds {
public:
    using Factory = std::function<std::unique_ptr<CRoomTemplateList>()>;

    CTemplateGroupKinds();

    bool IsRegistered(const std::string& name) const;
    // False for an empty name or no factory; an entry of the name is replaced.
    bool Register(const std::string& name, Factory factory);
    void Unregister(const std::string& name);
    // Null for a name that is not registered.
    std::unique_ptr<CRoomTemplateList> Create(const std::string& name) const;

private:
    std::map<std::string, Factory> m_factories;
};

CTemplateGroupKinds* GetTemplateGroupKinds();

// "Room Templates".
std::string RoomTemplatesKind();
