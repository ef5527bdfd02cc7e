#pragma once

#include "FloorPlan/State/PasteState.h"

// Paste with each copy but a stairway mirrored top to bottom about its own
// position; the copies are held in the reverse of the clipboard order.
class CPasteMirroredXState : public CPasteState {
public:
    void Enter() override;

protected:
    void Prepare(CShape* copy) override;
};

CPasteMirroredXState* GetPasteMirroredXState();
