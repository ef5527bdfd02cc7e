#include "FloorPlan/Panels/ModelTreeController.h"

#include "FloorPlan/Panels/ModelTreeView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePattern.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The root is no model object: a value no shape pointer can take.
CShape* const kRoot = reinterpret_cast<CShape*>(std::intptr_t { 1 });

constexpr int kIconSize = 16;

bool IsRoomWithParts(int type)
{
    return type == TSL_SHAPE_ROOM || type == TSL_SHAPE_HALLWAY || type == TSL_SHAPE_CLOSET
        || type == TSL_SHAPE_LANDING || type == TSL_SHAPE_FREEDRAWROOM;
}

// The shapes the tree lists under its root.
bool IsTreeTopLevel(int type)
{
    return IsRoomWithParts(type) || type == TSL_SHAPE_STAIRWAY || type == TSL_SHAPE_ROOMGROUP
        || type == TSL_SHAPE_COMMENT;
}

QColor ToQColor(TslColorRef colour)
{
    return QColor(static_cast<int>(colour & 0xff), static_cast<int>((colour >> 8) & 0xff),
        static_cast<int>((colour >> 16) & 0xff));
}

QIcon Swatch(const QColor& colour)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(colour);
    painter.drawRect(1, 1, kIconSize - 3, kIconSize - 3);
    return QIcon(pixmap);
}

// The fixed icons: small drawings of what each kind looks like on the plan.
QIcon FixedIcon(int image)
{
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1));
    switch (image) {
    case CModelTreeController::kImageRoot:
        painter.setBrush(QColor(58, 110, 165));
        painter.drawRect(1, 3, 13, 10);
        painter.drawLine(1, 7, 14, 7);
        painter.drawLine(7, 3, 7, 13);
        break;
    case CModelTreeController::kImageFloor:
        painter.setBrush(QColor(222, 184, 135));
        painter.drawRect(1, 1, 13, 13);
        break;
    case CModelTreeController::kImageComment:
    case CModelTreeController::kImagePlanRegion:
        painter.setBrush(QColor(255, 255, 225));
        painter.drawRect(1, 2, 13, 9);
        painter.drawLine(3, 11, 3, 14);
        painter.drawLine(3, 5, 11, 5);
        painter.drawLine(3, 8, 9, 8);
        break;
    case CModelTreeController::kImageBorder:
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(1, 1, 13, 13);
        painter.drawRect(4, 4, 7, 7);
        break;
    case CModelTreeController::kImageWall:
        painter.setBrush(QColor(128, 128, 128));
        painter.drawRect(1, 5, 13, 5);
        break;
    case CModelTreeController::kImageStairway:
        for (int step = 0; step < 4; ++step)
            painter.drawLine(1, 2 + step * 4, 14, 2 + step * 4);
        painter.drawLine(1, 2, 1, 14);
        painter.drawLine(14, 2, 14, 14);
        break;
    case CModelTreeController::kImageRule:
        painter.drawLine(1, 8, 14, 8);
        painter.drawLine(1, 5, 1, 11);
        painter.drawLine(14, 5, 14, 11);
        break;
    default:
        painter.setBrush(QColor(173, 216, 230));
        painter.drawRect(1, 1, 13, 13);
        painter.drawLine(1, 8, 6, 8);
        break;
    }
    return QIcon(pixmap);
}

CMaterial* RegionMaterial(CShape* region)
{
    auto* plan = dynamic_cast<CPlanRegionShape*>(region);
    return plan != nullptr ? plan->GetMaterial() : nullptr;
}

} // namespace

CModelTreeController::CModelTreeController()
{
    m_flushTimer.setSingleShot(true);
    m_flushTimer.setInterval(0);
    connect(&m_flushTimer, &QTimer::timeout, this, &CModelTreeController::Flush);
    GetChangeNotifier()->GetPlanChannel()->AddListener(this);
}

CModelTreeController::~CModelTreeController()
{
    if (CChangeNotifier* hub = CChangeNotifier::GetIfAlive())
        hub->GetPlanChannel()->RemoveListener(this);
}

CModelTreeController* GetModelTreeController()
{
    static CModelTreeController controller;
    return &controller;
}

void CModelTreeController::BuildImages()
{
    if (!m_images.empty())
        return;
    for (int image = 0; image < kFixedImageCount; ++image)
        m_images.push_back(FixedIcon(image));
    CMaterialDatabase* database = GetMaterialDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        const CMaterial* material = database->GetAt(i);
        if (material == nullptr)
            continue;
        // A later material of the same colour takes the entry over.
        m_images.push_back(Swatch(ToQColor(material->GetDisplayColor())));
        m_swatches[material->GetDisplayColor()] = static_cast<int>(m_images.size()) - 1;
    }
}

int CModelTreeController::GetImageCount()
{
    BuildImages();
    return static_cast<int>(m_images.size());
}

QIcon CModelTreeController::GetImageAt(int index)
{
    BuildImages();
    if (index < 0 || index >= static_cast<int>(m_images.size()))
        return QIcon();
    return m_images[static_cast<std::size_t>(index)];
}

