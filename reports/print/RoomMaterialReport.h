#pragma once

#include "projectfile/ReportRows.h"
#include "reports/print/ReportPage.h"

#include <functional>
#include <string>
#include <vector>

// The estimate listed room by room (each room with its area, perimeter, note
// and the materials laid in it) or material by material (each material with
// the rooms that use it), portrait, with the grand total on the last page.
// It prints the rows it is given and decides nothing about them.
//
// Both passes walk the same rows with the same break rules; the layout pass
// counts the pages, the print pass walks up to the page asked for and draws
// only that one, so a page holds exactly what the layout gave it.
class CRoomMaterialReport : public CReportPage {
public:
    CRoomMaterialReport();

    void OnBeginPrinting(CMemDC* dc, TslPrintInfo* info) override;
    void OnPrint(CMemDC* dc, TslPrintInfo* info) override;
    void OnPreparePrinting(TslPrintInfo* info) override;

    // The options of the Report Printing dialog, read at every layout.
    struct Options {
        bool byMaterial = false;
        bool showUserInformation = false;
        bool showCompanyLogo = false;
    };
    using OptionReader = std::function<Options()>;

    // The dialog's rows, which must stay valid while the report prints.
    void SetRows(const std::vector<CReportRoomRow>* rooms, const std::vector<CReportRoomMaterialRow>* roomMaterials,
        const std::vector<CReportMaterialRow>* materials, const std::vector<CReportMaterialRoomRow>* materialRooms)
    {
        m_rooms = rooms;
        m_roomMaterials = roomMaterials;
        m_materials = materials;
        m_materialRooms = materialRooms;
    }
    // Without a reader the report prints by room with neither option.
    void SetOptionReader(OptionReader reader) { m_readOptions = std::move(reader); }

    int GetPageCount() const { return m_pageCount; }
    // By room the sum of the printed rooms' totals, by material of the
    // printed materials' sub totals, as the last layout chose.
    double GrandTotal() const;
    int GetContentOrigin() const { return m_contentOrigin; }

private:
    // Where a row's cells go: the first column's x, each column's step to the
    // next and the characters its text is fitted to, and the base's column
    // mode that right-aligns the numbers.
    struct Columns {
        int x = 0;
        std::vector<int> steps;
        std::vector<int> fits;
        int subMode = 0;
        // Cells keep their line feeds.
        bool textMode = false;
    };
    struct Group {
        std::vector<std::string> line;
        std::string note;
        std::vector<std::vector<std::string>> lines;
    };

    std::vector<Group> CollectGroups() const;
    void Flow(CMemDC* dc, int target);
    void FlowHeaderBlocks(CMemDC* dc);
    void FlowGroup(CMemDC* dc, const Group& group);
    // Writes the cells as one row from the current y, going on to new pages,
    // each opened with the repeated heading, while they do not fit.
    void FlowRow(CMemDC* dc, const Columns& columns, std::vector<std::string> cells, const Group* repeatFor);
    void FlowNote(CMemDC* dc, const std::string& note);
    void FlowTotal(CMemDC* dc);
    void WriteHeading(CMemDC* dc, const Columns& columns, const std::vector<std::string>& headings);
    // Opens the next page; the walk stops instead when the page drawn is done.
    void NewPage();
    bool Fits(int height) const;
    int RowHeight(CMemDC* dc, const Columns& columns, const std::vector<std::string>& cells);
    void Rule(CMemDC* dc, int y);
    int NoteChars() const;
    // The text cut off in the column on the current page.
    std::string& CarriedEntry(std::size_t column);

    Columns MakeColumns(const std::vector<std::string>& headings, int x, int subMode) const;
    Columns EqualColumns(int count, int widthChars, int fitChars, int x, int subMode, bool textMode) const;

    std::vector<std::string> m_roomHeadings;
    std::vector<std::string> m_narrowHeadings;
    std::vector<std::string> m_wideHeadings;
    std::vector<std::string> m_roomUnderMaterialHeadings;
    std::string m_logoPath;
    const std::vector<CReportRoomRow>* m_rooms = nullptr;
    const std::vector<CReportRoomMaterialRow>* m_roomMaterials = nullptr;
    const std::vector<CReportMaterialRow>* m_materials = nullptr;
    const std::vector<CReportMaterialRoomRow>* m_materialRooms = nullptr;
    OptionReader m_readOptions;
    bool m_byMaterial = false;
    bool m_showUserInfo = false;
    bool m_showLogo = false;

    Columns m_groupColumns;
    Columns m_lineColumns;
    const std::vector<std::string>* m_groupHeadings = nullptr;
    const std::vector<std::string>* m_lineHeadings = nullptr;
    // Per column, per page: text cut at a page's foot.
    std::vector<std::vector<std::string>> m_carry;
    int m_contentOrigin = 0;
    int m_pageCount = 0;
    int m_target = 0;
    int m_y = 0;
    bool m_stop = false;
    bool m_fresh = true;
    bool m_groupHeadingDue = true;
    QFont m_savedFont;
};
