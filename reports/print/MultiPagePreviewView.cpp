#include "reports/print/MultiPagePreviewView.h"

#include "FloorPlan/Print/PrintPageLayout.h"
#include "FloorPlan/TslBaseView.h"
#include "core/SystemSetting.h"
#include "platform/qt/DialogRunner.h"
#include "projectfile/AppUtil.h"
#include "reports/print/PrintOptionsDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The resolution the preview lays the sheet out in.
constexpr int kPreviewDpi = 96;

// Draws the preview's current page, scaled to fit the area.
class CPageArea : public QWidget {
public:
    explicit CPageArea(CMultiPagePreviewView* preview)
        : m_preview(preview)
    {
        setMinimumSize(320, 240);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::darkGray);
        const QSize sheet = m_preview->SheetSize();
        if (sheet.isEmpty())
            return;
        const QSize fitted = sheet.scaled(size() - QSize(20, 20), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        // Drawn at the size shown and the screen's pixels, so that the page's
        // lines and text are as sharp as on paper rather than shrunk.
        const QImage page = m_preview->RenderPage(m_preview->GetCurrentPage(),
            fitted.width() * devicePixelRatioF() / sheet.width(), devicePixelRatioF());
        if (page.isNull())
            return;
        painter.drawImage(target, page);
        painter.setPen(Qt::black);
        painter.drawRect(target.adjusted(0, 0, -1, -1));
    }

private:
    CMultiPagePreviewView* m_preview;
};

bool IsMetric()
{
    return GetSystemSetting()->GetMeasurementSystem() == 1;
}

} // namespace

