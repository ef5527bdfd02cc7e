#include "projectfile/ProjectFile.h"

#include "examples/SampleHouse.h"

#include "FileSizeLimit.h"
#include "MaterialSectionFixture.h"
#include "TempFolder.h"

#include "TslModel/plan/BackgroundImage.h"
#include "TslModel/plan/CommentShape.h"
#include "TslModel/document/LayerNameList.h"
#include "TslModel/shapes/LineShape.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ModelingLayer.h"
#include "TslModel/shapes/PolygonShape.h"
#include "TslModel/plan/RoomGroupShape.h"
#include "TslModel/plan/RuleShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "TslModel/shapes/ShapeTypes.h"
#include "core/ActivityLog.h"
#include "core/FontDesc.h"
#include "core/FontFactory.h"
#include "core/ObjectList.h"
#include "core/WorldTypes.h"
#include "projectfile/Customer.h"
#include "core/Utf8Text.h"
#include "projectfile/CustomerDatabase.h"
#include "projectfile/CustomerDatabaseXml.h"
#include "projectfile/CustomerFactory.h"
#include "projectfile/DiagramImageList.h"
#include "projectfile/ModelManagerStore.h"
#include "projectfile/ModelingXml.h"
#include "projectfile/ProjectAttachments.h"
#include "projectfile/ProjectInfo.h"
#include "projectfile/ProjectState.h"
#include "projectfile/Proposal.h"
#include "projectfile/ProposalItem.h"
#include "projectfile/TakeoffImageFiles.h"
#include "projectfile/xml/TagList.h"
#include "projectfile/xml/XMLFormatList.h"
#include "projectfile/xml/XMLReader.h"
#include "projectfile/xml/XMLWriter.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const char* const kOpenFailed = "TSL could not open \u2018%s\u2019 because it is either not a supported file "
                                "type or because the file has been corrupted.";

std::string OpenFailedText(const std::string& name)
{
    std::string text = kOpenFailed;
    return text.replace(text.find("%s"), 2, name);
}

// A model of top-level outlines per floor layer: the plan store of these
// tests, with outlines standing in for the top-level kinds.
class CFixtureStore : public CModelingStore {
public:
    ~CFixtureStore() { ClearShapes(); }
    int GetShapeCount(int layer) override
    {
        return layer >= 0 && layer < static_cast<int>(m_layers.size())
            ? static_cast<int>(m_layers[layer].size())
            : 0;
    }
    CShape* GetShapeAt(int layer, int index) override { return m_layers.at(layer).at(index); }
    bool AddShape(int layer, CShape* shape) override
    {
        if (layer < 0)
            return false;
        if (static_cast<int>(m_layers.size()) <= layer)
            m_layers.resize(layer + 1);
        m_layers[layer].push_back(shape);
        return true;
    }
    bool IsEmpty() override
    {
        for (const auto& layer : m_layers)
            if (!layer.empty())
                return false;
        return true;
    }
    void ClearShapes() override
    {
        for (auto& layer : m_layers)
            for (CShape* shape : layer)
                DestroyOwnedShape(shape);
        m_layers.clear();
    }
    CPolygonShape* Outline(int layer, int index)
    {
        return static_cast<CPolygonShape*>(GetShapeAt(layer, index));
    }

private:
    std::vector<std::vector<CShape*>> m_layers;
};

void WriteOutline(CShape* shape, CTagList* model)
{
    model->AddChildNode(WritePolygonXml("outline", static_cast<CPolygonShape*>(shape)));
}

CShape* ReadOutline(const CTagList* model)
{
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(0, 0, nullptr, nullptr, nullptr, 0);
    ReadPolygonXml(polygon, model->FindChild("outline"));
    return polygon;
}

CPolygonShape* MakeOutline(const std::vector<TslPoint>& corners, double arcOnFirst = 0.0)
{
    CObjectList points;
    std::vector<TslPoint> copies = corners;
    for (TslPoint& point : copies)
        points.Add(&point);
    CPolygonShape* polygon = GetShapeFactory()->CreatePolygon(0, 0, &points, nullptr, nullptr, 0);
    points.RemoveAll();
    if (arcOnFirst != 0.0)
        polygon->GetSideAt(0)->SetArcHeight(arcOnFirst);
    return polygon;
}

std::vector<std::string> RootChildren(const std::string& path)
{
    CXMLFormatList document;
    CXMLReader reader(path, document);
    std::vector<std::string> names;
    const CXMLFormatList* children = document.FindByName("project")->GetChildList();
    for (POSITION p = children->GetHeadPosition(); p;)
        names.push_back(children->GetNext(p)->Name().str());
    return names;
}

