#include "projectfile/AppUtil.h"

#include "TslModel/geometry/GeometryBasics.h"
#include "TslModel/plan/CeilingShape.h"
#include "TslModel/plan/walls/DoorShape.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelParts.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/shapes/ShapeKinds.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/plan/walls/WallSectionShape.h"
#include "TslModel/plan/walls/WallShape.h"
#include "TslModel/plan/walls/WindowShape.h"
#include "core/ActivityLog.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/MaterialBase.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"
#include "core/ViewMapperBase.h"
#include "platform/ActiveViewSource.h"
#include "platform/DeviceContext.h"
#include "platform/GraphicsPlatform.h"
#include "core/ImageCanvas.h"
#include "projectfile/Customer.h"
#include "projectfile/PlanSource.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "projectfile/ResourceTable.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr unsigned int kPrinterFaceId = 41618u; // "Times New Roman"
constexpr int kPrinterPointSize = 9;
constexpr int kDefaultScreenDpi = 96;
constexpr double kMinimumLegendBand = 36576.0; // 12 feet
constexpr double kLegendBandAllowance = 4000.0;

bool IsEmptyRect(const TslRect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

// An empty rectangle takes no part in a union; two empty ones give the empty
// rectangle.
TslRect Unite(const TslRect& a, const TslRect& b)
{
    if (IsEmptyRect(a)) {
        return IsEmptyRect(b) ? TslRect {} : b;
    }
    if (IsEmptyRect(b)) {
        return a;
    }
    return UniteRects(a, b);
}

int TextWidth(CDeviceContext* dc, const std::string& text, unsigned int format = kMeasureTextFormat)
{
    TslRect r;
    dc->DrawText(text, r, format);
    return r.right - r.left;
}

void AppendPart(std::string& out, const char* label, const std::string& value)
{
    if (!value.empty()) {
        out += label;
        out += value;
    }
}

void AppendListed(std::string& out, const std::string& value)
{
    if (value.empty()) {
        return;
    }
    if (!out.empty()) {
        out += ',';
    }
    out += value;
}

std::size_t CodePointLength(const std::string& text, std::size_t at)
{
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
        ++end;
    }
    return end - at;
}

void PutLE16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

void PutLE32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutLE16(out, value & 0xFFFFu);
    PutLE16(out, value >> 16);
}

} // namespace

CAppUtil* GetAppUtil()
{
    static CAppUtil instance;
    return &instance;
}

bool IsRectNotEmpty(int left, int top, int right, int bottom)
{
    return right > left && bottom > top;
}

