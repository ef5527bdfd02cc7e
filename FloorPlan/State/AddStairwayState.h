#pragma once

#include "FloorPlan/State/AddRoomState.h"
#include "core/WorldTypes.h"

#include <string>
#include <vector>

// Places a stairway: its preview shows every tread and riser line of the
// unfolded stair.
class CAddStairwayState : public CAddRoomState {
public:
    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void Enter() override;
    void Exit() override;

    // The unfolded stair relative to its position, in pairs: the starting
    // edge, then the end of each tread and of each riser.
    const std::vector<TslPoint>& GetPreviewPoints() const { return m_previewPoints; }

private:
    int m_riser = 0;
    int m_tread = 0;
    int m_stairWidth = 0;
    int m_steps = 0;
    std::string m_ownLabel;
    std::vector<TslPoint> m_previewPoints;
};

CAddStairwayState* GetAddStairwayState();