class ProjectFileTest : public MaterialSectionTest {
protected:
    void SetUp() override
    {
        MaterialSectionTest::SetUp();
        RegisterModelKind(TSL_SHAPE_POLYGON, &WriteOutline, &ReadOutline);
        SetModelingStore(&m_store);
        GetSystemSetting()->SetProjectHomeDir(m_folder.Path().string() + "/");
        ClearProject(0);
        ResetProjectPath();
        SetProjectId(std::string());
        GetLoadedDiagramList()->Clear();
        GetSavedDiagramList()->Clear();
    }
    void TearDown() override
    {
        ClearProject(0);
        SetModelingStore(nullptr);
        ResetProjectPath();
        MaterialSectionTest::TearDown();
    }

    // A small plan on two floors with project information, a customer, a
    // used carpet, a proposal line and an attachment.
    void BuildFixtureProject()
    {
        GetLayerNameList()->AddLayer("Main Floor", 1, 1);
        GetLayerNameList()->AddLayer("Basement", 0, 1);
        GetLayerNameList()->SelectLayer("Basement");
        m_store.AddShape(0, MakeOutline({ { 0, 0 }, { 36576, 0 }, { 36576, 30480 }, { 0, 30480 } }));
        m_store.AddShape(0, MakeOutline({ { 36576, 0 }, { 48768, 0 }, { 48768, 8128 } }, 1524.5));
        m_store.AddShape(1, MakeOutline({ { 0, 0 }, { 12192, 0 }, { 12192, 12192 }, { 0, 12192 } }));
        GetProjectInfo()->SetName("Smith kitchen & den");
        GetProjectInfo()->GetCustomer()->SetFirstName("Ann");
        GetProjectInfo()->GetCustomer()->SetLastName("Smith");
        AddMaterial("CP-1");
        CProposalItem* item = GetCurrentProposal()->CreateItem();
        item->SetName("Carpet install");
        item->SetUnitPrice(4.25f);
        item->SetQuantity(120.0f);
        GetCurrentProposal()->AddItem(item);
        GetProjectAttachments()->Add("photo", "/photos/den.jpg");
        SetProjectModified(1);
    }

    CFixtureStore m_store;
    TempFolder m_folder;
    CFakeMessageBox m_boxes;
    CFakeFileDialog m_dialogs;
};

TEST_F(ProjectFileTest, SaveLoadSaveGivesTheSameBytesAndTheSamePlan)
{
    BuildFixtureProject();
    const double area = m_store.Outline(0, 1)->GetArea();
    const double perimeter = m_store.Outline(0, 1)->GetPerimeter();
    const std::string path = m_folder.File("House.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    EXPECT_EQ(IsProjectModified(), 0);
    const std::string first = ReadBytes(path);
    EXPECT_EQ(RootChildren(path),
        (std::vector<std::string> { "projectinfo", "modeling", "proposal", "report", "material",
            "tile_editor", "projectsetting", "diagram", "attachment" }));

    ClearProject(0);
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_EQ(GetProjectInfo()->GetName(), "");
    EXPECT_EQ(GetProjectInfo()->GetCustomer()->GetLastName(), "");
    ResetProjectPath();

    ASSERT_EQ(OpenProject(path), 1);
    EXPECT_TRUE(m_boxes.GetShown().empty());
    EXPECT_EQ(GetProjectPath(), path);
    EXPECT_EQ(GetLayerNameList()->GetCount(), 2);
    EXPECT_EQ(GetLayerNameList()->GetCurrentName(), "Basement");
    std::string name;
    int visible = -1;
    int enabled = -1;
    GetLayerNameList()->GetAt(1, &name, &visible, &enabled);
    EXPECT_EQ(visible, 0);
    ASSERT_EQ(m_store.GetShapeCount(0), 2);
    ASSERT_EQ(m_store.GetShapeCount(1), 1);
    EXPECT_DOUBLE_EQ(m_store.Outline(0, 1)->GetArea(), area);
    EXPECT_DOUBLE_EQ(m_store.Outline(0, 1)->GetPerimeter(), perimeter);
    EXPECT_DOUBLE_EQ(m_store.Outline(0, 1)->GetSideAt(0)->GetArcHeight(), 1524.5);
    EXPECT_EQ(GetProjectInfo()->GetName(), "Smith kitchen & den");
    EXPECT_EQ(GetProjectInfo()->GetCustomer()->GetFirstName(), "Ann");
    ASSERT_EQ(GetCurrentProposal()->GetItemCount(), 1);
    EXPECT_FLOAT_EQ(GetCurrentProposal()->GetSubTotal(), 510.0f);
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), 1);
    EXPECT_EQ(GetProjectAttachments()->GetCount(), 1);

    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_EQ(m_dialogs.GetAskedCount(), 0);
    EXPECT_EQ(ReadBytes(path), first);
}

struct DamagedCase {
    const char* name;
    const char* bytes;
};

class DamagedProjectTest : public ProjectFileTest, public ::testing::WithParamInterface<DamagedCase> { };

