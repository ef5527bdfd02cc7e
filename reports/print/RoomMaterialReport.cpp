#include "reports/print/RoomMaterialReport.h"

#include "FloorPlan/MemDC.h"
#include "core/SystemSetting.h"
#include "core/UnitService.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

constexpr int kMaxPages = 100000;
constexpr int kNoteColumn = 7;
constexpr const char* kNoteLabel = "Additional Information:";
constexpr const char* kRoomName = "Room Name";

std::string Format(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string AreaText(double area)
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatArea(
        text, area, settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    return text;
}

std::string LengthText(double length)
{
    CSystemSetting* settings = GetSystemSetting();
    std::string text;
    GetUnitService()->FormatLength(
        text, static_cast<int>(length), settings->GetMeasurementSystem(), settings->GetMeasurementUnit());
    return text;
}

template <typename Row> std::vector<std::string> MaterialCells(const Row& row)
{
    return { row.name, row.color, row.unit, Format("%.4f", row.price), Format("%.2f", row.quantity),
        Format("%.2f%%", row.waste * 100.0), Format("%.2f", row.subtotal) };
}

// A row below -1 stands for nothing to print.
template <typename Row> bool Printed(const Row& row, double leading)
{
    return row.include != 0 && leading >= -1.0;
}

} // namespace

CRoomMaterialReport::CRoomMaterialReport()
    : m_roomHeadings { kRoomName, "Area", "Perimeter" }
    , m_narrowHeadings { "Material Style", "Material Color", "Unit", "     Price", "  Quantity", "     Waste",
        "Sub Total" }
    , m_wideHeadings { "Material Style", "Material Color", "Unit         ", "        Price", "     Quantity",
        "        Waste", "    Sub Total" }
    , m_roomUnderMaterialHeadings { kRoomName, "Note", "Area", "Perimeter" }
{
    CSystemSetting* settings = GetSystemSetting();
    if (settings != nullptr) {
        m_logoPath = settings->GetCompanyLogoPath();
    }
}

void CRoomMaterialReport::OnPreparePrinting(TslPrintInfo* info)
{
    SetOrientation(info, 1);
}

double CRoomMaterialReport::GrandTotal() const
{
    double total = 0.0;
    if (m_byMaterial && m_materials != nullptr) {
        for (const CReportMaterialRow& row : *m_materials) {
            total += row.include != 0 ? row.subtotal : 0.0;
        }
    } else if (!m_byMaterial && m_rooms != nullptr) {
        for (const CReportRoomRow& row : *m_rooms) {
            total += row.include != 0 ? row.total : 0.0;
        }
    }
    return total;
}

CRoomMaterialReport::Columns CRoomMaterialReport::MakeColumns(
    const std::vector<std::string>& headings, int x, int subMode) const
{
    Columns columns;
    columns.x = x;
    columns.subMode = subMode;
    for (const std::string& heading : headings) {
        columns.steps.push_back((TextLength(heading) + 4) * m_charWidth);
        columns.fits.push_back(TextLength(heading) + 2);
    }
    return columns;
}

CRoomMaterialReport::Columns CRoomMaterialReport::EqualColumns(
    int count, int widthChars, int fitChars, int x, int subMode, bool textMode) const
{
    Columns columns;
    columns.x = x;
    columns.subMode = subMode;
    columns.textMode = textMode;
    columns.steps.assign(static_cast<std::size_t>(count), widthChars * m_charWidth);
    columns.fits.assign(static_cast<std::size_t>(count), fitChars);
    return columns;
}

