#pragma once

#include <memory>
#include <string>
#include <vector>

class CMaterial;

// The rows of the room/material report: the estimate summarised by room (each
// room with the materials laid in it) and by material (each material with the
// rooms that use it). Lengths are tenths of a millimetre, areas hundredths of
// a square millimetre, money and quantities doubles. Rows are made with the
// include flag set.

struct CReportRoomRow {
    // The sum of the subtotals of the room's room-material rows.
    double total = 0.0;
    std::string name;
    std::string note;
    double perimeter = 0.0;
    double area = 0.0;
    std::string layer;
    int include = 1;
    // Its room-material rows: first index and count.
    int firstIndex = 0;
    int count = 0;
};

struct CReportRoomMaterialRow {
    std::string name;
    std::string color;
    std::string unit;
    double price = 0.0;
    double quantity = 0.0;
    double waste = 0.0;
    double subtotal = 0.0;
    int include = 1;
    // The material the line stands for (not owned).
    CMaterial* material = nullptr;
};

struct CReportMaterialRow {
    std::string name;
    std::string color;
    std::string unit;
    double price = 0.0;
    double quantity = 0.0;
    double waste = 0.0;
    double subtotal = 0.0;
    int include = 1;
    CMaterial* material = nullptr;
    // Its material-room rows: first index and count.
    int firstIndex = 0;
    int count = 0;
};

struct CReportMaterialRoomRow {
    std::string name;
    std::string note;
    // The quantity of the material in the room, and its amount.
    double quantity = 0.0;
    double amount = 0.0;
    double perimeter = 0.0;
    double area = 0.0;
    std::string layer;
    int include = 1;
};

// Where the report rows come from: the report data of the printed reports,
// which collects them from the current model and estimate. The rows stay
// valid until the source is collected again or destroyed.
class CReportRowSource {
public:
    virtual ~CReportRowSource() = default;
    virtual void CollectRoomRows() = 0;
    virtual void CollectMaterialRows() = 0;
    virtual const std::vector<CReportRoomRow>& GetRoomRows() const = 0;
    virtual const std::vector<CReportRoomMaterialRow>& GetRoomMaterialRows() const = 0;
    virtual const std::vector<CReportMaterialRow>& GetMaterialRows() const = 0;
    virtual const std::vector<CReportMaterialRoomRow>& GetMaterialRoomRows() const = 0;
};

// The maker of the program's report data, installed by the reports library
// when the program starts; null uninstalls it. Without one the report has no
// rows, as for a project without an estimate.
using ReportRowSourceMaker = std::unique_ptr<CReportRowSource> (*)();
void InstallReportRowSourceMaker(ReportRowSourceMaker maker);
// A new report data object from the installed maker (an empty one without).
std::unique_ptr<CReportRowSource> MakeReportRowSource();
