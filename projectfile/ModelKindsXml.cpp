#include "projectfile/ModelKindsXml.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/SystemSetting.h"
#include "projectfile/BackgroundImageXml.h"
#include "projectfile/ChildNodes.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/SystemSettingXml.h"
#include "projectfile/xml/TagList.h"

#include <new>
#include <string_view>

namespace {

CAttrString IntText(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

int IntOr(std::string_view text, int fallback)
{
    std::int32_t value = 0;
    return !text.empty() && CAttrString::ReadInteger(text, &value) ? value : fallback;
}

} // namespace

void WriteCommentModel(CShape* shape, CTagList* model)
{
    auto* comment = dynamic_cast<CCommentShape*>(shape);
    if (!comment || !model)
        return;
    model->SetAttribute("abstractposition", PointToText(comment->GetAbsolutePosition()));
    model->SetAttribute("content", CAttrString(comment->GetText()));
    model->SetAttribute("hasarrowflag", IntText(comment->GetHasArrow()));
    model->SetAttribute("arrowhashead", IntText(comment->GetArrowHasHead()));
    TslPoint start {};
    TslPoint tip {};
    comment->GetArrowPoints(&start, &tip);
    model->SetAttribute("headpoint", PointToText(start));
    model->SetAttribute("tailpoint", PointToText(tip));
    model->SetAttribute("data", IntText(comment->GetData()));
    // Only a font of the comment's own: the settings' label font is the
    // user's, which the settings file keeps.
    CFontDesc* font = comment->GetFont();
    if (font && font != GetSystemSetting()->GetLabelFont())
        model->AddChildNode(WriteFontXml(font));
}

CShape* ReadCommentModel(const CTagList* model)
{
    if (!model)
        return nullptr;
    TslPoint position {};
    if (!TextToPoint(model->AttributeText("abstractposition"), &position))
        return nullptr;
    CCommentShape* comment = GetShapeFactory()->CreateComment(position.x, position.y,
        model->GetAttribute("content").str(), IntOr(model->AttributeText("hasarrowflag"), 0),
        IntOr(model->AttributeText("arrowhashead"), 0), nullptr, nullptr);
    if (!comment)
        return nullptr;
    TslPoint start {};
    TslPoint tip {};
    if (TextToPoint(model->AttributeText("headpoint"), &start)
        && TextToPoint(model->AttributeText("tailpoint"), &tip))
        comment->SetArrowPoints(start.x, start.y, tip.x, tip.y);
    comment->SetData(IntOr(model->AttributeText("data"), comment->GetData()));
    if (const CTagList* fontNode = model->FindChild("font")) {
        // The comment takes its font over, so it is not handed to the font
        // list as the settings' fonts are.
        if (CFontDesc* font = GetFontFactory()->CreateFont()) {
            ReadFontAttributes(font, fontNode);
            comment->SetFont(font);
        }
    }
    return comment;
}

void WriteRuleModel(CShape* shape, CTagList* model)
{
    auto* rule = dynamic_cast<CRuleShape*>(shape);
    if (!rule || !model)
        return;
    TslPoint start {};
    TslPoint end {};
    rule->GetEnds(&start, &end);
    model->SetAttribute("headpoint", PointToText(start));
    model->SetAttribute("tailpoint", PointToText(end));
}

CShape* ReadRuleModel(const CTagList* model)
{
    if (!model)
        return nullptr;
    TslPoint start {};
    TslPoint end {};
    if (!TextToPoint(model->AttributeText("headpoint"), &start)
        || !TextToPoint(model->AttributeText("tailpoint"), &end))
        return nullptr;
    return GetShapeFactory()->CreateRule(start.x, start.y, end.x, end.y, nullptr, nullptr);
}

void WriteRoomGroupModel(CShape* shape, CTagList* model)
{
    auto* group = dynamic_cast<CRoomGroupShape*>(shape);
    if (!group || !model)
        return;
    for (int i = 0; i < group->GetRoomCount(); ++i) {
        const int index = GetModelIndexInLayer(group->GetRoomAt(i));
        if (index < 0)
            continue;
        auto* member = new CTagList(CAttrString("member"));
        member->SetAttribute("index", IntText(index));
        model->AddChildNode(member);
    }
}

CShape* ReadRoomGroupModel(const CTagList* model)
{
    if (!model)
        return nullptr;
    return new (std::nothrow) CRoomGroupShape();
}

void ReadRoomGroupMembers(CShape* shape, const CTagList* model)
{
    auto* group = dynamic_cast<CRoomGroupShape*>(shape);
    if (!group || !model)
        return;
    for (const CTagList* member : ChildrenNamed(model, "member")) {
        CShape* room = GetModelReadAt(IntOr(member->AttributeText("index"), -1));
        if (dynamic_cast<CRoomShape*>(room))
            group->AddRoom(room);
    }
}

const std::vector<CModelKindEntry>& BuiltInModelKinds()
{
    static const std::vector<CModelKindEntry> kinds = {
        { TSL_SHAPE_COMMENT, &WriteCommentModel, &ReadCommentModel },
        { TSL_SHAPE_RULE, &WriteRuleModel, &ReadRuleModel },
        { TSL_SHAPE_ROOM, &WriteRoomModel, &ReadRoomModel },
        { TSL_SHAPE_HALLWAY, &WriteRoomModel, &ReadRoomModel },
        { TSL_SHAPE_CLOSET, &WriteRoomModel, &ReadRoomModel },
        { TSL_SHAPE_LANDING, &WriteRoomModel, &ReadRoomModel },
        { TSL_SHAPE_FREEDRAWROOM, &WriteRoomModel, &ReadRoomModel },
        { TSL_SHAPE_STAIRWAY, &WriteStairwayModel, &ReadStairwayModel },
        { TSL_SHAPE_ROOMGROUP, &WriteRoomGroupModel, &ReadRoomGroupModel },
        { TSL_SHAPE_BACKGROUNDIMAGE, &WriteBackgroundImageModel, &ReadBackgroundImageModel },
    };
    return kinds;
}
