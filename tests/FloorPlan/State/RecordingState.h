#pragma once

#include "FloorPlan/State/DrawState.h"
#include "FloorPlan/State/StateDrawMgr.h"

#include <stdexcept>
#include <vector>

// A tool that remembers what reached it, and can fail while it draws.
class CRecordingState : public CDrawState {
public:
    struct Event {
        const char* kind;
        unsigned a;
        int x;
        int y;
        int typed;
    };

    std::vector<Event> events;
    bool failOnDraw = false;

    void OnLButtonDown(unsigned flags, int x, int y) override { Record("down", flags, x, y); }
    void OnLButtonDblClk(unsigned flags, int x, int y) override { Record("double", flags, x, y); }
    void OnLButtonUp(unsigned flags, int x, int y) override { Record("up", flags, x, y); }
    void OnRButtonDown(unsigned flags, int x, int y) override { Record("rdown", flags, x, y); }
    void OnKeyDown(unsigned key, unsigned repeat, unsigned) override
    {
        Record("key", key, static_cast<int>(repeat), 0);
    }
    void Draw(CMemDC*) override
    {
        if (failOnDraw) {
            throw std::runtime_error("painter failed");
        }
    }

private:
    void Record(const char* kind, unsigned a, int x, int y)
    {
        events.push_back({ kind, a, x, y, TypedEntryFlag() });
    }
};

// Makes the state the active one for the life of the object. Tools live for
// the whole process in the program; a test's tool goes with its test, so the
// manager is left holding none of it, neither active nor previous.
class CActiveStateScope {
public:
    explicit CActiveStateScope(CDrawState* state) { GetStateDrawMgr()->SetState(state, 0); }
    ~CActiveStateScope()
    {
        GetStateDrawMgr()->SetState(GetStateDrawMgr()->GetDefaultState(), 0);
        GetStateDrawMgr()->SetState(GetStateDrawMgr()->GetDefaultState(), 0);
    }
    CActiveStateScope(const CActiveStateScope&) = delete;
    CActiveStateScope& operator=(const CActiveStateScope&) = delete;
};
