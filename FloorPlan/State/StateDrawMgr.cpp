#include "FloorPlan/State/StateDrawMgr.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/State/AddClosetState.h"
#include "FloorPlan/State/AddCommentState.h"
#include "FloorPlan/State/AddHallwayState.h"
#include "FloorPlan/State/AddLandingState.h"
#include "FloorPlan/State/AddRoomState.h"
#include "FloorPlan/State/AddStairwayState.h"
#include "FloorPlan/State/AddWindowState.h"
#include "FloorPlan/State/CircleRoomState.h"
#include "FloorPlan/State/DimensionState.h"
#include "FloorPlan/State/DoorState.h"
#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/FreeDrawState.h"
#include "FloorPlan/State/SelectState.h"
#include "FloorPlan/TslBaseView.h"
#include "core/TslException.h"
#include "projectfile/AppUtil.h"

#include <algorithm>

namespace {

constexpr char kSourceName[] = "FloorPlan\\State\\StateDrawMgr";

bool Holds(const std::vector<CDrawState*>& states, const CDrawState* state)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

} // namespace

StateDrawMgr::StateDrawMgr()
{
    m_previous.push_back(GetDefaultState());
    m_active.push_back(GetDefaultState());
}

CDrawState* StateDrawMgr::GetDefaultState()
{
    return GetSelectState();
}

void StateDrawMgr::SetState(CDrawState* state, int keepPrevious)
{
    if (state == nullptr) {
        return;
    }
    if (keepPrevious == 0 || m_joined == 0) {
        // The states that are active now are the ones that leave, also when
        // no event is being delivered (two tool commands in a row) and when
        // an Enter or Exit switches again: the arrays are settled before
        // any state is called, and only copies are walked.
        const std::vector<CDrawState*> leaving = m_active;
        m_previous = leaving;
        m_active.assign(1, state);
        // A tool switch starts the count of finished tools afresh, so that
        // a half-finished set of joined tools cannot keep the next one from
        // handing back to the select state.
        m_finishCount = 0;
        m_joined = keepPrevious != 0 ? 1 : 0;
        for (CDrawState* left : leaving) {
            left->Exit();
        }
    } else {
        if (Holds(m_active, GetDefaultState())) {
            m_active.clear();
        }
        m_active.push_back(state);
        m_joined = 1;
    }
    // An Exit that switched tools itself has already entered its own.
    if (Holds(m_active, state)) {
        state->Enter();
    }
}

void StateDrawMgr::FinishState()
{
    ++m_finishCount;
    if (m_finishCount >= static_cast<int>(m_active.size())) {
        SetState(GetDefaultState(), 0);
        m_finishCount = 0;
    }
    // The main frame hands the focus on to its view: the keys go to the
    // plan again.
    if (CTslBaseView* view = GetActiveBaseView()) {
        view->setFocus();
    }
}

CDrawState* StateDrawMgr::GetActiveState()
{
    return m_active.size() == 1 ? m_active.front() : nullptr;
}

template <typename Call> void StateDrawMgr::Deliver(int line, Call call)
{
    try {
        m_previous = m_active;
        const std::vector<CDrawState*> arrived = m_active;
        // The count is read anew each time: a state joined by one of the
        // states before it gets the event too.
        for (std::size_t i = 0; i < m_active.size(); ++i) {
            call(m_active[i]);
        }
        if (m_active == arrived) {
            return;
        }
        if (m_active.size() == 1 && m_active.front() == GetDefaultState()) {
            return;
        }
        // A state that switched tools while handling the event: the new
        // states get the same event once, so that a drag begins where the
        // click was.
        const std::vector<CDrawState*> current = m_active;
        for (CDrawState* state : current) {
            call(state);
        }
    } catch (const std::exception& error) {
        Fail(line, &error);
    } catch (...) {
        Fail(line, nullptr);
    }
}

