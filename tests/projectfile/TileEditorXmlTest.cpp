#include "projectfile/TileEditorXml.h"

#include "materials/TilePattern.h"
#include "projectfile/MaterialXml.h"
#include "projectfile/xml/TextException.h"

#include "projectfile/FileSizeLimit.h"
#include "projectfile/MaterialSectionFixture.h"
#include "projectfile/SectionTestSupport.h"
#include "projectfile/TempFolder.h"

#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

class TileEditorXmlTest : public MaterialSectionTest {
protected:
    CTilePatternRegistry* Registry() { return GetTilePatternRegistry(); }

    CTilePattern* MakePattern(const std::string& name, std::vector<CMaterial*> tiles, double angle = 0.0)
    {
        CTilePattern* pattern
            = Registry()->CreatePattern(name, 1, static_cast<int>(tiles.size()), tiles.data(), angle);
        EXPECT_NE(pattern, nullptr);
        return pattern;
    }

    CMaterial* MakePatternMaterial(CTilePattern* pattern, bool used = true)
    {
        CMaterial* material = GetMaterialFactory()->Create();
        material->SetTilePattern(pattern);
        Registry()->AddPatternMaterial(material);
        if (used)
            material->AddUser();
        return material;
    }

    // The project's sections as a save writes them and a load reads them:
    // materials first, so that the tile ids resolve.
    struct SavedProject {
        std::string materials;
        std::string tiles;
    };
    SavedProject Save()
    {
        ResetMaterialToId();
        return { FormatNode(WriteMaterialListXml(GetMaterialDatabase())),
            FormatNode(WriteTileEditorXml(Registry(), 0)) };
    }
    void Load(const SavedProject& saved)
    {
        ClearProjectFileIdMaps();
        ParsedSection materials(saved.materials);
        ReadMaterialListXml(GetMaterialDatabase(), materials.Root());
        ParsedSection tiles(saved.tiles);
        ReadTileEditorXml(Registry(), tiles.Root(), 0);
    }
};

TEST_F(TileEditorXmlTest, TheSettingsFileKeepsTheNamedPatternsInFull)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CMaterial* blue = AddMaterial("Blue", CMaterial::kTile);
    MakePattern("Entry", { red, blue }, 0.5);
    MakePattern("Hall", { blue });
    MakePattern("", { red });
    std::unique_ptr<CTagList> node(WriteTileEditorXml(Registry(), 1));
    const CTagList* map = node->FindChild("tile_pattern_map");
    ASSERT_EQ(map->CountChildren("item"), 2);
    const CTagList* entry = map->FindChild("item", 0);
    EXPECT_EQ(entry->GetAttribute("materialid"), "");
    EXPECT_EQ(entry->GetAttribute("pattern_name"), "Entry");
    EXPECT_EQ(entry->GetAttribute("pattern_id"), "1");
    EXPECT_EQ(entry->GetAttribute("rotateangle"), "0.500000");
    // The settings file names tiles by their database ids, which survive a
    // restart.
    const CTagList* ids = entry->FindChild("materialid");
    ASSERT_EQ(ids->CountChildren("id"), 2);
    EXPECT_EQ(ids->GetChildValue("id", 1), CAttrString(static_cast<std::int32_t>(blue->GetId())));
    EXPECT_NE(entry->GetAttribute("tpid"), map->FindChild("item", 1)->GetAttribute("tpid"));
}

TEST_F(TileEditorXmlTest, AUsedMaterialOfANamedPatternFollowsAsAShortItemAndComesBackOnce)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CTilePattern* entry = MakePattern("Entry", { red });
    MakePatternMaterial(entry);
    MakePatternMaterial(MakePattern("", { red }), false);
    const SavedProject saved = Save();

    ParsedSection parsed(saved.tiles);
    const CTagList* map = parsed.Root()->FindChild("tile_pattern_map");
    ASSERT_EQ(map->CountChildren("item"), 2);
    const CTagList* full = map->FindChild("item", 0);
    const CTagList* shortItem = map->FindChild("item", 1);
    EXPECT_EQ(shortItem->GetAttributeCount(), 2);
    EXPECT_EQ(shortItem->GetAttribute("tpid"), full->GetAttribute("tpid"));
    EXPECT_NE(shortItem->GetAttribute("materialid"), "");

    Registry()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
    Load(saved);
    ASSERT_EQ(Registry()->GetPatternCount(1), 1);
    EXPECT_EQ(Registry()->GetPatternCount(0), 0);
    ASSERT_EQ(Registry()->GetPatternMaterialCount(), 1);
    CMaterial* patterned = Registry()->GetPatternMaterial(0);
    EXPECT_EQ(patterned->GetType(), CMaterial::kTilePattern);
    EXPECT_EQ(patterned->GetTilePattern(), Registry()->GetPattern(0, 1));
    EXPECT_EQ(IdToMaterial(shortItem->GetAttribute("materialid")), patterned);
    EXPECT_EQ(Registry()->GetPattern(0, 1)->GetMaterial(0)->GetStyleCode(), "Red");
}

