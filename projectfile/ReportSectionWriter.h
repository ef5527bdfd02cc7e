#pragma once

#include "projectfile/ReportRows.h"

#include <memory>
#include <vector>

class CTagList;

// Writes the "report" section of the project file: "by_room" (rooms with the
// materials laid in them) and "by_material" (materials with the rooms that
// use them), every value an attribute. The program never reads it back; it is
// there for other readers of the file. One writer lives for one save and owns
// its report data.
class CReportSectionWriter {
public:
    // Takes the report data from the installed maker.
    CReportSectionWriter();
    // Takes the given report data (null: no rows).
    explicit CReportSectionWriter(std::unique_ptr<CReportRowSource> data);
    CReportSectionWriter(const CReportSectionWriter&) = delete;
    CReportSectionWriter& operator=(const CReportSectionWriter&) = delete;
    virtual ~CReportSectionWriter();

    // Collects the rows and returns a new "report" element that the caller
    // owns. Exceptions pass to the caller.
    CTagList* WriteReportXml();

private:
    CTagList* WriteByRoom() const;
    CTagList* WriteByMaterial() const;

    std::unique_ptr<CReportRowSource> m_reportData;
    const std::vector<CReportMaterialRoomRow>* m_materialRoomRows = nullptr;
    const std::vector<CReportMaterialRow>* m_materialRows = nullptr;
    const std::vector<CReportRoomRow>* m_roomRows = nullptr;
    const std::vector<CReportRoomMaterialRow>* m_roomMaterialRows = nullptr;
};
