#include "FloorPlan/State/AddRoomState.h"

#include "FloorPlan/Dialogs/RoomSettingsDlg.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/StateFunctions.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"

#include <cmath>

namespace {

constexpr int kRoomData = 26;

} // namespace

std::array<TslPoint, 4> CAddRoomState::Corners() const
{
    return { TslPoint { m_x, m_y }, TslPoint { m_x + m_width, m_y },
        TslPoint { m_x + m_width, m_y + m_length }, TslPoint { m_x, m_y + m_length } };
}

double CAddRoomState::TurnAngle() const
{
    const double pi = 2.0 * std::asin(1.0);
    return m_rotationIndex * pi / 2.0;
}

void CAddRoomState::DrawPen(CMemDC* dc, const TslPoint* points, int count, int closed) const
{
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(255, 0, 0)));
    dc->MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i) {
        dc->LineTo(points[i].x, points[i].y);
    }
    if (closed != 0) {
        dc->LineTo(points[0].x, points[0].y);
    }
    dc->SelectPen(previous);
}

void CAddRoomState::Draw(CMemDC* dc)
{
    if (m_active == 0 || dc == nullptr) {
        return;
    }
    std::array<TslPoint, 4> corners = Corners();
    if (m_rotationIndex != 0) {
        RotatePointsByAngle(m_x, m_y, TurnAngle(), corners.data(), 4);
    }
    DrawPen(dc, corners.data(), 4, 1);
}

void CAddRoomState::OnMouseMove(unsigned flags, int x, int y)
{
    m_x = x;
    m_y = y;
    CDrawState::OnMouseMove(flags, x, y);
}

void CAddRoomState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    } else if (key == VK_SPACE) {
        m_rotationIndex = (m_rotationIndex + 1) % 8;
        CDrawState::OnMouseMove(0, m_x, m_y);
    }
}

void CAddRoomState::Enter()
{
    m_rotationIndex = 0;
    m_label = ReadSizeDialog<CRoomSettingsDlg>();
}

void CAddRoomState::Exit()
{
    m_active = 0;
    m_rotationIndex = 0;
}

CRoomShape* CAddRoomState::CreateRoomAt(int x, int y)
{
    m_x = 0;
    m_y = 0;
    std::array<TslPoint, 4> corners = Corners();
    m_x = x;
    m_y = y;
    CObjectList* outline = CreateObjectList();
    for (TslPoint& corner : corners) {
        outline->Add(&corner);
    }
    CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, outline);
    DestroyObjectList(outline);
    return room;
}

void CAddRoomState::FinishTool()
{
    GetStateDrawMgr()->FinishState();
}

void CAddRoomState::AddShape(CShape* shape)
{
    if (shape != nullptr) {
        AddShapeAsOneStep(shape);
    }
    GetStateDrawMgr()->FinishState();
}

void CAddRoomState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    if (m_active == 0) {
        return;
    }
    CRoomShape* room = CreateRoomAt(x, y);
    if (room != nullptr) {
        room->SetName(m_label);
        room->SetData(kRoomData);
        if (m_rotationIndex != 0) {
            room->Rotate(TurnAngle(), x, y);
        }
    }
    AddShape(room);
}

CAddRoomState* GetAddRoomState()
{
    static CAddRoomState state;
    return &state;
}
