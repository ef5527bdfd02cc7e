#pragma once

#include "core/MaterialBase.h"

#include <string>
#include <vector>

// A material record with public fields, for tests of the services that read
// materials.
class FakeMaterial : public CMaterialBase {
public:
    int id = 1;
    int type = 0;
    int width = 36576;
    int length = 0;
    int groutWidth = 0;
    float cartonCount = 0.0f;
    double unitPrice = 0.0;
    std::string unitName = "SF";
    std::string lengthUnit = "LF";

    int GetId() const override { return id; }
    int GetType() const override { return type; }
    int GetWidth() const override { return width; }
    int GetLength() const override { return length; }
    int GetGroutWidth() const override { return groutWidth; }
    float GetCartonCount() const override { return cartonCount; }
    double GetUnitPrice() const override { return unitPrice; }
    std::string& GetUnitName(std::string& out) const override { return out = unitName; }
    std::string& GetLengthUnit(std::string& out) const override { return out = lengthUnit; }
};

// A material database over a plain vector; installs itself for its lifetime.
class FakeMaterialDatabase : public CMaterialDatabaseBase {
public:
    std::vector<CMaterialBase*> materials;
    int currentIndex = -1;

    FakeMaterialDatabase() { InstallMaterialDatabase(this); }
    ~FakeMaterialDatabase() { InstallMaterialDatabase(nullptr); }

    int GetCount() override { return static_cast<int>(materials.size()); }
    CMaterialBase* GetAt(int index) override
    {
        return index >= 0 && index < GetCount() ? materials[index] : nullptr;
    }
    void SetCurrentIndex(int index) override { currentIndex = index; }
};
