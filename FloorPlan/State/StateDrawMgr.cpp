#include "FloorPlan/State/StateDrawMgr.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/State/DrawState.h"

StateDrawMgr::StateDrawMgr()
{
    m_previous.push_back(GetDefaultState());
    m_active.push_back(GetDefaultState());
}

CDrawState* StateDrawMgr::GetDefaultState()
{
    static CDrawState idle;
    return &idle;
}

void StateDrawMgr::SetState(CDrawState* state, int keepPrevious)
{
    if (state == nullptr) {
        return;
    }
    if (keepPrevious == 0 || m_joined == 0) {
        for (CDrawState* previous : m_previous) {
            previous->Exit();
        }
        m_previous = m_active;
        m_active.clear();
    } else {
        for (CDrawState* active : m_active) {
            if (active == GetDefaultState()) {
                m_active.clear();
                break;
            }
        }
    }
    m_active.push_back(state);
    state->Enter();
    m_joined = keepPrevious != 0 ? 1 : 0;
}

void StateDrawMgr::FinishState()
{
    ++m_finishCount;
    if (m_finishCount == static_cast<int>(m_active.size())) {
        SetState(GetDefaultState(), 0);
        m_finishCount = 0;
    }
}

CDrawState* StateDrawMgr::GetActiveState()
{
    return m_active.size() == 1 ? m_active.front() : nullptr;
}

template <typename Call> void StateDrawMgr::Deliver(Call call)
{
    m_previous = m_active;
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        call(m_active[i]);
    }
    if (m_previous == m_active) {
        return;
    }
    if (m_active.size() == 1 && m_active.front() == GetDefaultState()) {
        return;
    }
    // A state that switched tools while handling the event: the new states
    // get the same event once.
    const std::vector<CDrawState*> current = m_active;
    for (CDrawState* state : current) {
        call(state);
    }
}

void StateDrawMgr::OnLButtonDown(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnLButtonDown(flags, x, y); });
}

void StateDrawMgr::OnLButtonDblClk(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnLButtonDblClk(flags, x, y); });
}

void StateDrawMgr::OnLButtonUp(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnLButtonUp(flags, x, y); });
}

void StateDrawMgr::OnMouseMove(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnMouseMove(flags, x, y); });
}

void StateDrawMgr::OnRButtonDown(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnRButtonDown(flags, x, y); });
}

void StateDrawMgr::OnRButtonUp(unsigned flags, int x, int y)
{
    Deliver([&](CDrawState* state) { state->OnRButtonUp(flags, x, y); });
}

void StateDrawMgr::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    Deliver([&](CDrawState* state) { state->OnKeyDown(key, repeat, flags); });
}

void StateDrawMgr::OnKeyUp(unsigned key, unsigned repeat, unsigned flags)
{
    Deliver([&](CDrawState* state) { state->OnKeyUp(key, repeat, flags); });
}

void StateDrawMgr::OnCommand(int code)
{
    m_lastToolCode = code;
    if (code == kToolUndo) {
        GetCommandManager()->Undo();
    } else if (code == kToolRedo) {
        GetCommandManager()->Redo();
    }
}

void StateDrawMgr::DrawStates(CMemDC* dc)
{
    for (std::size_t i = 0; i < m_active.size(); ++i) {
        m_active[i]->Draw(dc);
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
    return CanStateUndo();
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
