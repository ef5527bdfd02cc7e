#include "FloorPlan/Panels/RoomTemplateList.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/PaintStyle.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/ShapePainter.h"
#include "FloorPlan/Panels/ReadFileThread.h"
#include "FloorPlan/Panels/TemplateFiles.h"
#include "FloorPlan/Panels/TemplateThumbList.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/notify/ChangeNotifier.h"
#include "TslModel/plan/BorderShape.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/walls/WallLayer.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "projectfile/RoomModelXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLWriter.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kThumbnailMargin = 2;

// Gives the room's wall pieces the material (null for none).
void SetWallMaterial(CRoomShape* room, CMaterial* material)
{
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        for (int j = 0; wall != nullptr && j < wall->GetWallLayerCount(); ++j) {
            if (auto* layer = dynamic_cast<CWallLayer*>(wall->GetWallLayerAt(j)))
                layer->SetMaterial(material);
        }
    }
}

void SetBorderMaterial(CRoomShape* room, CMaterial* material)
{
    CFloorShape* floor = room->GetFloor();
    for (int i = 0; floor != nullptr && i < floor->GetBorderCount(); ++i) {
        if (CBorderShape* border = floor->GetBorderAt(i))
            border->SetMaterial(material);
    }
}

void DestroyShape(CShape* shape)
{
    if (shape != nullptr)
        shape->Destroy();
}

std::string BaseName(const std::string& path)
{
    return fs::path(path).stem().string();
}

} // namespace

CRoomTemplateList::CRoomTemplateList()
    : m_receiver(std::make_unique<QObject>())
{
}

CRoomTemplateList::~CRoomTemplateList()
{
    m_reader.reset();
    m_receiver.reset();
    for (CRoomShape* room : m_templates)
        DestroyShape(room);
    if (m_previewMaterial != nullptr)
        GetMaterialFactory()->Release(m_previewMaterial);
}

CRoomShape* CRoomTemplateList::GetAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return m_templates[static_cast<std::size_t>(index)];
}

CMaterial* CRoomTemplateList::PreviewMaterial()
{
    if (m_previewMaterial == nullptr) {
        m_previewMaterial = GetMaterialFactory()->Create();
        if (m_previewMaterial != nullptr)
            m_previewMaterial->SetDisplayColor(TslRgb(173, 216, 230));
    }
    return m_previewMaterial;
}

bool CRoomTemplateList::HasName(const std::string& name) const
{
    return std::any_of(
        m_templates.begin(), m_templates.end(), [&name](CRoomShape* room) { return room->GetName() == name; });
}

std::string CRoomTemplateList::UniqueName(const std::string& name) const
{
    std::string unique = name.empty() ? std::string("Room").append(std::to_string(std::max(0, GetCount() - 1)))
                                      : name;
    while (HasName(unique)) {
        std::size_t digits = unique.size();
        while (digits > 0 && std::isdigit(static_cast<unsigned char>(unique[digits - 1])))
            --digits;
        const std::string number = unique.substr(digits);
        const long long next = (number.empty() || number.size() > 15 ? 0 : std::stoll(number)) + 1;
        unique = unique.substr(0, digits).append(std::to_string(next));
    }
    return unique;
}

CRoomShape* CRoomTemplateList::MakeTemplateClone(CRoomShape* room)
{
    auto* clone = dynamic_cast<CRoomShape*>(room->Clone(nullptr, nullptr));
    if (clone != nullptr)
        ShowInPreviewMaterial(clone);
    return clone;
}

void CRoomTemplateList::ShowInPreviewMaterial(CRoomShape* room)
{
    CMaterial* preview = PreviewMaterial();
    if (room->GetFloor() != nullptr)
        room->GetFloor()->SetMaterial(preview);
    SetBorderMaterial(room, preview);
    SetWallMaterial(room, preview);
}

int CRoomTemplateList::AddTemplate(CRoomShape* room)
{
    if (room == nullptr)
        return 0;
    CRoomShape* clone = MakeTemplateClone(room);
    if (clone == nullptr)
        return 0;
    clone->SetName(UniqueName(room->GetName()));
    if (SaveTemplate(clone) == 0) {
        DestroyShape(clone);
        return 0;
    }
    Append(clone);
    return 1;
}

