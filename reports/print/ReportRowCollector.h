#pragma once

#include "projectfile/ReportRows.h"

#include <vector>

class CMaterial;

// The rows of the room/material report collected from the plan and the
// current estimate: every room with the materials laid in it (quantities
// grown by the material's waste), and every material with the rooms that use
// it. The project file's report section and the Report Printing dialog read
// the same rows.
class CReportRowCollector : public CReportRowSource {
public:
    void CollectRoomRows() override;
    void CollectMaterialRows() override;
    const std::vector<CReportRoomRow>& GetRoomRows() const override { return m_roomRows; }
    const std::vector<CReportRoomMaterialRow>& GetRoomMaterialRows() const override { return m_roomMaterialRows; }
    const std::vector<CReportMaterialRow>& GetMaterialRows() const override { return m_materialRows; }
    const std::vector<CReportMaterialRoomRow>& GetMaterialRoomRows() const override { return m_materialRoomRows; }

    // The same rows for changing their print flags.
    std::vector<CReportRoomRow>& RoomRows() { return m_roomRows; }
    std::vector<CReportRoomMaterialRow>& RoomMaterialRows() { return m_roomMaterialRows; }
    std::vector<CReportMaterialRow>& MaterialRows() { return m_materialRows; }
    std::vector<CReportMaterialRoomRow>& MaterialRoomRows() { return m_materialRoomRows; }

    // The materials the plan uses, a pattern material through its
    // components, each once in the order of first use.
    static std::vector<CMaterial*> MaterialsInUse();
    // The share of a material's estimate that is not waste: net over gross
    // in sales units, 1 when nothing is wasted or nothing was bought.
    static double UsedRatio(CMaterial* material);
    // Quantity through "%.2f" times price through "%.4f".
    static double Subtotal(double quantity, double price);

private:
    std::vector<CReportRoomRow> m_roomRows;
    std::vector<CReportRoomMaterialRow> m_roomMaterialRows;
    std::vector<CReportMaterialRow> m_materialRows;
    std::vector<CReportMaterialRoomRow> m_materialRoomRows;
};

// Makes the project file's report section read these rows.
void InstallReportRowCollector();
