#include "dialogs/materials/LineItemsPage.h"
#include "dialogs/materials/MaterialEditDlg.h"
#include "dialogs/materials/MaterialPropertySheet.h"
#include "dialogs/materials/MaterialsPage.h"

#include "TslModel/SurfaceTestSupport.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/document/ViewFlags.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/plan/FloorShape.h"
#include "TslModel/plan/PlanRegionShape.h"
#include "TslModel/plan/RoomShape.h"
#include "TslModel/plan/ShapeFactory.h"
#include "widgets/MaterialCombo.h"
#include "widgets/SortListCtrl.h"
#include "core/AppFolders.h"
#include "core/SystemSetting.h"
#include "materials/CsvDatabaseFile.h"
#include "materials/LineItemDatabase.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "materials/TilePattern.h"
#include "materials/TilePatternRegistry.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtPlatform.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/FakeMessageWindow.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void SetField(QDialog& dialog, const char* name, const char* text)
{
    auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(QString::fromUtf8(text));
}

void Click(QWidget& parent, const char* name)
{
    auto* button = parent.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

CMaterialsPage* Materials(QDialog& sheet)
{
    return static_cast<CMaterialPropertySheet&>(sheet).MaterialsPage();
}

void PressOk(QDialog& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_Return);
}

class MaterialPropertySheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitAppFolders();
        GetMaterialDatabase()->LoadDefaults();
        GetLineItemDatabase()->LoadDefaults();
    }
    void TearDown() override
    {
        GetMaterialDatabase()->LoadDefaults();
        GetLineItemDatabase()->LoadDefaults();
    }
    // A room on a new floor layer whose floor carries the material.
    static CRoomShape* AddRoom(CMaterial* material, int width, int height)
    {
        GetFakeMessageWindows().FlushAll();
        CModelManager* model = GetModelManager();
        model->SetCurrentLayerObject(model->AddLayer("Main Floor", 1, 1));
        CornerList corners = CornerList::Rect(width, height);
        CRoomShape* room = GetShapeFactory()->CreateRoom(0, 0, &corners.list);
        model->AddRoom(room);
        room->GetFloor()->SetMaterial(material);
        return room;
    }
    // Takes the room and its estimate away again.
    static void RemoveRoom(CRoomShape* room)
    {
        GetFakeMessageWindows().FlushAll();
        GetLayoutEstimator()->GetCache()->RemoveAll();
        GetModelManager()->RemoveRoom(room);
        GetModelManager()->ClearModel();
        room->Destroy();
        GetFakeMessageWindows().FlushAll();
        GetViewFlags()->SetEstimateState(0);
    }
    std::string MaterialsCsv() const { return WriteMaterialsCsv(*GetMaterialDatabase()); }
    std::string DataFile(const char* name) const { return (home.Root() / name).string(); }

    CTempHome home;
    CScriptedDialogRunner runner;
    CFakeMessageBox boxes;
    CFakeFileDialog files;
};

// The sheet as the contractor runs it: Add on the Materials page opens the
// Material dialog, whose values become a database record.
void AddCarpetThroughSheet(CScriptedDialogRunner& runner, const char* name)
{
    runner.Then([](QDialog& sheet) {
        Click(*Materials(sheet), "add");
        sheet.accept();
    });
    runner.Then([name](QDialog& material) {
        SetField(material, "styleCode", "BB-200");
        SetField(material, "styleName", name);
        SetField(material, "width", "12'0\"");
        material.findChild<QDoubleSpinBox*>("price")->setValue(21.5);
        PressOk(material);
    });
    CMaterialPropertySheet sheet(QStringLiteral("Material Database"));
    sheet.DoModal();
}

// Edit on the Materials page with a new width, then OK in both windows.
void EditWidthThroughSheet(CScriptedDialogRunner& runner, int index, const char* width)
{
    runner.Then([index](QDialog& sheet) {
        CMaterialsPage* page = Materials(sheet);
        page->SelectIndex(index);
        Click(*page, "edit");
        sheet.accept();
    });
    runner.Then([width](QDialog& material) {
        SetField(material, "width", width);
        PressOk(material);
    });
    CMaterialPropertySheet(QStringLiteral("Material Database")).DoModal();
}

