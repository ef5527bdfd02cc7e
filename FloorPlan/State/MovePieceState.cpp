#include "FloorPlan/State/MovePieceState.h"

CMovePieceState* GetMovePieceState()
{
    static CMovePieceState state;
    return &state;
}
