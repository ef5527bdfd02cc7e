#pragma once

#include "FloorPlan/State/PasteState.h"

// Paste with each copy but a stairway mirrored about its own position (a
// stairway keeps its direction of travel); the copies are held in the
// reverse of the clipboard order.
class CPasteMirroredState : public CPasteState {
public:
    void Enter() override;

protected:
    // Top to bottom mirrors about the horizontal line through each copy's
    // position, otherwise about the vertical one.
    explicit CPasteMirroredState(bool topToBottom)
        : m_topToBottom(topToBottom)
    {
    }
    void Prepare(CShape* copy) override;

private:
    bool m_topToBottom;
};

// "Paste Mirrored By X": each copy mirrored top to bottom.
class CPasteMirroredXState : public CPasteMirroredState {
public:
    CPasteMirroredXState()
        : CPasteMirroredState(true)
    {
    }
};

// "Paste Mirrored By Y": each copy mirrored left to right.
class CPasteMirroredYState : public CPasteMirroredState {
public:
    CPasteMirroredYState()
        : CPasteMirroredState(false)
    {
    }
};

CPasteMirroredXState* GetPasteMirroredXState();
CPasteMirroredYState* GetPasteMirroredYState();
