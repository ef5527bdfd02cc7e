#include "reports/print/ReportPrinter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Print/DefaultPaper.h"
#include "platform/MessageBox.h"
#include "platform/MessageHelper.h"
#include "platform/qt/DialogRunner.h"
#include "reports/print/ReportPage.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPageLayout>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace {

constexpr unsigned kExportFailedId = 41797u;
constexpr int kScreenDpi = 96;

TslRect PageRect(const QPaintDevice* device)
{
    return { 0, 0, device->width(), device->height() };
}

QPrinter* g_printer = nullptr;

} // namespace

QPrinter* CReportPrinter::GetPrinter()
{
    if (g_printer != nullptr)
        return g_printer;
    static QPrinter* own = [] {
        static QPrinter made;
        CDefaultPaper::Apply(&made);
        return &made;
    }();
    return own;
}

void CReportPrinter::SetPrinter(QPrinter* printer)
{
    g_printer = printer;
}

int CReportPrinter::Orientation(CReportPage& report)
{
    TslPrintInfo info;
    report.OnPreparePrinting(&info);
    return info.orientation;
}

int CReportPrinter::Layout(CReportPage& report, CMemDC& dc, TslPrintInfo& info)
{
    info.nMinPage = 1;
    info.nMaxPage = 0;
    info.rectDraw = PageRect(dc.GetPainter()->device());
    report.OnBeginPrinting(&dc, &info);
    return info.nMaxPage;
}

void CReportPrinter::DrawPage(CReportPage& report, CMemDC& dc, TslPrintInfo& info, int page)
{
    info.nCurPage = page;
    QPainter* painter = dc.GetPainter();
    painter->save();
    report.OnPrint(&dc, &info);
    painter->restore();
}

int CReportPrinter::PrintReport(CReportPage* report, QPrinter* printer)
{
    if (report == nullptr || printer == nullptr)
        return 0;
    printer->setPageOrientation(Orientation(*report) == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    CMemDC dc(printer);
    if (!dc.GetPainter()->isActive())
        return 0;
    TslPrintInfo info;
    info.printing = true;
    const int count = Layout(*report, dc, info);
    for (int page = 1; page <= count; ++page) {
        if (page > 1 && !printer->newPage())
            return page - 1;
        DrawPage(*report, dc, info, page);
    }
    return count;
}

int CReportPrinter::WritePdf(CReportPage& report, const std::string& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    // The sheet of the program's printer: the default paper or the page
    // setup's choice, as a printout would have.
    printer.setPageSize(GetPrinter()->pageLayout().pageSize());
    return PrintReport(&report, &printer);
}

void CReportPrinter::PreviewReport(CReportPage* report, QPrinter* printer, QWidget* dialog)
{
    if (report == nullptr || printer == nullptr)
        return;
    // The preview stands over the dialog that started it. Hiding that
    // dialog would end its modal run: the proposal would close under the
    // user at every preview.
    QPrintPreviewDialog preview(printer, dialog);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
        [report](QPrinter* target) { PrintReport(report, target); });
    // Left to itself the preview opens at its tool bar's size, a strip with
    // no page in it: it takes most of the screen instead, a whole page at
    // the zoom that fits.
    const QScreen* screen = dialog != nullptr ? dialog->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect available = screen->availableGeometry();
        preview.resize(available.width() * 3 / 4, available.height() * 7 / 8);
    }
    RunDialog(preview);
    if (dialog != nullptr)
        dialog->activateWindow();
}

bool CReportPrinter::SplitPageName(const std::string& target, std::string& base, std::string& extension)
{
    // Only the file name is split: a dot in a folder name is no extension.
    const std::size_t slash = target.find_last_of("/\\");
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = target.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return false;
    base = target.substr(0, dot);
    extension = target.substr(dot);
    return true;
}

std::string CReportPrinter::PageFileName(const std::string& base, const std::string& extension, int page, int pages)
{
    if (pages == 1)
        return base + extension;
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, "[page%d]", page);
    return std::string(base).append(suffix).append(extension);
}

int CReportPrinter::ExportPagesAsJpeg(CReportPage* report, const std::string& target, std::vector<std::string>* written)
{
    if (report == nullptr)
        return 0;
    std::string base;
    std::string extension;
    if (!SplitPageName(target, base, extension)) {
        GetMessageHelper()->Warning(kExportFailedId, MB_OK);
        return -1;
    }
    TslPrintInfo info;
    // The printer's sheet on the screen: one report unit is one pixel.
    QPageLayout sheet(GetPrinter()->pageLayout().pageSize(),
        Orientation(*report) == 2 ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    QImage screen(sheet.fullRectPixels(kScreenDpi).size(), QImage::Format_RGB32);
    screen.setDotsPerMeterX(static_cast<int>(std::lround(kScreenDpi / 0.0254)));
    screen.setDotsPerMeterY(static_cast<int>(std::lround(kScreenDpi / 0.0254)));
    int pages = 0;
    {
        CMemDC dc(&screen);
        info.printing = false;
        pages = Layout(*report, dc, info);
    }
    QSize size = report->GetLogicalPageSize();
    if (size.isEmpty())
        size = screen.size();
    int count = 0;
    for (int page = 1; page <= pages; ++page) {
        const std::string name = PageFileName(base, extension, page, pages);
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            CMemDC dc(&picture);
            DrawPage(*report, dc, info, page);
        }
        // Each page replaces its file only once it is written whole.
        QSaveFile file(QString::fromStdString(name));
        if (!file.open(QIODevice::WriteOnly))
            continue;
        QImageWriter writer(&file, "jpeg");
        if (!writer.write(picture) || !file.commit())
            continue;
        ++count;
        if (written != nullptr)
            written->push_back(name);
    }
    return count;
}