CMultiPagePreviewView::CMultiPagePreviewView(CTslBaseView* view, QPrinter* printer, QWidget* parent)
    : QDialog(parent)
    , m_planPrinter(view)
    , m_printer(printer)
{
    setWindowTitle(QStringLiteral("Print Preview"));
    // Every preview starts in landscape.
    m_printer->setPageOrientation(QPageLayout::Landscape);

    auto* print = new QPushButton(QStringLiteral("Print"));
    auto* prev = new QPushButton(QStringLiteral("Prev"));
    auto* next = new QPushButton(QStringLiteral("Next"));
    m_scale = new QPushButton(QStringLiteral("Scale"));
    m_zoomBox = new QLineEdit;
    m_zoomBox->setReadOnly(true);
    m_zoomBox->setAlignment(Qt::AlignCenter);
    m_zoomBox->setMaximumWidth(80);
    auto* close = new QPushButton(QStringLiteral("&Close"));
    m_landscape = new QCheckBox(QStringLiteral("Landscape"));
    m_landscape->setChecked(true);
    m_pageBox = new QLineEdit;
    m_pageBox->setReadOnly(true);
    m_pageBox->setAlignment(Qt::AlignCenter);
    m_pageBox->setMaximumWidth(80);
    auto* toolbar = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*> { print, prev, next, m_scale, m_zoomBox, close,
             m_landscape, m_pageBox })
        toolbar->addWidget(widget);
    toolbar->addStretch(1);

    m_pageArea = new CPageArea(this);
    m_pageBar = new QScrollBar(Qt::Vertical);
    auto* body = new QHBoxLayout;
    body->addWidget(m_pageArea, 1);
    body->addWidget(m_pageBar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addLayout(body, 1);
    resize(900, 700);

    connect(print, &QPushButton::clicked, this, [this] { done(kPrintFromPreview); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(prev, &QPushButton::clicked, this, &CMultiPagePreviewView::PrevPage);
    connect(next, &QPushButton::clicked, this, &CMultiPagePreviewView::NextPage);
    connect(m_scale, &QPushButton::clicked, this, &CMultiPagePreviewView::ShowScaleMenu);
    connect(m_landscape, &QCheckBox::clicked, this, [this](bool checked) { SetLandscape(checked); });
    connect(m_pageBar, &QScrollBar::valueChanged, this, [this](int value) {
        if (value != m_currentPage)
            GoToPage(value);
    });

    GetPrintPageLayout()->SetPrintZoom(1.0);
    Relayout(true);
}

CMultiPagePreviewView::~CMultiPagePreviewView()
{
    m_planPrinter.EndPrinting();
    // No page is measured until the next preview or print job.
    GetPrintPageLayout()->SetPageSize(0, 0);
}

std::vector<TslScaleEntry> CMultiPagePreviewView::ScaleEntries()
{
    std::vector<TslScaleEntry> entries;
    if (GetAppUtil()->GetPrintOption() != 1) {
        static const char* const kTexts[] = { "25 %", "30 %", "35 %", "40 %", "45 %", "50 %", "55 %", "60 %",
            "65 %", "70 %", "75 %", "80 %", "85 %", "90 %", "95 %", "100 %" };
        for (int i = 0; i < 16; ++i)
            entries.push_back({ 32845 + i, kTexts[i], (25 + 5 * i) / 100.0 });
        return entries;
    }
    if (!IsMetric()) {
        static const struct {
            int id;
            const char* text;
            double scale;
        } kBlueprint[] = { { 32924, "1/64", 1.0 / 64 }, { 32921, "1/32", 1.0 / 32 }, { 32920, "1/16", 1.0 / 16 },
            { 32923, "3/32", 3.0 / 32 }, { 32919, "1/8", 1.0 / 8 }, { 32922, "3/16", 3.0 / 16 },
            { 32917, "1/4", 1.0 / 4 }, { 32927, "3/8", 3.0 / 8 }, { 32918, "1/2", 1.0 / 2 },
            { 32928, "5/8", 5.0 / 8 }, { 32929, "3/4", 3.0 / 4 }, { 32930, "7/8", 7.0 / 8 } };
        for (const auto& entry : kBlueprint)
            entries.push_back({ entry.id, entry.text, CPrintPageLayout::ScaleToZoom(entry.scale) });
        return entries;
    }
    static const struct {
        int id;
        const char* text;
        int n;
    } kMetric[] = { { 32931, "1/3000", 3000 }, { 32932, "1/2000", 2000 }, { 32933, "1/1000", 1000 },
        { 32934, "1/500", 500 }, { 32935, "1/300", 300 }, { 32936, "1/200", 200 }, { 32937, "1/100", 100 },
        { 32938, "1/50", 50 }, { 32939, "1/30", 30 }, { 32940, "1/20", 20 }, { 32941, "1/10", 10 } };
    for (const auto& entry : kMetric)
        entries.push_back({ entry.id, entry.text, CPrintPageLayout::ScaleToZoom(1.0 / entry.n) });
    return entries;
}

void CMultiPagePreviewView::ShowScaleMenu()
{
    QMenu menu(this);
    for (const TslScaleEntry& entry : ScaleEntries())
        menu.addAction(QString::fromLatin1(entry.text))->setData(entry.commandId);
    QAction* chosen = menu.exec(m_scale->mapToGlobal(m_scale->rect().bottomLeft()));
    if (chosen != nullptr)
        ChooseScale(chosen->data().toInt());
}

bool CMultiPagePreviewView::ChooseScale(int commandId)
{
    for (const TslScaleEntry& entry : ScaleEntries()) {
        if (entry.commandId != commandId)
            continue;
        CPrintPageLayout* layout = GetPrintPageLayout();
        layout->SetPrintZoom(entry.zoom);
        layout->SetZoomTextOnly(entry.text);
        m_zoomBox->setText(QString::fromLatin1(entry.text));
        m_totalPages = static_cast<int>(layout->CalcPrintPageGrid());
        m_currentPage = 1;
        UpdatePageText(1);
        return true;
    }
    return false;
}

void CMultiPagePreviewView::Relayout(bool fit)
{
    m_totalPages = std::max(1, m_planPrinter.PreparePrinting(m_printer, fit));
    CPrintPageLayout* layout = GetPrintPageLayout();
    m_zoomBox->setText(QString::fromStdString(layout->GetZoomText()));
    UpdatePageText(std::min(m_currentPage, m_totalPages));
}

void CMultiPagePreviewView::SetLandscape(bool landscape)
{
    m_landscape->setChecked(landscape);
    m_printer->setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    // The new orientation fits the plan again; in blueprint printing the
    // scale goes back to 1/8 or 1/100.
    Relayout(true);
    GetPrintPageLayout()->SetZoomText(GetPrintPageLayout()->GetZoomValue());
    if (GetAppUtil()->GetPrintOption() == 1)
        m_totalPages = static_cast<int>(GetPrintPageLayout()->CalcPrintPageGrid());
    m_zoomBox->setText(QString::fromStdString(GetPrintPageLayout()->GetZoomText()));
    UpdatePageText(std::min(m_currentPage, m_totalPages));
}

void CMultiPagePreviewView::GoToPage(int page)
{
    UpdatePageText(std::clamp(page, 1, m_totalPages));
}

void CMultiPagePreviewView::UpdatePageText(int page)
{
    m_currentPage = std::clamp(page, 1, std::max(1, m_totalPages));
    m_pageBox->setText(PageText());
    const QSignalBlocker blocker(m_pageBar);
    m_pageBar->setRange(1, m_totalPages);
    // Page up and down move by a tenth of the pages, rounded up.
    m_pageBar->setPageStep(std::max(1, (m_totalPages - 1 + 9) / 10));
    m_pageBar->setSingleStep(1);
    m_pageBar->setValue(m_currentPage);
    m_pageArea->update();
}

QString CMultiPagePreviewView::PageText() const
{
    return QStringLiteral("%1 / %2").arg(m_currentPage).arg(m_totalPages);
}

QString CMultiPagePreviewView::ZoomText() const
{
    return m_zoomBox->text();
}

QSize CMultiPagePreviewView::SheetSize() const
{
    return m_printer->pageLayout().fullRectPixels(kPreviewDpi).size();
}

QImage CMultiPagePreviewView::RenderPage(int page, double scale, double ratio)
{
    // The sheet laid out at 96 pixels per inch, drawn as the printer would
    // get it, at the scale in image pixels.
    const QPageLayout pageLayout = m_printer->pageLayout();
    const QRect paper = pageLayout.fullRectPixels(kPreviewDpi);
    const QRect paint = pageLayout.paintRectPixels(kPreviewDpi);
    if (paper.isEmpty() || scale <= 0.0)
        return {};
    QImage image((QSizeF(paper.size()) * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.setDotsPerMeterX(static_cast<int>(std::lround(kPreviewDpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(kPreviewDpi / 0.0254)));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(paint.topLeft());
        // The page size is measured again from the sheet drawn; keep the one
        // the grid was cut for.
        CPrintPageLayout* layout = GetPrintPageLayout();
        const int width = layout->GetPageWidth();
        const int height = layout->GetPageHeight();
        m_planPrinter.PrintPage(&painter, kPreviewDpi, QRect(QPoint(0, 0), paint.size()), page);
        layout->SetPageSize(width, height);
    }
    image.setDevicePixelRatio(ratio > 0.0 ? ratio : 1.0);
    return image;
}

void RunPlanPrintPreview(CTslBaseView* view, QPrinter* printer)
{
    if (view == nullptr || printer == nullptr)
        return;
    CPrintOptionsDlg options;
    if (RunDialog(options) != QDialog::Accepted) {
        view->setFocus();
        return;
    }
    bool print = options.GetPrintChosen() == 1;
    if (!print) {
        CMultiPagePreviewView preview(view, printer, view->window());
        print = RunDialog(preview) == CMultiPagePreviewView::kPrintFromPreview;
    }
    if (print)
        CPlanPrinter(view).OnFilePrint(printer);
    view->setFocus();
}
