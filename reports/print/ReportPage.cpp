#include "reports/print/ReportPage.h"

#include "FloorPlan/MemDC.h"
#include "core/FontDesc.h"
#include "core/StringTable.h"
#include "core/SystemSetting.h"

#include <QFile>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

int g_lastMaxPage = 0;

// The footer names the maker; grey so it never competes with the figures.
constexpr unsigned int kFooterTextId = 42600u;
constexpr const char* kSample = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
constexpr const char* kSignatureLine = "______________";

QFont FontFromDesc(CFontDesc* desc)
{
    QFont font(QString::fromStdString(desc->GetFaceName()));
    // Report units are pixels of a 96-dpi screen, where the settings' point
    // sizes were chosen.
    font.setPixelSize(std::max(1, (desc->GetPointSize() * 96 + 36) / 72));
    font.setBold(desc->GetWeight() >= 600);
    font.setItalic(desc->IsItalic() != 0);
    return font;
}

} // namespace

// The built-in logo lives in this static library's resources, which the
// linker drops unless something refers to them.
static void InitReportResources() { Q_INIT_RESOURCE(ReportPage); }

int CReportPage::LastMaxPage() { return g_lastMaxPage; }

void CReportPage::OnBeginPrinting(CMemDC* dc, TslPrintInfo* info)
{
    if (dc != nullptr && info != nullptr) {
        g_lastMaxPage = info->nMaxPage;
    }
}

void CReportPage::OnPrint(CMemDC*, TslPrintInfo*) { }

void CReportPage::OnPreparePrinting(TslPrintInfo*) { }

void CReportPage::SetSource(void*) { }

void CReportPage::SetupPage(CMemDC* dc, TslPrintInfo* info, int leftMarginChars, int rightMarginChars,
    const std::vector<std::string>& headings)
{
    if (dc == nullptr || info == nullptr) {
        return;
    }
    const QFontMetrics metrics(CreateReportFont(-12, false));
    const QString sample = QString::fromLatin1(kSample).left(52);
    m_avgCharWidth = metrics.horizontalAdvance(sample) / 52;
    m_charHeight = metrics.height();
    m_cellWidth = m_avgCharWidth;
    m_cellHeight = m_charHeight;
    const QRect bounds = dc->GetBounds();
    m_deviceWidth = bounds.width();
    m_deviceHeight = bounds.height();
    m_logicalWidth = TableWidthChars(headings) * m_cellWidth + (leftMarginChars + rightMarginChars) * m_cellWidth;
    m_logicalHeight = m_deviceWidth > 0
        ? static_cast<int>((static_cast<long long>(m_logicalWidth) * m_deviceHeight + m_deviceWidth / 2) / m_deviceWidth)
        : 0;
    m_printing = info->printing;
}

int CReportPage::TableWidthChars(const std::vector<std::string>& headings) const
{
    int sum = 0;
    for (const std::string& heading : headings) {
        sum += TextLength(heading);
    }
    const int count = static_cast<int>(headings.size());
    int width = sum + 4 * count - 1;
    if (m_reportKind != 3 && m_reportKind != 4) {
        ++width;
    }
    return width;
}

void CReportPage::SetPageMetrics(int tableChars)
{
    m_charWidth = m_avgCharWidth;
    m_lineHeight = m_charHeight;
    m_gapUnit = m_charWidth;
    m_footerHeight = m_lineHeight * 3 / 2;
    m_leftMargin = 8 * m_charWidth;
    m_tableRight = m_leftMargin + tableChars * m_charWidth;
    m_topMargin = 4 * m_lineHeight;
    m_bottomLimit = m_logicalHeight - 4 * m_lineHeight;
}

void CReportPage::ApplyMapping(CMemDC* dc, bool on)
{
    QPainter* painter = dc->GetPainter();
    if (!on || m_logicalWidth <= 0 || m_logicalHeight <= 0) {
        painter->setViewTransformEnabled(false);
        return;
    }
    painter->setWindow(0, 0, m_logicalWidth, m_logicalHeight);
    if (m_printing) {
        painter->setViewport(0, 0, m_deviceWidth, m_deviceHeight);
    } else {
        painter->setViewport(0, 0, m_logicalWidth, m_logicalHeight);
    }
    painter->setViewTransformEnabled(true);
}