TEST_F(TileEditorXmlTest, MaterialsOfOneUnnamedPatternShareItsIdAndItsOnePattern)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CTilePattern* shared = MakePattern("", { red }, 1.25);
    MakePatternMaterial(shared);
    MakePatternMaterial(shared);
    const SavedProject saved = Save();
    {
        ParsedSection parsed(saved.tiles);
        const CTagList* map = parsed.Root()->FindChild("tile_pattern_map");
        ASSERT_EQ(map->CountChildren("item"), 2);
        EXPECT_EQ(
            map->FindChild("item", 0)->GetAttribute("tpid"), map->FindChild("item", 1)->GetAttribute("tpid"));
        EXPECT_NE(map->FindChild("item", 1)->FindChild("materialid"), nullptr);
    }
    Registry()->RemoveAll();
    Load(saved);
    EXPECT_EQ(Registry()->GetPatternCount(0), 1);
    ASSERT_EQ(Registry()->GetPatternMaterialCount(), 2);
    EXPECT_EQ(Registry()->GetPatternMaterial(0)->GetTilePattern(),
        Registry()->GetPatternMaterial(1)->GetTilePattern());
    EXPECT_NEAR(Registry()->GetPattern(0, 0)->GetRotateAngle(), 1.25, 1e-6);
}

TEST_F(TileEditorXmlTest, WriteReadWriteGivesTheSameBytes)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CMaterial* blue = AddMaterial("Blue", CMaterial::kTile);
    MakePatternMaterial(MakePattern("Entry", { red, blue }, 0.25));
    MakePatternMaterial(MakePattern("", { blue }));
    const SavedProject saved = Save();
    Registry()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
    Load(saved);
    for (int i = 0; i < GetMaterialDatabase()->GetCount(); ++i)
        GetMaterialDatabase()->GetAt(i)->AddUser();
    for (int i = 0; i < Registry()->GetPatternMaterialCount(); ++i)
        Registry()->GetPatternMaterial(i)->AddUser();
    const SavedProject again = Save();
    EXPECT_EQ(again.materials, saved.materials);
    EXPECT_EQ(again.tiles, saved.tiles);
}

// A free grid: two squares over a turned plank, the rows shifted by one
// square. It comes back with the same places and writes the same bytes.
CTilePattern* MakeFreeGrid(CTilePatternRegistry* registry, const std::string& name, CMaterial* square,
    CMaterial* plank)
{
    constexpr int32_t kFoot = 3048;
    const std::vector<TslFreeTile> tiles {
        { 0, { 0, 0 }, false }, { 0, { kFoot, 0 }, false }, { 1, { 0, kFoot }, true } };
    CTilePattern* pattern = registry->CreateFreePattern(
        name, { square, plank }, tiles, { 2 * kFoot, 0 }, { kFoot, 2 * kFoot }, 0.25);
    EXPECT_NE(pattern, nullptr);
    return pattern;
}

TEST_F(TileEditorXmlTest, AFreeGridComesBackWithItsPlacesAndTheSameBytes)
{
    CMaterial* square = AddMaterial("Square", CMaterial::kTile);
    CMaterial* plank = AddMaterial("Plank", CMaterial::kTile);
    plank->SetLengthText("2'0\"");
    CTilePattern* written = MakeFreeGrid(Registry(), "Hall", square, plank);
    MakePatternMaterial(written);
    const std::vector<TslFreeTile> tiles = written->GetFreeTiles();
    const SavedProject saved = Save();
    EXPECT_NE(saved.tiles.find("<free_grid "), std::string::npos);
    Registry()->RemoveAll();
    GetMaterialDatabase()->RemoveAll();
    Load(saved);
    CTilePattern* read = Registry()->FindPattern("Hall");
    ASSERT_NE(read, nullptr);
    ASSERT_TRUE(read->IsFreeLayout());
    EXPECT_EQ(read->GetFreeTiles(), tiles);
    EXPECT_EQ(read->GetFreeVerticalRepeat(), (TslPoint { 3048, 6096 }));
    EXPECT_EQ(read->GetTileCount(), 3);
    for (int i = 0; i < GetMaterialDatabase()->GetCount(); ++i)
        GetMaterialDatabase()->GetAt(i)->AddUser();
    for (int i = 0; i < Registry()->GetPatternMaterialCount(); ++i)
        Registry()->GetPatternMaterial(i)->AddUser();
    EXPECT_EQ(Save().tiles, saved.tiles);

    // The settings file keeps it the same way.
    const std::string library = FormatNode(WriteTileEditorXml(Registry(), 1));
    Registry()->RemoveAll();
    ParsedSection parsed(library);
    ReadTileEditorXml(Registry(), parsed.Root(), 1);
    ASSERT_NE(Registry()->FindPattern("Hall"), nullptr);
    EXPECT_EQ(FormatNode(WriteTileEditorXml(Registry(), 1)), library);
}

