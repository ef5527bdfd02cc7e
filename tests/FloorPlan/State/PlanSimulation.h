#pragma once

#include "FloorPlan/Command/Command.h"
#include "FloorPlan/Command/CommandGroup.h"
#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/HandleCommandHost.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/PlanTestSupport.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "core/ObjectList.h"
#include "projectfile/ModelPlanSource.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <string>
#include <vector>

// A floor-plan view over a fresh one-layer plan, driven the way a user
// drives it: mouse and key events at world points, then a look at the model
// and the undo history. The zoom makes one pixel exactly kUnitsPerPixel world
// units (0.8 mm), so that world points used by a test are reached exactly.
// The select state is active at the start and again at the end.
class CPlanSimulation {
public:
    static constexpr int kUnitsPerPixel = 8;

    CPlanSimulation()
    {
        InstallModelPlanSource();
        // Menus are read, not shown: a shown popup would take the next click.
        GetMenuMgr()->SetShowsMenus(false);
        InstallHandleCommandHost();
        Reset();
        GetModelManager()->AddLayer("Main Floor", 1, 1);
        GetModelManager()->SetCurrentLayer(0);
        m_view.resize(2000, 1200);
        m_view.show();
        GetViewTransform()->SetZoom(200.0 / kUnitsPerPixel);
        GetViewTransform()->SetOrigin(0, 0);
        m_view.UpdateScrollSizes();
        m_view.setFocus();
    }
    ~CPlanSimulation() { Reset(); }
    CPlanSimulation(const CPlanSimulation&) = delete;
    CPlanSimulation& operator=(const CPlanSimulation&) = delete;

    CTslBaseView& View() { return m_view; }

    // A rectangular room with its top left corner at (x, y).
    CRoomShape* AddRoom(int x, int y, int width, int height) { return AddRectangleRoom(x, y, width, height); }

    QPoint Pixel(const TslPoint& world) const
    {
        const TslPoint device = GetViewTransform()->WorldToDevice(world.x, world.y);
        return { device.x, device.y };
    }

    void Press(const TslPoint& at, Qt::KeyboardModifiers keys = Qt::NoModifier,
        Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_view.viewport(), button, keys, Pixel(at));
    }
    void MoveTo(const TslPoint& at) { QTest::mouseMove(m_view.viewport(), Pixel(at)); }
    // A pointer move straight to the view with the buttons and keys held:
    // the test library's own move does not reach a view while no button is
    // down.
    void Hover(const TslPoint& at, Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        const QPoint pixel = Pixel(at);
        QMouseEvent move(QEvent::MouseMove, QPointF(pixel), QPointF(m_view.viewport()->mapToGlobal(pixel)),
            Qt::NoButton, buttons, keys);
        QApplication::sendEvent(m_view.viewport(), &move);
    }
    // Paints the view once, tools' feedback included.
    void Render() { m_view.viewport()->grab(); }
    void Release(const TslPoint& at, Qt::KeyboardModifiers keys = Qt::NoModifier,
        Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(m_view.viewport(), button, keys, Pixel(at));
    }
    void Click(const TslPoint& at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Press(at, keys);
        Release(at, keys);
    }
    void RightClick(const TslPoint& at, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Press(at, keys, Qt::RightButton);
        Release(at, keys, Qt::RightButton);
    }
    // Press, one move half way, one to the end, release.
    void Drag(const TslPoint& from, const TslPoint& to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Press(from, keys);
        MoveTo({ (from.x + to.x) / 2, (from.y + to.y) / 2 });
        MoveTo(to);
        Release(to, keys);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::keyClick(&m_view, key, keys);
    }
    // One of the view's commands, as the menus and the toolbar run it.
    void Command(int commandId) { m_view.RunCommand(commandId); }

    std::vector<CShape*> Selection() const
    {
        std::vector<CShape*> selected;
        for (int i = 0; i < GetModelManager()->GetSelectionCount(); ++i) {
            selected.push_back(GetModelManager()->GetSelectedAt(i));
        }
        return selected;
    }
    static CDrawState* ActiveState() { return GetStateDrawMgr()->GetActiveState(); }
    static bool InSelectState() { return ActiveState() == GetStateDrawMgr()->GetDefaultState(); }

    static int UndoCount() { return GetCommandManager()->GetUndoCount(); }
    static int RedoCount() { return GetCommandManager()->GetRedoCount(); }
    // The names of the commands of an undo group, newest group 0.
    static std::vector<std::string> UndoGroup(int index)
    {
        std::vector<std::string> names;
        CCommandGroup* group = GetCommandManager()->GetUndoGroupAt(index);
        for (int i = 0; group != nullptr && i < group->GetCount(); ++i) {
            names.push_back(group->GetAt(i)->GetName());
        }
        return names;
    }

private:
    static void Reset()
    {
        StateDrawMgr* states = GetStateDrawMgr();
        states->SetState(states->GetDefaultState(), 0);
        states->SetState(states->GetDefaultState(), 0);
        states->SetEditMode(kEditModeNormal);
        GetCommandManager()->Clear();
        GetModelManager()->ClearModel();
        GetViewFlags()->SetEstimateState(0);
    }

    CTslBaseView m_view;
};
