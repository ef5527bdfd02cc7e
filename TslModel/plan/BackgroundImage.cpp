#include "TslModel/plan/BackgroundImage.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/geometry/PolygonGeometry.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "TslModel/shapes/TurnRecord.h"
#include "core/WorldTypes.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

bool InPlanRange(double value)
{
    return std::isfinite(value) && value >= -kPlanLengthLimit && value <= kPlanLengthLimit;
}

} // namespace

CBackgroundImage::CBackgroundImage(CBackgroundImage& source, CShape* parent, CShape* owner)
    : CShape(source, parent, owner)
    , m_imagePath(source.m_imagePath)
    , m_fileName(source.m_fileName)
    , m_pixelWidth(source.m_pixelWidth)
    , m_pixelHeight(source.m_pixelHeight)
    , m_scale(source.m_scale)
    , m_angle(source.m_angle)
    , m_movable(source.m_movable)
    , m_editFlag(source.m_editFlag)
    , m_showFlag(source.m_showFlag)
    , m_overlay(source.m_overlay)
{
    std::copy(std::begin(source.m_corners), std::end(source.m_corners), std::begin(m_corners));
}

int CBackgroundImage::GetType()
{
    return TSL_SHAPE_BACKGROUNDIMAGE;
}

void CBackgroundImage::GetOutlinePoints(TslPoint* points, int capacity, int* count)
{
    if (count != nullptr)
        *count = 4;
    for (int i = 0; points != nullptr && i < 4 && i < capacity; ++i)
        points[i] = m_corners[i];
}

TslRect CBackgroundImage::GetBoundingRect()
{
    return BoundsOfPoints(m_corners, 4);
}

CShape* CBackgroundImage::HitTest(int x, int y)
{
    // The edge counts as inside, and a mirrored picture's corners go round
    // the other way.
    return HasImage() && IsPointInPolygon(m_corners, 4, x, y) != 0 ? this : nullptr;
}

CShape* CBackgroundImage::Clone(CShape* parent, CShape* owner)
{
    return new (std::nothrow) CBackgroundImage(*this, parent, owner);
}

void CBackgroundImage::MirrorX(int x, int)
{
    TslPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = { 2 * x - m_corners[i].x, m_corners[i].y };
    TakeCorners(corners);
}

void CBackgroundImage::MirrorY(int, int y)
{
    TslPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = { m_corners[i].x, 2 * y - m_corners[i].y };
    TakeCorners(corners);
}

void CBackgroundImage::RotateLeft(int cx, int cy)
{
    Rotate(0.5 * Pi(), cx, cy);
}

void CBackgroundImage::RotateRight(int cx, int cy)
{
    Rotate(-0.5 * Pi(), cx, cy);
}

void CBackgroundImage::Rotate(double angle, int cx, int cy)
{
    TslPoint corners[4];
    std::copy(std::begin(m_corners), std::end(m_corners), std::begin(corners));
    if (RotatePointsByAngle(cx, cy, angle, corners, 4) && TakeCorners(corners))
        m_angle += angle;
}

void CBackgroundImage::KeepTurnState(CTurnRecord& record)
{
    for (TslPoint& corner : m_corners)
        record.Keep(this, GetType(), corner);
    record.Keep(this, GetType(), m_angle);
    if (record.IsRestoring()) {
        CShape::SetPosition(m_corners[0].x, m_corners[0].y);
        ReportShapeChangedIfHubAlive(this);
    }
}

void CBackgroundImage::SetPosition(int x, int y)
{
    const TslPoint at = GetAbsolutePosition();
    const double dx = static_cast<double>(x) - at.x;
    const double dy = static_cast<double>(y) - at.y;
    TslPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        if (!InPlanRange(m_corners[i].x + dx) || !InPlanRange(m_corners[i].y + dy))
            return;
        corners[i] = { static_cast<int>(m_corners[i].x + dx), static_cast<int>(m_corners[i].y + dy) };
    }
    TakeCorners(corners);
}

void CBackgroundImage::Offset(int dx, int dy)
{
    if (m_movable == 0)
        return;
    const TslPoint at = GetAbsolutePosition();
    SetPosition(at.x + dx, at.y + dy);
}

bool CBackgroundImage::SetImage(
    const std::string& imagePath, const std::string& fileName, int pixelWidth, int pixelHeight, int x, int y)
{
    if (imagePath.empty() || fileName.empty() || pixelWidth <= 0 || pixelHeight <= 0)
        return false;
    const double width = static_cast<double>(pixelWidth) * kWorldUnitsPerPixel * m_scale;
    const double height = static_cast<double>(pixelHeight) * kWorldUnitsPerPixel * m_scale;
    if (!InPlanRange(x + width) || !InPlanRange(y + height) || !InPlanRange(x) || !InPlanRange(y))
        return false;
    const int right = static_cast<int>(std::lround(x + width));
    const int bottom = static_cast<int>(std::lround(y + height));
    const TslPoint corners[4] = { { x, y }, { right, y }, { right, bottom }, { x, bottom } };
    m_imagePath = imagePath;
    m_fileName = fileName;
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    return TakeCorners(corners);
}

void CBackgroundImage::Restore(const std::string& imagePath, const std::string& fileName, int pixelWidth,
    int pixelHeight, const TslPoint corners[4], double scale, double angle)
{
    m_imagePath = imagePath;
    m_fileName = fileName;
    m_pixelWidth = pixelWidth;
    m_pixelHeight = pixelHeight;
    m_scale = scale;
    m_angle = angle;
    TakeCorners(corners);
}

void CBackgroundImage::GetCorners(TslPoint corners[4]) const
{
    std::copy(std::begin(m_corners), std::end(m_corners), corners);
}

bool CBackgroundImage::Scale(double ratio)
{
    if (!std::isfinite(ratio) || ratio <= 0.0)
        return false;
    const TslPoint& base = m_corners[0];
    TslPoint corners[4];
    for (int i = 0; i < 4; ++i) {
        const double x = base.x + (static_cast<double>(m_corners[i].x) - base.x) * ratio;
        const double y = base.y + (static_cast<double>(m_corners[i].y) - base.y) * ratio;
        if (!InPlanRange(x) || !InPlanRange(y))
            return false;
        corners[i] = { static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)) };
    }
    if (!TakeCorners(corners))
        return false;
    m_scale *= ratio;
    return true;
}

bool CBackgroundImage::TakeCorners(const TslPoint corners[4])
{
    for (int i = 0; i < 4; ++i) {
        if (!InPlanRange(corners[i].x) || !InPlanRange(corners[i].y))
            return false;
    }
    std::copy(corners, corners + 4, std::begin(m_corners));
    // The shape's anchor is its upper-left corner.
    CShape::SetPosition(m_corners[0].x, m_corners[0].y);
    ReportShapeChangedIfHubAlive(this);
    return true;
}