TEST_F(MaterialPropertySheetTest, AddedMaterialReachesTheComboAndTheEstimate)
{
    const int before = GetMaterialDatabase()->GetCount();
    AddCarpetThroughSheet(runner, "Harbour Berber");
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), before + 1);
    CMaterial* added = GetMaterialDatabase()->GetAt(before);
    EXPECT_EQ(added->GetStyleName(), "Harbour Berber");
    EXPECT_FLOAT_EQ(static_cast<float>(added->GetUnitPrice()), 21.5f);
    EXPECT_EQ(runner.Seen(), (std::vector<QString> { "Material Database", "Material" }));
    // Closing the sheet saved the database where the program loads it.
    EXPECT_NE(CTempHome::ReadFile(GetAppDataPath(kAppDataMaterialDatabase)).find("Harbour Berber"), std::string::npos);

    CMaterialCombo combo;
    combo.FillMaterials();
    const int entry = combo.FindItemData(added);
    ASSERT_GE(entry, 0);
    EXPECT_TRUE(combo.itemText(entry).contains("Harbour Berber"));

    // Assigned to a room, it is estimated like any built-in material.
    CRoomShape* room = AddRoom(added, 40000, 30000);
    CLayoutEstimator* estimator = GetLayoutEstimator();
    estimator->EstimateAll(nullptr);
    GetFakeMessageWindows().FlushAll();
    CEstimateRecord* record = estimator->GetCache()->FindRecord(added);
    ASSERT_NE(record, nullptr);
    EXPECT_DOUBLE_EQ(record->m_netArea, 40000.0 * 30000.0);

    // Deleting it asks first and leaves the floor without a material.
    boxes.QueueAnswer(IDNO);
    boxes.QueueAnswer(IDYES);
    runner.Then([before](QDialog& sheet) {
        CMaterialsPage* page = Materials(sheet);
        page->SelectIndex(before);
        Click(*page, "delete");
        EXPECT_EQ(GetMaterialDatabase()->GetCount(), before + 1) << "answered No";
        Click(*page, "delete");
        sheet.accept();
    });
    CMaterialPropertySheet(QStringLiteral("Material Database")).DoModal();
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), before);
    EXPECT_EQ(room->GetFloor()->GetMaterial(), nullptr);
    EXPECT_EQ(room->GetFloor()->GetPlanRegion()->GetMaterial(), nullptr);
    EXPECT_TRUE(boxes.GetShown()[0].text.find("used in the open project") != std::string::npos);

    RemoveRoom(room);
}

// Editing a material the plan uses while its estimate is on display makes
// the estimate again from the new values, even with automatic estimating
// off: the view, legend, cut list and reports all read this record.
TEST_F(MaterialPropertySheetTest, EditingAMaterialInUseReestimatesWhatIsOnDisplay)
{
    const int index = GetMaterialDatabase()->GetCount();
    AddCarpetThroughSheet(runner, "Harbour Berber");
    CMaterial* carpet = GetMaterialDatabase()->GetAt(index);
    ASSERT_EQ(carpet->GetWidth(), 36576);

    CRoomShape* room = AddRoom(carpet, 30000, 40000);
    GetSystemSetting()->SetAutomaticEstimate(0);
    // The room's report comes back before the estimate command, as in the
    // program's event loop.
    GetFakeMessageWindows().FlushAll();
    GetViewFlags()->SetEstimateState(1);
    CLayoutEstimator* estimator = GetLayoutEstimator();
    estimator->EstimateAll(nullptr);
    GetFakeMessageWindows().FlushAll();
    const CEstimateRecord* record = estimator->GetCache()->FindRecord(carpet);
    ASSERT_NE(record, nullptr);
    const double before = record->m_grossQuantity;
    EXPECT_DOUBLE_EQ(before, 36576.0 * record->m_usedRollLength);

    EditWidthThroughSheet(runner, index, "15'0\"");
    ASSERT_EQ(carpet->GetWidth(), 45720);

    record = estimator->GetCache()->FindRecord(carpet);
    ASSERT_NE(record, nullptr);
    // What is on display is what a fresh estimate of the new roll gives.
    const double after = record->m_grossQuantity;
    EXPECT_DOUBLE_EQ(after, 45720.0 * record->m_usedRollLength);
    EXPECT_NE(after, before);
    estimator->EstimateAll(nullptr);
    EXPECT_DOUBLE_EQ(estimator->GetCache()->FindRecord(carpet)->m_grossQuantity, after);
    EXPECT_TRUE(boxes.GetShown().empty());

    GetSystemSetting()->SetAutomaticEstimate(1);
    RemoveRoom(room);
}