int CModelTreeController::SwatchImage(TslColorRef colour)
{
    BuildImages();
    const auto it = m_swatches.find(colour);
    if (it != m_swatches.end())
        return it->second;
    m_images.push_back(Swatch(ToQColor(colour)));
    const int index = static_cast<int>(m_images.size()) - 1;
    m_swatches[colour] = index;
    return index;
}

int CModelTreeController::GetImage(CShape* object)
{
    if (object == kRoot)
        return kImageRoot;
    if (object == nullptr)
        return kImageRoom;
    switch (object->GetType()) {
    case TSL_SHAPE_FLOOR:
        return kImageFloor;
    case TSL_SHAPE_COMMENT:
        return kImageComment;
    case TSL_SHAPE_BORDER:
        return kImageBorder;
    case TSL_SHAPE_WALL:
        return kImageWall;
    case TSL_SHAPE_STAIRWAY:
        return kImageStairway;
    case TSL_SHAPE_PLANREGION:
        return GetPieceImage(RegionMaterial(object));
    case TSL_SHAPE_RULE:
        return kImageRule;
    default:
        return kImageRoom;
    }
}

QString CModelTreeController::GetText(CShape* object)
{
    if (object == nullptr)
        return QStringLiteral("NULL");
    if (object == kRoot)
        return QStringLiteral("Model Tree");
    switch (object->GetType()) {
    case TSL_SHAPE_ROOM:
    case TSL_SHAPE_STAIRWAY: {
        auto* room = dynamic_cast<CRoomShape*>(object);
        CCommentShape* label = room != nullptr ? room->GetLabel() : nullptr;
        if (label != nullptr)
            return QString::fromStdString(label->GetText());
        return room != nullptr ? QString::fromStdString(room->GetName()) : QString();
    }
    case TSL_SHAPE_HALLWAY:
        return QStringLiteral("Hallway");
    case TSL_SHAPE_CLOSET:
        return QStringLiteral("Closet");
    case TSL_SHAPE_LANDING:
        return QStringLiteral("Landing");
    case TSL_SHAPE_FREEDRAWROOM:
        return QStringLiteral("FreeDrawRoom");
    case TSL_SHAPE_COMMENT:
        return QStringLiteral("Comment");
    case TSL_SHAPE_BORDER:
        return QStringLiteral("Border");
    case TSL_SHAPE_PLANREGION:
        return GetPieceText(RegionMaterial(object));
    case TSL_SHAPE_WALL:
        return QStringLiteral("Wall");
    case TSL_SHAPE_FLOOR:
        return QStringLiteral("Floor");
    case TSL_SHAPE_ROOMGROUP:
        return QStringLiteral("RoomGroup");
    case TSL_SHAPE_CEILING:
        return QStringLiteral("Ceiling");
    case TSL_SHAPE_RULE:
        return QStringLiteral("Rule");
    default:
        return QString();
    }
}

int CModelTreeController::GetPieceImage(CMaterial* material)
{
    if (material == nullptr)
        return kImagePlanRegion;
    return SwatchImage(material->GetDisplayColor());
}

QString CModelTreeController::GetPieceText(CMaterial* material)
{
    if (material == nullptr)
        return QStringLiteral("No Material");
    return QStringLiteral("Piece(%1 %2)")
        .arg(QString::fromStdString(material->GetWidthText()), QString::fromStdString(material->GetStyleCode()));
}

