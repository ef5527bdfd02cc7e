#include "FloorPlan/Actions/ClipboardCommands.h"

#include "FloorPlan/Command/CommandManager.h"
#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/State/PasteState.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeList.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"
#include "projectfile/ModelListXml.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <utility>
#include <vector>

namespace {

// The kinds Select All takes, after the members of the room groups.
constexpr int kSelectAllTypes[] = { TSL_SHAPE_ROOM, TSL_SHAPE_STAIRWAY, TSL_SHAPE_COMMENT, TSL_SHAPE_RULE,
    TSL_SHAPE_BACKGROUNDIMAGE };

std::vector<CShape*> SelectedShapes()
{
    CModelManager* model = GetModelManager();
    std::vector<CShape*> shapes;
    for (int i = 0; i < model->GetSelectionCount(); ++i)
        if (CShape* shape = model->GetSelectedAt(i))
            shapes.push_back(shape);
    return shapes;
}

// The model keeps no copy of a surface (a wall, a ceiling); such a copy is
// dropped here rather than left to nobody.
void KeepCopy(CShape* shape)
{
    CModelManager* model = GetModelManager();
    CShape* copy = shape->Clone(nullptr, nullptr);
    if (copy == nullptr)
        return;
    const int before = model->GetClipboardCount();
    model->AddToClipboard(copy);
    if (model->GetClipboardCount() == before)
        copy->Destroy();
}

} // namespace

CClipboardCommands::CClipboardCommands(std::function<void()> invalidate)
    : m_invalidate(std::move(invalidate))
{
    QClipboard* desktop = QGuiApplication::clipboard();
    m_desktopWatch = QObject::connect(
        desktop, &QClipboard::dataChanged, [this] { m_desktopHoldsOther = DesktopHoldsOtherShapes(); });
    m_desktopHoldsOther = DesktopHoldsOtherShapes();
}

CClipboardCommands::~CClipboardCommands()
{
    QObject::disconnect(m_desktopWatch);
}

bool CClipboardCommands::Handles(int commandId) const
{
    return commandId == kCmdCopyShapes || commandId == kCmdCutShapes || commandId == kCmdPasteShapes
        || commandId == kCmdSelectAllShapes;
}

bool CClipboardCommands::Run(int commandId)
{
    switch (commandId) {
    case kCmdCopyShapes:
        Copy();
        return true;
    case kCmdCutShapes:
        Cut();
        return true;
    case kCmdPasteShapes:
        Paste();
        return true;
    case kCmdSelectAllShapes:
        SelectAll();
        return true;
    default:
        return false;
    }
}

bool CClipboardCommands::IsEnabled(int commandId) const
{
    switch (commandId) {
    case kCmdCopyShapes:
    case kCmdCutShapes:
        return CanCopy();
    case kCmdPasteShapes:
        return GetModelManager()->GetClipboardCount() > 0 || m_desktopHoldsOther;
    case kCmdSelectAllShapes:
        return CanSelectAll();
    default:
        return false;
    }
}

bool CClipboardCommands::IsCopyable(CShape* shape)
{
    switch (shape->GetType()) {
    case TSL_SHAPE_DOOR:
    case TSL_SHAPE_WINDOW:
    case TSL_SHAPE_WALL:
    case TSL_SHAPE_CEILING:
    case TSL_SHAPE_WALLSECTION:
        return false;
    case TSL_SHAPE_COMMENT:
        // A comment that belongs to a shape (a label) goes with its shape.
        return shape->GetParent() == nullptr;
    default:
        return true;
    }
}

// Any shape that can go decides: a room selected with its doors is copied
// without them rather than not at all.
bool CClipboardCommands::CanCopy() const
{
    for (CShape* shape : SelectedShapes())
        if (IsCopyable(shape))
            return true;
    return false;
}

bool CClipboardCommands::CanSelectAll() const
{
    CModelManager* model = GetModelManager();
    for (int i = 0; i < model->GetLayerCount(); ++i) {
        CModelingLayer* layer = model->GetLayerAt(i);
        if (model->GetShapeCountOfType(TSL_SHAPE_ROOMGROUP, layer) > 0)
            return true;
        for (int type : kSelectAllTypes)
            if (model->GetShapeCountOfType(type, layer) > 0)
                return true;
    }
    return false;
}