void CReportPage::SetOrientation(TslPrintInfo* info, int orientation)
{
    if (info != nullptr && (orientation == 1 || orientation == 2)) {
        info->orientation = orientation;
    }
}

QFont CReportPage::CreateReportFont(int height, bool title) const
{
    CSystemSetting* settings = GetSystemSetting();
    CFontDesc* desc = nullptr;
    if (settings != nullptr) {
        if (m_reportKind >= 0 && m_reportKind <= 2) {
            desc = settings->GetReportFont();
        } else if (m_reportKind >= 3 && m_reportKind <= 5) {
            desc = title ? settings->GetProposalFont() : settings->GetWorksheetFont();
        }
    }
    if (desc != nullptr) {
        return FontFromDesc(desc);
    }
    QFont font(QString::fromStdString(m_faceName));
    font.setPixelSize(std::abs(height));
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

QSize CReportPage::MeasureText(CMemDC* dc, const std::string& text) const
{
    const QFontMetrics metrics(dc->GetPainter()->font());
    return QSize(metrics.horizontalAdvance(QString::fromStdString(text)), metrics.height());
}

int CReportPage::FitChars(CMemDC* dc, const std::string& text, int widthChars, bool wordMode) const
{
    const int limit = widthChars * m_charWidth;
    const int length = TextLength(text);
    if (!wordMode) {
        for (int count = 1; count <= length; ++count) {
            if (MeasureText(dc, text.substr(0, count)).width() >= limit) {
                return count - 1;
            }
        }
        return length - 1;
    }
    int position = 0;
    ExtendOverWord(dc, widthChars, text, position);
    int remembered = position;
    while (position < length) {
        remembered = position;
        ++position;
        ExtendOverWord(dc, widthChars, text, position);
        if (MeasureText(dc, text.substr(0, position)).width() >= limit) {
            return remembered;
        }
    }
    return remembered;
}

bool CReportPage::ExtendOverWord(CMemDC* dc, int widthChars, const std::string& text, int& position) const
{
    if (text.empty() || position < 0) {
        return false;
    }
    const int start = position;
    const int limit = (widthChars - 1) * m_charWidth;
    const int length = TextLength(text);
    while (position < length) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[position])));
        if (c < 'a' || c > 'z') {
            break;
        }
        if (MeasureText(dc, text.substr(start, position - start + 1)).width() >= limit) {
            break;
        }
        ++position;
    }
    return true;
}

int CReportPage::TextLength(const std::string& text) { return static_cast<int>(text.size()); }

std::string CReportPage::FormatAmount(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

bool CReportPage::HasCarriedText(const std::vector<std::vector<std::string>>* columns, int count) const
{
    if (columns == nullptr) {
        return false;
    }
    const int index = m_page - 2;
    if (index < 0) {
        return false;
    }
    for (int i = 0; i < count && i < static_cast<int>(columns->size()); ++i) {
        const std::vector<std::string>& column = (*columns)[i];
        if (index < static_cast<int>(column.size()) && !column[index].empty()) {
            return true;
        }
    }
    return false;
}

int CReportPage::WriteParagraph(
    int& y, const std::string& text, int widthChars, CMemDC* dc, int x, int yOffset, int column, bool wordMode)
{
    std::string rest = text;
    const int bottom = m_bottomLimit - m_footerHeight;
    const int limit = widthChars * m_charWidth;
    while (MeasureText(dc, rest).width() > limit) {
        if (y + yOffset >= bottom) {
            return Overflow(y, rest, column);
        }
        int count = FitChars(dc, rest, widthChars, wordMode);
        if (count < 1) {
            count = 1;
        }
        if (m_drawing) {
            DrawCell(dc, x, y + yOffset, rest.substr(0, count), widthChars, column);
        }
        rest.erase(0, count);
        y += m_lineHeight;
    }
    if (y + yOffset < bottom) {
        if (m_drawing) {
            DrawCell(dc, x, y + yOffset, rest, widthChars, column);
        }
        return 0;
    }
    return Overflow(y, rest, column);
}

int CReportPage::Overflow(int& y, const std::string& rest, int column)
{
    if (!m_drawing && m_columns != nullptr && column >= 0 && column < static_cast<int>(m_columns->size())) {
        std::vector<std::string>& entries = (*m_columns)[column];
        const std::size_t index = static_cast<std::size_t>(std::max(0, m_page - 1));
        if (entries.size() <= index) {
            entries.resize(index + 1);
        }
        entries[index] = rest;
    }
    y -= m_lineHeight;
    return 1;
}

int CReportPage::WriteText(
    int& y, const std::string& text, int widthChars, CMemDC* dc, int x, int yOffset, int column, bool wordMode)
{
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = text.find('\n', start);
        std::string piece = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        if (feed != std::string::npos && !piece.empty() && piece.back() == '\r') {
            piece.pop_back();
        }
        if (WriteParagraph(y, piece, widthChars, dc, x, yOffset, column, wordMode) != 0) {
            if (!m_drawing && feed != std::string::npos && m_columns != nullptr && column >= 0
                && column < static_cast<int>(m_columns->size())) {
                std::vector<std::string>& entries = (*m_columns)[column];
                std::string& entry = entries[static_cast<std::size_t>(std::max(0, m_page - 1))];
                entry.append("\r").append(text, feed, std::string::npos);
            }
            return 1;
        }
        if (feed == std::string::npos) {
            return 0;
        }
        y += m_lineHeight;
        start = feed + 1;
    }
}