// However the file is broken, the user sees the one message and keeps the
// project that was open.
TEST_P(DamagedProjectTest, ShowsTheMessageAndKeepsTheOpenProject)
{
    BuildFixtureProject();
    const std::string current = m_folder.File("Current.tsl");
    ASSERT_EQ(SaveProject(current), kSaveDone);
    SetProjectModified(0);
    const std::string bad = m_folder.File("Damaged.tsl");
    WriteBytes(bad, GetParam().bytes);

    EXPECT_EQ(OpenProject(bad), 0);
    EXPECT_EQ(m_boxes.Last().text, OpenFailedText("Damaged.tsl"));
    EXPECT_EQ(GetProjectPath(), current);
    EXPECT_EQ(GetLayerNameList()->GetCount(), 2);
    EXPECT_EQ(GetLayerNameList()->GetCurrentName(), "Basement");
    EXPECT_EQ(m_store.GetShapeCount(0), 2);
    EXPECT_EQ(GetProjectInfo()->GetName(), "Smith kitchen & den");
    EXPECT_EQ(GetCurrentProposal()->GetItemCount(), 1);
    EXPECT_EQ(IsProjectModified(), 0);
    // The open project is still the one of its file.
    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_EQ(m_store.GetShapeCount(1), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedProjectTest,
    ::testing::Values(
        DamagedCase { "Truncated", "<?xml version=\"1.0\"?>\n<project id=\"1\"><projectinfo><name>x" },
        DamagedCase { "Garbled", "\x01\x02 not xml at all <<<>>>" }, DamagedCase { "Empty", "" },
        DamagedCase { "NoProjectRoot", "<other><projectinfo/></other>" },
        DamagedCase { "ProjectWithoutSections", "<project id=\"1\"/>" },
        DamagedCase { "BadMaterialId",
            "<project id=\"1\"><projectinfo><name>New</name></projectinfo>"
            "<material><item id=\"x1\"/></material></project>" }),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectFileTest, AFailingWriteLeavesThePreviousFileAndTheChangesUnsaved)
{
    BuildFixtureProject();
    const std::string path = m_folder.File("House.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    const std::string previous = ReadBytes(path);
    GetProjectInfo()->SetName(std::string(64 * 1024, 'n'));
    SetProjectModified(1);

    int result {};
    {
        CFileSizeLimit limit(4096);
        result = SaveProject(path);
    }

    EXPECT_EQ(result, kSaveCancelled);
    EXPECT_EQ(ReadBytes(path), previous);
    EXPECT_EQ(m_boxes.Last().caption, "Warning");
    EXPECT_EQ(IsProjectModified(), 1);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1);
}

TEST_F(ProjectFileTest, OpenDispatchesOnTheExactExtension)
{
    BuildFixtureProject();
    SetProjectModified(0);
    const std::string upper = m_folder.File("HOUSE.TSL");
    WriteBytes(upper, "<project id=\"1\"><projectinfo/></project>");
    EXPECT_EQ(OpenProject(upper), 0);
    EXPECT_EQ(m_boxes.Last().text, OpenFailedText("HOUSE.TSL"));

    for (const char* text : { "FLOOR 1\nROOM 0 0 10 10\n", "\n  <floorplan version=\"2\"/>\n" }) {
        const std::string legacy = m_folder.File("old.flr");
        WriteBytes(legacy, text);
        m_boxes.Clear();
        EXPECT_EQ(OpenProject(legacy), 0);
        EXPECT_EQ(m_boxes.Last().text, OpenFailedText("old.flr"));
        EXPECT_EQ(GetProjectPath(), "");
        EXPECT_EQ(m_store.GetShapeCount(0), 2);
        EXPECT_EQ(GetProjectInfo()->GetName(), "Smith kitchen & den");
    }
}

TEST_F(ProjectFileTest, FileWithoutModelingGetsMainFloorAndUidServesAsId)
{
    const std::string path = m_folder.File("Bare.tsl");
    WriteBytes(path,
        "<?xml version=\"1.0\"?>\n<project uid=\"ABC123\"><projectinfo><name>Bare</name>"
        "</projectinfo></project>");
    // The bare extension asks for the file.
    m_dialogs.QueuePath(path);
    ASSERT_EQ(OpenProject(".tsl"), 1);
    EXPECT_FALSE(m_dialogs.Last().save);
    EXPECT_EQ(m_dialogs.Last().filter, "TSL Files (*.tsl)|*.tsl|All Files (*.*)|*.*||");
    EXPECT_EQ(GetLayerNameList()->GetCount(), 1);
    EXPECT_EQ(GetLayerNameList()->GetCurrentName(), "Main Floor");
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_EQ(GetLoadedDiagramList()->GetProjectId(), "ABC123");
    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    CXMLFormatList document;
    CXMLReader reader(path, document);
    EXPECT_EQ(document.FindByName("project")->GetAttribute("id"), "ABC123");
}

TEST_F(ProjectFileTest, CancellingTheSavePromptKeepsTheProjectAndItsPath)
{
    BuildFixtureProject();
    const std::string current = m_folder.File("Current.tsl");
    ASSERT_EQ(SaveProject(current), kSaveDone);
    SetProjectModified(1);
    const std::string other = m_folder.File("Other.tsl");
    WriteBytes(other, "<project id=\"1\"><projectinfo><name>Other</name></projectinfo></project>");

    m_boxes.QueueAnswer(IDCANCEL);
    EXPECT_EQ(OpenProject(other), 0);
    EXPECT_EQ(m_boxes.Last().text, "Do you want to save the current project?");
    EXPECT_EQ(GetProjectPath(), current);
    EXPECT_EQ(IsProjectModified(), 1);
    EXPECT_EQ(GetProjectInfo()->GetName(), "Smith kitchen & den");

    // Yes saves the open project first, then opens the other.
    m_boxes.QueueAnswer(IDYES);
    GetProjectInfo()->SetName("Saved before leaving");
    EXPECT_EQ(OpenProject(other), 1);
    EXPECT_EQ(GetProjectInfo()->GetName(), "Other");
    EXPECT_NE(ReadBytes(current).find("Saved before leaving"), std::string::npos);
}

TEST_F(ProjectFileTest, SaveAsAsksForTheNameAndRefusesReadOnlyFiles)
{
    BuildFixtureProject();
    ASSERT_EQ(SaveProject(m_folder.File("First.tsl")), kSaveDone);
    const std::string firstId = GetProjectId();

    m_dialogs.QueuePath(m_folder.File("Copy"));
    SaveProjectAs();
    EXPECT_EQ(m_dialogs.Last().initialName, "First.tsl");
    EXPECT_EQ(m_dialogs.Last().initialFolder, m_folder.Path().string() + "/");
    EXPECT_EQ(m_dialogs.Last().filter, "TSL Files (*.tsl)|*.tsl||");
    EXPECT_EQ(GetProjectPath(), m_folder.File("Copy.tsl"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("Copy.tsl")));
    EXPECT_NE(GetProjectId(), firstId);

    const std::string locked = m_folder.File("Locked.tsl");
    WriteBytes(locked, "old");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    m_dialogs.QueuePath(locked);
    EXPECT_EQ(SaveProject(std::string(), 1), kSaveCancelled);
    EXPECT_EQ(m_boxes.Last().text, "This file is read-only!");
    EXPECT_EQ(ReadBytes(locked), "old");

    m_dialogs.QueuePath(std::string());
    EXPECT_EQ(SaveProject(std::string(), 1), kSaveCancelled);
}

// A file that became read-only since it was opened: the save asks for another
// name, and a cancel leaves everything as it was, still unsaved.
TEST_F(ProjectFileTest, ReadOnlyTargetAsksForAnotherName)
{
    BuildFixtureProject();
    const std::string path = m_folder.File("House.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    const std::string id = GetProjectId();
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    SetProjectModified(1);

    m_dialogs.QueuePath(std::string());
    m_boxes.Clear();
    EXPECT_EQ(SaveProject(std::string()), kSaveCancelled);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "The file has attribute of \"Read Only\".");
    EXPECT_EQ(m_dialogs.GetAskedCount(), 1);
    EXPECT_EQ(GetProjectPath(), path);
    EXPECT_EQ(GetSavedProjectName(), "House");
    EXPECT_EQ(IsProjectModified(), 1);

    m_dialogs.QueuePath(m_folder.File("House copy.tsl"));
    EXPECT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_EQ(GetProjectPath(), m_folder.File("House copy.tsl"));
    EXPECT_EQ(GetProjectId(), id);
    EXPECT_EQ(IsProjectModified(), 0);
}

// A folder no one may write in (as a read-only file system): the save says
// why before it asks for another place.
TEST_F(ProjectFileTest, AFolderThatCannotBeWrittenSaysSoAndAsksForAnotherName)
{
    BuildFixtureProject();
    m_boxes.Clear();
    m_dialogs.QueuePath(m_folder.File("Here.tsl"));
    EXPECT_EQ(SaveProject("/sys/House.tsl"), kSaveDone);
    ASSERT_EQ(m_boxes.GetShown().size(), 1u);
    EXPECT_NE(m_boxes.Last().text.find("/sys/House.tsl"), std::string::npos) << m_boxes.Last().text;
    EXPECT_EQ(m_dialogs.GetAskedCount(), 1);
    EXPECT_EQ(GetProjectPath(), m_folder.File("Here.tsl"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("Here.tsl")));
}

TEST_F(ProjectFileTest, SaveEmptiesOnlyItsOwnDiagramFolder)
{
    BuildFixtureProject();
    const std::string path = m_folder.File("House.tsl");
    std::filesystem::create_directories(m_folder.Path() / "Diagram" / "House");
    std::filesystem::create_directories(m_folder.Path() / "Diagram" / "Other");
    WriteBytes(m_folder.File("Diagram/House/old.jpg"), "x");
    WriteBytes(m_folder.File("Diagram/Other/keep.jpg"), "x");
    WriteBytes(m_folder.File("notes.txt"), "x");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    EXPECT_FALSE(std::filesystem::exists(m_folder.File("Diagram/House/old.jpg")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("Diagram/Other/keep.jpg")));
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("notes.txt")));
    EXPECT_EQ(GetSavedDiagramList()->GetFolder(), m_folder.File("Diagram/House") + "/");
}

