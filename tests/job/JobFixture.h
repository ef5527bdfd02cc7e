#pragma once

#include "FloorPlan/MemDC.h"
#include "FloorPlan/MenuMgr.h"
#include "FloorPlan/Panels/LayerTabCtrl.h"
#include "FloorPlan/Paint/ViewTransform.h"
#include "FloorPlan/Painter/RecordingPaintDevice.h"
#include "FloorPlan/TslBaseView.h"
#include "TslModel/document/ModelManager.h"
#include "TslModel/estimate/EstimateRecord.h"
#include "TslModel/estimate/LayoutCache.h"
#include "TslModel/estimate/LayoutEstimator.h"
#include "TslModel/shapes/Shape.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/MainFrame.h"
#include "app/Profile.h"
#include "app/NetworkConsentDlg.h"
#include "app/TessalineApp.h"
#include "core/ObjectList.h"
#include "dialogs/room/RoomFloorPage.h"
#include "widgets/MaterialCombo.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "projectfile/ProjectFile.h"
#include "projectfile/ProjectState.h"
#include "support/FakeFileDialog.h"
#include "support/FakeMessageBox.h"
#include "support/PdfPages.h"
#include "support/ScriptedDialogRunner.h"
#include "support/TempHome.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QDialogButtonBox>
#include <QString>
#include <QTabBar>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Texts in failure messages as the user reads them.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// The program as a contractor meets it: the application started the way
// main() starts it, on a throw-away home, with its main frame shown. A job is
// driven only as a user drives it (the command table's actions, mouse and
// keys on the plan, dialogs answered by a script) and judged by what the user
// sees or gets: the model, the estimate records, the texts the plan paints
// and the pages it prints.
class JobTest : public ::testing::Test {
protected:
    JobTest()
    {
        std::filesystem::permissions(m_home.RuntimeDir(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::replace);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
            QString::fromStdString((m_home.Root() / "config").string()));
        // A job never waits on the network, and the first start's question
        // about connecting was answered before.
        CProfile().setValue(QStringLiteral("Update/CheckAtStartup"), false);
        CNetworkConsentDlg::SetGiven(false);
        ClearProject(0);
        ResetProjectPath();
        SetProjectModified(0);
        // The plan's zoom and scroll position outlive a frame in one
        // process; a started program has the defaults.
        *GetViewTransform() = CViewTransform();
        if (!m_app.InitInstance({ QStringLiteral("tessaline") }))
            throw std::runtime_error("the program did not start");
        // The start-up installs the real message boxes and file choosers;
        // the test answers them from here on.
        m_boxes = std::make_unique<CFakeMessageBox>();
        m_files = std::make_unique<CFakeFileDialog>();
        // Popup menus are built, not shown: a shown one would take the next
        // click. The test picks their rows.
        GetMenuMgr()->SetShowsMenus(false);
        Frame().resize(1280, 900);
        QCoreApplication::processEvents();
        View().setFocus();
    }
    ~JobTest() override
    {
        m_app.ExitInstance();
        m_files.reset();
        m_boxes.reset();
        ClearProject(0);
        ResetProjectPath();
        SetProjectModified(0);
    }

    CMainFrame& Frame() { return *m_app.MainFrame(); }
    CTslBaseView& View() { return *Frame().GetPlanView(); }
    CCommandTable& Commands() { return Frame().Commands(); }

    bool IsEnabled(int id)
    {
        Commands().UpdateActions();
        return Commands().Action(id)->isEnabled();
    }
    // The command as a menu choice runs it; a disabled command fails the test.
    void Run(int id)
    {
        ASSERT_TRUE(IsEnabled(id)) << "command " << id << " is disabled";
        Commands().Action(id)->trigger();
        QCoreApplication::processEvents();
    }