int GetEncoderClsid(const std::string& mimeType, std::string& clsid)
{
    CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get();
    if (graphics == nullptr) {
        return -1;
    }
    const std::vector<TslImageEncoder> encoders = graphics->GetImageEncoders();
    for (std::size_t i = 0; i < encoders.size(); ++i) {
        if (encoders[i].mimeType == mimeType) {
            clsid = encoders[i].clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}

CTslBaseView* GetActiveBaseView()
{
    CActiveViewSource* source = ActiveViewSourceSlot::Get();
    if (source == nullptr) {
        return nullptr;
    }
    // Callers only test for the view; a frame caught half-built answers none.
    try {
        return source->GetActiveBaseView();
    } catch (...) {
        return nullptr;
    }
}

const std::uint8_t* LoadResourceBlock(int name, const std::string& type, std::uint32_t& size)
{
    size = 0;
    for (const TslResource& resource : GetResourceTable()) {
        if (resource.name != name || resource.type == nullptr || type != resource.type) {
            continue;
        }
        if (resource.data == nullptr || resource.size == 0) {
            return nullptr;
        }
        size = resource.size;
        return resource.data;
    }
    return nullptr;
}

int CAppUtil::SetPrinting(int printing)
{
    m_printing = printing;
    return m_printing;
}

std::string CAppUtil::GetProjectTitle()
{
    const std::string& path = GetProjectPath();
    if (!path.empty())
        return FileTitle(path);
    // A name typed by the user is not a file name: "J.R. Smith" keeps its
    // full stops and any slash it holds.
    return GetDefaultProjectName();
}

std::string CAppUtil::BuildProjectInfoText()
{
    CProjectInfo* info = GetProjectInfo();
    const CCustomer* customer = info->GetCustomer();
    std::string text = GetProjectTitle();

    AppendPart(text, "  ", info->GetPoNumber());

    std::string name = customer->GetFirstName();
    if (!name.empty() && !customer->GetLastName().empty()) {
        name += ' ';
    }
    name += customer->GetLastName();
    AppendPart(text, "  ", name);

    std::string phones;
    AppendPart(phones, "(h)", customer->GetHomePhone());
    AppendPart(phones, "(w)", customer->GetWorkPhone());
    AppendPart(phones, "(m)", customer->GetCellPhone());
    AppendPart(text, "  Tel:", phones);

    const bool siteEmpty = info->GetSiteStreet().empty() && info->GetSiteStreet2().empty()
        && info->GetSiteCity().empty() && info->GetSiteState().empty() && info->GetSiteZip().empty();
    std::string address;
    if (siteEmpty) {
        AppendListed(address, customer->GetStreet());
        AppendListed(address, customer->GetStreet2());
        AppendListed(address, customer->GetCity());
        AppendListed(address, customer->GetState());
        AppendListed(address, customer->GetCountry());
        AppendListed(address, customer->GetZip());
    } else {
        AppendListed(address, info->GetSiteStreet());
        AppendListed(address, info->GetSiteStreet2());
        AppendListed(address, info->GetSiteCity());
        AppendListed(address, info->GetSiteState());
        AppendListed(address, info->GetSiteCountry());
        AppendListed(address, info->GetSiteZip());
    }
    AppendPart(text, "  Add:", address);
    return text;
}

std::string CAppUtil::BuildScaleText(const std::string& scale)
{
    if (GetSystemSetting()->GetMeasurementSystem() == 1) {
        m_scaleText = scale + "CM" + " = 1" + "CM";
    } else {
        m_scaleText = scale + "\"" + " = 1" + "'";
    }
    return m_scaleText;
}

std::string CAppUtil::GetProfileName()
{
    return GetTslString(kProfileNameId);
}

void CAppUtil::RepaintActiveView(int erase)
{
    CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get();
    if (graphics == nullptr) {
        return;
    }
    // A repaint is only asked for; a window caught half-built or going away
    // must not end the operation that asked.
    try {
        graphics->InvalidateActiveView(m_frameWindow, erase != 0);
    } catch (...) {
    }
}

int CAppUtil::GetPlanExtent(TslRect& rect)
{
    TslPlanKindExtents kinds;
    if (CPlanSource* source = PlanSourceSlot::Get()) {
        source->GetKindExtents(kinds);
    }
    return UnitePlanExtent(kinds, rect);
}

int CAppUtil::UnitePlanExtent(const TslPlanKindExtents& kinds, TslRect& rect)
{
    const TslKindExtent* shapes[]
        = { &kinds.rooms, &kinds.roomGroups, &kinds.stairways, &kinds.comments, &kinds.rules };
    bool any = kinds.backgroundImages.count > 0;
    for (const TslKindExtent* kind : shapes) {
        any = any || kind->count > 0;
    }
    if (!any) {
        rect = TslRect {};
        return 0;
    }
    for (const TslKindExtent* kind : shapes) {
        if (kind->count > 0) {
            rect = Unite(rect, NormalisedRect(kind->rect));
        }
    }
    // A takeoff image helps on screen but is never printed.
    if (kinds.backgroundImages.count > 0 && m_printing == 0) {
        rect = Unite(rect, NormalisedRect(kinds.backgroundImages.rect));
    }
    return 1;
}

void CAppUtil::GetPointExtent(TslRect& out, CPolygonShape* outline)
{
    out = TslRect {};
    if (outline == nullptr) {
        return;
    }
    int minX = 1000000000;
    int minY = 1000000000;
    int maxX = -1000000000;
    int maxY = -1000000000;
    auto take = [&](const TslPoint& p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    };
    for (int i = 0; i < outline->GetPointCount(); ++i) {
        take(outline->GetPointAt(i));
    }
    for (int i = 0; i < outline->GetSideCount(); ++i) {
        if (CLineShape* side = outline->GetSideAt(i)) {
            take(side->GetMidPoint());
        }
    }
    // An outline without corners would otherwise come out inverted, which
    // normalises to a huge rectangle.
    if (minX > maxX) {
        return;
    }
    out = { minX, minY, maxX, maxY };
}

namespace {

// As the point extent of an outline, over the ring of a wall section: each
// side's head and middle.
TslRect GetSectionExtent(CWallSectionShape* section)
{
    TslRect out {};
    bool any = false;
    auto take = [&](const TslPoint& p) {
        if (!any) {
            out = { p.x, p.y, p.x, p.y };
            any = true;
            return;
        }
        out = { std::min(out.left, p.x), std::min(out.top, p.y), std::max(out.right, p.x),
            std::max(out.bottom, p.y) };
    };
    for (int i = 0; section != nullptr && i < section->GetSideCount(); ++i) {
        if (CLineShape* side = section->GetSide(i)) {
            take(side->GetHead());
            take(side->GetMidPoint());
        }
    }
    return out;
}

} // namespace

void CAppUtil::GetRoomExtent(TslRect& out, CShape* shape)
{
    out = TslRect {};
    CRoomShape* room = AsRoom(shape);
    if (room == nullptr) {
        return;
    }
    if (CFloorShape* floor = room->GetFloor()) {
        out = NormalisedRect(floor->GetBoundingRect());
    }
    CCeilingShape* ceiling = room->GetCeiling();
    if (ceiling != nullptr && ceiling->IsCeilingVisible() != 0 && ceiling->IsCeilingUsed() != 0) {
        out = Unite(out, NormalisedRect(ceiling->GetBoundingRect()));
    }
    for (int i = 0; i < room->GetWallCount(); ++i) {
        CWallShape* wall = room->GetWallAt(i);
        if (wall == nullptr || wall->IsWallUsed() == 0) {
            continue;
        }
        TslRect wallRect {};
        CPolygonShape* outline = wall->IsWallVisible() != 0 ? wall->GetWallOutlinePolygon() : nullptr;
        if (outline != nullptr) {
            GetPointExtent(wallRect, outline);
        } else {
            wallRect = GetSectionExtent(wall->GetWallSection());
        }
        out = Unite(out, NormalisedRect(wallRect));
        AddOpeningExtents(wall, out);
    }
}

void CAppUtil::AddOpeningExtents(CShape* shape, TslRect& rect)
{
    auto* wall = dynamic_cast<CWallShapeBase*>(shape);
    if (wall == nullptr) {
        return;
    }
    std::vector<CPolygonShape*> parts;
    for (int d = 0; d < wall->GetDoorCount(); ++d) {
        CDoorShape* door = wall->GetDoorAt(d);
        if (door == nullptr) {
            continue;
        }
        for (int j = 0; j < door->GetJambCount(); ++j) {
            parts.push_back(door->GetJamb(j));
        }
        for (int l = 0; l < door->GetLeafCount(); ++l) {
            parts.push_back(door->GetLeaf(l));
        }
    }
    for (int w = 0; w < wall->GetWindowCount(); ++w) {
        CWindowShape* window = wall->GetWindowAt(w);
        for (int f = 0; window != nullptr && f < window->GetFramePartCount(); ++f) {
            parts.push_back(window->GetFramePart(f));
        }
    }
    for (CPolygonShape* part : parts) {
        if (part == nullptr) {
            continue;
        }
        TslRect extent;
        GetPointExtent(extent, part);
        rect = Unite(rect, NormalisedRect(extent));
    }
}

void CAppUtil::GetRulesExtent(TslRect& out)
{
    out = TslRect {};
    CPlanSource* source = PlanSourceSlot::Get();
    CModelManager* model = source != nullptr ? source->GetModel() : nullptr;
    if (model == nullptr) {
        return;
    }
    bool first = true;
    for (int i = 0; i < model->GetRuleCount(nullptr); ++i) {
        CShape* rule = model->GetRuleAt(i, nullptr);
        if (rule == nullptr) {
            continue;
        }
        // A rule is a line: a flat rectangle must still count, so it does not
        // go through the union that skips empty rectangles.
        const TslRect r = NormalisedRect(rule->GetBoundingRect());
        out = first ? r : UniteRects(out, r);
        first = false;
    }
}

CModelingLayer* CAppUtil::FindLayerOfShape(CShape* shape)
{
    CPlanSource* source = PlanSourceSlot::Get();
    CModelManager* model = source != nullptr ? source->GetModel() : nullptr;
    if (shape == nullptr || model == nullptr) {
        return nullptr;
    }
    for (int l = 0; l < model->GetLayerCount(); ++l) {
        CModelingLayer* layer = model->GetLayerAt(l);
        if (layer == nullptr) {
            continue;
        }
        for (int i = 0; i < model->GetRoomCount(layer); ++i) {
            if (model->GetRoomAt(i, layer) == shape) {
                return layer;
            }
        }
        for (int i = 0; i < model->GetStairwayCount(layer); ++i) {
            if (model->GetStairwayAt(i, layer) == shape) {
                return layer;
            }
        }
    }
    return nullptr;
}

std::vector<std::uint8_t> CAppUtil::CaptureWindowDib(const CImageCanvas& image, int compression)
{
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    std::vector<std::uint8_t> dib;
    if (compression != 0 || width <= 0 || height <= 0) {
        return dib;
    }
    const std::uint32_t imageBytes
        = static_cast<std::uint32_t>(width) * static_cast<std::uint32_t>(height) * 4u;
    dib.reserve(40u + imageBytes);
    PutLE32(dib, 40u); // header size
    PutLE32(dib, static_cast<std::uint32_t>(width));
    PutLE32(dib, static_cast<std::uint32_t>(height)); // positive: bottom row first
    PutLE16(dib, 1u); // planes
    PutLE16(dib, 32u); // bits per pixel
    PutLE32(dib, 0u); // uncompressed
    PutLE32(dib, imageBytes);
    PutLE32(dib, 0u);
    PutLE32(dib, 0u);
    PutLE32(dib, 0u); // no colour table: 32-bit pixels need none
    PutLE32(dib, 0u);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            // Blue, green, red, then an unused byte.
            PutLE32(dib, image.GetPixel(x, y) & 0x00FFFFFFu);
        }
    }
    return dib;
}

