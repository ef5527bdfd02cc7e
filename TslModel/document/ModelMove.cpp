#include "TslModel/document/ModelMove.h"

#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"

#include <unordered_set>

void OffsetAllShapes(CModelManager* model, int dx, int dy)
{
    if (model == nullptr)
        return;
    // A grouped room that the layer also lists as a room (as a file read
    // back holds it) moves once, not once for each list.
    std::unordered_set<CShape*> moved;
    for (int i = 0, n = model->GetRoomCount(nullptr); i < n; ++i) {
        if (CShape* room = model->GetRoomAt(i, nullptr); room != nullptr && moved.insert(room).second)
            room->Offset(dx, dy);
    }
    for (int i = 0, n = model->GetRoomGroupCount(nullptr); i < n; ++i) {
        auto* group = dynamic_cast<CModelRoomGroupParts*>(model->GetRoomGroupAt(i, nullptr));
        if (group == nullptr)
            continue;
        for (int r = 0, rooms = group->GetGroupRoomCount(); r < rooms; ++r) {
            if (CShape* room = group->GetGroupRoomAt(r); room != nullptr && moved.insert(room).second)
                room->Offset(dx, dy);
        }
    }
    for (int i = 0, n = model->GetStairwayCount(nullptr); i < n; ++i) {
        if (CShape* stairway = model->GetStairwayAt(i, nullptr))
            stairway->Offset(dx, dy);
    }
    for (int i = 0, n = model->GetCommentCount(nullptr); i < n; ++i) {
        if (CShape* comment = model->GetCommentAt(i, nullptr))
            comment->Offset(dx, dy);
    }
    for (int i = 0, n = model->GetRuleCount(nullptr); i < n; ++i) {
        if (CShape* rule = model->GetRuleAt(i, nullptr))
            rule->Offset(dx, dy);
    }
    for (int i = 0, n = model->GetBackgroundImageCount(nullptr); i < n; ++i) {
        CShape* image = model->GetBackgroundImageAt(i, nullptr);
        if (image == nullptr)
            continue;
        // A fixed image moves with the plan too, and stays fixed.
        auto* flags = dynamic_cast<CModelBackgroundImage*>(image);
        const int movable = flags != nullptr ? flags->GetMovable() : 1;
        if (flags != nullptr)
            flags->SetMovable(1);
        image->Offset(dx, dy);
        if (flags != nullptr)
            flags->SetMovable(movable);
    }
}

void OffsetAllShapes(int dx, int dy)
{
    OffsetAllShapes(GetModelManager(), dx, dy);
}

void ShiftModelToPositive(CModelManager* model, const TslRect& extent)
{
    const int x = extent.left;
    const int y = extent.top;
    if (x < 0 || y < 0)
        OffsetAllShapes(model, x < 0 ? -x : 0, y < 0 ? -y : 0);
}

void ShiftModelToPositive(const TslRect& extent)
{
    ShiftModelToPositive(GetModelManager(), extent);
}
