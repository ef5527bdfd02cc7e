#include "FloorPlan/Print/PlanPrinter.h"

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Print/FreshOutputFile.h"
#include "FloorPlan/Print/PrintPageLayout.h"
#include "FloorPlan/TslBaseView.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "core/SystemSetting.h"
#include "platform/qt/DialogRunner.h"
#include "platform/qt/QtDeviceContext.h"
#include "projectfile/AppUtil.h"
#include "projectfile/ProjectState.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

#include <cmath>

namespace {

QRect PaintRect(QPrinter* printer)
{
    const QRect rect = printer->pageLayout().paintRectPixels(printer->resolution());
    return { 0, 0, rect.width(), rect.height() };
}

TslRect ToTslRect(const QRect& rect)
{
    return { rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height() };
}

bool IsMetric()
{
    return GetSystemSetting()->GetMeasurementSystem() == 1;
}

} // namespace

CPlanPrinter::CPlanPrinter(CTslBaseView* view)
    : m_view(view)
{
}

int CPlanPrinter::MarginToDialog(int margin, bool metric)
{
    if (metric)
        return margin * 10;
    return static_cast<int>(std::lround(margin * 1000.0 / 254.0));
}

int CPlanPrinter::MarginFromDialog(int value, bool metric)
{
    if (metric)
        return value / 10;
    return static_cast<int>(std::lround(value * 254.0 / 1000.0));
}

int CPlanPrinter::CountPages(QPrinter* printer, bool fit)
{
    if (printer == nullptr)
        return 1;
    const int dpi = printer->resolution();
    // The page frame is measured with the printer's resolution on a page
    // that draws nothing.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    probe.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    QPainter painter(&probe);
    CQtDeviceContext dc(&painter);
    TslPrintInfo info;
    info.rectDraw = ToTslRect(PaintRect(printer));
    info.nCurPage = 1;
    GetPrintPageLayout()->CalcPrintablePageSize(&dc, dpi, &info, fit);
    return static_cast<int>(GetPrintPageLayout()->CalcPrintPageGrid());
}

int CPlanPrinter::PreparePrinting(QPrinter* printer, bool fit)
{
    GetAppUtil()->SetPrinting(1);
    // A second preparation (the preview's orientation change) keeps the
    // position the view had before the first.
    if (!m_prepared) {
        m_scrollX = m_view->horizontalScrollBar()->value();
        m_scrollY = m_view->verticalScrollBar()->value();
        m_prepared = true;
    }
    m_view->verticalScrollBar()->setValue(0);
    m_view->horizontalScrollBar()->setValue(0);
    m_view->GetTransform()->SetOriginFromDevice(0, 0);
    m_pageCount = CountPages(printer, fit);
    return m_pageCount;
}

void CPlanPrinter::BeginPrinting()
{
    if (CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord())
        record->m_printing = 1;
    GetAppUtil()->SetPrinting(1);
}

void CPlanPrinter::ScrollBack()
{
    m_view->verticalScrollBar()->setValue(m_scrollY);
    m_view->horizontalScrollBar()->setValue(m_scrollX);
    m_prepared = false;
}

void CPlanPrinter::EndPrinting()
{
    ScrollBack();
    if (CEstimateRecord* record = GetLayoutCache()->GetCurrentRecord())
        record->m_printing = 0;
    GetAppUtil()->SetPrinting(0);
    m_view->viewport()->update();
}

