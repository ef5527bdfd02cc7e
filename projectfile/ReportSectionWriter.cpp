#include "projectfile/ReportSectionWriter.h"

#include "core/UnitService.h"
#include "projectfile/xml/TagList.h"

namespace {

class CEmptyReportRows : public CReportRowSource {
public:
    void CollectRoomRows() override { }
    void CollectMaterialRows() override { }
    const std::vector<CReportRoomRow>& GetRoomRows() const override { return m_roomRows; }
    const std::vector<CReportRoomMaterialRow>& GetRoomMaterialRows() const override
    {
        return m_roomMaterialRows;
    }
    const std::vector<CReportMaterialRow>& GetMaterialRows() const override { return m_materialRows; }
    const std::vector<CReportMaterialRoomRow>& GetMaterialRoomRows() const override
    {
        return m_materialRoomRows;
    }

private:
    std::vector<CReportRoomRow> m_roomRows;
    std::vector<CReportRoomMaterialRow> m_roomMaterialRows;
    std::vector<CReportMaterialRow> m_materialRows;
    std::vector<CReportMaterialRoomRow> m_materialRoomRows;
};

ReportRowSourceMaker& InstalledMaker()
{
    static ReportRowSourceMaker maker = nullptr;
    return maker;
}

std::string AreaText(double area)
{
    std::string out;
    return GetUnitService()->FormatArea(out, area);
}

std::string PerimeterText(double perimeter)
{
    std::string out;
    return GetUnitService()->FormatLength(out, static_cast<int>(perimeter));
}

// The room attributes, under a room in "by_room" and under a material in
// "by_material" alike.
template <typename Row> void SetRoomAttributes(CTagList& node, const Row& row)
{
    node.SetAttribute("name", row.name);
    node.SetAttribute("layer", row.layer);
    node.SetAttribute("area", AreaText(row.area));
    node.SetAttribute("perimeter", PerimeterText(row.perimeter));
    node.SetAttribute("note", row.note);
}

template <typename Row> void SetMaterialAttributes(CTagList& node, const Row& row)
{
    node.SetAttribute("name", row.name);
    node.SetAttribute("color", row.color);
    node.SetAttribute("unit", row.unit);
    node.SetAttribute("price", CAttrString::FromDouble(row.price, 4));
    node.SetAttribute("quantity", CAttrString::FromDouble(row.quantity, 2));
    node.SetAttribute("waste", CAttrString::FromDouble(row.waste, 6));
    node.SetAttribute("sub_total", CAttrString::FromDouble(row.subtotal, 2));
}

// The rows first .. first + count - 1 that exist: a row that names rows
// outside its array gets only those that are there.
template <typename Row>
std::pair<std::size_t, std::size_t> RowRange(const std::vector<Row>& rows, int first, int count)
{
    const long long size = static_cast<long long>(rows.size());
    long long begin = first;
    long long end = static_cast<long long>(first) + count;
    if (begin < 0)
        begin = 0;
    if (end > size)
        end = size;
    if (end < begin)
        end = begin;
    return { static_cast<std::size_t>(begin), static_cast<std::size_t>(end) };
}

} // namespace

void InstallReportRowSourceMaker(ReportRowSourceMaker maker)
{
    InstalledMaker() = maker;
}

std::unique_ptr<CReportRowSource> MakeReportRowSource()
{
    if (ReportRowSourceMaker maker = InstalledMaker()) {
        if (std::unique_ptr<CReportRowSource> data = maker())
            return data;
    }
    return std::make_unique<CEmptyReportRows>();
}

CReportSectionWriter::CReportSectionWriter()
    : m_reportData(MakeReportRowSource())
{
}

CReportSectionWriter::CReportSectionWriter(std::unique_ptr<CReportRowSource> data)
    : m_reportData(data ? std::move(data) : std::make_unique<CEmptyReportRows>())
{
}

CReportSectionWriter::~CReportSectionWriter() = default;

CTagList* CReportSectionWriter::WriteReportXml()
{
    m_reportData->CollectRoomRows();
    m_reportData->CollectMaterialRows();
    m_roomRows = &m_reportData->GetRoomRows();
    m_roomMaterialRows = &m_reportData->GetRoomMaterialRows();
    m_materialRows = &m_reportData->GetMaterialRows();
    m_materialRoomRows = &m_reportData->GetMaterialRoomRows();

    auto report = std::make_unique<CTagList>(CAttrString("report"));
    report->AddChildNode(WriteByRoom());
    report->AddChildNode(WriteByMaterial());
    return report.release();
}

CTagList* CReportSectionWriter::WriteByRoom() const
{
    auto byRoom = std::make_unique<CTagList>(CAttrString("by_room"));
    for (const CReportRoomRow& room : *m_roomRows) {
        if (room.total < 1.0 || room.include == 0)
            continue;
        auto roomNode = std::make_unique<CTagList>(CAttrString("room"));
        SetRoomAttributes(*roomNode, room);
        const auto [begin, end] = RowRange(*m_roomMaterialRows, room.firstIndex, room.count);
        for (std::size_t j = begin; j < end; ++j) {
            const CReportRoomMaterialRow& material = (*m_roomMaterialRows)[j];
            if (material.quantity < 0.5 || material.include == 0)
                continue;
            auto materialNode = std::make_unique<CTagList>(CAttrString("material"));
            SetMaterialAttributes(*materialNode, material);
            roomNode->AddChildNode(materialNode.release());
        }
        byRoom->AddChildNode(roomNode.release());
    }
    return byRoom.release();
}

CTagList* CReportSectionWriter::WriteByMaterial() const
{
    auto byMaterial = std::make_unique<CTagList>(CAttrString("by_material"));
    for (const CReportMaterialRow& material : *m_materialRows) {
        if (material.quantity < 1.0 || material.include == 0)
            continue;
        auto materialNode = std::make_unique<CTagList>(CAttrString("material"));
        SetMaterialAttributes(*materialNode, material);
        const auto [begin, end] = RowRange(*m_materialRoomRows, material.firstIndex, material.count);
        for (std::size_t j = begin; j < end; ++j) {
            const CReportMaterialRoomRow& room = (*m_materialRoomRows)[j];
            if (room.quantity < 1.0)
                continue;
            auto roomNode = std::make_unique<CTagList>(CAttrString("room"));
            SetRoomAttributes(*roomNode, room);
            materialNode->AddChildNode(roomNode.release());
        }
        byMaterial->AddChildNode(materialNode.release());
    }
    return byMaterial.release();
}
