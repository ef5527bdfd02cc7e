#include "TslModel/handles/EditHandle.h"

#include "TslModel/handles/EditHandleHost.h"
#include "TslModel/shapes/RefreshableRegion.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ViewMapperBase.h"

namespace {

CEditHandleHost*& InstalledHost()
{
    static CEditHandleHost* host = nullptr;
    return host;
}

bool IsRegionType(int type)
{
    return type == TSL_SHAPE_REGION || type == TSL_SHAPE_PLANREGION;
}

void RefreshRegion(CShape* region)
{
    if (auto* refreshable = dynamic_cast<CRefreshableRegion*>(region))
        refreshable->Refresh(0);
}

} // namespace

CEditHandleHost* GetEditHandleHost()
{
    return InstalledHost();
}

void InstallEditHandleHost(CEditHandleHost* host)
{
    InstalledHost() = host;
}

int GetEditorEditMode()
{
    CEditHandleHost* host = InstalledHost();
    return host != nullptr ? host->GetEditMode() : 0;
}

CEditHandle::CEditHandle(CShape* parent, CShape* owner)
    : CShape(parent, owner)
{
}

int CEditHandle::OnNotify(CShape*, int)
{
    return 1;
}

int CEditHandle::IsTransient()
{
    return 0;
}

CShape* CEditHandle::Clone(CShape*, CShape*)
{
    return nullptr;
}

void CEditHandle::NotifyChanged()
{
    const TslPoint anchor = GetAnchorPoint();
    SetPosition(anchor.x, anchor.y);
}

int CEditHandle::QueryHandle()
{
    return 0;
}

int CEditHandle::PixelsToWorld(int pixels)
{
    if (CViewMapperBase* mapper = GetInstalledViewMapper())
        return mapper->DeviceToWorldLength(pixels);
    return pixels;
}

void CEditHandle::RunCommand(const std::string& name, const std::vector<std::intptr_t>& arguments)
{
    if (CEditHandleHost* host = GetEditHandleHost())
        host->RunCommand(name, arguments, 0);
}

void CEditHandle::ResetEditMode()
{
    if (CEditHandleHost* host = GetEditHandleHost())
        host->ResetEditMode();
}

void CEditHandle::RefreshOwningRegion()
{
    CShape* owner = GetOwner();
    if (owner == nullptr)
        return;
    const int type = owner->GetType();
    if (IsRegionType(type)) {
        RefreshRegion(owner);
        return;
    }
    if (type != TSL_SHAPE_POLYGON || GetParent() == nullptr)
        return;
    CShape* holder = GetParent()->GetParent();
    if (holder != nullptr && IsRegionType(holder->GetType()))
        RefreshRegion(holder);
}

void CEditHandle::WriteSquare(TslPoint c, int s, TslPoint* points, int capacity, int* count)
{
    if (count != nullptr)
        *count = 4;
    if (points == nullptr || capacity < 4)
        return;
    points[0] = { c.x - s, c.y - s };
    points[1] = { c.x + s, c.y - s };
    points[2] = { c.x + s, c.y + s };
    points[3] = { c.x - s, c.y + s };
}

void CEditHandle::WriteDiamond(TslPoint c, int d, TslPoint* points, int capacity, int* count)
{
    if (count != nullptr)
        *count = 4;
    if (points == nullptr || capacity < 4)
        return;
    points[0] = { c.x - d, c.y };
    points[1] = { c.x, c.y - d };
    points[2] = { c.x + d, c.y };
    points[3] = { c.x, c.y + d };
}

void CEditHandle::GetMarker(TslPoint marker[4])
{
    int count = 0;
    for (int i = 0; i < 4; ++i)
        marker[i] = {};
    GetOutlinePoints(marker, 4, &count);
}

bool CEditHandle::IsInPolygon(const TslPoint* points, int n, int x, int y)
{
    // Crossings of a ray towards +x with half-open edges: a point on a left
    // or top edge counts as inside, one on a right or bottom edge as outside,
    // the way a filled polygon region covers pixels.
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const TslPoint& a = points[i];
        const TslPoint& b = points[j];
        if ((a.y > y) == (b.y > y))
            continue;
        const double crossX
            = a.x + (static_cast<double>(y) - a.y) * (static_cast<double>(b.x) - a.x) / (b.y - a.y);
        if (x < crossX)
            inside = !inside;
    }
    return inside;
}

bool CEditHandle::HitsMarkerRect(int x, int y)
{
    TslPoint marker[4];
    GetMarker(marker);
    return x >= marker[0].x && x < marker[2].x && y >= marker[0].y && y < marker[2].y;
}