void CReportPage::WriteCarriedRow(int& y, CMemDC* dc, int count, int gapChars, const std::vector<std::string>& headings)
{
    if (m_columns == nullptr || m_page < 2) {
        return;
    }
    const int index = m_page - 2;
    int x = m_leftMargin + m_gapUnit;
    int lowest = y;
    for (int i = 0; i < count && i < static_cast<int>(headings.size()); ++i) {
        const int heading = TextLength(headings[i]);
        int rowY = y;
        if (i < static_cast<int>(m_columns->size()) && index < static_cast<int>((*m_columns)[i].size())) {
            const std::string carried = (*m_columns)[i][index];
            if (!carried.empty()) {
                WriteText(rowY, carried, heading + gapChars / 2, dc, x, 0, i, true);
            }
        }
        lowest = std::max(lowest, rowY);
        x += (heading + gapChars) * m_charWidth;
    }
    y = lowest;
}

void CReportPage::DrawCell(CMemDC* dc, int x, int y, const std::string& text, int widthChars, int column)
{
    if (IsNumericColumn(column)) {
        x = x + widthChars * m_charWidth - MeasureText(dc, text).width();
    }
    dc->TextOut(x, y, text);
}

bool CReportPage::IsNumericColumn(int column) const
{
    switch (m_reportKind) {
    case 1:
        return m_subMode == 0 ? column >= 1 && column <= 2 : column >= 3 && column <= 7;
    case 2:
        return m_subMode != 0 ? column >= 2 && column <= 3 : column >= 3 && column <= 6;
    case 3:
    case 4:
        return column >= 4 && column <= 6;
    case 5:
        return column >= 4 && column <= 13 && column != 9;
    default:
        return false;
    }
}

int CReportPage::WidestText(CMemDC* dc, const std::vector<std::string>& texts, QSize& size) const
{
    int widest = 0;
    int widestWidth = -1;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        const int width = MeasureText(dc, texts[i]).width();
        if (width > widestWidth) {
            widestWidth = width;
            widest = i;
        }
    }
    const QSize spacer = MeasureText(dc, "  T   ");
    const QSize text = texts.empty() ? QSize() : MeasureText(dc, texts[widest]);
    size = QSize(text.width() + spacer.width(), text.height() + spacer.height());
    return widest;
}

void CReportPage::DrawTotalsRows(CMemDC* dc, int labelOffset, int y, const std::vector<std::string>& labels,
    const std::vector<std::string>& values, int valueOffset)
{
    if (dc == nullptr) {
        return;
    }
    int rowY = y + m_gapUnit;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        dc->TextOut(m_tableRight - labelOffset - MeasureText(dc, labels[i]).width(), rowY, labels[i]);
        if (i < values.size()) {
            dc->TextOut(m_tableRight - valueOffset - MeasureText(dc, values[i]).width(), rowY, values[i]);
        }
        rowY += m_lineHeight;
    }
}

void CReportPage::DrawSignatureField(CMemDC* dc, int x, int y, const std::string& label)
{
    dc->TextOut(x, y, label);
    const int start = x + MeasureText(dc, label).width();
    dc->MoveTo(start, y + m_lineHeight);
    dc->LineTo(start + MeasureText(dc, kSignatureLine).width(), y + m_lineHeight);
}

