#pragma once

#include "FloorPlan/Print/PlanPrinter.h"

#include <QDialog>
#include <QImage>

#include <string>

class CTslBaseView;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollBar;
class QWidget;

// One entry of the scale menu: its command id, its text and its print zoom.
struct TslScaleEntry {
    int commandId;
    const char* text;
    double zoom;
};

// The print preview of the floor plan: one page at a time, drawn through the
// plan printing (the same canvas and painters as the printer), with the
// toolbar's Print, Prev, Next, Scale, zoom box, Close, Landscape and page
// box. The scale menu offers zoom steps in normal printing and drawing
// scales in blueprint printing; the chosen scale decides how many pages the
// plan takes. Opening measures the page and fits the plan to it.
class CMultiPagePreviewView : public QDialog {
    Q_OBJECT
public:
    // Result of the dialog when the user pressed "Print".
    static constexpr int kPrintFromPreview = 2;

    CMultiPagePreviewView(CTslBaseView* view, QPrinter* printer, QWidget* parent = nullptr);
    ~CMultiPagePreviewView() override;

    // The scale-menu entries shown now (by print option and measurement
    // system), and choosing one by command id; false for an id not shown.
    static std::vector<TslScaleEntry> ScaleEntries();
    bool ChooseScale(int commandId);
    void SetLandscape(bool landscape);

    int GetCurrentPage() const { return m_currentPage; }
    int GetTotalPages() const { return m_totalPages; }
    void GoToPage(int page);
    void NextPage() { GoToPage(m_currentPage + 1); }
    void PrevPage() { GoToPage(m_currentPage - 1); }
    QString PageText() const;
    QString ZoomText() const;
    // The sheet in pixels of 96 per inch.
    QSize SheetSize() const;
    // The page as the preview shows it, laid out at 96 pixels per inch and
    // drawn at the scale (image pixels per sheet pixel); the image carries
    // the device pixel ratio it is shown at.
    QImage RenderPage(int page, double scale = 1.0, double ratio = 1.0);

    QPushButton* ScaleButton() const { return m_scale; }
    QCheckBox* LandscapeBox() const { return m_landscape; }

private:
    void UpdatePageText(int page);
    void ShowScaleMenu();
    void Relayout(bool fit);

    CPlanPrinter m_planPrinter;
    QPrinter* m_printer;
    int m_currentPage = 1;
    int m_totalPages = 1;
    QWidget* m_pageArea = nullptr;
    QScrollBar* m_pageBar = nullptr;
    QPushButton* m_scale = nullptr;
    QLineEdit* m_zoomBox = nullptr;
    QLineEdit* m_pageBox = nullptr;
    QCheckBox* m_landscape = nullptr;
};

// The Print Setting and Preview command of the plan: the print options,
// then the preview or straight the print job. The view gets the focus back.
void RunPlanPrintPreview(CTslBaseView* view, QPrinter* printer);
