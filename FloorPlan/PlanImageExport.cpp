#include "FloorPlan/PlanImageExport.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Paint/ModelDrawer.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/LegendPainter.h"
#include "FloorPlan/Print/PrintPageLayout.h"
#include "FloorPlan/State/StateDrawMgr.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelMove.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "core/SystemSetting.h"
#include "core/TslException.h"
#include "platform/FileDialog.h"
#include "platform/MessageHelper.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectState.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr char kSourceName[] = "FloorPlan\\TslBaseView";
constexpr int kExportFailureLine = 2812;
// World units per device pixel of an estimate block at zoom 1.
constexpr int kWorldPerPagePixel = 200;
constexpr char kNothingToExport[] = "The plan is empty: there is nothing to export.";

} // namespace

bool AskJpegSavePath(std::string* path)
{
    CFileDialogPlatform* dialog = FileDialogSlot::Get();
    // Without a folder of its own the picture goes beside the project.
    std::string folder = GetSystemSetting()->GetExportDiagramImageDir();
    if (folder.empty())
        folder = GetProjectFolder();
    return dialog != nullptr && dialog->AskSavePath("JPEG Files (*.jpeg)|*.jpeg||", ".jpeg", folder, std::string(), path);
}

CPlanImageExport::CPlanImageExport(CTslBaseView* view)
    : m_view(view)
{
}

QSize CPlanImageExport::PictureSize(int width, int height, double* zoomFactor)
{
    *zoomFactor = 1.0;
    if (width <= 0 || height <= 0)
        return {};
    const double ratio = static_cast<double>(width) / height;
    int w = 0;
    int h = 0;
    if (ratio < 1.0) {
        h = std::min(height, kLongestSide);
        w = static_cast<int>(h * ratio);
    } else {
        w = std::min(width, kLongestSide);
        h = static_cast<int>(w / ratio);
    }
    const int longer = std::max(width, height);
    if (longer >= kLongestSide)
        *zoomFactor = static_cast<double>(kLongestSide) / longer;
    return { w + kMargin, h + kMargin };
}

bool CPlanImageExport::Run()
{
    std::string target = m_exportPath;
    if (m_silent == 0) {
        std::string chosen;
        if (!AskJpegSavePath(&chosen)) {
            m_silent = 0;
            m_exportGrid = 1;
            return false;
        }
        target = chosen;
    }
    bool written = false;
    if (target.empty()) {
        GetMessageHelper()->NotifyText(kNothingToExport);
    } else {
        written = Write(target);
    }
    m_silent = 0;
    m_exportGrid = 1;
    return written;
}

void CPlanImageExport::GrowForEstimate(int& width, int& height) const
{
    // The legend painter records the height of what it drew; the picture
    // keeps at least that much width for it.
    width = std::max(width, GetAppUtil()->GetLegendHeight());
    const CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord();
    if (record == nullptr)
        return;
    const CViewTransform* transform = m_view->GetTransform();
    const int layoutWidth = CPrintPageLayout::GetCutSheetWidth(record);
    width = std::max(width, transform->WorldLengthToDevice(layoutWidth, 0).cx);
    int blocks = static_cast<int>(
        (CPrintPageLayout::GetMeasuredHeight(record) / kWorldPerPagePixel) * transform->GetZoom());
    // The estimate figures are drawn only while the record shows its data.
    if (record->m_carriedOver != 0)
        blocks += record->m_estimateDataHeight;
    blocks += record->m_cutListHeight;
    height = std::max(height, blocks);
}

bool CPlanImageExport::Write(const std::string& target)
{
    CViewTransform* transform = m_view->GetTransform();
    const double zoom = transform->GetZoom();
    const int printing = GetAppUtil()->IsPrinting();
    QScrollBar* horizontal = m_view->horizontalScrollBar();
    QScrollBar* vertical = m_view->verticalScrollBar();
    const int scrollX = horizontal->value();
    const int scrollY = vertical->value();
    const TslPoint origin = transform->GetDeviceOrigin();
    bool written = false;
    bool empty = false;
    try {
        horizontal->setValue(0);
        vertical->setValue(0);
        transform->SetOriginFromDevice(0, 0);
        TslRect extent {};
        if (GetAppUtil()->GetPlanExtent(extent) == 0) {
            empty = true;
        } else {
            if (extent.left < 0 || extent.top < 0) {
                ShiftModelToPositive(GetModelManager(), extent);
                GetAppUtil()->GetPlanExtent(extent);
            }
            const TslPoint corner = transform->WorldToDevice(extent.right, extent.bottom);
            int width = corner.x;
            int height = corner.y;
            if (GetViewFlags()->GetEstimateState() == 1 && LayoutOnCurrentFloor()) {
                // Drawn for paper, the plan moves right and down beside the
                // legend; the picture takes that move too, or the plan's far
                // side is cut off.
                const TslSize legend = GetAppUtil()->MeasureLegend();
                const TslSize move = transform->WorldLengthToDevice(legend.cx, legend.cy);
                width += move.cx;
                height += move.cy;
                GrowForEstimate(width, height);
            }
            double factor = 1.0;
            const QSize size = PictureSize(width, height, &factor);
            if (size.isEmpty()) {
                empty = true;
            } else {
                if (factor != 1.0)
                    m_view->SetZoom(static_cast<float>(zoom * factor));
                transform->SetOriginFromDevice(0, 0);
                QImage picture(size, QImage::Format_RGB32);
                // The canvas lays the background colour over the picture
                // before drawing, as it does on the screen.
                picture.fill(Qt::white);
                GetAppUtil()->SetPrinting(1);
                {
                    CMemDC dc(&picture);
                    dc.SetTransform(transform);
                    if (GetViewFlags()->GetEstimateState() != 1 && m_exportGrid != 0)
                        m_view->DrawGrid(dc);
                    GetModelDrawer()->DrawModel(&dc);
                    GetStateDrawMgr()->DrawStates(&dc);
                    dc.SetTransform(nullptr);
                }
                // Written beside the target and put in its place only once
                // the whole picture is encoded.
                QSaveFile file(QString::fromStdString(target));
                if (file.open(QIODevice::WriteOnly)) {
                    QImageWriter writer(&file, "jpeg");
                    if (writer.write(picture))
                        written = file.commit();
                    else
                        file.cancelWriting();
                }
            }
        }
    } catch (const std::exception& error) {
        GetTslException()->Fill(2, kSourceName, kExportFailureLine, &error, kNoErrorMessageId, 3)->WriteToLog();
    } catch (...) {
        GetTslException()->Fill(2, kSourceName, kExportFailureLine, nullptr, kNoErrorMessageId, 3)->WriteToLog();
    }
    m_view->SetZoom(static_cast<float>(zoom));
    vertical->setValue(scrollY);
    horizontal->setValue(scrollX);
    transform->SetOriginFromDevice(origin.x, origin.y);
    GetAppUtil()->SetPrinting(printing);
    m_view->viewport()->update();
    if (empty)
        GetMessageHelper()->NotifyText(kNothingToExport);
    return written;
}
