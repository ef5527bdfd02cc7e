#pragma once

#include "FloorPlan/State/PasteState.h"

// Paste with each copy but a stairway mirrored left to right about its own
// position; the copies are held in the reverse of the clipboard order.
class CPasteMirroredYState : public CPasteState {
public:
    void Enter() override;

protected:
    void Prepare(CShape* copy) override;
};

CPasteMirroredYState* GetPasteMirroredYState();
