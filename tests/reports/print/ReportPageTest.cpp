#include "reports/print/ReportPage.h"

#include "FloorPlan/MemDC.h"
#include "core/FontDesc.h"
#include "core/SystemSetting.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

namespace {

// Pins the report fonts to one monospaced face so widths in cells are exact.
void PinFonts()
{
    CSystemSetting* settings = GetSystemSetting();
    for (CFontDesc* font : { settings->GetReportFont(), settings->GetWorksheetFont(), settings->GetProposalFont() }) {
        font->SetFaceName("DejaVu Sans Mono");
        font->SetPointSize(9);
    }
}

// Exposes the metrics step the derived reports own.
class CTestReport : public CReportPage {
public:
    explicit CTestReport(int kind) { m_reportKind = kind; }
    void Metrics(int bottomLimit)
    {
        m_charWidth = m_cellWidth;
        m_lineHeight = m_cellHeight;
        m_gapUnit = m_cellWidth;
        m_bottomLimit = bottomLimit;
        m_footerHeight = 0;
        m_tableRight = m_logicalWidth;
        m_columns = &m_carried;
        m_carried.assign(2, {});
        m_page = 1;
    }
    void SetDrawing(bool drawing) { m_drawing = drawing; }
    int CellWidth() const { return m_cellWidth; }
    std::vector<std::vector<std::string>> m_carried;
};

struct Fixture {
    Fixture()
        : image(800, 1000, QImage::Format_RGB32)
    {
        PinFonts();
        image.fill(Qt::white);
        dc = std::make_unique<CMemDC>(&image);
    }
    QImage image;
    std::unique_ptr<CMemDC> dc;
    TslPrintInfo info;
};

struct WidthCase {
    const char* name;
    int kind;
    int cells;
};

class ReportPageWidth : public testing::TestWithParam<WidthCase> { };

TEST_P(ReportPageWidth, PageIsHeadingsPlusGapsPlusMargins)
{
    Fixture f;
    CTestReport report(GetParam().kind);
    // 98 characters of headings in 8 columns.
    const std::vector<std::string> headings { std::string(20, 'a'), std::string(10, 'b'), std::string(10, 'c'),
        std::string(10, 'd'), std::string(12, 'e'), std::string(12, 'f'), std::string(12, 'g'), std::string(12, 'h') };
    report.SetupPage(f.dc.get(), &f.info, 8, 8, headings);
    ASSERT_GT(report.CellWidth(), 0);
    EXPECT_EQ(report.GetLogicalPageSize().width(), GetParam().cells * report.CellWidth());
    // The logical page keeps the device's proportions.
    EXPECT_EQ(report.GetLogicalPageSize().height(), (report.GetLogicalPageSize().width() * 1000 + 400) / 800);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportPageWidth,
    testing::Values(WidthCase { "CostSheet", 3, 145 }, WidthCase { "CostSheetCost", 4, 145 },
        WidthCase { "RoomReport", 1, 146 }, WidthCase { "WorkSheet", 5, 146 }),
    [](const testing::TestParamInfo<WidthCase>& info) { return std::string(info.param.name); });

class ReportPageText : public testing::Test {
protected:
    void SetUp() override
    {
        report.SetupPage(f.dc.get(), &f.info, 0, 0, { std::string(40, 'x') });
        report.Metrics(10000);
        f.dc->SelectFont(report.CreateReportFont(-12, false));
    }
    Fixture f;
    CTestReport report { 3 };
};

TEST_F(ReportPageText, TextAsWideAsItsColumnStaysOnOneLine)
{
    const int cell = report.GetCharWidth();
    std::string text = "abcdefghij";
    const int cells = (report.MeasureText(f.dc.get(), text).width() + cell - 1) / cell;
    int y = 0;
    EXPECT_EQ(report.WriteParagraph(y, text, cells, f.dc.get(), 0, 0, 0, false), 0);
    EXPECT_EQ(y, 0);
    while (report.MeasureText(f.dc.get(), text).width() <= cells * cell) {
        text += 'k';
    }
    EXPECT_EQ(report.WriteParagraph(y, text, cells, f.dc.get(), 0, 0, 0, false), 0);
    EXPECT_EQ(y, report.GetLineHeight());
}

TEST_F(ReportPageText, WordModeMovesShortWordsWholeAndCutsLongOnes)
{
    // "alpha beta" in 8 cells: the cut falls before "beta".
    EXPECT_EQ(report.FitChars(f.dc.get(), "alpha beta", 8, true), 5);
    // Without word mode the line is cut after any character.
    EXPECT_EQ(report.FitChars(f.dc.get(), "alpha beta", 8, false), 7);
    // A word longer than the column less one cell is cut inside the word.
    const int cut = report.FitChars(f.dc.get(), "abcdefghijklmnop", 8, true);
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, 8);
}