void CPlanPrinter::PrintPage(QPainter* painter, int dpi, const QRect& pageRect, int page)
{
    if (painter == nullptr || dpi <= 0)
        return;
    CPrintPageLayout* layout = GetPrintPageLayout();
    const TslPageGrid grid = layout->GetGrid();
    CViewTransform* transform = m_view->GetTransform();
    const double zoom = transform->GetZoom();

    TslPrintInfo info;
    info.rectDraw = ToTslRect(pageRect);
    info.nCurPage = page;
    TslRect margins = GetPrintMarginsInPixels(dpi);
    CQtDeviceContext frame(painter);
    GetAppUtil()->DrawPrintPageFrame(&frame, &info, margins);
    const QRect target(pageRect.left() + margins.left, pageRect.top() + margins.top,
        pageRect.width() - margins.left - margins.right, pageRect.height() - margins.top - margins.bottom);
    if (target.width() <= 0 || target.height() <= 0)
        return;
    const int pageWidth = target.width() * 96 / dpi;
    const int pageHeight = target.height() * 96 / dpi;
    layout->SetPageSize(pageWidth, pageHeight);
    if (grid.firstRowPages <= 0 || grid.planColumns <= 0 || pageWidth <= 0 || pageHeight <= 0)
        return;
    // The plan is drawn at the scale the page grid was cut for.
    transform->SetZoom(layout->GetPrintZoom());

    // Drawn straight onto the page at the device's resolution, in 96-dpi
    // canvas pixels, so that the printout keeps its lines and text.
    painter->save();
    painter->translate(target.topLeft());
    {
        CMemDC dc(painter, QRect(0, 0, pageWidth, pageHeight), target.width() / static_cast<double>(pageWidth));
        dc.SetTransform(transform);
        const int columns = grid.planColumns;
        auto planSquare = [&](int p) {
            m_view->DrawModelAt(&dc, { ((p - 1) % columns) * pageWidth, ((p - 1) / columns) * pageHeight });
        };
        if (page > grid.firstRowPages) {
            planSquare(page + (columns - grid.firstRowPages));
        } else if (page <= columns || grid.columns < 2 || grid.legendColumns == 0 || grid.blocksPerPage == 0) {
            planSquare(page);
        } else {
            // A page of stacked side blocks in the first row.
            const int perPage = grid.blocksPerPage;
            int count = perPage;
            if (page == grid.firstRowPages) {
                count = grid.legendColumns % perPage;
                if (count == 0)
                    count = perPage;
            }
            const int first = (page - columns - 1) * perPage + 1 + columns;
            for (int i = 0; i < count; ++i) {
                const int x = ((first + i - 1) % (grid.columns + 1)) * pageWidth;
                const int y = -(i * pageHeight / perPage);
                m_view->DrawModelAt(&dc, { x, y });
            }
        }
        dc.SetTransform(nullptr);
    }
    painter->restore();
    transform->SetZoom(zoom);
}

int CPlanPrinter::PrintPages(QPrinter* printer, int from, int to)
{
    if (printer == nullptr)
        return 0;
    if (from <= 0 || to <= 0) {
        from = 1;
        to = m_pageCount;
    }
    to = std::min(to, m_pageCount);
    QPainter painter;
    if (!painter.begin(printer))
        return 0;
    const QRect pageRect = PaintRect(printer);
    int printed = 0;
    for (int page = from; page <= to; ++page) {
        if (printed > 0)
            printer->newPage();
        try {
            PrintPage(&painter, printer->resolution(), pageRect, page);
        } catch (...) {
            // One failed page does not end the job.
        }
        ++printed;
    }
    painter.end();
    return printed;
}

bool CPlanPrinter::OnFilePrint(QPrinter* printer)
{
    const int pages = PreparePrinting(printer, false);
    // The plan under the dialog keeps showing what the user was looking at,
    // not the page layout's origin; the job prepares again once chosen.
    ScrollBack();
    GetAppUtil()->SetPrinting(0);
    // The last print to a file is kept: the dialog offers a new name.
    OfferFreshOutputFile(*printer, QFileInfo(QString::fromStdString(GetProjectFileName())).completeBaseName());
    QPrintDialog dialog(printer, m_view);
    dialog.setMinMax(1, pages);
    dialog.setFromTo(1, pages);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    PreparePrinting(printer, false);
    // The window under the closed dialog repaints before the job holds the
    // event loop, so it does not show the dialog's shape in black.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    BeginPrinting();
    int from = 0;
    int to = 0;
    if (printer->printRange() == QPrinter::PageRange) {
        from = printer->fromPage();
        to = printer->toPage();
    }
    PrintPages(printer, from, to);
    EndPrinting();
    return true;
}

bool CPlanPrinter::OnPageSetup(QPrinter* printer)
{
    CSystemSetting* settings = GetSystemSetting();
    const bool metric = IsMetric();
    // Dialog units per unit of the page layout: hundredths of a millimetre
    // or thousandths of an inch.
    const QPageLayout::Unit unit = metric ? QPageLayout::Millimeter : QPageLayout::Inch;
    const double scale = metric ? 100.0 : 1000.0;
    const QMarginsF shown(MarginToDialog(settings->GetPageMarginLeft(), metric) / scale,
        MarginToDialog(settings->GetPageMarginTop(), metric) / scale,
        MarginToDialog(settings->GetPageMarginRight(), metric) / scale,
        MarginToDialog(settings->GetPageMarginBottom(), metric) / scale);
    printer->setPageMargins(shown, unit);
    QPageSetupDialog dialog(printer, m_view);
    if (RunDialog(dialog) != QDialog::Accepted)
        return false;
    const QMarginsF chosen = printer->pageLayout().margins(unit);
    auto back = [&](double value) {
        return MarginFromDialog(static_cast<int>(std::lround(value * scale)), metric);
    };
    settings->SetPageMarginLeft(back(chosen.left()));
    settings->SetPageMarginTop(back(chosen.top()));
    settings->SetPageMarginRight(back(chosen.right()));
    settings->SetPageMarginBottom(back(chosen.bottom()));
    return true;
}
