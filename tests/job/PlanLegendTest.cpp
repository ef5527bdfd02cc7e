#include "tests/job/JobFixture.h"

#include <QImage>

namespace {

class PlanLegend : public JobTest {
protected:
    QSize ExportedPicture(const char* name)
    {
        const std::filesystem::path picture = m_home.Home() / name;
        m_files->QueuePath(picture.string());
        Run(TslCmd::kCmdExportJpg);
        return QImage(QString::fromStdString(picture.string())).size();
    }
};

// 12 ft of roll width by 20 ft of room is 240 square feet to the last digit,
// whichever way the room is drawn and in one drop or two: the usage a
// contractor bids with must not lose a hundredth on the way.
TEST_F(PlanLegend, AnExactRollUsageIsShownExactly)
{
    const struct {
        const char* width;
        const char* length;
    } rooms[] = { { "12'", "20'" }, { "20'", "12'" }, { "24'", "10'" }, { "144\"", "240\"" } };
    PickMaterial("Berber Loop");
    for (const auto& room : rooms) {
        ASSERT_NE(InsertRoom(room.width, room.length, QStringLiteral("Den"), { 100003, 60007 }), nullptr);
        Run(TslCmd::kCmdEstimateAutomatic);
        const CEstimateRecord* carpet = Record("Berber Loop");
        ASSERT_NE(carpet, nullptr);
        EXPECT_EQ(carpet->m_usedRollLength, 20 * 3048) << room.width << " x " << room.length;
        EXPECT_EQ(PaintedLines(QStringLiteral("Material Usage = ")),
            QStringList { QStringLiteral("Material Usage = 240.00 SF (= 26.67 SY)") });
        Run(TslCmd::kCmdUndo);
    }
}

// The estimate is drawn only on the floor it was cut from; the picture of
// another floor is the plan alone, without room kept for a legend it does
// not show.
TEST_F(PlanLegend, AFloorWithoutTheLegendMakesNoRoomForIt)
{
    PickMaterial("Sheet Vinyl");
    ASSERT_NE(InsertRoom("12'", "10'", QStringLiteral("Kitchen"), { 3000, 3000 }), nullptr);
    AddFloor(QStringLiteral("Upper Floor"));
    PickMaterial("Berber Loop");
    ASSERT_NE(InsertRoom("14'", "12'", QStringLiteral("Den"), { 3000, 3000 }), nullptr);
    ShowFloor(0);
    const QSize plain = ExportedPicture("plain.jpeg");
    ASSERT_FALSE(plain.isEmpty());

    ShowFloor(1);
    Run(TslCmd::kCmdEstimateAutomatic);
    ASSERT_EQ(GetLayoutCache()->GetCurrentKey(), Material("Berber Loop"));
    ShowFloor(0);
    EXPECT_EQ(ExportedPicture("estimated.jpeg"), plain);
    ShowFloor(1);
    const QSize upstairs = ExportedPicture("upstairs.jpeg");
    EXPECT_GT(upstairs.width(), plain.width()) << "the floor with the legend makes room for it";
}

} // namespace