void CAppUtil::PrintDib(CDeviceContext* printer, const TslRect* target, const CImageCanvas* image)
{
    if (printer == nullptr || target == nullptr || image == nullptr) {
        return;
    }
    if (printer->StretchImage(*image, *target)) {
        return;
    }
    CActivityLogBase* log = m_log != nullptr ? m_log : GetActivityLog();
    log->WriteEntry(kLogFunctionCheck, "StretchBlt");
    const std::vector<std::uint8_t> dib = CaptureWindowDib(*image, 0);
    if (!printer->StretchDibBits(dib, *target)) {
        log->WriteEntry(kLogFunctionCheck, "StretchDIBits");
    }
}

TslSize CAppUtil::MeasureLegend()
{
    CSystemSetting* settings = GetSystemSetting();
    CPlanSource* source = PlanSourceSlot::Get();
    CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get();
    std::unique_ptr<CDeviceContext> screen = graphics != nullptr ? graphics->GetScreenContext() : nullptr;
    m_screenContext = screen.get();

    CPlatformFont* previous = nullptr;
    int textHeight = 0;
    if (screen) {
        CFontDesc* font = settings->GetCutListFont();
        previous = screen->SelectFont(font != nullptr ? font->GetFont() : nullptr);
        textHeight = screen->GetTextHeight();
    }
    const int wallThickness = settings->GetDefWallThick();

    // Without a view there is no zoom yet; measure as at 100 %.
    CViewMapperBase* mapper = GetInstalledViewMapper();
    double zoom = mapper != nullptr ? mapper->GetZoom() : 1.0;
    if (!(zoom > 0.0)) {
        zoom = 1.0;
    }

    double band = kMinimumLegendBand;
    if (source != nullptr) {
        if (const CMaterialBase* material = source->GetCurrentMaterial()) {
            band = std::max(static_cast<double>(material->GetWidth()), kMinimumLegendBand);
        }
    }
    band += kLegendBandAllowance;

    const int textWidth = std::max(MeasureUsageText(screen.get()), MeasureCutList(screen.get()));
    const int legendWidth = static_cast<int>(textWidth * 200.0 / zoom + wallThickness) + 1000;
    const int legendHeight = static_cast<int>(textHeight * 400.0 / zoom) + static_cast<int>(band);

    const TslRect plan = source != nullptr ? source->GetExtent() : TslRect {};
    TslSize size;
    size.cx = legendWidth > plan.left ? legendWidth - plan.left : 0;
    size.cy = legendHeight > plan.top ? legendHeight - plan.top : 0;

    if (screen) {
        screen->SelectFont(previous);
    }
    m_screenContext = nullptr;
    return size;
}

