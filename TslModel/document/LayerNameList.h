#pragma once

#include "core/ObjectList.h"

#include <functional>
#include <string>

// What the layer list needs of the model's modeling layers. The model
// installs itself when it is made.
class CLayerModel {
public:
    // Appends a layer with the name and flags; it is not made current.
    virtual void AddLayer(const std::string& name, int visible, int enabled) = 0;
    // Makes the layer at the index current; the model refuses an index
    // outside its layers.
    virtual int SetCurrentLayer(int index) = 0;
    // Removes the first layer with the name (the model refuses its current
    // layer).
    virtual int RemoveLayer(const std::string& name) = 0;
    // Over every layer with the name: its room groups, rules, rooms,
    // stairways, comments and background images.
    virtual int CountLayerShapes(const std::string& name) = 0;
    // Renames the layer at the index and sets its flags.
    virtual void UpdateLayer(int index, const std::string& name, int visible, int enabled) = 0;

protected:
    ~CLayerModel() = default;
};

// The floor layers of the open project by name, in the order added, with the
// index of the current floor (-1 for none). Names are unique and compared
// byte for byte. Entry i and the model's layer i stand for the same floor as
// long as both change only through this list. One object for the program
// (GetLayerNameList); user-interface thread only.
class CLayerNameList {
public:
    CLayerNameList();
    CLayerNameList(const CLayerNameList&) = delete;
    CLayerNameList& operator=(const CLayerNameList&) = delete;

    virtual int GetCount();
    // 1 with the entry copied out; 0 with the outputs unchanged outside the
    // range.
    virtual int GetAt(int index, std::string* name, int* visible, int* enabled);
    // 0 when the name is there already; otherwise appends it, adds a model
    // layer, marks the project modified and returns 1.
    virtual int AddLayer(const std::string& name, int visible, int enabled);
    virtual int SelectLayer(const std::string& name);
    virtual std::string GetCurrentName();
    virtual int CountShapes(const std::string& name);
    virtual int RemoveLayer(const std::string& name);
    virtual void SetAt(int index, const std::string& name, int visible, int enabled);
    virtual void RefreshLayerTabs();
    virtual ~CLayerNameList();

    int GetCurrentIndex() const { return m_current; }

    void SetLayerModel(CLayerModel* model) { m_model = model; }
    // How the project is marked modified and how the main frame rebuilds its
    // layer tabs; installed by the project state and the main frame.
    void SetModifiedMarker(std::function<void()> marker) { m_markModified = std::move(marker); }
    void SetLayerTabsRefresher(std::function<void()> refresher) { m_refreshTabs = std::move(refresher); }

private:
    struct CLayerEntry {
        std::string name;
        int visible = 0;
        int enabled = 0;
    };

    int FindEntry(const std::string& name);
    CLayerEntry* EntryAt(int index);
    void MarkModified();

    CObjectList m_entries;
    int m_current = -1;
    CLayerModel* m_model = nullptr;
    std::function<void()> m_markModified;
    std::function<void()> m_refreshTabs;
};

CLayerNameList* GetLayerNameList();