void CRoomMaterialReport::OnBeginPrinting(CMemDC* dc, TslPrintInfo* info)
{
    m_pageCount = 0;
    if (dc != nullptr && info != nullptr) {
        const Options options = m_readOptions ? m_readOptions() : Options {};
        m_byMaterial = options.byMaterial;
        m_showUserInfo = options.showUserInformation;
        m_showLogo = options.showCompanyLogo;
        m_reportKind = m_byMaterial ? 2 : 1;
        SetupPage(dc, info, 8, 8, m_wideHeadings);
        const int tableChars = TableWidthChars(m_wideHeadings);
        SetPageMetrics(tableChars);
        m_contentOrigin = m_topMargin + m_charWidth;
        // A page must hold a heading, a line and its continuation heading.
        if (m_charWidth > 0 && m_lineHeight > 0
            && m_contentOrigin + 6 * m_lineHeight <= m_bottomLimit - m_footerHeight) {
            const int narrowChars = TableWidthChars(m_narrowHeadings);
            const int centred
                = m_leftMargin + ((m_tableRight - m_leftMargin) - narrowChars * m_charWidth) / 2;
            if (m_byMaterial) {
                m_groupColumns = MakeColumns(m_wideHeadings, m_leftMargin + m_charWidth, 0);
                m_lineColumns = EqualColumns(4, narrowChars / 4, narrowChars / 4 - 2, centred, 1, true);
                m_groupHeadings = &m_wideHeadings;
                m_lineHeadings = &m_roomUnderMaterialHeadings;
            } else {
                m_groupColumns = EqualColumns(
                    3, tableChars / 3, tableChars / 3 - 3, m_leftMargin + m_charWidth, 0, false);
                m_lineColumns = MakeColumns(m_narrowHeadings, centred, 1);
                m_groupHeadings = &m_roomHeadings;
                m_lineHeadings = &m_narrowHeadings;
            }
            m_savedFont = dc->SelectFont(CreateReportFont(-12, false));
            ApplyMapping(dc, true);
            Flow(dc, 0);
            m_pageCount = m_page;
            dc->SelectFont(m_savedFont);
            ApplyMapping(dc, false);
        }
        info->nMaxPage = m_pageCount;
    }
    m_drawing = true;
    CReportPage::OnBeginPrinting(dc, info);
}

void CRoomMaterialReport::OnPrint(CMemDC* dc, TslPrintInfo* info)
{
    if (dc == nullptr || info == nullptr || info->nCurPage < 1 || info->nCurPage > m_pageCount) {
        return;
    }
    const QFont font = CreateReportFont(-12, false);
    ApplyMapping(dc, true);
    DrawFooter(dc, info);
    m_savedFont = dc->SelectFont(font);
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(TslRgb(0, 0, 0));
    const CPen pen = dc->SelectPen(CPen(PS_SOLID, m_lineWidth, TslRgb(0, 0, 0)));
    Flow(dc, info->nCurPage);
    dc->SelectPen(pen);
    dc->SelectFont(m_savedFont);
    ApplyMapping(dc, false);
}

std::vector<CRoomMaterialReport::Group> CRoomMaterialReport::CollectGroups() const
{
    std::vector<Group> groups;
    static const std::vector<CReportRoomRow> kNoRooms;
    static const std::vector<CReportRoomMaterialRow> kNoRoomMaterials;
    static const std::vector<CReportMaterialRow> kNoMaterials;
    static const std::vector<CReportMaterialRoomRow> kNoMaterialRooms;
    const auto inRange
        = [](int index, std::size_t size) { return index >= 0 && static_cast<std::size_t>(index) < size; };
    if (m_byMaterial) {
        const std::vector<CReportMaterialRoomRow>& rooms = m_materialRooms != nullptr ? *m_materialRooms : kNoMaterialRooms;
        for (const CReportMaterialRow& material : m_materials != nullptr ? *m_materials : kNoMaterials) {
            if (!Printed(material, material.quantity)) {
                continue;
            }
            Group group;
            group.line = MaterialCells(material);
            for (int i = material.firstIndex; i < material.firstIndex + material.count; ++i) {
                if (inRange(i, rooms.size())
                    && Printed(
                        rooms[static_cast<std::size_t>(i)], rooms[static_cast<std::size_t>(i)].quantity)) {
                    const CReportMaterialRoomRow& room = rooms[static_cast<std::size_t>(i)];
                    group.lines.push_back(
                        { room.name, room.note, AreaText(room.area), LengthText(room.perimeter) });
                }
            }
            groups.push_back(std::move(group));
        }
        return groups;
    }
    const std::vector<CReportRoomMaterialRow>& materials = m_roomMaterials != nullptr ? *m_roomMaterials : kNoRoomMaterials;
    for (const CReportRoomRow& room : m_rooms != nullptr ? *m_rooms : kNoRooms) {
        if (!Printed(room, room.total)) {
            continue;
        }
        Group group;
        group.line = { room.name, AreaText(room.area), LengthText(room.perimeter) };
        group.note = room.note;
        for (int i = room.firstIndex; i < room.firstIndex + room.count; ++i) {
            if (inRange(i, materials.size())
                && Printed(materials[static_cast<std::size_t>(i)],
                    materials[static_cast<std::size_t>(i)].quantity)) {
                group.lines.push_back(MaterialCells(materials[static_cast<std::size_t>(i)]));
            }
        }
        groups.push_back(std::move(group));
    }
    return groups;
}