namespace {

bool GetShownEstimate(TslLegendEstimate& estimate)
{
    CPlanSource* source = PlanSourceSlot::Get();
    return source != nullptr && GetViewFlags()->GetEstimateState() != 0
        && source->GetCurrentEstimate(estimate);
}

} // namespace

int CAppUtil::MeasureUsageText(CDeviceContext* dc)
{
    TslLegendEstimate estimate;
    if (dc == nullptr || !GetShownEstimate(estimate) || estimate.usageFlag == 0) {
        return 0;
    }
    CSystemSetting* settings = GetSystemSetting();
    const int system = settings->GetMeasurementSystem();
    const int unit = settings->GetMeasurementUnit();
    CUnitService* units = GetUnitService();
    std::string text;
    const int line1 = TextWidth(dc, "Material Usage =  (= )  ")
        + TextWidth(dc, units->FormatArea(text, estimate.usageArea, system, unit))
        + TextWidth(dc, units->FormatArea(text, estimate.usageArea * 0.1111111111111111, system, unit));
    const int line2 = TextWidth(dc, "Perimeter (Less Openings) = ")
        + TextWidth(dc, units->FormatLength(text, estimate.perimeterLessOpenings, system, unit, 0, 0));
    return std::max(line1, line2);
}

int CAppUtil::MeasureCutList(CDeviceContext* dc)
{
    TslLegendEstimate estimate;
    if (dc == nullptr || !GetShownEstimate(estimate) || estimate.material == nullptr) {
        return 0;
    }
    const int type = estimate.material->GetType();
    if (type != 0 && type != 1) {
        return 0;
    }
    return estimate.rollCutFlag != 0 ? MeasureRollCutList(dc, estimate) : MeasurePieceCutList(dc, estimate);
}

