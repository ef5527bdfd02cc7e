#pragma once

#include "FloorPlan/State/AddRoomState.h"

#include <string>

class CAddClosetState : public CAddRoomState {
public:
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void Enter() override;

private:
    std::string m_ownLabel;
};

CAddClosetState* GetAddClosetState();