std::vector<CShape*> CModelTreeController::Children(CShape* object, int* hasWalls)
{
    std::vector<CShape*> children;
    if (object == nullptr)
        return children;
    if (object == kRoot) {
        CModelManager* model = GetModelManager();
        for (int type : { TSL_SHAPE_ROOMGROUP, TSL_SHAPE_ROOM, TSL_SHAPE_STAIRWAY, TSL_SHAPE_COMMENT }) {
            const int count = model->GetShapeCountOfType(type, nullptr);
            for (int i = 0; i < count; ++i) {
                if (CShape* shape = model->GetShapeOfType(type, i, nullptr))
                    children.push_back(shape);
            }
        }
        return children;
    }
    const int type = object->GetType();
    if (IsRoomWithParts(type)) {
        auto* room = dynamic_cast<CRoomShape*>(object);
        if (room == nullptr)
            return children;
        if (room->GetFloor() != nullptr)
            children.push_back(room->GetFloor());
        CCeilingShape* ceiling = room->GetCeiling();
        if (ceiling != nullptr && ceiling->GetUsed() != 0 && ceiling->GetVisible() != 0)
            children.push_back(ceiling);
        for (int i = 0; i < room->GetWallCount(); ++i) {
            CWallShape* wall = room->GetWallAt(i);
            if (wall != nullptr && wall->GetUsed() != 0 && wall->GetVisible() != 0) {
                children.push_back(wall);
                if (hasWalls != nullptr)
                    *hasWalls = 1;
            }
        }
    } else if (type == TSL_SHAPE_STAIRWAY) {
        auto* stairway = dynamic_cast<CRoomShape*>(object);
        if (stairway != nullptr && stairway->GetFloor() != nullptr)
            children.push_back(stairway->GetFloor());
    } else if (type == TSL_SHAPE_ROOMGROUP) {
        auto* group = dynamic_cast<CRoomGroupShape*>(object);
        for (int i = 0; group != nullptr && i < group->GetRoomCount(); ++i) {
            if (CShape* room = group->GetRoomAt(i))
                children.push_back(room);
        }
    } else if (type == TSL_SHAPE_FLOOR) {
        auto* floor = dynamic_cast<CFloorShape*>(object);
        if (floor == nullptr)
            return children;
        for (int i = 0; i < floor->GetBorderCount(); ++i) {
            if (CShape* border = floor->GetBorderAt(i))
                children.push_back(border);
        }
        if (floor->GetPlanRegion() != nullptr)
            children.push_back(floor->GetPlanRegion());
    } else if (type == TSL_SHAPE_BORDER) {
        auto* border = dynamic_cast<CBorderShape*>(object);
        for (int i = 0; border != nullptr && i < border->GetStripCount(); ++i) {
            if (CShape* strip = border->GetStripAt(i))
                children.push_back(strip);
        }
    } else if (type == TSL_SHAPE_CEILING) {
        auto* ceiling = dynamic_cast<CCeilingShape*>(object);
        if (ceiling != nullptr && ceiling->GetPlanRegion() != nullptr)
            children.push_back(ceiling->GetPlanRegion());
    }
    return children;
}

CShape* CModelTreeController::GetChild(CShape* object, int index)
{
    const std::vector<CShape*> children = Children(object, nullptr);
    if (index < 0 || index >= static_cast<int>(children.size()))
        return nullptr;
    return children[static_cast<std::size_t>(index)];
}

int CModelTreeController::GetChildCount(CShape* object, int* hasWalls)
{
    return static_cast<int>(Children(object, hasWalls).size());
}

CShape* CModelTreeController::GetRoot()
{
    return kRoot;
}

void CModelTreeController::OnItemSelected(CShape* object)
{
    if (object == nullptr || object == kRoot)
        return;
    // A part stands for the room (or stairway) it belongs to.
    CShape* shape = object->GetOwner() != nullptr ? object->GetOwner() : object;
    CModelManager* model = GetModelManager();
    if (model->GetSelectionCount() == 1 && model->GetSelectedAt(0) == shape)
        return;
    m_choosing = true;
    model->ClearSelection();
    model->Select(shape);
    m_choosing = false;
}

void CModelTreeController::SetView(CModelTreeView* view)
{
    m_view = view;
}

void CModelTreeController::ReleaseView(CModelTreeView* view)
{
    if (m_view == view)
        m_view = nullptr;
}

void CModelTreeController::Schedule()
{
    if (!m_flushTimer.isActive())
        m_flushTimer.start();
}

void CModelTreeController::OnShapeAdded(CShape* shape)
{
    if (shape == nullptr || !IsTreeTopLevel(shape->GetType()))
        return;
    if (m_pending.insert(shape).second)
        m_added.push_back(shape);
    Schedule();
}

void CModelTreeController::OnShapeRemoving(CShape* shape)
{
    if (shape == nullptr)
        return;
    if (m_pending.erase(shape) != 0) {
        m_added.erase(std::remove(m_added.begin(), m_added.end(), shape), m_added.end());
        m_changed.erase(std::remove(m_changed.begin(), m_changed.end(), shape), m_changed.end());
    }
    if (m_view != nullptr)
        m_view->RemoveItem(this, shape);
}

void CModelTreeController::OnShapeChanged(CShape* shape)
{
    if (shape == nullptr)
        return;
    CShape* top = shape->GetOwner() != nullptr ? shape->GetOwner() : shape;
    if (!IsTreeTopLevel(top->GetType()))
        return;
    if (m_pending.insert(top).second)
        m_changed.push_back(top);
    Schedule();
}

void CModelTreeController::OnSelectionChanged()
{
    // The tree's own choice is already shown.
    if (m_choosing)
        return;
    m_selectionChanged = true;
    Schedule();
}

void CModelTreeController::Flush()
{
    m_flushTimer.stop();
    std::vector<CShape*> added;
    std::vector<CShape*> changed;
    added.swap(m_added);
    changed.swap(m_changed);
    m_pending.clear();
    const bool selection = m_selectionChanged;
    m_selectionChanged = false;
    if (m_view == nullptr)
        return;
    for (CShape* shape : added)
        m_view->InsertItem(this, kRoot, shape);
    for (CShape* shape : changed)
        m_view->RebuildItem(this, shape);
    if (selection || !added.empty()) {
        std::vector<CShape*> selected;
        CModelManager* model = GetModelManager();
        for (int i = 0; i < model->GetSelectionCount(); ++i)
            selected.push_back(model->GetSelectedAt(i));
        m_view->ShowSelection(this, selected);
    }
}
