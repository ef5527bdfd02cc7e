#pragma once

#include "core/PrintInfo.h"

#include <string>
#include <vector>

class CMemDC;
class CReportPage;
class QPrinter;
class QWidget;

// Runs a printed report's passes onto a printer, a preview or JPEG files:
// prepare (page orientation), begin (lays out every page), then one print
// call per page. The preview draws through the same function as the printer.
class CReportPrinter {
public:
    // The printer reports print on: the one installed (the application's),
    // else a printer of the reports' own. Not owned.
    static QPrinter* GetPrinter();
    static void SetPrinter(QPrinter* printer);

    // 1 portrait, 2 landscape: what the report asks of the printer.
    static int Orientation(CReportPage& report);
    // Lays the report out for the canvas and answers its page count (also
    // left in info.nMaxPage). info.printing tells a printer page (the report
    // fills the canvas) from an image (one report unit a pixel).
    static int Layout(CReportPage& report, CMemDC& dc, TslPrintInfo& info);
    // Draws page 1 .. count, after Layout on a canvas of the same kind.
    static void DrawPage(CReportPage& report, CMemDC& dc, TslPrintInfo& info, int page);

    // Every page of the report onto the printer; the page count.
    static int PrintReport(CReportPage* report, QPrinter* printer);
    // The report as a PDF file on US Letter; the page count, 0 on failure.
    static int WritePdf(CReportPage& report, const std::string& path);
    // The report in the print preview, over the dialog that started it
    // (which stays open and has the focus again afterwards).
    static void PreviewReport(CReportPage* report, QPrinter* printer, QWidget* dialog);

    // The page files of a target: the target's file name split at its last
    // "." (the folder is left alone); false for a name without one.
    static bool SplitPageName(const std::string& target, std::string& base, std::string& extension);
    // base + "[page%d]" + extension, without the suffix for a one-page report.
    static std::string PageFileName(const std::string& base, const std::string& extension, int page, int pages);
    // Writes each page as a JPEG file, as a 96-dpi screen page measures it,
    // each through its own save file; the paths written are appended to
    // written. -1 with warning 41797 for a target without an extension; a
    // page that cannot be written is skipped.
    static int ExportPagesAsJpeg(CReportPage* report, const std::string& target, std::vector<std::string>* written);
};
