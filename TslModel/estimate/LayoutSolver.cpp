#include "TslModel/estimate/LayoutSolver.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/estimate/LayoutEngine.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <algorithm>

int SolveRollLanes(
    const std::vector<TslSize>& sizes, const CRollSettings& settings, std::vector<CLanePlacement>& placements)
{
    const int32_t width = TruncateToInt(settings.rollWidth);
    const int32_t length = TruncateToInt(settings.rollLength);
    const int32_t repeat = settings.patterned != 0 ? std::max(0, TruncateToInt(settings.verticalRepeat)) : 0;

    placements.assign(sizes.size(), CLanePlacement {});
    int solved = 1;
    int lane = 1;
    bool laneUsed = false;
    int32_t columnX = 0;
    int32_t columnY = 0;
    int32_t columnLength = 0;

    auto openLane = [&]() {
        if (laneUsed)
            ++lane;
        laneUsed = false;
        columnX = 0;
        columnY = 0;
        columnLength = 0;
    };

    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int32_t along = std::max(0, sizes[i].cx);
        const int32_t across = std::max(0, sizes[i].cy);
        CLanePlacement& place = placements[i];

        if (along > length || across > width) {
            // Nothing can hold it: it takes a lane alone, and so that no other
            // piece shares that lane the next one opens a fresh lane.
            solved = 0;
            openLane();
            place = { lane, 0, 0 };
            laneUsed = true;
            columnLength = length;
            columnX = length;
            continue;
        }

        if (laneUsed && columnY + across <= width && columnX + along <= length) {
            place = { lane, columnX, columnY };
            columnY += across;
            columnLength = std::max(columnLength, along);
            laneUsed = true;
            continue;
        }

        int32_t next = laneUsed ? columnX + columnLength : 0;
        if (repeat > 0 && next % repeat != 0)
            next += repeat - next % repeat;
        if (!laneUsed || static_cast<int64_t>(next) + along > length) {
            openLane();
            next = 0;
        }
        columnX = next;
        columnY = across;
        columnLength = along;
        place = { lane, columnX, 0 };
        laneUsed = true;
    }
    return solved;
}

int RunLayoutSolver(CObjectList* pieces, CRollSettings* settings, double, TslSolverProgress progress)
{
    if (pieces == nullptr || settings == nullptr)
        return 0;
    const int count = pieces->GetCount();
    std::vector<TslSize> sizes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (auto* piece = static_cast<CShape*>(pieces->GetAt(i))) {
            const TslRect box = piece->GetBoundingRect();
            sizes[static_cast<std::size_t>(i)] = { box.right - box.left, box.bottom - box.top };
        }
    }
    std::vector<CLanePlacement> placements;
    const int solved = SolveRollLanes(sizes, *settings, placements);

    CLayoutModelLink* link = GetLayoutModelLink();
    for (int i = 0; i < count; ++i) {
        auto* piece = static_cast<CShape*>(pieces->GetAt(i));
        if (piece == nullptr)
            continue;
        const CLanePlacement& place = placements[static_cast<std::size_t>(i)];
        const TslRect box = piece->GetBoundingRect();
        piece->Offset(place.x - box.left, place.y - box.top);
        if (link != nullptr)
            link->SetLane(piece, place.lane);
        if (progress != nullptr)
            progress(static_cast<int>(static_cast<int64_t>(i + 1) * 500 / count));
    }
    if (progress != nullptr && count == 0)
        progress(500);
    return solved;
}