int CAppUtil::MeasureRollCutList(CDeviceContext* dc, const TslLegendEstimate& estimate)
{
    if (dc == nullptr) {
        return 0;
    }
    const int materialWidth = estimate.material != nullptr ? estimate.material->GetWidth() : 0;
    int widest = 0;
    int runningCut = 0;
    for (std::size_t lane = 0; lane < estimate.lanes.size(); ++lane) {
        const std::vector<int>& cuts = estimate.lanes[lane];
        if (cuts.empty()) {
            continue;
        }
        const int laneStart = cuts.front();
        for (std::size_t j = 1; j < cuts.size(); ++j) {
            ++runningCut;
            const int end = cuts[j];
            // The drawn list labels a cut by its own length and a running
            // number; measuring from the lane's start with the larger of the
            // two numbers is never narrower than what is drawn.
            int pieceWidth = 0;
            for (const TslLegendPiece& piece : estimate.pieces) {
                if (piece.bounds.left >= laneStart && piece.bounds.right <= end) {
                    pieceWidth = std::max(pieceWidth, MeasurePieceLabel(dc, piece));
                }
            }
            const int size = std::max(MeasureCutSize(dc, end - laneStart, materialWidth),
                MeasureCutSize(dc, end - cuts[j - 1], materialWidth));
            const int number = std::max(
                MeasureLaneNumber(dc, static_cast<int>(lane) + 1), MeasureLaneNumber(dc, runningCut));
            widest = std::max(widest, pieceWidth + size + number);
        }
    }
    return widest;
}

