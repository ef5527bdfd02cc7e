#pragma once

#include "FloorPlan/MemDC.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/Shape.h"
#include "core/ObjectList.h"

#include <QFont>
#include <QImage>

#include <vector>

// A shape that is nothing but its outline points.
class CPointsShape : public CShape {
public:
    explicit CPointsShape(std::vector<TslPoint> points)
        : m_points(std::move(points))
    {
    }
    ~CPointsShape() override = default;

    int GetType() override { return 3; }
    void GetOutlinePoints(TslPoint* points, int capacity, int* count) override
    {
        for (int i = 0; i < static_cast<int>(m_points.size()) && i < capacity; ++i) {
            points[i] = m_points[static_cast<std::size_t>(i)];
        }
        *count = static_cast<int>(m_points.size());
    }

private:
    std::vector<TslPoint> m_points;
};

// A rectangular room with its top left corner at (x, y), added to the
// current floor.
inline CRoomShape* AddRectangleRoom(int x, int y, int width, int height)
{
    std::vector<TslPoint> points = { { 0, 0 }, { width, 0 }, { width, height }, { 0, height } };
    CObjectList corners;
    for (TslPoint& point : points) {
        corners.Add(&point);
    }
    CRoomShape* room = GetShapeFactory()->CreateRoom(x, y, &corners);
    GetModelManager()->AddRoom(room);
    return room;
}

// A white image to draw on, in device pixels (no transform).
inline QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

inline bool IsWhite(const QImage& image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 255, 255);
}

// The font every text probe measures with, so that the pixels do not depend
// on the fonts of the machine.
inline QFont TestFont(int pixelSize = 14)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
