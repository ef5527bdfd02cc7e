#pragma once

#include <initializer_list>

class CObjectList;

// The fixed texts of the dialogs' combo boxes and list headings. Every list
// but GetScales is built on its first call and kept by the provider: callers
// read it and must neither change nor free it. GetScales builds a new list
// on every call, for the measurement system of the settings store, and the
// caller frees its strings and the list. Elements are heap std::string.
class CDefaultLists {
public:
    CDefaultLists() = default;
    CDefaultLists(const CDefaultLists&) = delete;
    CDefaultLists& operator=(const CDefaultLists&) = delete;

    virtual CObjectList* GetUSStates();
    virtual CObjectList* GetCountries();
    virtual CObjectList* GetImperialUnits();
    virtual CObjectList* GetMetricUnits();
    virtual CObjectList* GetMeasurementSystems();
    virtual CObjectList* GetItemValueHeadings();
    virtual CObjectList* GetMaterialReportHeadings();
    virtual CObjectList* GetRoomCostHeadings();
    virtual CObjectList* GetRoomTotalHeadings();
    virtual CObjectList* GetMaterialGrossHeadings();
    virtual CObjectList* GetGridSizes();
    virtual CObjectList* GetPercentSteps();
    virtual CObjectList* GetCountSteps();
    virtual CObjectList* GetStairNames();
    virtual CObjectList* GetActionNames();
    virtual CObjectList* GetZoomSteps();
    virtual CObjectList* GetMaterialTypeKeys();
    virtual CObjectList* GetLineItemTypes();
    virtual CObjectList* GetQuantityBases();
    virtual CObjectList* GetTaxRates();
    virtual CObjectList* GetPercentages();
    virtual CObjectList* GetTileSizes();
    virtual CObjectList* GetRollWidths();
    virtual CObjectList* GetRollWidthFeet();
    virtual CObjectList* GetTileSizeNames();
    virtual CObjectList* GetRollWidthNumbers();
    virtual CObjectList* GetRollWidthFeetNumbers();
    virtual CObjectList* GetPlankWidths();
    virtual CObjectList* GetPlankWidthNumbers();
    virtual CObjectList* GetMetricUnitCodes();
    virtual CObjectList* GetQuantityUnits();
    virtual CObjectList* GetGroutSizes();
    virtual CObjectList* GetRoomNames();
    virtual CObjectList* GetClosetNames();
    virtual CObjectList* GetLandingNames();
    virtual CObjectList* GetHallwayNames();
    virtual CObjectList* GetStairwayNames();
    // Drawing scales: 11 metric ones in the metric system, else 12 imperial.
    virtual CObjectList* GetScales();
    virtual ~CDefaultLists();

private:
    enum ListId {
        kUSStates,
        kCountries,
        kImperialUnits,
        kMetricUnits,
        kMeasurementSystems,
        kItemValueHeadings,
        kMaterialReportHeadings,
        kRoomCostHeadings,
        kRoomTotalHeadings,
        kMaterialGrossHeadings,
        kGridSizes,
        kPercentSteps,
        kCountSteps,
        kStairNames,
        kActionNames,
        kZoomSteps,
        kMaterialTypeKeys,
        kLineItemTypes,
        kQuantityBases,
        kTaxRates,
        kPercentages,
        kTileSizes,
        kRollWidths,
        kRollWidthFeet,
        kTileSizeNames,
        kRollWidthNumbers,
        kRollWidthFeetNumbers,
        kPlankWidths,
        kPlankWidthNumbers,
        kMetricUnitCodes,
        kQuantityUnits,
        kGroutSizes,
        kRoomNames,
        kClosetNames,
        kLandingNames,
        kHallwayNames,
        kStairwayNames,
        kListCount
    };

    static CObjectList* Cached(CObjectList*& slot, std::initializer_list<const char*> texts);

    CObjectList* m_lists[kListCount] = {};
};

// The one provider, made on first use and kept until exit.
CDefaultLists* GetDefaultLists();
