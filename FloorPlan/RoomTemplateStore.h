#pragma once

#include <functional>

class CShape;

// Where the plan's commands hand a room to be kept as a room template. The
// room-template panel installs itself while it exists (null removes it);
// the room stays the caller's.
int SaveRoomAsTemplate(CShape* room);
void InstallRoomTemplateStore(std::function<int(CShape*)> store);