TEST_F(ReportPageText, ParagraphAtTheBottomCarriesItsRestToTheNextPage)
{
    report.Metrics(3 * report.GetLineHeight());
    int y = 0;
    const std::string text = "one two three four five six seven eight nine ten";
    EXPECT_EQ(report.WriteParagraph(y, text, 10, f.dc.get(), 0, 0, 1, true), 1);
    ASSERT_EQ(report.m_carried[1].size(), 1u);
    const std::string rest = report.m_carried[1][0];
    EXPECT_FALSE(rest.empty());
    EXPECT_NE(text.find(rest), std::string::npos);
    EXPECT_EQ(text.rfind(rest), text.size() - rest.size());
    // y stepped back one line from the limit.
    EXPECT_EQ(y, 2 * report.GetLineHeight());
}

TEST_F(ReportPageText, NumericColumnsEndAtTheirRightEdge)
{
    report.SetDrawing(true);
    // Kind 3 aligns columns 4 to 6 on the right.
    EXPECT_TRUE(report.IsNumericColumn(4));
    EXPECT_FALSE(report.IsNumericColumn(3));
    report.DrawCell(f.dc.get(), 0, 0, "12.00", 20, 4);
    const int right = 20 * report.GetCharWidth();
    bool inkLeft = false;
    bool inkRight = false;
    for (int x = 0; x < right + 4; ++x) {
        for (int y = 0; y < report.GetLineHeight(); ++y) {
            if (qGray(f.image.pixel(x, y)) < 128) {
                (x < right - 5 * report.GetCharWidth() - 1 ? inkLeft : inkRight) = true;
            }
        }
    }
    EXPECT_FALSE(inkLeft);
    EXPECT_TRUE(inkRight);
}

TEST_F(ReportPageText, EmptyCompanyWritesNoBlock)
{
    CSystemSetting* settings = GetSystemSetting();
    const std::string name = settings->GetCompanyName();
    settings->SetCompanyName("");
    settings->SetUserStreet("");
    settings->SetUserCity("");
    settings->SetUserState("");
    settings->SetUserZip("");
    settings->SetUserTel("");
    settings->SetUserFax("");
    int y = 40;
    report.DrawCompanyBlock(y, 0, f.dc.get());
    EXPECT_EQ(y, 40);
    settings->SetCompanyName("Floors Inc");
    settings->SetUserTel("555");
    report.DrawCompanyBlock(y, 0, f.dc.get());
    EXPECT_EQ(y, 40 + 2 * report.GetLineHeight());
    settings->SetCompanyName(name);
    settings->SetUserTel("");
}

struct FitCase {
    const char* name;
    QRect rect;
    int pictureW;
    int pictureH;
    bool fits;
    int outW;
    int outH;
    int b;
};

class ReportPageFit : public testing::TestWithParam<FitCase> { };

TEST_P(ReportPageFit, FitsByWidthAndHeight)
{
    const FitCase& c = GetParam();
    int outW = 0;
    int outH = 0;
    int a = c.rect.height() / 10;
    int b = c.rect.height() / 8;
    ASSERT_EQ(CReportPage::FitPicture(c.rect, c.pictureW, c.pictureH, outW, outH, a, b), c.fits);
    if (c.fits) {
        EXPECT_EQ(outW, c.outW);
        EXPECT_EQ(outH, c.outH);
        EXPECT_EQ(b, c.b);
        EXPECT_LE(outW, c.rect.width());
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReportPageFit,
    testing::Values(FitCase { "ByHeight", QRect(0, 0, 200, 100), 100, 100, true, 80, 80, 12 },
        FitCase { "WideScaledToWidthAndCentred", QRect(100, 0, 200, 100), 400, 100, true, 176, 44, 28 },
        // Far from the page's left edge a wide logo still fits its width.
        FitCase { "WideFarRight", QRect(500, 0, 100, 100), 200, 100, true, 76, 38, 31 },
        FitCase { "ZeroWidth", QRect(0, 0, 200, 100), 0, 100, false, 0, 0, 0 },
        FitCase { "ZeroHeight", QRect(0, 0, 200, 100), 100, 0, false, 0, 0, 0 }),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(ReportPageLogo, DrawsTheFileOrTheBuiltInAndSkipsAMissingFile)
{
    Fixture f;
    CTestReport report(3);
    QTemporaryDir dir;
    QImage red(40, 20, QImage::Format_RGB32);
    red.fill(Qt::red);
    const QString path = dir.filePath("logo.png");
    ASSERT_TRUE(red.save(path));
    const QRect rect(100, 100, 200, 100);
    EXPECT_TRUE(report.DrawLogo(f.dc.get(), path.toStdString(), rect));
    EXPECT_EQ(QColor(f.image.pixel(130, 150)), QColor(Qt::red));
    EXPECT_EQ(QColor(f.image.pixel(95, 150)), QColor(Qt::white));
    EXPECT_FALSE(report.DrawLogo(f.dc.get(), dir.filePath("missing.png").toStdString(), rect));
    EXPECT_TRUE(report.DrawLogo(f.dc.get(), "", QRect(400, 400, 200, 100)));
    EXPECT_NE(QColor(f.image.pixel(450, 450)), QColor(Qt::white));
}

} // namespace