void CReportPage::DrawCompanyBlock(int& y, int x, CMemDC* dc)
{
    CSystemSetting* settings = GetSystemSetting();
    if (settings == nullptr) {
        return;
    }
    std::string text;
    const auto add = [&text](const std::string& prefix, const std::string& value, const char* separator) {
        if (!value.empty()) {
            text += prefix + value + separator;
        }
    };
    add("", settings->GetCompanyName(), "\r\n");
    add("", settings->GetUserStreet(), "\r\n");
    add("", settings->GetUserCity(), " ");
    add("", settings->GetUserState(), " ");
    add("", settings->GetUserZip(), "\r\n");
    add("Tel: ", settings->GetUserTel(), "");
    add(" Fax: ", settings->GetUserFax(), "");
    if (text.empty() || m_charWidth <= 0) {
        return;
    }
    WriteText(y, text, (m_tableRight - x) / m_charWidth, dc, x, 0, -1, true);
    y += m_lineHeight;
}

void CReportPage::DrawNumberField(CMemDC* dc, const std::string& number)
{
    const int y = m_topMargin + m_gapUnit;
    if (!number.empty()) {
        const std::string text = "No. " + number;
        const std::string line = "No. " + MakeUnderline(dc, number);
        dc->TextOut(m_tableRight - 4 * m_charWidth - MeasureText(dc, line).width(), y, text);
        return;
    }
    DrawSignatureField(dc, m_tableRight - (3 + 4) * m_charWidth - MeasureText(dc, kSignatureLine).width(), y, "No.");
}

std::string CReportPage::MakeUnderline(CMemDC* dc, const std::string& text) const
{
    const int width = MeasureText(dc, text).width();
    std::string line = "_";
    while (MeasureText(dc, line).width() < width) {
        line += '_';
    }
    return line;
}

bool CReportPage::DrawLogo(CMemDC* dc, const std::string& path, const QRect& rect)
{
    QImage picture;
    if (path.empty()) {
        InitReportResources();
        picture.load(QStringLiteral(":/reports/logo.png"));
    } else {
        QFile file(QString::fromStdString(path));
        if (!file.open(QIODevice::ReadOnly)) {
            return false;
        }
        picture.loadFromData(file.readAll());
    }
    return RenderPicture(picture, rect, dc);
}

bool CReportPage::RenderPicture(const QImage& picture, const QRect& rect, CMemDC* dc)
{
    if (picture.isNull() || dc == nullptr) {
        return false;
    }
    int outW = 0;
    int outH = 0;
    int a = rect.height() / 10;
    int b = rect.height() / 8;
    if (!FitPicture(rect, picture.width(), picture.height(), outW, outH, a, b)) {
        return false;
    }
    dc->GetPainter()->drawImage(QRect(rect.left() + a, rect.top() + b, outW, outH), picture);
    return true;
}

bool CReportPage::FitPicture(const QRect& rect, int pictureW, int pictureH, int& outW, int& outH, int& a, int& b)
{
    // A picture without size cannot be scaled and is skipped.
    if (pictureW <= 0 || pictureH <= 0) {
        return false;
    }
    outH = rect.height() - 2 * a;
    outW = static_cast<int>(static_cast<long long>(pictureW) * outH / pictureH);
    // The picture must fit the rectangle's width less the margin on each
    // side; comparing with the right edge as a coordinate let a logo spill
    // over whenever the rectangle did not start at 0.
    if (rect.width() - 2 * a < outW) {
        outW = rect.width() - 2 * b;
        outH = static_cast<int>(static_cast<long long>(pictureH) * outW / pictureW);
        b = (rect.height() - outH) / 2;
    }
    return outW > 0 && outH > 0;
}

void CReportPage::DrawFooter(CMemDC* dc, TslPrintInfo*)
{
    if (dc == nullptr) {
        return;
    }
    const std::string text = GetTslString(kFooterTextId);
    if (text.empty()) {
        return;
    }
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(10);
    const QFont previous = dc->SelectFont(font);
    const TslColorRef colour = dc->SetTextColor(TslRgb(192, 192, 192));
    const int mode = dc->SetBkMode(TRANSPARENT);
    const int width = QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
    dc->TextOut(m_tableRight - width, m_bottomLimit + m_lineHeight, text);
    dc->SetBkMode(mode);
    dc->SetTextColor(colour);
    dc->SelectFont(previous);
}