void CRoomMaterialReport::Flow(CMemDC* dc, int target)
{
    m_target = target;
    m_stop = false;
    m_page = 1;
    m_drawing = target == 1;
    m_carry.assign(kNoteColumn + 1, std::vector<std::string>(1));
    m_columns = &m_carry;
    m_y = 0;
    m_fresh = true;
    m_groupHeadingDue = true;
    FlowHeaderBlocks(dc);
    const std::vector<Group> groups = CollectGroups();
    for (const Group& group : groups) {
        FlowGroup(dc, group);
        if (m_stop) {
            return;
        }
    }
    if (!groups.empty()) {
        FlowTotal(dc);
    }
}

void CRoomMaterialReport::FlowHeaderBlocks(CMemDC* dc)
{
    const int logoHeight = 7 * m_lineHeight;
    if (m_showLogo && m_drawing) {
        DrawLogo(dc, m_logoPath,
            QRect(QPoint(m_leftMargin, m_topMargin),
                QPoint((m_tableRight - m_leftMargin) / 2, m_topMargin + logoHeight)));
    }
    if (m_showUserInfo) {
        int y = m_contentOrigin + m_y;
        DrawCompanyBlock(y, m_leftMargin + (m_tableRight - m_leftMargin) * 2 / 3, dc);
        m_y = y - m_contentOrigin;
        if (m_y > 0) {
            m_y += m_lineHeight;
        }
        if (m_showLogo) {
            m_y = std::max(m_y, logoHeight);
        }
    } else if (m_showLogo) {
        m_y += logoHeight;
    }
    m_fresh = m_y == 0;
}

void CRoomMaterialReport::FlowGroup(CMemDC* dc, const Group& group)
{
    const int lh = m_lineHeight;
    // The group's line, its note, the heading of its lines and its first
    // line open the group together: when they do not fit, the group moves
    // whole to the next page.
    const int firstLine = group.lines.empty() ? 0 : RowHeight(dc, m_lineColumns, group.lines.front());
    const int noteChars = NoteChars();
    const int noteHeight = group.note.empty()
        ? 0
        : lh + RowHeight(dc, EqualColumns(1, noteChars, noteChars, 0, 0, true), { group.note });
    const auto opening = [&] {
        return (m_fresh ? 0 : lh) + (m_groupHeadingDue ? lh : 0) + RowHeight(dc, m_groupColumns, group.line)
            + noteHeight + 2 * lh + firstLine;
    };
    if (!m_fresh && !Fits(opening())) {
        NewPage();
    }
    if (m_stop) {
        return;
    }
    if (!m_fresh) {
        m_y += lh;
    }
    FlowRow(dc, m_groupColumns, group.line, nullptr);
    if (!group.note.empty()) {
        FlowNote(dc, group.note);
    }
    if (m_stop) {
        return;
    }
    m_y += lh;
    if (!Fits(lh)) {
        NewPage();
    }
    WriteHeading(dc, m_lineColumns, *m_lineHeadings);
    for (const std::vector<std::string>& line : group.lines) {
        FlowRow(dc, m_lineColumns, line, &group);
        if (m_stop) {
            return;
        }
    }
}

void CRoomMaterialReport::FlowRow(
    CMemDC* dc, const Columns& columns, std::vector<std::string> cells, const Group* repeatFor)
{
    // The heading a new page opens with: the lines' own for a line of the
    // group, the groups' for a group's line.
    const auto openPage = [&] {
        NewPage();
        if (m_stop) {
            return;
        }
        if (repeatFor != nullptr) {
            WriteHeading(dc, m_lineColumns, *m_lineHeadings);
        }
    };
    if (m_stop) {
        return;
    }
    if (!m_fresh
        && !Fits(
            RowHeight(dc, columns, cells) + (repeatFor == nullptr && m_groupHeadingDue ? m_lineHeight : 0))) {
        openPage();
    }
    while (!m_stop) {
        if (repeatFor == nullptr && m_groupHeadingDue) {
            WriteHeading(dc, m_groupColumns, *m_groupHeadings);
            m_groupHeadingDue = false;
        }
        m_subMode = columns.subMode;
        const int top = m_y;
        int lowest = m_y;
        bool cut = false;
        std::vector<std::string> rests(cells.size());
        int x = columns.x;
        for (std::size_t c = 0; c < cells.size() && c < columns.fits.size(); ++c) {
            std::string& carried = CarriedEntry(c);
            carried.clear();
            int y = m_y;
            const int column = static_cast<int>(c);
            const int overflow = columns.textMode
                ? WriteText(y, cells[c], columns.fits[c], dc, x, m_contentOrigin, column, true)
                : WriteParagraph(y, cells[c], columns.fits[c], dc, x, m_contentOrigin, column, true);
            if (overflow != 0) {
                cut = true;
                rests[c] = carried;
            }
            lowest = std::max(lowest, y);
            x += columns.steps[c];
        }
        if (repeatFor == nullptr) {
            // A group's line is ruled off from what came before.
            Rule(dc, top);
        }
        m_fresh = false;
        m_y = lowest + m_lineHeight;
        if (!cut) {
            return;
        }
        openPage();
        cells = rests;
    }
}

