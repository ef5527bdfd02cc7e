#pragma once

#include "FloorPlan/MemDC.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "reports/print/ReportPage.h"
#include "reports/print/ReportPrinter.h"
#include "reports/print/RoomMaterialReport.h"

#include <QFontMetrics>

#include <memory>
#include <string>
#include <vector>

// Pins the report fonts to one monospaced face so widths in cells are exact.
inline void PinReportFonts()
{
    CSystemSetting* settings = GetSystemSetting();
    for (CFontDesc* font :
        { settings->GetReportFont(), settings->GetWorksheetFont(), settings->GetProposalFont() }) {
        font->SetFaceName("DejaVu Sans Mono");
        font->SetPointSize(9);
    }
}

// "prefix" followed by the number.
inline std::string Numbered(const char* prefix, int number)
{
    return std::string(prefix).append(std::to_string(number));
}

inline CProposalItem* AddLine(CProposal& proposal, const std::string& name, float cost, float price,
    float quantity, float taxRate = 0.0f)
{
    CProposalItem* item = proposal.CreateItem();
    item->SetName(name);
    item->SetStyleCode("ST-1");
    item->SetColorCode("Beige");
    item->SetUnit("SF");
    item->SetUnitCost(cost);
    item->SetUnitPrice(price);
    item->SetQuantity(quantity);
    item->SetTaxRate(taxRate);
    proposal.AddItem(item);
    return item;
}

// A report laid out on a canvas that records what each page draws, in
// report units (the painter's own coordinates).
struct RecordedReport {
    RecordedReport(CReportPage& report, int width, int height)
        : device(width, height)
        , dc(std::make_unique<CMemDC>(&device))
    {
        PinReportFonts();
        pages = CReportPrinter::Layout(report, *dc, info);
        for (int page = 1; page <= pages; ++page) {
            device.Clear();
            CReportPrinter::DrawPage(report, *dc, info, page);
            calls.push_back(device.Calls());
        }
    }

    // The texts a page drew in black (the grey footer left out).
    std::vector<TslDrawCall> Texts(int page) const
    {
        std::vector<TslDrawCall> texts;
        for (const TslDrawCall& call : calls[static_cast<std::size_t>(page - 1)]) {
            if (call.kind == TslDrawCall::Text && qGray(call.pen) < 100) {
                texts.push_back(call);
            }
        }
        return texts;
    }
    const TslDrawCall* Find(int page, const QString& text) const
    {
        for (const TslDrawCall& call : calls[static_cast<std::size_t>(page - 1)]) {
            if (call.kind == TslDrawCall::Text && call.text == text) {
                return &call;
            }
        }
        return nullptr;
    }

    CRecordingPaintDevice device;
    std::unique_ptr<CMemDC> dc;
    TslPrintInfo info;
    int pages = 0;
    std::vector<std::vector<TslDrawCall>> calls;
};

// The body font as the pinned settings make it, for positions of text.
inline QFontMetrics PinnedMetrics()
{
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(12);
    return QFontMetrics(font);
}

// Rows and options as the Report Printing dialog hands them over.
struct CTestReportRows {
    void Attach(CRoomMaterialReport& report)
    {
        report.SetRows(&rooms, &roomMaterials, &materials, &materialRooms);
        report.SetOptionReader([this] { return CRoomMaterialReport::Options { byMaterial, userInfo, logo }; });
    }

    CReportRoomRow& AddRoom(const std::string& name, double total)
    {
        CReportRoomRow room;
        room.name = name;
        room.total = total;
        room.area = 929030400.0; // 100 SF
        room.perimeter = 121920.0; // 40'
        room.firstIndex = static_cast<int>(roomMaterials.size());
        rooms.push_back(room);
        return rooms.back();
    }
    void AddMaterialToLastRoom(
        const std::string& name, double price, double quantity, double waste, double subtotal)
    {
        // Built whole: GCC 12 at -O3 takes assignments of short literals into
        // a default row's strings for reads of uninitialised bytes.
        roomMaterials.push_back(CReportRoomMaterialRow { .name = name,
            .color = std::string("Beige"),
            .unit = std::string("SF"),
            .price = price,
            .quantity = quantity,
            .waste = waste,
            .subtotal = subtotal });
        ++rooms.back().count;
    }

    bool byMaterial = false;
    bool userInfo = false;
    bool logo = false;
    std::vector<CReportRoomRow> rooms;
    std::vector<CReportRoomMaterialRow> roomMaterials;
    std::vector<CReportMaterialRow> materials;
    std::vector<CReportMaterialRoomRow> materialRooms;
};