// A damaged free grid is refused with the pattern's name and the fault, and
// no pattern is made of it.
struct DamagedGridCase {
    const char* name;
    const char* find;
    const char* replace;
    const char* message;
};

class DamagedFreeGrid : public TileEditorXmlTest, public testing::WithParamInterface<DamagedGridCase> { };

TEST_P(DamagedFreeGrid, IsRefusedWithAClearError)
{
    const DamagedGridCase& c = GetParam();
    CMaterial* square = AddMaterial("Square", CMaterial::kTile);
    CMaterial* plank = AddMaterial("Plank", CMaterial::kTile);
    plank->SetLengthText("2'0\"");
    MakeFreeGrid(Registry(), "Hall", square, plank);
    std::string text = FormatNode(WriteTileEditorXml(Registry(), 1));
    ASSERT_NE(text.find(c.find), std::string::npos) << text;
    for (std::size_t at = text.find(c.find); at != std::string::npos; at = text.find(c.find, at + std::strlen(c.replace)))
        text.replace(at, std::strlen(c.find), c.replace);
    Registry()->RemoveAll();
    ParsedSection parsed(text);
    try {
        ReadTileEditorXml(Registry(), parsed.Root(), 1);
        ADD_FAILURE() << "read without an error";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), std::string("Tile pattern \"Hall\" is damaged: ") + c.message);
    }
    EXPECT_EQ(Registry()->FindPattern("Hall"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFreeGrid,
    testing::Values(DamagedGridCase { "NoGrid", "free_grid", "lost_grid", "its free grid is missing." },
        DamagedGridCase { "MissingPlace", " x=\"3048\"", "", "\"x\" of tile is missing." },
        DamagedGridCase { "BrokenNumber", "hrepeatx=\"6096\"", "hrepeatx=\"6096.5\"",
            "\"hrepeatx\" of free_grid is not a whole number." },
        DamagedGridCase { "TurnedTwice", "turned=\"1\"", "turned=\"2\"", "\"turned\" of tile is neither 0 nor 1." },
        DamagedGridCase { "UnlistedMaterial", "slot=\"1\"", "slot=\"2\"",
            "a tile names a material the pattern does not list." },
        DamagedGridCase { "TilesOnTop", " x=\"3048\"", " x=\"0\"", "Tiles 1 and 2 overlap." }),
    [](const testing::TestParamInfo<DamagedGridCase>& info) { return std::string(info.param.name); });

TEST_F(TileEditorXmlTest, AMissingTileMaterialDropsThatItemAndEveryLaterOne)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CTagList section(CAttrString("tile_editor"));
    CTagList* map = section.AddChild("tile_pattern_map");
    auto addItem = [&](const char* name, const char* tileId) {
        CTagList* item = map->AddChild("item");
        item->SetAttribute("materialid", "");
        item->SetAttribute("tpid", CAttrString(map->CountChildren("item")));
        item->SetAttribute("pattern_name", name);
        item->SetAttribute("pattern_id", "1");
        item->SetAttribute("rotateangle", "0.000000");
        item->AddChild("materialid")->AddChild("id", tileId);
    };
    addItem("Kept", "1");
    addItem("Lost", "99");
    addItem("AlsoLost", "1");
    MaterialIdMap()[1] = red;
    ReadTileEditorXml(Registry(), &section, 0);
    ASSERT_EQ(Registry()->GetPatternCount(1), 1);
    EXPECT_EQ(Registry()->GetPattern(0, 1)->GetNameText(), "Kept");
}