int CAppUtil::MeasurePieceCutList(CDeviceContext* dc, const TslLegendEstimate& estimate)
{
    if (dc == nullptr) {
        return 0;
    }
    const int materialWidth = estimate.material != nullptr ? estimate.material->GetWidth() : 0;
    int widest = 0;
    for (const TslLegendPiece& piece : estimate.pieces) {
        widest = std::max(
            widest, MeasurePieceLabel(dc, piece) + MeasureCutSize(dc, piece.bounds.Width(), materialWidth));
    }
    return widest;
}

int CAppUtil::MeasureLaneNumber(CDeviceContext* dc, int number)
{
    if (dc == nullptr) {
        return 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "(%d)     ", number);
    return TextWidth(dc, text);
}

int CAppUtil::MeasurePieceLabel(CDeviceContext* dc, const TslLegendPiece& piece)
{
    return dc == nullptr ? 0 : TextWidth(dc, piece.label + "  ");
}

int CAppUtil::MeasureCutSize(CDeviceContext* dc, int length, int width)
{
    if (dc == nullptr) {
        return 0;
    }
    CUnitService* units = GetUnitService();
    std::string text;
    const int lengthWidth = TextWidth(dc, units->FormatLength(text, length, 0, 0, 0, 0));
    const int widthWidth = TextWidth(dc, units->FormatLength(text, width, 0, 0, 0, 0));
    return lengthWidth + widthWidth + TextWidth(dc, " x ");
}

CFontDesc* CAppUtil::CreatePrinterFont(CDeviceContext* printer, int pointSize, const std::string& faceName)
{
    if (printer == nullptr) {
        return nullptr;
    }
    CFontDesc* font = GetFontFactory()->CreateFont();
    int screenDpi = kDefaultScreenDpi;
    if (m_screenContext != nullptr) {
        screenDpi = m_screenContext->GetDpiY();
    } else if (CGraphicsPlatform* graphics = GraphicsPlatformSlot::Get()) {
        if (std::unique_ptr<CDeviceContext> screen = graphics->GetScreenContext()) {
            screenDpi = screen->GetDpiY();
        }
    }
    if (screenDpi <= 0) {
        screenDpi = kDefaultScreenDpi;
    }
    const int printerDpi = printer->GetDpiY();
    font->SetPointSize(static_cast<int>(static_cast<double>(pointSize) * printerDpi / screenDpi + 0.5));
    font->SetFaceName(faceName);
    return font;
}

void CAppUtil::MeasureCharBox(CDeviceContext* dc, TslRect& out)
{
    if (dc == nullptr) {
        return;
    }
    out = TslRect {};
    dc->DrawText("W", out, kMeasureTextFormat);
}

void CAppUtil::InsetByTwoChars(CDeviceContext* dc, const TslPrintInfo* info, TslRect& rect)
{
    if (dc == nullptr || info == nullptr) {
        return;
    }
    TslRect box;
    MeasureCharBox(dc, box);
    rect.left = info->rectDraw.left + 2 * box.Width();
    rect.right = info->rectDraw.right - 2 * box.Width();
}

