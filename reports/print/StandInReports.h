#pragma once

// Stand-ins for the printed proposal, work sheet and room/material report
// until those reports are built: each prints its lines plainly, one line a
// row, so the dialogs, the preview and the JPEG export can be exercised.
// The real reports replace this file with their own headers.

#include "projectfile/ReportRows.h"
#include "reports/print/ReportPage.h"

#include <string>
#include <vector>

class CProposal;

// Lines printed plainly, 40 to a page, under a title.
class CPlainLinesReport : public CReportPage {
public:
    void OnBeginPrinting(CMemDC* dc, TslPrintInfo* info) override;
    void OnPrint(CMemDC* dc, TslPrintInfo* info) override;

protected:
    virtual std::string Title() const = 0;
    virtual std::vector<std::string> Lines() const = 0;
};

class CProposalReport : public CPlainLinesReport {
public:
    CProposalReport() { SetReportKind(3); }
    void SetSource(void* source) override { m_proposal = static_cast<CProposal*>(source); }
    CProposal* GetProposal() const { return m_proposal; }

protected:
    std::string Title() const override;
    std::vector<std::string> Lines() const override;

private:
    CProposal* m_proposal = nullptr;
};

class CWorkSheetReport : public CPlainLinesReport {
public:
    CWorkSheetReport() { SetReportKind(5); }
    void SetSource(void* source) override { m_proposal = static_cast<CProposal*>(source); }
    CProposal* GetProposal() const { return m_proposal; }

protected:
    std::string Title() const override { return "Work Sheet"; }
    std::vector<std::string> Lines() const override;

private:
    CProposal* m_proposal = nullptr;
};

class CRoomMaterialReport : public CPlainLinesReport {
public:
    // The rows stay the dialog's, which outlives the printing.
    void SetRows(const std::vector<CReportRoomRow>* rooms, const std::vector<CReportRoomMaterialRow>* roomMaterials,
        const std::vector<CReportMaterialRow>* materials, const std::vector<CReportMaterialRoomRow>* materialRooms)
    {
        m_rooms = rooms;
        m_roomMaterials = roomMaterials;
        m_materials = materials;
        m_materialRooms = materialRooms;
    }

protected:
    std::string Title() const override { return "Room and Material Report"; }
    std::vector<std::string> Lines() const override;

private:
    const std::vector<CReportRoomRow>* m_rooms = nullptr;
    const std::vector<CReportRoomMaterialRow>* m_roomMaterials = nullptr;
    const std::vector<CReportMaterialRow>* m_materials = nullptr;
    const std::vector<CReportMaterialRoomRow>* m_materialRooms = nullptr;
};