// A free-grid pattern keeps its places when a tile grows; the user is told
// that it no longer fits together.
TEST_F(MaterialPropertySheetTest, GrowingATileOfAFreeGridSaysThePatternNoLongerFits)
{
    CMaterialDatabase* database = GetMaterialDatabase();
    int index = 0;
    while (index < database->GetCount() && database->GetAt(index)->GetType() != CMaterial::kTile)
        ++index;
    ASSERT_LT(index, database->GetCount());
    CMaterial* tile = database->GetAt(index);
    const int32_t w = tile->GetWidth();
    CTilePattern* pattern = GetTilePatternRegistry()->CreateFreePattern("Entry Row", { tile },
        { { 0, { 0, 0 }, false }, { 0, { w, 0 }, false } }, { 2 * w, 0 }, { 0, tile->GetLength() }, 0.0);
    ASSERT_NE(pattern, nullptr);

    EditWidthThroughSheet(runner, index, "2'6\"");
    EXPECT_EQ(pattern->CheckFreeLayout(), "Tiles 1 and 2 overlap.");
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_NE(boxes.GetShown()[0].text.find("\"Entry Row\" no longer fits together"), std::string::npos)
        << boxes.GetShown()[0].text;
    GetTilePatternRegistry()->RemoveAll();
}

TEST_F(MaterialPropertySheetTest, ExportThenImportGivesTheSameDatabase)
{
    const std::string path = DataFile("exported.csv");
    const std::string original = MaterialsCsv();
    CMaterialsPage page;
    files.QueuePath(path);
    page.OnExport();
    GetMaterialDatabase()->RemoveAll();
    page.RefreshList();
    files.QueuePath(path);
    page.OnImport();
    EXPECT_EQ(MaterialsCsv(), original);
    EXPECT_EQ(page.List()->topLevelItemCount(), GetMaterialDatabase()->GetCount());
    EXPECT_TRUE(boxes.GetShown().empty());

    const std::string items = WriteLineItemsCsv(*GetLineItemDatabase());
    CLineItemsPage itemsPage;
    files.QueuePath(DataFile("items.csv"));
    itemsPage.OnExport();
    GetLineItemDatabase()->RemoveAll();
    files.QueuePath(DataFile("items.csv"));
    itemsPage.OnImport();
    EXPECT_EQ(WriteLineItemsCsv(*GetLineItemDatabase()), items);
}

TEST_F(MaterialPropertySheetTest, DamagedCsvLineIsNamedAndChangesNothing)
{
    const std::string damaged = "Type,Style Name,Unit Price\r\n"
                                "Carpet,Alpha,10\r\n"
                                "Vinyl,Beta,12\r\n"
                                "Tile,Gamma,twelve\r\n"
                                "Tile,Delta,14\r\n";
    const std::string path = DataFile("damaged.csv");
    CTempHome::WriteFile(path, damaged);

    GetMaterialDatabase()->RemoveAll();
    const std::string before = MaterialsCsv();
    CMaterialsPage page;
    files.QueuePath(path);
    page.OnImport();
    EXPECT_EQ(MaterialsCsv(), before);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_NE(boxes.Last().text.find("line 4"), std::string::npos) << boxes.Last().text;
}