void CAppUtil::WrapTextToRect(CDeviceContext* dc, std::string& text, const TslRect& rect)
{
    if (dc == nullptr) {
        return;
    }
    const int limit = rect.Width();
    std::string done;
    std::string line;
    // Where each character of the current line starts, so that a break never
    // splits a character's bytes.
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = CodePointLength(text, at);
        if (text[at] == '\n') {
            done += line;
            done += '\n';
            line.clear();
            starts.clear();
            at += length;
            continue;
        }
        starts.push_back(line.size());
        line.append(text, at, length);
        at += length;
        while (starts.size() >= 2 && TextWidth(dc, line) > limit) {
            // The last two characters go to the next line; a line of two
            // gives up only its last, and a single character too wide for the
            // rectangle stays alone on its line, so the wrapping always ends.
            const std::size_t keep = starts.size() >= 3 ? starts.size() - 2 : 1;
            const std::size_t cut = starts[keep];
            done.append(line, 0, cut);
            done += '\n';
            line.erase(0, cut);
            std::vector<std::size_t> rest;
            for (std::size_t k = keep; k < starts.size(); ++k) {
                rest.push_back(starts[k] - cut);
            }
            starts.swap(rest);
        }
    }
    text = done + line;
}

void CAppUtil::DrawPrintPageFrame(CDeviceContext* printer, const TslPrintInfo* info, TslRect& margins)
{
    if (printer == nullptr || info == nullptr) {
        return;
    }
    CFontDesc* font = CreatePrinterFont(printer, kPrinterPointSize, GetTslString(kPrinterFaceId));
    CPlatformFont* previous = printer->SelectFont(font->GetFont());

    TslRect box;
    MeasureCharBox(printer, box);
    const int charHeight = box.Height();
    const TslRect& draw = info->rectDraw;
    const TslRect deflated { draw.left + margins.left, draw.top + margins.top, draw.right - margins.right,
        draw.bottom - margins.bottom };
    const bool hasArea = IsRectNotEmpty(deflated.left, deflated.top, deflated.right, deflated.bottom);

    if (GetSystemSetting()->GetPrintProjectInfo() != 0) {
        std::string text = BuildProjectInfoText();
        if (hasArea) {
            WrapTextToRect(printer, text, deflated);
            TslRect measured = deflated;
            printer->DrawText(text, measured, kMeasureTextFormat);
            const int height = measured.Height();
            margins.top = std::max(margins.top, height + 2 * charHeight);
            // The margins count from the drawing rectangle's edges.
            TslRect place { deflated.left, draw.top + margins.top - charHeight - height, deflated.right,
                draw.top + margins.top - charHeight };
            printer->DrawText(text, place, DT_LEFT);
        } else {
            TslRect place = draw;
            place.top += charHeight;
            InsetByTwoChars(printer, info, place);
            printer->DrawText(text, place, DT_LEFT);
        }
    }

    if (m_printOption != 0 && hasArea) {
        const std::string text = "Scale: " + BuildScaleText(m_printScale);
        TslRect measured = deflated;
        printer->DrawText(text, measured, kMeasureTextFormat);
        const int height = measured.Height();
        margins.bottom = std::max(margins.bottom, height + 2 * charHeight);
        TslRect place;
        place.left = deflated.left;
        place.right = deflated.right;
        place.top = draw.bottom - margins.bottom + charHeight;
        place.bottom = place.top + height;
        printer->DrawText(text, place, DT_LEFT);
    }

    const std::string company = GetTslString(kCompanyLineId);
    if (hasArea) {
        TslRect measured = deflated;
        printer->DrawText(company, measured, kMeasureTextFormat | DT_RIGHT);
        const int height = measured.Height();
        const int width = measured.Width();
        margins.bottom = std::max(margins.bottom, height + 2 * charHeight);
        TslRect place;
        place.right = draw.right - margins.right;
        place.left = place.right - width;
        place.top = draw.bottom - margins.bottom + charHeight;
        place.bottom = place.top + height;
        printer->DrawText(company, place, DT_RIGHT);
    } else {
        TslRect place { draw.left, draw.bottom - 2 * charHeight, draw.right, draw.bottom - charHeight };
        InsetByTwoChars(printer, info, place);
        printer->DrawText(company, place, DT_RIGHT);
    }

    printer->SelectFont(previous);
    GetFontFactory()->ReleaseFont(font);
}