void CClipboardCommands::Copy()
{
    CModelManager* model = GetModelManager();
    model->ClearClipboard();
    for (CShape* shape : SelectedShapes()) {
        const int type = shape->GetType();
        if (type == TSL_SHAPE_COMMENT && shape->GetParent() != nullptr)
            continue;
        if (!CModelManager::IsRoomKind(type) && type != TSL_SHAPE_COMMENT && type != TSL_SHAPE_RULE)
            continue;
        KeepCopy(shape);
    }
    Publish();
    m_invalidate();
}

void CClipboardCommands::Publish()
{
    CModelManager* model = GetModelManager();
    std::vector<CShape*> copies;
    for (int i = 0; i < model->GetClipboardCount(); ++i)
        copies.push_back(model->GetClipboardAt(i));
    CXMLFormatList list;
    list.AddTail(WriteModelListXml("clipboard", copies));
    m_published = QByteArray::fromStdString(CXMLWriter::Format(list));
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kShapesMimeType), m_published);
    QGuiApplication::clipboard()->setMimeData(data);
    m_desktopHoldsOther = false;
}

bool CClipboardCommands::DesktopHoldsOtherShapes() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString type = QString::fromLatin1(kShapesMimeType);
    return data != nullptr && data->hasFormat(type) && data->data(type) != m_published;
}

void CClipboardCommands::Adopt()
{
    if (!DesktopHoldsOtherShapes())
        return;
    const QByteArray text = QGuiApplication::clipboard()->mimeData()->data(QString::fromLatin1(kShapesMimeType));
    std::vector<CShape*> shapes;
    try {
        CXMLFormatList list;
        CXMLReader::ReadText(text.toStdString(), list);
        shapes = ReadModelListXml(list.FindByName("clipboard"));
    } catch (const std::exception&) {
        // Text that is not ours to read leaves the copy list as it was.
        return;
    }
    m_published = text;
    m_desktopHoldsOther = false;
    if (shapes.empty())
        return;
    CModelManager* model = GetModelManager();
    model->ClearClipboard();
    for (CShape* shape : shapes) {
        const int before = model->GetClipboardCount();
        model->AddToClipboard(shape);
        if (model->GetClipboardCount() == before)
            shape->Destroy();
    }
}

void CClipboardCommands::Cut()
{
    CModelManager* model = GetModelManager();
    model->ClearClipboard();
    CObjectList doomed;
    for (CShape* shape : SelectedShapes()) {
        if (shape->GetType() == TSL_SHAPE_BACKGROUNDIMAGE)
            continue;
        if (model->ContainsShape(shape->GetType(), shape))
            KeepCopy(shape);
        doomed.Add(shape);
    }
    model->ClearSelection();
    if (doomed.GetCount() > 0) {
        CShapeSet arguments;
        arguments.Add(reinterpret_cast<std::intptr_t>(&doomed));
        GetCommandManager()->ExecuteByName("Delete Shapes", &arguments, 0);
    }
    Publish();
    m_invalidate();
}

void CClipboardCommands::Paste()
{
    Adopt();
    // The paste is an undo step of its own, not a part of the one before.
    EndCommandGroup();
    GetStateDrawMgr()->SetState(GetPasteState(), 1);
    EndCommandGroup();
    m_invalidate();
}

void CClipboardCommands::SelectAll()
{
    CModelManager* model = GetModelManager();
    CModelingLayer* layer = model->GetCurrentLayer();
    if (layer != nullptr) {
        for (int i = 0; i < model->GetShapeCountOfType(TSL_SHAPE_ROOMGROUP, layer); ++i) {
            auto* group = dynamic_cast<CRoomGroupShape*>(model->GetShapeOfType(TSL_SHAPE_ROOMGROUP, i, layer));
            for (int j = 0; group != nullptr && j < group->GetRoomCount(); ++j)
                model->Select(group->GetRoomAt(j));
        }
        for (int type : kSelectAllTypes)
            for (int i = 0; i < model->GetShapeCountOfType(type, layer); ++i)
                model->Select(model->GetShapeOfType(type, i, layer));
    }
    m_invalidate();
}