void CRoomTemplateList::Append(CRoomShape* clone)
{
    m_templates.push_back(clone);
    if (m_view != nullptr)
        m_view->AddItem(RenderThumbnail(clone), QString::fromStdString(clone->GetName()));
}

QImage CRoomTemplateList::RenderThumbnail(CRoomShape* room)
{
    QImage image(kThumbnailSize, kThumbnailSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (room == nullptr)
        return image;
    // Walls are drawn outside the floor: the picture fits them too.
    TslRect box = room->GetBoundingRect();
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall == nullptr || wall->GetUsed() == 0)
            continue;
        box = UniteRects(box, wall->GetBoundingRect());
    }
    const int longer = std::max(box.Width(), box.Height());
    if (longer <= 0)
        return image;
    // The painters draw through the view's own transform: it is fitted to
    // the thumbnail for the drawing and put back afterwards.
    CViewTransform* transform = GetViewTransform();
    const double zoom = transform->GetZoom();
    const TslPoint origin = transform->GetOrigin();
    const int inner = kThumbnailSize - 2 * kThumbnailMargin;
    transform->SetZoom(inner / (static_cast<double>(longer) * transform->GetScaleX()));
    const double perPixel = 1.0 / (transform->GetScaleX() * transform->GetZoom());
    const double left = box.left - (kThumbnailSize - box.Width() / perPixel) / 2.0 * perPixel;
    const double top = box.top - (kThumbnailSize - box.Height() / perPixel) / 2.0 * perPixel;
    transform->SetOrigin(static_cast<int32_t>(left), static_cast<int32_t>(top));
    // Texts keep their screen size at any zoom: in 48 pixels they would
    // cover the room, so the picture shows the shape alone.
    CViewFlags* flags = GetViewFlags();
    const int labels = flags->GetShowLabels();
    const int dimensions = flags->GetShowDimensions();
    flags->SetShowLabels(0);
    flags->SetShowDimensions(0);
    try {
        CMemDC dc(&image);
        dc.SetTransform(transform);
        GetShapePainter()->DrawRoom(&dc, room, GetPaintStyle(kPaintStyleNormal));
    } catch (...) {
        // A thumbnail that cannot be drawn stays white.
    }
    flags->SetShowLabels(labels);
    flags->SetShowDimensions(dimensions);
    transform->SetZoom(zoom);
    transform->SetOrigin(origin.x, origin.y);
    return image;
}

int CRoomTemplateList::SaveTemplate(CRoomShape* room)
{
    return SaveTemplateIn(room, m_folder);
}

