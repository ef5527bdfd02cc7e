#include "reports/print/StandInReports.h"

#include "FloorPlan/MemDC.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kLinesPerPage = 40;
const std::vector<std::string> kHeadings { "Item                            ", "Quantity    ", "Amount      " };

std::string ProposalLine(const CProposalItem* item)
{
    return item->GetName() + "  " + item->GetStyleCode() + "  " + CReportPage::FormatAmount(item->GetQuantity())
        + "  " + CReportPage::FormatAmount(item->GetAmount());
}

std::vector<std::string> ProposalLines(const CProposal* proposal)
{
    std::vector<std::string> lines;
    for (int i = 0; proposal != nullptr && i < proposal->GetItemCount(); ++i) {
        if (const CProposalItem* item = proposal->GetItem(i))
            lines.push_back(ProposalLine(item));
    }
    return lines;
}

} // namespace

void CPlainLinesReport::OnBeginPrinting(CMemDC* dc, TslPrintInfo* info)
{
    if (dc == nullptr || info == nullptr)
        return;
    SetupPage(dc, info, 8, 8, kHeadings);
    const int lines = static_cast<int>(Lines().size());
    info->nMaxPage = std::max(1, (lines + kLinesPerPage - 1) / kLinesPerPage);
    CReportPage::OnBeginPrinting(dc, info);
}

void CPlainLinesReport::OnPrint(CMemDC* dc, TslPrintInfo* info)
{
    if (dc == nullptr || info == nullptr)
        return;
    ApplyMapping(dc, true);
    QPainter* painter = dc->GetPainter();
    painter->setFont(CreateReportFont(-12, false));
    const int lineHeight = painter->fontMetrics().height();
    const int left = 8 * std::max(1, GetCharWidth());
    int y = 4 * lineHeight;
    painter->drawText(left, y, QString::fromStdString(Title()));
    y += 2 * lineHeight;
    const std::vector<std::string> lines = Lines();
    const int first = (info->nCurPage - 1) * kLinesPerPage;
    for (int i = first; i < std::min<int>(first + kLinesPerPage, static_cast<int>(lines.size())); ++i) {
        painter->drawText(left, y, QString::fromStdString(lines[static_cast<std::size_t>(i)]));
        y += lineHeight;
    }
    ApplyMapping(dc, false);
}

std::string CProposalReport::Title() const
{
    if (GetReportKind() == 4)
        return "Cost Sheet";
    return m_proposal != nullptr ? m_proposal->GetReportType() : std::string("Proposal Sheet");
}

std::vector<std::string> CProposalReport::Lines() const
{
    return ProposalLines(m_proposal);
}

std::vector<std::string> CWorkSheetReport::Lines() const
{
    return ProposalLines(m_proposal);
}

std::vector<std::string> CRoomMaterialReport::Lines() const
{
    std::vector<std::string> lines;
    if (m_rooms == nullptr || m_roomMaterials == nullptr)
        return lines;
    for (const CReportRoomRow& room : *m_rooms) {
        if (room.include == 0)
            continue;
        lines.push_back(room.name + "  " + FormatAmount(room.total));
        for (int j = room.firstIndex; j < room.firstIndex + room.count; ++j) {
            if (j < 0 || j >= static_cast<int>(m_roomMaterials->size()))
                break;
            const CReportRoomMaterialRow& line = (*m_roomMaterials)[static_cast<std::size_t>(j)];
            if (line.include != 0)
                lines.push_back(std::string("    ").append(line.name) + "  " + FormatAmount(line.quantity) + " " + line.unit + "  "
                    + FormatAmount(line.subtotal));
        }
    }
    return lines;
}
