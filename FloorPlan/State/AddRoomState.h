#pragma once

#include "FloorPlan/State/DrawState.h"
#include "platform/qt/DialogRunner.h"
#include "core/WorldTypes.h"

#include <QDialog>

#include <array>
#include <string>

class CShape;
class CRoomShape;

// Places a room of the size confirmed in its settings dialog with one click:
// the click point is the top-left corner of the unturned rectangle, Space
// turns it by quarter turns about the pointer. The hallway, closet, landing
// and stairway tools are the same tool with another dialog and shape.
class CAddRoomState : public CDrawState {
public:
    void Draw(CMemDC* dc) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Enter() override;
    void Exit() override;

    int IsActive() const { return m_active; }
    int GetRotationIndex() const { return m_rotationIndex; }

protected:
    // The four corners of the unturned rectangle with its top-left corner at
    // the position.
    std::array<TslPoint, 4> Corners() const;
    double TurnAngle() const;
    // A room of the current size at (x, y) with its outline relative to it.
    CRoomShape* CreateRoomAt(int x, int y);
    // Hands the finished shape to "Add Shapes" as one undo step and ends the
    // tool.
    static void AddShape(CShape* shape);
    void DrawPen(CMemDC* dc, const TslPoint* points, int count, int closed) const;
    // Opens the kind's size dialog; on OK takes its width and length and
    // returns its label with the tool active, else ends the tool.
    template <typename Dialog> std::string ReadSizeDialog()
    {
        Dialog dialog;
        if (RunDialog(dialog) != QDialog::Accepted) {
            FinishTool();
            return {};
        }
        m_width = dialog.GetWidth();
        m_length = dialog.GetLength();
        m_active = 1;
        return dialog.GetLabel();
    }
    static void FinishTool();

    int m_active = 0;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_length = 0;
    std::string m_label;
    int m_rotationIndex = 0;
};

CAddRoomState* GetAddRoomState();