int CRoomTemplateList::SaveTemplateIn(CRoomShape* room, const std::string& folder)
{
    if (room == nullptr)
        return 0;
    const std::string path = TemplateFilePath(folder, room->GetName());
    if (path.empty())
        return 0;
    try {
        CXMLFormatList document;
        auto* model = new CTagList(CAttrString("model"));
        document.AddTail(model);
        model->SetAttribute("type", CAttrString(std::string(GetShapeTypeName(room->GetType()))));
        WriteRoomModel(room, model);
        CXMLWriter writer(path);
        return writer.WriteDocument(document, false) != 0 ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

int CRoomTemplateList::DeleteTemplate(int index)
{
    CRoomShape* room = GetAt(index);
    if (room == nullptr)
        return 0;
    const std::string path = TemplateFilePath(m_folder, room->GetName());
    if (!path.empty()) {
        std::error_code error;
        fs::remove(path, error);
    }
    m_templates.erase(m_templates.begin() + index);
    DestroyShape(room);
    return 1;
}

int CRoomTemplateList::RenameTemplate(int index, const std::string& name)
{
    CRoomShape* room = GetAt(index);
    if (room == nullptr)
        return 0;
    const std::string trimmed = TrimBlanks(name);
    if (trimmed.empty())
        return 0;
    const std::string oldPath = TemplateFilePath(m_folder, room->GetName());
    const std::string newPath = TemplateFilePath(m_folder, trimmed);
    if (newPath.empty())
        return 0;
    if (newPath == oldPath)
        return 1;
    std::error_code error;
    if (fs::exists(fs::symlink_status(newPath, error)) || HasName(trimmed))
        return 0;
    if (!oldPath.empty() && fs::exists(fs::symlink_status(oldPath, error))) {
        fs::rename(oldPath, newPath, error);
        if (error)
            return 0;
    }
    const std::string oldName = room->GetName();
    room->SetName(trimmed);
    // A template whose file was lost is written again under its new name.
    if (!fs::exists(newPath, error) && SaveTemplate(room) == 0) {
        room->SetName(oldName);
        return 0;
    }
    return 1;
}

int CRoomTemplateList::DropTemplate(int index, const QPoint& screen)
{
    CRoomShape* source = GetAt(index);
    if (source == nullptr)
        return 0;
    CTslBaseView* view = nullptr;
    for (QWidget* widget = QApplication::widgetAt(screen); widget != nullptr && view == nullptr;
         widget = widget->parentWidget())
        view = qobject_cast<CTslBaseView*>(widget);
    if (view == nullptr)
        return 0;
    const QPoint pixel = view->viewport()->mapFromGlobal(screen);
    const TslPoint world = view->GetTransform()->DeviceToWorld(pixel.x(), pixel.y());
    auto* room = dynamic_cast<CRoomShape*>(source->Clone(nullptr, nullptr));
    if (room == nullptr)
        return 0;
    if (room->GetFloor() != nullptr)
        room->GetFloor()->SetMaterial(GetMaterialDatabase()->GetCurrentMaterial());
    SetBorderMaterial(room, nullptr);
    SetWallMaterial(room, nullptr);
    if (room->GetCeiling() != nullptr)
        room->GetCeiling()->SetMaterial(nullptr);
    room->SetPosition(world.x, world.y);
    CObjectList shapes;
    shapes.Add(room);
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(&shapes));
    const int before = GetCommandManager()->GetUndoCount();
    GetCommandManager()->ExecuteByName("Add Shapes", &arguments, 0);
    if (GetCommandManager()->GetUndoCount() == before) {
        // Not taken: the room is still ours.
        DestroyShape(room);
        return 0;
    }
    room->UpdateLayout();
    view->viewport()->update();
    view->setFocus();
    return 1;
}

bool CRoomTemplateList::IsScanning() const
{
    return m_reader != nullptr && m_reader->IsRunning();
}

void CRoomTemplateList::ScanFolder(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind))
            paths.push_back(it->path().string());
    }
    std::sort(paths.begin(), paths.end());
    const unsigned int scan = ++m_scan;
    m_reader = std::make_unique<CReadFileThread>(m_receiver.get(),
        [this, scan](const std::string& path, std::shared_ptr<CXMLFormatList> tags) { OnFileRead(scan, path, tags); });
    m_reader->Start(std::move(paths));
}

void CRoomTemplateList::OnFileRead(
    unsigned int scan, const std::string& path, const std::shared_ptr<CXMLFormatList>& tags)
{
    if (scan != m_scan || tags == nullptr)
        return;
    const CTagList* model = tags->FindByName(CAttrString("model"));
    if (model == nullptr)
        return;
    // The room is built here, between two events of the user-interface
    // thread, so switching the notifications off for it can never swallow
    // the notifications of an edit.
    CChangeNotifier* hub = GetChangeNotifier();
    const int previous = hub->EnableNotifications(0);
    CRoomShape* room = nullptr;
    try {
        room = dynamic_cast<CRoomShape*>(ReadRoomModel(model));
    } catch (...) {
        room = nullptr;
    }
    if (room != nullptr) {
        // The file's name is the template's name; the room read is the
        // template itself.
        room->SetName(BaseName(path));
        if (!HasName(room->GetName()) && IsSafeTemplateName(room->GetName())) {
            ShowInPreviewMaterial(room);
        } else {
            DestroyShape(room);
            room = nullptr;
        }
    }
    hub->EnableNotifications(previous);
    if (room != nullptr)
        Append(room);
}

void CRoomTemplateList::SaveAllTemplates(const std::string& folder)
{
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return;
    for (std::size_t i = 0; i < m_templates.size();) {
        if (SaveTemplateIn(m_templates[i], folder) != 0) {
            ++i;
            continue;
        }
        DestroyShape(m_templates[i]);
        m_templates.erase(m_templates.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_view != nullptr)
            m_view->RemoveItemAt(static_cast<int>(i));
    }
}
