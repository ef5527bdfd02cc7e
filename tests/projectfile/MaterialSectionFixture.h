#pragma once

#include "core/SystemSetting.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/MaterialFactory.h"
#include "materials/TilePatternRegistry.h"
#include "projectfile/MaterialIds.h"

#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <string>

// Empty materials database, tile-pattern registry and id maps around each
// test, with the settings store at its defaults (US measure).
class MaterialSectionTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }

    static void Reset()
    {
        GetTilePatternRegistry()->RemoveAll();
        GetMaterialDatabase()->RemoveAll();
        ClearProjectFileIdMaps();
        ResetMaterialToId();
        GetSystemSetting()->ResetToDefaults();
    }

    // A database material with the given codes, in use when asked.
    static CMaterial* AddMaterial(
        const std::string& styleCode, int type = CMaterial::kCarpet, bool used = true)
    {
        CMaterial* material = GetMaterialFactory()->Create();
        material->SetType(type);
        material->SetStyleCode(styleCode);
        material->SetStyleName(styleCode + " name");
        material->SetManufacturer("Mohawk");
        material->SetColorCode("C-" + styleCode);
        if (type == CMaterial::kTile) {
            material->SetWidthText("1'0\"");
            material->SetLengthText("1'0\"");
        }
        EXPECT_TRUE(GetMaterialDatabase()->Add(material));
        if (used)
            material->AddUser();
        return material;
    }

    CTempHome m_home;
};