void CRoomMaterialReport::FlowNote(CMemDC* dc, const std::string& note)
{
    const int labelX = (TextLength(kRoomName) + 1) * m_charWidth;
    const int width = NoteChars();
    std::string text = note;
    while (!m_stop) {
        if (!Fits(2 * m_lineHeight) && !m_fresh) {
            NewPage();
            continue;
        }
        if (m_drawing) {
            dc->TextOut(labelX, m_contentOrigin + m_y, kNoteLabel);
        }
        m_y += m_lineHeight;
        std::string& carried = CarriedEntry(kNoteColumn);
        carried.clear();
        int y = m_y;
        const int overflow
            = WriteText(y, text, width, dc, labelX + 2 * m_charWidth, m_contentOrigin, kNoteColumn, true);
        m_fresh = false;
        m_y = y + m_lineHeight;
        if (overflow == 0) {
            return;
        }
        text = carried;
        NewPage();
    }
}

void CRoomMaterialReport::FlowTotal(CMemDC* dc)
{
    m_y += m_lineHeight;
    if (!Fits(m_lineHeight)) {
        NewPage();
    }
    if (m_stop || !m_drawing) {
        return;
    }
    std::string text = std::string("Total: ").append(Format("%.2f", GrandTotal()));
    int right = m_tableRight - 3 * m_charWidth;
    if (m_byMaterial) {
        text.append(12, ' ');
        right = m_tableRight;
    }
    dc->TextOut(right - MeasureText(dc, text).width(), m_contentOrigin + m_y, text);
}

void CRoomMaterialReport::WriteHeading(
    CMemDC* dc, const Columns& columns, const std::vector<std::string>& headings)
{
    if (m_stop) {
        return;
    }
    m_subMode = columns.subMode;
    int x = columns.x;
    for (std::size_t c = 0; c < headings.size() && c < columns.fits.size(); ++c) {
        if (m_drawing) {
            DrawCell(dc, x, m_contentOrigin + m_y, headings[c], columns.fits[c], static_cast<int>(c));
        }
        x += columns.steps[c];
    }
    m_y += m_lineHeight;
}

int CRoomMaterialReport::NoteChars() const
{
    return TableWidthChars(m_narrowHeadings) - (2 * TextLength(kRoomName) + 2) - 2;
}

std::string& CRoomMaterialReport::CarriedEntry(std::size_t column)
{
    std::vector<std::string>& entries = m_carry[column];
    if (entries.size() < static_cast<std::size_t>(m_page)) {
        entries.resize(static_cast<std::size_t>(m_page));
    }
    return entries[static_cast<std::size_t>(m_page - 1)];
}

void CRoomMaterialReport::NewPage()
{
    if (m_page == m_target || m_page >= kMaxPages) {
        m_stop = true;
        return;
    }
    ++m_page;
    m_drawing = m_page == m_target;
    m_y = 0;
    m_fresh = true;
    m_groupHeadingDue = true;
}

bool CRoomMaterialReport::Fits(int height) const
{
    return m_y + height + m_contentOrigin <= m_bottomLimit - m_footerHeight;
}

int CRoomMaterialReport::RowHeight(CMemDC* dc, const Columns& columns, const std::vector<std::string>& cells)
{
    const bool drawing = m_drawing;
    const int bottom = m_bottomLimit;
    m_drawing = false;
    m_bottomLimit = INT_MAX / 2;
    int lowest = 0;
    for (std::size_t c = 0; c < cells.size(); ++c) {
        const int fit = c < columns.fits.size() ? columns.fits[c] : 0;
        int y = 0;
        if (columns.textMode) {
            WriteText(y, cells[c], fit, dc, 0, 0, -1, true);
        } else {
            WriteParagraph(y, cells[c], fit, dc, 0, 0, -1, true);
        }
        lowest = std::max(lowest, y);
    }
    m_drawing = drawing;
    m_bottomLimit = bottom;
    return lowest + m_lineHeight;
}

void CRoomMaterialReport::Rule(CMemDC* dc, int y)
{
    if (m_drawing) {
        dc->MoveTo(m_leftMargin, m_contentOrigin + y);
        dc->LineTo(m_tableRight, m_contentOrigin + y);
    }
}