struct BadField {
    const char* name;
    const char* field;
    const char* text;
    int type;
};

class MaterialFieldRuleTest : public MaterialPropertySheetTest, public ::testing::WithParamInterface<BadField> { };

// OK with a value the estimator cannot use keeps the dialog open with a
// warning, and nothing reaches the database.
TEST_P(MaterialFieldRuleTest, RefusedValueKeepsTheDialogOpen)
{
    const int before = GetMaterialDatabase()->GetCount();
    runner.Then([](QDialog& sheet) {
        Click(*Materials(sheet), "add");
        sheet.accept();
    });
    runner.Then([this](QDialog& material) {
        material.findChild<QComboBox*>("type")->setCurrentIndex(GetParam().type);
        SetField(material, "styleName", "Slate 12");
        SetField(material, "width", "12\"");
        SetField(material, "length", "12\"");
        SetField(material, GetParam().field, GetParam().text);
        PressOk(material);
        EXPECT_TRUE(material.isVisible());
        EXPECT_EQ(boxes.GetShown().size(), 1u);
        material.reject();
    });
    CMaterialPropertySheet(QStringLiteral("Material Database")).DoModal();
    EXPECT_EQ(GetMaterialDatabase()->GetCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Fields, MaterialFieldRuleTest,
    ::testing::Values(BadField { "WidthNotALength", "width", "wide", CMaterial::kCarpet },
        BadField { "NoWidth", "width", "", CMaterial::kVinyl },
        BadField { "TileWithoutLength", "length", "", CMaterial::kTile },
        BadField { "RepeatNotALength", "verticalRepeat", "x1", CMaterial::kCarpet }),
    [](const ::testing::TestParamInfo<BadField>& info) { return std::string(info.param.name); });

// A copy left unchanged could not be told from its original: OK warns and
// keeps the dialog open.
TEST_F(MaterialPropertySheetTest, UnchangedCopyIsRefused)
{
    const int before = GetMaterialDatabase()->GetCount();
    runner.Then([](QDialog& sheet) {
        Materials(sheet)->SelectIndex(0);
        Click(*Materials(sheet), "copy");
        sheet.accept();
    });
    runner.Then([this](QDialog& material) {
        PressOk(material);
        EXPECT_TRUE(material.isVisible());
        ASSERT_EQ(boxes.GetShown().size(), 1u);
        EXPECT_NE(boxes.Last().text.find("already holds"), std::string::npos);
        SetField(material, "colorCode", "Sand 2");
        PressOk(material);
        EXPECT_FALSE(material.isVisible());
    });
    CMaterialPropertySheet(QStringLiteral("Material Database")).DoModal();
    ASSERT_EQ(GetMaterialDatabase()->GetCount(), before + 1);
    EXPECT_EQ(GetMaterialDatabase()->GetAt(before)->GetColorCode(), "Sand 2");
    EXPECT_NE(GetMaterialDatabase()->GetAt(before)->GetId(), GetMaterialDatabase()->GetAt(0)->GetId());
}

// Under a locale with a decimal comma the material's spin boxes show
// numbers as the material list beside them does.
TEST(ProgramNumbers, TheMaterialEditShowsNumbersAsTheListDoes)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    UseProgramNumberFormat();
    {
        CMaterialEditDlg dialog(nullptr);
        const QList<QDoubleSpinBox*> boxes = dialog.findChildren<QDoubleSpinBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        for (QDoubleSpinBox* box : boxes) {
            box->setValue(std::min(12.0, box->maximum()));
            EXPECT_FALSE(box->text().contains(QLatin1Char(','))) << box->objectName().toStdString() << ": "
                                                               << box->text().toStdString();
        }
    }
    QLocale::setDefault(previous);
}

} // namespace