    // The plan's pixel of a world point.
    static QPoint Pixel(const TslPoint& world)
    {
        const TslPoint device = GetViewTransform()->WorldToDevice(world.x, world.y);
        return { device.x, device.y };
    }
    void Click(const TslPoint& world, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, keys, Pixel(world));
        QCoreApplication::processEvents();
    }
    // A drag the way a hand makes it: press, moves with the button held, release.
    void Drag(const TslPoint& from, const TslPoint& to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* port = View().viewport();
        QTest::mousePress(port, Qt::LeftButton, keys, Pixel(from));
        for (int step = 1; step <= 4; ++step) {
            const TslPoint at { from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4 };
            QMouseEvent move(QEvent::MouseMove, QPointF(Pixel(at)), QPointF(port->mapToGlobal(Pixel(at))),
                Qt::NoButton, Qt::LeftButton, keys);
            QApplication::sendEvent(port, &move);
        }
        QTest::mouseRelease(port, Qt::LeftButton, keys, Pixel(to));
        QCoreApplication::processEvents();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::keyClick(&View(), key, keys);
        QCoreApplication::processEvents();
    }

    // The row of the popup menu a right click at the point opens; null (and
    // a failure) when the menu has no such row.
    QAction* PopupRow(const TslPoint& world, const QString& caption)
    {
        QTest::mouseClick(View().viewport(), Qt::RightButton, Qt::NoModifier, Pixel(world));
        QCoreApplication::processEvents();
        QMenu* menu = GetMenuMgr()->GetMenu();
        QAction* row = menu != nullptr ? FindRow(menu, caption) : nullptr;
        EXPECT_NE(row, nullptr) << caption.toStdString();
        return row;
    }
    static QAction* FindRow(QMenu* menu, const QString& caption)
    {
        for (QAction* item : menu->actions()) {
            if (item->text() == caption)
                return item;
            if (QAction* found = item->menu() != nullptr ? FindRow(item->menu(), caption) : nullptr)
                return found;
        }
        return nullptr;
    }

    // Fills the named line edit of a dialog the script is answering.
    static void SetField(QDialog& dialog, const char* name, const QString& text)
    {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        edit->setText(text);
    }
    // The dialog's OK button, by its name, its button box or its text.
    static void ClickOk(QDialog& dialog)
    {
        QPushButton* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        if (auto* box = dialog.findChild<QDialogButtonBox*>(); ok == nullptr && box != nullptr)
            ok = box->button(QDialogButtonBox::Ok);
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (ok == nullptr && button->text().remove(QLatin1Char('&')) == QLatin1String("OK"))
                ok = button;
        }
        ASSERT_NE(ok, nullptr) << dialog.windowTitle().toStdString();
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    // A rectangular shape of one of the Insert tools whose size dialog has
    // width and length edits (room, hallway, closet, landing): the
    // dialog filled, then one click for its top left corner.
    CShape* InsertSized(int command, const char* width, const char* length, const QString& label, const TslPoint& at)
    {
        m_dialogs.Then([width, length, label](QDialog& dialog) {
            SetField(dialog, "widthEdit", QString::fromLatin1(width));
            SetField(dialog, "lengthEdit", QString::fromLatin1(length));
            if (!label.isEmpty()) {
                if (auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("labelCombo")))
                    combo->setEditText(label);
            }
            ClickOk(dialog);
        });
        const int before = ShapeCount();
        Run(command);
        Click(at);
        return ShapeCount() > before ? LastShape() : nullptr;
    }
    CShape* InsertRoom(const char* width, const char* length, const QString& label, const TslPoint& at)
    {
        return InsertSized(TslCmd::kCmdInsertRoom, width, length, label, at);
    }

    static int ShapeCount() { return GetModelManager()->GetAllShapes()->GetCount(); }
    static CShape* LastShape()
    {
        CObjectList* shapes = GetModelManager()->GetAllShapes();
        return static_cast<CShape*>(shapes->GetAt(shapes->GetCount() - 1));
    }

    // The material of the default database with this style name.
    static CMaterial* Material(const std::string& styleName)
    {
        CMaterialDatabase* database = GetMaterialDatabase();
        for (int i = 0; i < database->GetCount(); ++i) {
            if (database->GetAt(i)->GetStyleName() == styleName)
                return database->GetAt(i);
        }
        ADD_FAILURE() << "no material " << styleName;
        return nullptr;
    }
    // Picks the material in the toolbar's material box, as a click on its
    // entry does: the selection takes it and it becomes the current one.
    void PickMaterial(const std::string& styleName)
    {
        QComboBox* combo = Frame().MaterialCombo();
        CMaterial* wanted = Material(styleName);
        CMaterialDatabase* database = GetMaterialDatabase();
        for (int i = 0; i < database->GetCount(); ++i) {
            if (database->GetAt(i) == wanted) {
                combo->setCurrentIndex(i);
                emit combo->activated(i);
                QCoreApplication::processEvents();
                return;
            }
        }
    }

    // "Add Layer" on the floor tabs, named, then shown with a click on its tab.
    void AddFloor(const QString& name)
    {
        m_dialogs.Then([name](QDialog& dialog) {
            auto* edit = dialog.findChild<QLineEdit*>();
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            ClickOk(dialog);
        });
        auto* tabs = static_cast<CLayerTabCtrl*>(Frame().LayerTabs());
        tabs->NewLayer();
        QCoreApplication::processEvents();
        ASSERT_EQ(tabs->tabText(tabs->count() - 1), name);
        ShowFloor(tabs->count() - 1);
    }
    void ShowFloor(int index)
    {
        QTabBar* tabs = Frame().LayerTabs();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
        QCoreApplication::processEvents();
        ASSERT_EQ(GetModelManager()->GetCurrentLayerIndex(), index);
    }

    // Room Properties of the room under the point, its Border(s) page given
    // one more border of the material and width, then OK.
    void AddBorder(const TslPoint& inRoom, const std::string& material, const char* width)
    {
        Click(inRoom);
        CMaterial* wanted = Material(material);
        m_dialogs.Then([wanted, width](QDialog& sheet) {
            auto* tabs = sheet.findChild<QTabWidget*>();
            ASSERT_NE(tabs, nullptr);
            auto* page = sheet.findChild<CRoomFloorPage*>();
            ASSERT_NE(page, nullptr);
            tabs->setCurrentWidget(page);
            page->WidthEdit()->setText(QString::fromLatin1(width));
            const int index = page->MaterialCombo()->FindItemData(wanted);
            ASSERT_GE(index, 0);
            page->MaterialCombo()->setCurrentIndex(index);
            emit page->MaterialCombo()->activated(index);
            QTest::mouseClick(page->AddButton(), Qt::LeftButton);
            ClickButton(sheet, QDialogButtonBox::Ok);
        });
        Run(TslCmd::kCmdRoomProperties);
        EXPECT_EQ(m_dialogs.Pending(), 0u) << "no room under the point";
    }
    // File > System Settings..., "Reestimate automatically when changes are
    // made" set or cleared, OK.
    void SetAutomaticEstimating(bool on)
    {
        m_dialogs.Then([on](QDialog& dialog) {
            auto* tabs = dialog.findChild<QTabWidget*>();
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("autoEstimate"));
            ASSERT_NE(tabs, nullptr);
            ASSERT_NE(box, nullptr);
            for (QWidget* page = box; page != nullptr; page = page->parentWidget()) {
                if (tabs->indexOf(page) >= 0) {
                    tabs->setCurrentWidget(page);
                    break;
                }
            }
            box->setChecked(on);
            ClickButton(dialog, QDialogButtonBox::Ok);
        });
        Run(TslCmd::kCmdSystemSettings);
    }
    static void ClickButton(QDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        auto* box = dialog.findChild<QDialogButtonBox*>();
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    }

    // The estimate record of a material, null when the estimate has none.
    static CEstimateRecord* Record(const std::string& styleName)
    {
        return GetLayoutCache()->FindRecord(Material(styleName));
    }
    static int LayoutCount() { return GetLayoutCache()->GetLayoutCount(); }

    // Every text the plan view paints now, legend and roll diagram included,
    // one entry a drawn text run.
    QStringList PaintedTexts()
    {
        QWidget* port = View().viewport();
        CRecordingPaintDevice device(port->width(), port->height());
        {
            CMemDC dc(&device);
            View().PaintPlan(dc);
        }
        QStringList texts;
        for (const TslDrawCall& call : device.Calls()) {
            if (call.kind == TslDrawCall::Text)
                texts << call.text;
        }
        return texts;
    }
    // The painted texts that begin with the prefix ("Floor Area = ").
    QStringList PaintedLines(const QString& prefix)
    {
        return PaintedTexts().filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(prefix)));
    }

    // Runs a printing command whose print dialog is answered with a PDF
    // file, and returns the printed pages' texts.
    QStringList PrintToPdf(int command, const char* name = "printed.pdf")
    {
        const QString path = QString::fromStdString((m_home.Root() / name).string());
        GetAppPrinter()->setOutputFormat(QPrinter::PdfFormat);
        GetAppPrinter()->setOutputFileName(path);
        m_dialogs.Then([](QDialog& dialog) {
            EXPECT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr) << dialog.windowTitle().toStdString();
            dialog.accept();
        });
        Run(command);
        return PdfPageTexts(path);
    }

    std::filesystem::path ProjectPath(const char* name) const { return m_home.Home() / name; }
    // File > Save As under the path.
    void SaveAs(const std::filesystem::path& path)
    {
        m_files->QueuePath(path.string());
        Run(TslCmd::kCmdFileSaveAs);
    }
    // File > Open of the path; a question to save the open project is
    // answered No.
    void Open(const std::filesystem::path& path)
    {
        m_files->QueuePath(path.string());
        Run(TslCmd::kCmdFileOpen);
    }

    CTempHome m_home;
    CTessalineApp m_app;
    std::unique_ptr<CFakeMessageBox> m_boxes;
    std::unique_ptr<CFakeFileDialog> m_files;
    CScriptedDialogRunner m_dialogs;
};
