#include "FloorPlan/State/PasteState.h"

#include "FloorPlan/Command/ShapeSet.h"
#include "FloorPlan/MemDC.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/State/VirtualKeys.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/shapes/Shape.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ObjectList.h"

namespace {

constexpr int kPreviewCapacity = 400;

} // namespace

TslPoint ShapeCentre(CShape* shape)
{
    return GetRectCentre(shape->GetBoundingRect());
}

CPasteState::~CPasteState()
{
    // The static state outlives the model: only the list goes, the copies
    // went with the last Exit.
    DestroyObjectList(m_preview);
}

void CPasteState::Load(int atHead)
{
    CModelManager* model = GetModelManager();
    if (model->GetClipboardCount() == 0) {
        GetStateDrawMgr()->FinishState();
        return;
    }
    if (m_preview == nullptr) {
        m_preview = CreateObjectList();
    }
    if (m_reload == 0) {
        return;
    }
    for (int i = 0; i < model->GetClipboardCount(); ++i) {
        CShape* source = model->GetClipboardAt(i);
        CShape* copy = source != nullptr ? source->Clone(nullptr, nullptr) : nullptr;
        if (copy == nullptr) {
            continue;
        }
        Prepare(copy);
        if (atHead != 0) {
            m_preview->AddHead(copy);
        } else {
            m_preview->Add(copy);
        }
    }
    m_reload = 0;
}

void CPasteState::Enter()
{
    Load(0);
}

void CPasteState::DestroyPreviewShapes()
{
    if (m_preview == nullptr) {
        return;
    }
    for (int i = 0; i < m_preview->GetCount(); ++i) {
        static_cast<CShape*>(m_preview->GetAt(i))->Destroy();
    }
    m_preview->RemoveAll();
}

void CPasteState::Exit()
{
    m_reload = 1;
    DestroyPreviewShapes();
    DestroyObjectList(m_preview);
    m_preview = nullptr;
}

void CPasteState::OnMouseMove(unsigned flags, int x, int y)
{
    m_x = x;
    m_y = y;
    CDrawState::OnMouseMove(flags, x, y);
}

void CPasteState::OnKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    (void)repeat, (void)flags;
    if (key == VK_ESCAPE) {
        GetStateDrawMgr()->FinishState();
    }
}

void CPasteState::Draw(CMemDC* dc)
{
    if (dc == nullptr || m_preview == nullptr || m_preview->GetCount() == 0) {
        return;
    }
    const CPen previous = dc->SelectPen(CPen(PS_DOT, 1, TslRgb(0, 0, 128)));
    const TslPoint centre = ShapeCentre(static_cast<CShape*>(m_preview->GetAt(0)));
    const int dx = m_x - centre.x;
    const int dy = m_y - centre.y;
    TslPoint points[kPreviewCapacity + 1];
    for (int i = 0; i < m_preview->GetCount(); ++i) {
        auto* shape = static_cast<CShape*>(m_preview->GetAt(i));
        if (shape->GetType() == TSL_SHAPE_COMMENT) {
            if (auto* comment = dynamic_cast<CCommentShape*>(shape)) {
                const TslPoint at = comment->GetAbsolutePosition();
                dc->DrawWorldText(at.x + dx, at.y + dy, comment->GetText());
            }
            continue;
        }
        int count = 0;
        shape->GetOutlinePoints(points, kPreviewCapacity, &count);
        if (count <= 0) {
            continue;
        }
        for (int p = 0; p < count; ++p) {
            points[p].x += dx;
            points[p].y += dy;
        }
        points[count] = points[0];
        dc->DrawWorldPolyline(points, count + 1);
    }
    dc->SelectPen(previous);
}

void CPasteState::OnLButtonDown(unsigned flags, int x, int y)
{
    (void)flags;
    m_reload = 1;
    if (m_preview == nullptr) {
        return;
    }
    CObjectList* copies = CreateObjectList();
    int dx = 0;
    int dy = 0;
    for (int i = 0; i < m_preview->GetCount(); ++i) {
        CShape* copy = static_cast<CShape*>(m_preview->GetAt(i))->Clone(nullptr, nullptr);
        if (copy == nullptr) {
            continue;
        }
        if (copies->GetCount() == 0) {
            const TslPoint centre = ShapeCentre(copy);
            dx = x - centre.x;
            dy = y - centre.y;
        }
        copy->Offset(dx, dy);
        copies->Add(copy);
    }
    DestroyPreviewShapes();
    CShapeSet arguments;
    arguments.Add(reinterpret_cast<std::intptr_t>(copies));
    ExecuteStateCommand("Add Shapes", &arguments, 1);
    DestroyObjectList(copies);
    GetStateDrawMgr()->FinishState();
}

CPasteState* GetPasteState()
{
    static CPasteState state;
    return &state;
}
