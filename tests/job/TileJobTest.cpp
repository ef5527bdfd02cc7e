#include "tests/job/JobFixture.h"

#include "TslModel/plan/CommentShape.h"
#include "TslModel/plan/RoomShape.h"
#include "reports/print/ReportPrintingDlg.h"

namespace {

// The tile and hard-surface job: rooms labelled by hand, ceramic and
// laminate laid, the plan moved as a whole, the report checked.
class TileJob : public JobTest {
protected:
    // An Insert tool whose label is typed key by key, with one Return.
    CShape* InsertTyped(int command, const QString& typed, const TslPoint& at)
    {
        m_dialogs.Then([typed](QDialog& dialog) {
            auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("labelCombo"));
            ASSERT_NE(combo, nullptr);
            dialog.activateWindow();
            combo->lineEdit()->setFocus();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            combo->lineEdit()->clear();
            QTest::keyClicks(combo->lineEdit(), typed);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        });
        const int before = ShapeCount();
        Run(command);
        Click(at);
        return ShapeCount() > before ? LastShape() : nullptr;
    }
};

TEST_F(TileJob, LabelsAreKeptAsTyped)
{
    struct Typed {
        int command;
        const char* label;
    };
    const Typed rooms[] = {
        { TslCmd::kCmdInsertCloset, "Clo" },
        { TslCmd::kCmdInsertHallway, "Hall" },
        { TslCmd::kCmdInsertRoom, "Bath" },
    };
    int x = 20000;
    for (const Typed& room : rooms) {
        CShape* shape = InsertTyped(room.command, QString::fromLatin1(room.label), { x, 20000 });
        ASSERT_NE(shape, nullptr) << room.label;
        EXPECT_EQ(dynamic_cast<CRoomShape*>(shape)->GetName(), room.label);
        x += 60000;
    }
    EXPECT_EQ(m_dialogs.Pending(), 0u);
}

// With Material Layout on, select all and a drag from a room: the whole
// plan moves, each room with its label and its layout.
TEST_F(TileJob, SelectAllAndADragMoveThePlan)
{
    PickMaterial("Ceramic 12x12");
    CShape* bath = InsertRoom("8'", "6'", QStringLiteral("Bath"), { 60000, 40000 });
    PickMaterial("Oak Plank");
    CShape* den = InsertRoom("12'", "10'", QStringLiteral("Den"), { 100000, 40000 });
    ASSERT_NE(bath, nullptr);
    ASSERT_NE(den, nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_NE(Record("Oak Plank"), nullptr);
    const TslRect bathBefore = bath->GetBoundingRect();
    const TslRect denBefore = den->GetBoundingRect();
    Run(TslCmd::kCmdSelectAll);
    ASSERT_GE(GetModelManager()->GetSelectionCount(), 2);
    Drag({ 110000, 50000 }, { 110000 + 3048, 50000 + 3048 });
    const TslRect bathAfter = bath->GetBoundingRect();
    const TslRect denAfter = den->GetBoundingRect();
    const int dx = denAfter.left - denBefore.left;
    const int dy = denAfter.top - denBefore.top;
    EXPECT_GT(dx, 2000);
    EXPECT_GT(dy, 2000);
    EXPECT_EQ(bathAfter.left - bathBefore.left, dx);
    EXPECT_EQ(bathAfter.top - bathBefore.top, dy);
}

// With Material Layout on the room's label is not drawn: a drag from the
// middle of the one selected room moves the room, not a label out of sight.
TEST_F(TileJob, ADragFromTheMiddleOfARoomMovesTheRoom)
{
    PickMaterial("Oak Plank");
    auto* den = dynamic_cast<CRoomShape*>(InsertRoom("12'", "10'", QStringLiteral("Den"), { 100000, 40000 }));
    ASSERT_NE(den, nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);
    CCommentShape* label = den->GetLabel();
    ASSERT_NE(label, nullptr);
    const TslRect labelBox = label->GetBoundingRect();
    const TslPoint middle { (labelBox.left + labelBox.right) / 2, (labelBox.top + labelBox.bottom) / 2 };
    ASSERT_EQ(label->HitTest(middle.x, middle.y), label) << "the label lies under the pointer";
    const TslRect before = den->GetBoundingRect();
    Click(middle);
    Drag(middle, { middle.x + 3048, middle.y });
    EXPECT_GT(den->GetBoundingRect().left - before.left, 2000);
    EXPECT_EQ(den->GetBoundingRect().left - before.left, label->GetBoundingRect().left - labelBox.left);
}

// The room/material report names each material's colour as the proposal
// does.
TEST_F(TileJob, TheReportNamesTheMaterialsColours)
{
    PickMaterial("Ceramic 12x12");
    ASSERT_NE(InsertRoom("8'", "6'", QStringLiteral("Bath"), { 60000, 40000 }), nullptr);
    PickMaterial("Oak Plank");
    ASSERT_NE(InsertRoom("12'", "10'", QStringLiteral("Den"), { 100000, 40000 }), nullptr);
    Run(TslCmd::kCmdEstimateAutomatic);
    QStringList colours;
    m_dialogs.Then([&colours](QDialog& dialog) {
        auto* report = dynamic_cast<CReportPrintingDlg*>(&dialog);
        ASSERT_NE(report, nullptr);
        for (const CReportMaterialRow& row : report->GetMaterialRows())
            colours << QString::fromStdString(row.color);
        dialog.reject();
    });
    Run(TslCmd::kCmdReport);
    colours.sort();
    EXPECT_EQ(colours, (QStringList { QStringLiteral("Natural Oak"), QStringLiteral("White") }));
}

} // namespace