// A project opened by a name relative to the working folder lies in that
// folder, not in the settings' project folder, where another project of the
// same title keeps its images.
TEST_F(ProjectFileTest, AProjectOpenedByARelativeNameKeepsToItsOwnFolder)
{
    BuildFixtureProject();
    TempFolder working;
    const std::string path = working.File("Kitchen.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    std::filesystem::create_directories(m_folder.Path() / "Diagram" / "Kitchen");
    WriteBytes(m_folder.File("Diagram/Kitchen/other.jpg"), "x");
    ClearProject(0);
    ResetProjectPath();

    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(working.Path());
    const int opened = OpenProject("Kitchen.tsl");
    std::filesystem::current_path(previous);
    ASSERT_EQ(opened, 1);
    EXPECT_EQ(GetProjectPath(), path);
    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_TRUE(std::filesystem::exists(m_folder.File("Diagram/Kitchen/other.jpg")));
    EXPECT_EQ(GetSavedDiagramList()->GetFolder(), working.File("Diagram/Kitchen") + "/");
}

TEST_F(ProjectFileTest, ModelsOfUnknownKindsComeBackUnchanged)
{
    const std::string path = m_folder.File("Future.tsl");
    // A damaged room, and a background image that does not read (it names
    // no file).
    const std::string model = "<model name=\"Den\" type=\"TSLSTROOM\">\n"
                              "        <floor id=\"3\">\n          <x>1</x>\n        </floor>\n"
                              "      </model>";
    // Written in the attribute map's order, as every element is.
    const std::string image = "<model movable=\"0\" file=\"plan.png\" type=\"TSLSTBACKGROUNDIMAGE\"/>";
    WriteBytes(path,
        "<project id=\"P\"><modeling currentlayer=\"Upper\"><modelinglayer name=\"Upper\" "
        "visibleflag=\"1\" enableflag=\"0\">"
            + model + image + "</modelinglayer></modeling></project>");
    ASSERT_EQ(OpenProject(path), 1);
    EXPECT_EQ(GetKeptModelCount(), 2);
    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_NE(ReadBytes(path).find(model), std::string::npos);
    EXPECT_NE(ReadBytes(path).find(image), std::string::npos);
    ClearProject(0);
    EXPECT_EQ(GetKeptModelCount(), 0);
}

// A takeoff image goes beside the project with its picture, and comes back
// as it was: the second save writes the same bytes.
TEST_F(ProjectFileTest, TakeoffImagesGoBesideTheProjectAndComeBackAsTheyWere)
{
    BuildFixtureProject();
    TempFolder scans;
    const std::string scan = scans.File("den.png");
    WriteBytes(scan, "picture bytes");
    auto* image = new CBackgroundImage();
    ASSERT_TRUE(image->SetImage(scan, "den.png", 640, 480, -1524, 3048));
    ASSERT_TRUE(image->Scale(0.635));
    image->Rotate(0.25, 0, 0);
    image->SetMovable(0);
    image->SetShowFlag(0);
    image->SetOverlay(1);
    m_store.AddShape(1, image);
    TslPoint corners[4];
    image->GetCorners(corners);
    const std::string path = m_folder.File("House.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    const std::string copy = m_folder.File("Diagram/House/takeoff/den.png");
    EXPECT_EQ(ReadBytes(copy), "picture bytes");
    const std::string first = ReadBytes(path);

    ClearProject(0);
    ResetProjectPath();
    ASSERT_EQ(OpenProject(path), 1);
    ASSERT_EQ(m_store.GetShapeCount(1), 2);
    auto* read = dynamic_cast<CBackgroundImage*>(m_store.GetShapeAt(1, 1));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetImagePath(), copy);
    EXPECT_EQ(read->GetFileName(), "den.png");
    EXPECT_EQ(read->GetPixelWidth(), 640);
    EXPECT_EQ(read->GetPixelHeight(), 480);
    TslPoint back[4];
    read->GetCorners(back);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(back[i].x, corners[i].x) << i;
        EXPECT_EQ(back[i].y, corners[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(read->GetScale(), 0.635);
    EXPECT_EQ(read->GetMovable(), 0);
    EXPECT_EQ(read->GetShowFlag(), 0);
    EXPECT_EQ(read->GetOverlay(), 1);
    EXPECT_EQ(GetKeptModelCount(), 0);
    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_EQ(ReadBytes(path), first);
}

struct DamagedImageCase {
    const char* name;
    const char* attributes;
};

class DamagedTakeoffImageTest : public ProjectFileTest, public ::testing::WithParamInterface<DamagedImageCase> { };

// A damaged takeoff image is left unread, with a line in the log, and is
// written back as it was; the rest of the plan reads.
TEST_P(DamagedTakeoffImageTest, IsKeptAsItWasAndTheRestReads)
{
    const std::string path = m_folder.File("Damaged.tsl");
    const std::string good = "filename=\"a.png\" width=\"10\" height=\"10\" upperleft=\"0,0\" upperright=\"2000,0\" "
                             "lowerright=\"2000,2000\" lowerleft=\"0,2000\" scale=\"1.000000\" angle=\"0.000000\"";
    WriteBytes(path,
        std::string("<project id=\"P\"><modeling currentlayer=\"Main\"><modelinglayer name=\"Main\">"
                    "<model type=\"TSLSTBACKGROUNDIMAGE\" ")
            .append(GetParam().attributes)
            .append("/><model type=\"TSLSTBACKGROUNDIMAGE\" ")
            .append(good)
            .append("/></modelinglayer></modeling></project>"));
    ASSERT_EQ(OpenProject(path), 1);
    EXPECT_EQ(GetKeptModelCount(), 1);
    ASSERT_EQ(m_store.GetShapeCount(0), 1);
    EXPECT_NE(dynamic_cast<CBackgroundImage*>(m_store.GetShapeAt(0, 0)), nullptr);
    const std::string log = ReadBytes(GetActivityLog()->GetLogFilePath(std::time(nullptr)));
    EXPECT_NE(log.find("takeoff image left unread"), std::string::npos);
}

const DamagedImageCase kDamagedImages[] = {
    { "NoFileName", "width=\"10\" height=\"10\" upperleft=\"0,0\" upperright=\"1,0\" lowerright=\"1,1\" "
                    "lowerleft=\"0,1\" scale=\"1\" angle=\"0\"" },
    { "FolderInName", "filename=\"../x.png\" width=\"10\" height=\"10\" upperleft=\"0,0\" upperright=\"1,0\" "
                      "lowerright=\"1,1\" lowerleft=\"0,1\" scale=\"1\" angle=\"0\"" },
    { "NoPixels", "filename=\"x.png\" width=\"0\" height=\"10\" upperleft=\"0,0\" upperright=\"1,0\" "
                  "lowerright=\"1,1\" lowerleft=\"0,1\" scale=\"1\" angle=\"0\"" },
    { "CornerOutOfRange", "filename=\"x.png\" width=\"10\" height=\"10\" upperleft=\"0,0\" "
                          "upperright=\"999999999,0\" lowerright=\"1,1\" lowerleft=\"0,1\" scale=\"1\" angle=\"0\"" },
    { "NegativeScale", "filename=\"x.png\" width=\"10\" height=\"10\" upperleft=\"0,0\" upperright=\"1,0\" "
                       "lowerright=\"1,1\" lowerleft=\"0,1\" scale=\"-1\" angle=\"0\"" },
    { "FlagNotANumber", "filename=\"x.png\" width=\"10\" height=\"10\" upperleft=\"0,0\" upperright=\"1,0\" "
                        "lowerright=\"1,1\" lowerleft=\"0,1\" scale=\"1\" angle=\"0\" movable=\"yes\"" },
};

INSTANTIATE_TEST_SUITE_P(ProjectFile, DamagedTakeoffImageTest, ::testing::ValuesIn(kDamagedImages),
    [](const ::testing::TestParamInfo<DamagedImageCase>& info) { return std::string(info.param.name); });

// The bundled sample is what the writer makes of its plan today, and it
// opens as the house it describes.
TEST_F(ProjectFileTest, BundledSampleIsCurrentAndOpens)
{
    const std::string shipped = ReadBytes(TSL_EXAMPLES_DIR "/SampleHouse.tsl");
    ASSERT_FALSE(shipped.empty());
    BuildSampleHouse();
    const std::string made = m_folder.File("SampleHouse.tsl");
    {
        CXMLFormatList document;
        WriteProjectSections(&document);
        CXMLWriter writer(made);
        writer.SetDocumentId(kSampleHouseId);
        writer.WriteDocument(document, true);
    }
    EXPECT_EQ(ReadBytes(made), shipped) << "run tsl_make_sample examples/SampleHouse.tsl";

    ClearProject(0);
    GetMaterialDatabase()->RemoveAll();
    const std::string path = m_folder.File("Opened.tsl");
    WriteBytes(path, shipped);
    ASSERT_EQ(OpenProject(path), 1);
    EXPECT_TRUE(m_boxes.GetShown().empty());
    EXPECT_EQ(GetProjectInfo()->GetName(), "Sample House");
    EXPECT_EQ(GetProjectInfo()->GetCustomer()->GetLastName(), "Smith");
    EXPECT_EQ(GetLayerNameList()->GetCount(), 2);
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), 4);
    for (int type = CMaterial::kCarpet; type <= CMaterial::kLaminate; ++type) {
        CMaterial* material = GetMaterialDatabase()->GetAt(type);
        EXPECT_EQ(material->GetType(), type);
        EXPECT_EQ(material->GetLineItemCount(), 1);
    }
    EXPECT_EQ(GetCurrentProposal()->GetItemCount(), 5);
    EXPECT_FLOAT_EQ(GetCurrentProposal()->GetGrandTotal(), 4290.73f);
    EXPECT_EQ(GetProjectId(), kSampleHouseId);
    // The plan: rooms of several kinds, a group and a stairway downstairs,
    // three rooms upstairs, every covering laid somewhere.
    std::vector<int> types;
    for (int layer = 0; layer < 2; ++layer)
        for (int i = 0; i < m_store.GetShapeCount(layer); ++i)
            types.push_back(m_store.GetShapeAt(layer, i)->GetType());
    EXPECT_EQ(types,
        (std::vector<int> { TSL_SHAPE_ROOM, TSL_SHAPE_ROOM, TSL_SHAPE_HALLWAY, TSL_SHAPE_CLOSET,
            TSL_SHAPE_ROOMGROUP, TSL_SHAPE_STAIRWAY, TSL_SHAPE_ROOM, TSL_SHAPE_CLOSET, TSL_SHAPE_LANDING }));
    EXPECT_EQ(GetKeptModelCount(), 0);
    const std::string plan = ReadBytes(path);
    EXPECT_NE(plan.find("doorname=\"Front door\""), std::string::npos);
    EXPECT_NE(plan.find("windowName=\"Picture window\""), std::string::npos);
    EXPECT_NE(plan.find("style_name=\"Door casing\""), std::string::npos);
    for (int type = CMaterial::kCarpet; type <= CMaterial::kLaminate; ++type)
        EXPECT_GT(GetMaterialDatabase()->GetAt(type)->GetUseCount(), 0) << type;

    // Saved again as it was opened, the house is the same file.
    std::filesystem::create_directories(m_folder.Path() / "again");
    const std::string again = m_folder.File("again/SampleHouse.tsl");
    ASSERT_EQ(SaveProject(again), kSaveDone);
    EXPECT_EQ(ReadBytes(again), shipped);
}

// The program's own model behind the section: comments and rules on two
// floors come back on their floors, in their places, with an own font.
class ModelManagerProjectTest : public MaterialSectionTest {
protected:
    void SetUp() override
    {
        MaterialSectionTest::SetUp();
        InstallModelManagerStore();
        ClearProject(0);
        ResetProjectPath();
    }
    void TearDown() override
    {
        ClearProject(0);
        SetModelingStore(nullptr);
        ResetProjectPath();
        MaterialSectionTest::TearDown();
    }

    TempFolder m_folder;
    CFakeMessageBox m_boxes;
};

TEST_F(ModelManagerProjectTest, CommentsAndRulesComeBackOnTheirFloors)
{
    CModelManager* model = GetModelManager();
    GetLayerNameList()->AddLayer("Main Floor", 1, 1);
    GetLayerNameList()->AddLayer("Upper Floor", 1, 0);
    GetLayerNameList()->SelectLayer("Main Floor");
    CCommentShape* note
        = GetShapeFactory()->CreateComment(1200, -300, "Seam here\nno pad", 1, 1, nullptr, nullptr);
    note->SetArrowPoints(0, 0, 3048, 1524);
    CFontDesc* font = GetFontFactory()->CreateFont();
    font->SetFaceName("DejaVu Sans");
    font->SetPointSize(14);
    note->SetFont(font);
    model->AddComment(note);
    model->AddComment(GetShapeFactory()->CreateComment(0, 0, "Plain", 0, 0, nullptr, nullptr));
    GetLayerNameList()->SelectLayer("Upper Floor");
    model->AddRule(GetShapeFactory()->CreateRule(0, 0, 36576, 0, nullptr, nullptr));
    GetLayerNameList()->SelectLayer("Main Floor");

    const std::string path = m_folder.File("Notes.tsl");
    ASSERT_EQ(SaveProject(path), kSaveDone);
    const std::string first = ReadBytes(path);
    ClearProject(0);
    EXPECT_EQ(model->GetLayerCount(), 0);
    ResetProjectPath();

    ASSERT_EQ(OpenProject(path), 1);
    EXPECT_TRUE(m_boxes.GetShown().empty());
    ASSERT_EQ(model->GetLayerCount(), 2);
    EXPECT_EQ(GetLayerNameList()->GetCurrentName(), "Main Floor");
    EXPECT_EQ(model->GetLayerAt(1)->GetEnabled(), 0);
    CModelingLayer* main = model->GetLayerAt(0);
    CModelingLayer* upper = model->GetLayerAt(1);
    ASSERT_EQ(model->GetCommentCount(main), 2);
    EXPECT_EQ(model->GetRuleCount(main), 0);
    auto* comment = static_cast<CCommentShape*>(model->GetCommentAt(0, main));
    EXPECT_EQ(comment->GetText(), "Seam here\nno pad");
    EXPECT_EQ(comment->GetAbsolutePosition().x, 1200);
    EXPECT_EQ(comment->GetAbsolutePosition().y, -300);
    TslPoint start {};
    TslPoint tip {};
    comment->GetArrowPoints(&start, &tip);
    EXPECT_EQ(tip.x, 3048);
    EXPECT_EQ(tip.y, 1524);
    EXPECT_EQ(comment->GetFont()->GetFaceName(), "DejaVu Sans");
    EXPECT_EQ(comment->GetFont()->GetPointSize(), 14);
    EXPECT_EQ(static_cast<CCommentShape*>(model->GetCommentAt(1, main))->GetFont(),
        GetSystemSetting()->GetLabelFont());
    ASSERT_EQ(model->GetRuleCount(upper), 1);
    EXPECT_EQ(static_cast<CRuleShape*>(model->GetRuleAt(0, upper))->GetLength(), 36576);

    ASSERT_EQ(SaveProject(std::string()), kSaveDone);
    EXPECT_EQ(ReadBytes(path), first);
}

TEST(CustomerDatabaseFileTest, RecordsComeBackInNameOrder)
{
    CTempHome home;
    TempFolder folder;
    CCustomerDatabase* database = GetCustomerDatabase();
    while (database->GetCount() > 0)
        database->RemoveAt(0);
    for (const char* last : { "Young", "Adams" }) {
        CCustomer* record = GetCustomerFactory()->Create();
        record->SetFirstName("Kim");
        record->SetLastName(last);
        record->SetEmail(std::string(last) + "@example.com");
        ASSERT_TRUE(database->Add(record));
    }
    const std::string path = folder.File("CustomerDatabase.xml");
    SaveCustomerDatabaseFile(path);
    while (database->GetCount() > 0)
        database->RemoveAt(0);
    EXPECT_TRUE(LoadCustomerDatabaseFile(path));
    ASSERT_EQ(database->GetCount(), 2);
    EXPECT_EQ(database->GetAt(0)->GetLastName(), "Adams");
    EXPECT_EQ(database->GetAt(1)->GetEmail(), "Young@example.com");

    // A damaged file is not written over unseen by the records the program
    // holds: the next save keeps it beside the new one.
    const std::string damaged = "<customerdatabase><customer><firstname>Half";
    WriteBytes(path, damaged);
    EXPECT_FALSE(LoadCustomerDatabaseFile(path));
    EXPECT_EQ(database->GetCount(), 2);
    SaveCustomerDatabaseFile(path);
    EXPECT_EQ(ReadBytes(path + ".damaged"), damaged);
    EXPECT_TRUE(LoadCustomerDatabaseFile(path));
    while (database->GetCount() > 0)
        database->RemoveAt(0);
}

// A record that holds bytes that are not UTF-8 is written as valid text,
// and a file that holds such a record (the Windows program wrote its code
// page) is read a value at a time: the other records keep their letters.
TEST(CustomerDatabaseFileTest, TextThatIsNotUtf8GarblesNoOtherRecord)
{
    CTempHome home;
    TempFolder folder;
    CCustomerDatabase* database = GetCustomerDatabase();
    database->RemoveAll();
    const std::string path = folder.File("CustomerDatabase.xml");
    CCustomer* odd = GetCustomerFactory()->Create();
    odd->SetLastName("Lee\xED\xA0\x80");
    ASSERT_TRUE(database->Add(odd));
    CCustomer* mueller = GetCustomerFactory()->Create();
    mueller->SetLastName("M\xC3\xBCller");
    ASSERT_TRUE(database->Add(mueller));
    SaveCustomerDatabaseFile(path);
    EXPECT_TRUE(IsValidUtf8(ReadBytes(path)));
    database->RemoveAll();
    ASSERT_TRUE(LoadCustomerDatabaseFile(path));
    ASSERT_EQ(database->GetCount(), 2);
    EXPECT_EQ(database->GetAt(0)->GetLastName(), "Lee\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(database->GetAt(1)->GetLastName(), "M\xC3\xBCller");

    database->RemoveAll();
    WriteBytes(path,
        "<customerdatabase><customer id=\"1\"><lastname>M\xC3\xBCller</lastname></customer>"
        "<customer id=\"2\"><lastname>Gar\xE7on</lastname></customer></customerdatabase>");
    ASSERT_TRUE(LoadCustomerDatabaseFile(path));
    ASSERT_EQ(database->GetCount(), 2);
    EXPECT_EQ(database->GetAt(0)->GetLastName(), "Gar\xC3\xA7on");
    EXPECT_EQ(database->GetAt(1)->GetLastName(), "M\xC3\xBCller");
    database->RemoveAll();
}

TEST(CustomerDatabaseFileTest, OnlyItsOwnerMayReadIt)
{
    CTempHome home;
    TempFolder folder;
    const std::string path = folder.File("CustomerDatabase.xml");
    SaveCustomerDatabaseFile(path);
    struct stat info { };
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A file that others could read before is private after the next save.
    ::chmod(path.c_str(), 0644);
    SaveCustomerDatabaseFile(path);
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

} // namespace