void StateDrawMgr::Fail(int line, const std::exception* error)
{
    CTslException* record = GetTslException()->Fill(
        kTslKindDraw, kSourceName, line, error, kNoErrorMessageId, kTslSeverityNull);
    FinishState();
    record->WriteToLog();
}

void StateDrawMgr::OnLButtonDown(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnLButtonDown(flags, x, y); });
}

void StateDrawMgr::OnLButtonDblClk(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnLButtonDblClk(flags, x, y); });
}

void StateDrawMgr::OnLButtonUp(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnLButtonUp(flags, x, y); });
}

void StateDrawMgr::OnMouseMove(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnMouseMove(flags, x, y); });
}

void StateDrawMgr::OnRButtonDown(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnRButtonDown(flags, x, y); });
}

void StateDrawMgr::OnRButtonUp(unsigned flags, int x, int y)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnRButtonUp(flags, x, y); });
}

void StateDrawMgr::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnKeyDown(key, repeat, flags); });
}

void StateDrawMgr::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    Deliver(__LINE__, [&](CDrawState* state) { state->OnKeyUp(key, repeat, flags); });
}

void StateDrawMgr::OnCommand(int code)
{
    m_lastToolCode = code;
    switch (code) {
    case kToolUndo:
        if (CanStateUndo() != 0) {
            UndoInStates();
        } else {
            GetCommandManager()->Undo();
        }
        break;
    case kToolRedo:
        if (CanStateRedo() != 0) {
            RedoInStates();
        } else {
            GetCommandManager()->Redo();
        }
        break;
    case kToolRoom:
        SetState(GetAddRoomState(), 0);
        break;
    case kToolHallway:
        SetState(GetAddHallwayState(), 0);
        break;
    case kToolCloset:
        SetState(GetAddClosetState(), 0);
        break;
    case kToolLanding:
        SetState(GetAddLandingState(), 0);
        break;
    case kToolStairway:
        SetState(GetAddStairwayState(), 0);
        break;
    case kToolFreeDraw:
        SetState(GetFreeDrawState(), 0);
        break;
    case kToolWindow:
        SetState(GetAddWindowState(), 0);
        break;
    case kToolDimension:
        SetState(GetDimensionState(), 0);
        break;
    case kToolComment:
        SetState(GetAddCommentState(), 0);
        break;
    case kToolCircleRoom:
        SetState(GetCircleRoomState(), 0);
        break;
    case kToolDoorway:
        SetState(GetDoorState(), 0);
        break;
    default:
        // The other drawing tools are not built yet: their code is only
        // recorded.
        break;
    }
}

void StateDrawMgr::DrawStates(CMemDC* dc)
{
    const std::vector<CDrawState*> states = m_active;
    for (CDrawState* state : states) {
        state->Draw(dc);
    }
}

int StateDrawMgr::CanStateUndo()
{
    for (CDrawState* state : m_active) {
        if (state->HandlesUndo() != 0) {
            return 1;
        }
    }
    return 0;
}

int StateDrawMgr::CanStateRedo()
{
    // Redo belongs to the tools that the last switch replaced.
    for (CDrawState* state : m_previous) {
        if (state->HandlesUndo() != 0) {
            return 1;
        }
    }
    return 0;
}

void StateDrawMgr::UndoInStates()
{
    const std::vector<CDrawState*> states = m_active;
    for (CDrawState* state : states) {
        state->UndoInState();
    }
}

void StateDrawMgr::RedoInStates()
{
    const std::vector<CDrawState*> states = m_active;
    for (CDrawState* state : states) {
        state->RedoInState();
    }
}

StateDrawMgr* GetStateDrawMgr()
{
    static StateDrawMgr manager;
    return &manager;
}

int& TypedEntryFlag()
{
    static int flag = 0;
    return flag;
}

void ExecuteStateCommand(const std::string& name, CShapeSet* arguments, int appendToGroup)
{
    GetCommandManager()->ExecuteByName(name, arguments, appendToGroup);
}

void EndCommandGroup()
{
    GetCommandManager()->EndGroup();
}
