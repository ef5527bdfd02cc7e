#include "projectfile/BackgroundImageXml.h"

#include "TslModel/plan/BackgroundImage.h"
#include "core/ActivityLog.h"
#include "projectfile/ProjectState.h"
#include "projectfile/TakeoffImageFiles.h"
#include "projectfile/xml/TagList.h"

#include <cmath>
#include <new>

namespace {

constexpr const char* kCornerNames[4] = { "upperleft", "upperright", "lowerright", "lowerleft" };
constexpr const char* kFlagNames[4] = { "movable", "editflag", "showflag", "overlay" };

CAttrString IntText(int value)
{
    return CAttrString(static_cast<std::int32_t>(value));
}

CShape* Refuse(const std::string& reason)
{
    GetActivityLog()->WriteEntry(kLogException, std::string("takeoff image left unread: ").append(reason));
    return nullptr;
}

bool ReadPositive(const CTagList* model, const char* name, int* value)
{
    const CAttrString text = model->GetAttribute(name);
    if (text.IsEmpty() || !text.IsInteger() || text.ToLong() <= 0 || text.ToLong() > 1000000)
        return false;
    *value = text.ToInt();
    return true;
}

bool ReadNumber(const CTagList* model, const char* name, double* value)
{
    const CAttrString text = model->GetAttribute(name);
    if (text.IsEmpty() || !text.IsNumber() || !std::isfinite(text.ToDouble()))
        return false;
    *value = text.ToDouble();
    return true;
}

} // namespace

void WriteBackgroundImageModel(CShape* shape, CTagList* model)
{
    auto* image = dynamic_cast<CBackgroundImage*>(shape);
    if (image == nullptr || model == nullptr)
        return;
    model->SetAttribute("filename", CAttrString(image->GetFileName()));
    model->SetAttribute("width", IntText(image->GetPixelWidth()));
    model->SetAttribute("height", IntText(image->GetPixelHeight()));
    TslPoint corners[4];
    image->GetCorners(corners);
    for (int i = 0; i < 4; ++i)
        model->SetAttribute(kCornerNames[i], PointToText(corners[i]));
    model->SetAttribute("scale", CAttrString::FromDouble(image->GetScale()));
    model->SetAttribute("angle", CAttrString::FromDouble(image->GetAngle()));
    const int flags[4] = { image->GetMovable(), image->GetEditFlag(), image->GetShowFlag(), image->GetOverlay() };
    for (int i = 0; i < 4; ++i)
        model->SetAttribute(kFlagNames[i], IntText(flags[i]));
}

CShape* ReadBackgroundImageModel(const CTagList* model)
{
    if (model == nullptr)
        return nullptr;
    const std::string name = model->GetAttribute("filename").str();
    if (!IsPlainFileName(name))
        return Refuse(std::string("file name \"").append(name).append("\""));
    int width = 0;
    int height = 0;
    if (!ReadPositive(model, "width", &width) || !ReadPositive(model, "height", &height))
        return Refuse(std::string("size of ").append(name));
    TslPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        if (!TextToPoint(model->GetAttribute(kCornerNames[i]), &corners[i]))
            return Refuse(std::string("corners of ").append(name));
    }
    double scale = 1.0;
    double angle = 0.0;
    if (!ReadNumber(model, "scale", &scale) || scale <= 0.0 || !ReadNumber(model, "angle", &angle))
        return Refuse(std::string("scale or angle of ").append(name));
    int flags[4] = { 1, 0, 1, 0 };
    for (int i = 0; i < 4; ++i) {
        const CAttrString text = model->GetAttribute(kFlagNames[i]);
        if (text.IsEmpty())
            continue;
        if (!text.IsInteger())
            return Refuse(std::string(kFlagNames[i]).append(" of ").append(name));
        flags[i] = text.ToInt();
    }
    auto* image = new (std::nothrow) CBackgroundImage();
    if (image == nullptr)
        return nullptr;
    image->Restore(GetProjectTakeoffFolder() + name, name, width, height, corners, scale, angle);
    image->SetMovable(flags[0]);
    image->SetEditFlag(flags[1]);
    image->SetShowFlag(flags[2]);
    image->SetOverlay(flags[3]);
    return image;
}
