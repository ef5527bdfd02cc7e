#include "FloorPlan/State/AddStairwayState.h"

#include "FloorPlan/Dialogs/StairwaySettingsDlg.h"
#include "FloorPlan/MemDC.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/plan/StairwayShape.h"
#include "TslModel/plan/walls/WallShape.h"

void CAddStairwayState::Enter()
{
    // A second use of the tool starts from no points, so the preview never
    // shows the lines of an earlier stair.
    m_previewPoints.clear();
    CStairwaySettingsDlg dialog;
    if (RunDialog(dialog) != QDialog::Accepted) {
        FinishTool();
        return;
    }
    m_stairWidth = dialog.GetWidth();
    m_tread = dialog.GetTread();
    m_riser = dialog.GetRiser();
    m_steps = dialog.GetSteps();
    m_ownLabel = dialog.GetLabel();
    int y = 0;
    m_previewPoints.push_back({ 0, 0 });
    m_previewPoints.push_back({ m_stairWidth, 0 });
    for (int step = 0; step < m_steps; ++step) {
        y += m_tread;
        m_previewPoints.push_back({ 0, y });
        m_previewPoints.push_back({ m_stairWidth, y });
        y += m_riser;
        m_previewPoints.push_back({ 0, y });
        m_previewPoints.push_back({ m_stairWidth, y });
    }
    m_active = 1;
}

void CAddStairwayState::Exit()
{
    CAddRoomState::Exit();
    m_previewPoints.clear();
}

void CAddStairwayState::Draw(CMemDC* dc)
{
    if (m_active == 0 || dc == nullptr || m_previewPoints.empty()) {
        return;
    }
    std::vector<TslPoint> points = m_previewPoints;
    for (TslPoint& point : points) {
        point.x += m_x;
        point.y += m_y;
    }
    if (m_rotationIndex != 0) {
        RotatePointsByAngle(m_x, m_y, TurnAngle(), points.data(), static_cast<int>(points.size()));
    }
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        DrawPen(dc, &points[i], 2, 0);
    }
    for (std::size_t side = 0; side < 2; ++side) {
        std::vector<TslPoint> line;
        for (std::size_t i = side; i < points.size(); i += 2) {
            line.push_back(points[i]);
        }
        DrawPen(dc, line.data(), static_cast<int>(line.size()), 0);
    }
}

void CAddStairwayState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    m_x = x;
    m_y = y;
    CStairwayShape* stairway = GetShapeFactory()->CreateStairway(x, y, m_tread, m_stairWidth, m_riser, m_steps);
    if (stairway != nullptr) {
        for (int side : { 1, 3 }) {
            if (CWallShape* wall = stairway->GetWallAt(side); wall != nullptr) {
                wall->SetUsed(0);
            }
        }
        stairway->SetName(m_ownLabel);
        stairway->Rotate(TurnAngle(), x, y);
    }
    AddShape(stairway);
}

CAddStairwayState* GetAddStairwayState()
{
    static CAddStairwayState state;
    return &state;
}
