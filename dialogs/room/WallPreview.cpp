#include "dialogs/room/WallPreview.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/LineShape.h"
#include "core/ColorRef.h"
#include "dialogs/room/RoomWallPage.h"
#include "materials/Material.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace {

int WallLength(CRoomShape* room, int wall)
{
    CLineShape* side = room->GetSideOfWall(room->GetWallAt(wall));
    if (side == nullptr)
        return 0;
    const TslPoint a = side->GetHead();
    const TslPoint b = side->GetTail();
    return static_cast<int>(GetDistance(a, b) + 0.5);
}

} // namespace

CWallPreview::CWallPreview(QWidget* parent)
    : QWidget(parent)
{
}

void CWallPreview::SetSelectedWall(int wall)
{
    m_selected = wall;
    update();
}

const CWallRecord* CWallPreview::RecordOfWall(int wall) const
{
    if (m_records == nullptr)
        return nullptr;
    for (const CWallRecord& record : *m_records)
        if (record.wallIndex == wall)
            return &record;
    return nullptr;
}

int CWallPreview::ComputeScale() const
{
    if (m_room == nullptr || width() <= 10 || height() <= 10)
        return 0;
    long long total = 0;
    for (int i = 0; i < m_room->GetWallCount(); ++i)
        total += WallLength(m_room, i);
    int highest = 0;
    if (m_records != nullptr)
        for (const CWallRecord& record : *m_records)
            highest = std::max(highest, record.height);
    const long long byLength = total / (width() - 10);
    const long long byHeight = highest / (height() - 10);
    // Walls far smaller than the picture would give 0 units a pixel; they
    // are drawn at one unit a pixel instead.
    return static_cast<int>(std::max({ byLength, byHeight, 1LL }));
}

void CWallPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const int scale = ComputeScale();
    if (scale <= 0)
        return;
    const QRect area = rect().adjusted(5, 5, -5, -5);
    painter.setClipRect(area);
    const QPen wallPen(Qt::black, 2, Qt::SolidLine);
    const QPen selectedPen(QColor(255, 0, 0), 2, Qt::SolidLine);
    int x = area.left();
    const int bottom = area.top() + area.height();
    for (int i = 0; i < m_room->GetWallCount(); ++i) {
        const CWallRecord* record = RecordOfWall(i);
        if (record == nullptr || record->height == 0)
            break;
        const int w = static_cast<int>(WallLength(m_room, i) / static_cast<double>(scale) + 0.5);
        const int h = static_cast<int>(record->height / static_cast<double>(scale) + 0.5);
        QColor fill = Qt::white;
        if (CMaterial* material = CRoomWallPage::FindMaterial(*record)) {
            const TslColorRef c = material->GetColor();
            fill = QColor(TslRedOf(c), TslGreenOf(c), TslBlueOf(c));
        }
        painter.setPen(i == m_selected ? selectedPen : wallPen);
        painter.setBrush(fill);
        painter.drawRect(x, bottom - h, w, h);
        const int cx = x + w / 2;
        const int cy = bottom - h / 2;
        if (record->direction == 0) {
            painter.drawLine(cx, cy, cx + 20, cy);
            painter.drawLine(cx + 10, cy - 5, cx + 20, cy);
            painter.drawLine(cx + 10, cy + 5, cx + 20, cy);
        } else if (record->direction == 1) {
            painter.drawLine(cx, cy, cx, cy + 20);
            painter.drawLine(cx - 5, cy + 10, cx, cy + 20);
            painter.drawLine(cx + 5, cy + 10, cx, cy + 20);
        }
        x += w;
    }
}