TEST_F(TileEditorXmlTest, EmptySectionsAddNothingAndMalformedIdsThrow)
{
    CTagList noMap(CAttrString("tile_editor"));
    ReadTileEditorXml(Registry(), &noMap, 0);
    CTagList emptyMap(CAttrString("tile_editor"));
    emptyMap.AddChild("tile_pattern_map");
    ReadTileEditorXml(Registry(), &emptyMap, 0);
    EXPECT_EQ(Registry()->GetPatternCount(1) + Registry()->GetPatternCount(0), 0);

    CTagList bad(CAttrString("tile_editor"));
    bad.AddChild("tile_pattern_map")->AddChild("item")->SetAttribute("tpid", "p7");
    EXPECT_THROW(ReadTileEditorXml(Registry(), &bad, 0), CTextException);
}

// Opening a project merges its patterns into the user's library by name;
// closing it takes only what belongs to the project.
TEST_F(TileEditorXmlTest, AProjectMergesIntoTheUsersLibraryAndLeavesItWhenClosed)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    CMaterial* blue = AddMaterial("Blue", CMaterial::kTile);
    MakePattern("Mine", { red });
    MakePatternMaterial(MakePattern("Entry", { blue }));
    const SavedProject saved = Save();

    Registry()->RemoveAll();
    MakePattern("Mine", { red });
    MakePattern("Entry", { red });
    Load(saved);
    ASSERT_EQ(Registry()->GetPatternCount(1), 2);
    EXPECT_NE(Registry()->FindPattern("Mine"), nullptr);
    EXPECT_EQ(Registry()->FindPattern("Entry")->GetMaterial(0), blue);
    EXPECT_EQ(Registry()->GetPatternMaterialCount(), 1);

    Registry()->RemoveProjectPatterns();
    EXPECT_EQ(Registry()->GetPatternCount(1), 2);
    EXPECT_EQ(Registry()->GetPatternMaterialCount(), 0);
}

TEST_F(TileEditorXmlTest, EveryReadForgetsThePatternMaterialsOfTheFileBefore)
{
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    MakePatternMaterial(MakePattern("", { red }));
    const SavedProject saved = Save();
    Load(saved);
    ASSERT_FALSE(TilePatternMaterialMap().empty());
    // A project without a tile-editor section.
    ReadTileEditorXml(Registry(), nullptr, 0);
    EXPECT_TRUE(TilePatternMaterialMap().empty());
}

TEST_F(TileEditorXmlTest, TheTilePatternFileKeepsTheLibraryBetweenRuns)
{
    TempFolder folder;
    const std::string path = folder.File("TilePattern.xml");
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    MakePattern("Entry", { red }, 0.75);
    MakePatternMaterial(MakePattern("", { red }));
    SaveTilePatternFile(path);
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find("name=\"TilePattern\""), std::string::npos) << bytes;

    Registry()->RemoveAll();
    EXPECT_TRUE(LoadTilePatternFile(path));
    ASSERT_EQ(Registry()->GetPatternCount(1), 1);
    EXPECT_EQ(Registry()->GetPattern(0, 1)->GetMaterial(0), red);
    EXPECT_EQ(Registry()->GetPatternCount(0), 0);
    EXPECT_EQ(Registry()->GetPatternMaterialCount(), 0);

    WriteBytes(path, "<project><tile_editor>");
    EXPECT_FALSE(LoadTilePatternFile(path));
    EXPECT_FALSE(LoadTilePatternFile(folder.File("missing.xml")));
    EXPECT_EQ(Registry()->GetPatternCount(1), 1);
    // What the damaged file still held is kept beside the next save.
    SaveTilePatternFile(path);
    EXPECT_EQ(ReadBytes(path + ".damaged"), "<project><tile_editor>");
    EXPECT_TRUE(LoadTilePatternFile(path));
}

// A library write that stops part-way leaves the user's previous library.
TEST_F(TileEditorXmlTest, FailingWriteKeepsThePreviousLibrary)
{
    TempFolder folder;
    const std::string path = folder.File("TilePattern.xml");
    CMaterial* red = AddMaterial("Red", CMaterial::kTile);
    MakePattern("Entry", { red }, 0.75);
    SaveTilePatternFile(path);
    const std::string previous = ReadBytes(path);
    for (int i = 0; i < 200; ++i)
        MakePattern("Pattern " + std::to_string(i), { red }, 0.5);
    bool thrown = false;
    {
        CFileSizeLimit limit(previous.size() + 16);
        try {
            SaveTilePatternFile(path);
        } catch (const std::exception&) {
            thrown = true;
        }
    }
    EXPECT_TRUE(thrown);
    EXPECT_EQ(ReadBytes(path), previous);
}

} // namespace
