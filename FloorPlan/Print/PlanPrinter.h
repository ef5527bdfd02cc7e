#pragma once

#include <QRect>

class CTslBaseView;
class QPainter;
class QPrinter;

// Command ids of the plan's printing.
constexpr int kCmdPlanPageSetup = 57606;
constexpr int kCmdPlanPrint = 57607;
constexpr int kCmdPlanPrintPreview = 57609;

// Prints the floor plan of a view cut into printer pages: the page grid and
// scale of the print page layout, each page drawn through the view's own
// drawing straight onto the printer's page inside the margins and the page
// frame, laid out in pixels of 96 per inch and scaled to the device. The printer, the preview and
// a PDF file get the same pages. The view is scrolled to its top-left corner
// for the job and back afterwards.
class CPlanPrinter {
public:
    explicit CPlanPrinter(CTslBaseView* view);

    // Sets the printing flags, remembers the scroll position, scrolls to the
    // top and counts the pages for the printer's page (fit: the print zoom
    // becomes the fit-to-page zoom first, as when a preview opens).
    int PreparePrinting(QPrinter* printer, bool fit);
    // Marks the current estimate as being printed.
    void BeginPrinting();
    // One page onto a painter whose device has the resolution; the page's
    // drawing rectangle in the painter's coordinates.
    void PrintPage(QPainter* painter, int dpi, const QRect& pageRect, int page);
    // Scrolls back and clears the printing flags.
    void EndPrinting();
    // The pages from..to (0 and 0: all) onto the printer, after
    // PreparePrinting; the number of pages printed.
    int PrintPages(QPrinter* printer, int from, int to);

    // The Print command: the print dialog, then the job; false when the
    // dialog was cancelled (the scroll position is back as it was).
    bool OnFilePrint(QPrinter* printer);
    // The Page Setup command: the margins of the settings in the dialog, in
    // hundredths of a millimetre (metric) or thousandths of an inch; OK
    // stores them back. False on Cancel.
    bool OnPageSetup(QPrinter* printer);

    // The page-setup dialog's margin for a setting (tenths of a millimetre)
    // and back. Inches round to the nearest, so OK without edits keeps the
    // margin.
    static int MarginToDialog(int margin, bool metric);
    static int MarginFromDialog(int value, bool metric);

    int GetPageCount() const { return m_pageCount; }

private:
    void ScrollBack();
    int CountPages(QPrinter* printer, bool fit);

    CTslBaseView* m_view;
    int m_scrollX = 0;
    int m_scrollY = 0;
    int m_pageCount = 1;
    bool m_prepared = false;
};
