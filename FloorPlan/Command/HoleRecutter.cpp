#include "FloorPlan/Command/HoleRecutter.h"

void CHoleRecutter::RefreshWalls(CLineShape**, int)
{
}
