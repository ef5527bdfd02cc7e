#include "FloorPlan/RoomTemplateStore.h"

#include <utility>

namespace {

std::function<int(CShape*)>& Store()
{
    static std::function<int(CShape*)> store;
    return store;
}

} // namespace

int SaveRoomAsTemplate(CShape* room)
{
    return Store() && room != nullptr ? Store()(room) : 0;
}

void InstallRoomTemplateStore(std::function<int(CShape*)> store)
{
    Store() = std::move(store);
}
