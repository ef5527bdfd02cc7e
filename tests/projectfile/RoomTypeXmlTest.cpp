#include "projectfile/RoomTypeXml.h"

#include "core/ObjectList.h"
#include "core/SystemSetting.h"
#include "projectfile/xml/TextException.h"

#include "projectfile/SectionTestSupport.h"
#include "projectfile/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> Names(CObjectList* list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list->GetCount(); ++i)
        names.push_back(*static_cast<std::string*>(list->GetAt(i)));
    return names;
}

void Replace(CObjectList* list, const std::vector<std::string>& names)
{
    for (int i = 0; i < list->GetCount(); ++i)
        delete static_cast<std::string*>(list->GetAt(i));
    list->RemoveAll();
    for (const std::string& name : names)
        list->Add(new std::string(name));
}

class RoomTypeXmlTest : public ::testing::Test {
protected:
    void SetUp() override { GetSystemSetting()->ResetToDefaults(); }
    void TearDown() override { GetSystemSetting()->ResetToDefaults(); }

    CSystemSetting* Settings() { return GetSystemSetting(); }
    TempFolder m_folder;
};

TEST_F(RoomTypeXmlTest, ExportsTheFiveListsInOrderWithTheirNames)
{
    CXMLFormatList document;
    ExportRoomTypeDefaults("unused", &document);
    const CTagList* root = document.FindByName("ModellingType");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->CountChildren(""), 5);
    const char* kinds[] = { "RoomType", "HallwayType", "ClosetType", "LandingType", "StairwayType" };
    POSITION position = root->GetChildList()->GetHeadPosition();
    for (const char* kind : kinds)
        EXPECT_EQ(root->GetChildList()->GetNext(position)->Name(), kind);

    const CTagList* rooms = root->FindChild("RoomType");
    EXPECT_EQ(rooms->CountChildren("Type"), 27);
    EXPECT_EQ(rooms->GetChildValue("Type", 26), "Room1");
    EXPECT_EQ(root->FindChild("HallwayType")->GetChildValue("Type", 0), "Hallway1");
    ExportRoomTypeDefaults("unused", nullptr);
}

TEST_F(RoomTypeXmlTest, ImportingTheExportedFileAppendsEachDefaultNameAgain)
{
    const std::string path = m_folder.File("types.xml");
    ExportRoomTypeFile(path);
    EXPECT_EQ(ReadBytes(path).rfind("<ModellingType>", 0), 0u);
    ImportRoomTypeFile(path);

    const std::vector<std::string> rooms = Names(Settings()->GetRoomLabelList());
    ASSERT_EQ(rooms.size(), 28u);
    EXPECT_EQ(rooms[26], "Room1");
    EXPECT_EQ(rooms[27], "Room1");
    const std::vector<std::string> halls = Names(Settings()->GetHallwayLabelList());
    EXPECT_EQ(halls.front(), "Hallway1");
    EXPECT_EQ(halls.back(), "Hallway1");
}

TEST_F(RoomTypeXmlTest, AMissingOrEmptyKindKeepsOnlyItsDefaultName)
{
    CXMLFormatList children;
    children.AddTail(new CTagList(CAttrString("ClosetType")));
    auto* rooms = new CTagList(CAttrString("RoomType"));
    rooms->AddChild("Type", "Gym");
    rooms->AddChild("Other", "ignored");
    children.AddTail(rooms);
    ImportRoomTypeDefaults("unused", &children);
    EXPECT_EQ(Names(Settings()->GetClosetLabelList()), std::vector<std::string> { "Closet1" });
    EXPECT_EQ(Names(Settings()->GetLandingLabelList()), std::vector<std::string> { "Landing1" });
    EXPECT_EQ(Names(Settings()->GetRoomLabelList()), (std::vector<std::string> { "Gym", "Room1" }));
}

TEST_F(RoomTypeXmlTest, NamesWithMarkupCharactersSurviveAnExportAndImport)
{
    Replace(Settings()->GetRoomLabelList(), { "Bed & <Bath>", "\"Den\"" });
    const std::string path = m_folder.File("types.xml");
    ExportRoomTypeFile(path);
    ImportRoomTypeFile(path);
    EXPECT_EQ(Names(Settings()->GetRoomLabelList()),
        (std::vector<std::string> { "Bed & <Bath>", "\"Den\"", "Room1" }));
}

TEST_F(RoomTypeXmlTest, AFileWithAnotherRootIsRefusedAndNoListChanges)
{
    const std::string wrongRoot = m_folder.File("wrong.xml");
    WriteBytes(wrongRoot, "<RoomTypes>\n  <RoomType>\n    <Type>Gym</Type>\n  </RoomType>\n</RoomTypes>");
    const std::string childless = m_folder.File("childless.xml");
    WriteBytes(childless, "<ModellingType></ModellingType>");
    const std::vector<std::string> before = Names(Settings()->GetRoomLabelList());
    for (const std::string& path : { wrongRoot, childless, m_folder.File("missing.xml") }) {
        try {
            ImportRoomTypeFile(path);
            ADD_FAILURE() << path << " was taken";
        } catch (const CTextException& failure) {
            EXPECT_EQ(failure.GetId(), 41448u) << path;
        }
    }
    EXPECT_EQ(Names(Settings()->GetRoomLabelList()), before);
}

} // namespace
