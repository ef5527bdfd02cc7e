#include "widgets/FontNameCombo.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kTypeRole = Qt::UserRole;
// Every entry is indented past the scalable-font mark, marked or not.
constexpr int kMarkSpace = 15;

// The scalable-font mark: a small double T of our own.
void DrawMark(QPainter& painter, int x, int y)
{
    painter.save();
    painter.setPen(QColor(0, 0, 128));
    painter.drawLine(x, y, x + 6, y);
    painter.drawLine(x + 3, y, x + 3, y + 7);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(x + 4, y + 3, x + 10, y + 3);
    painter.drawLine(x + 7, y + 3, x + 7, y + 10);
    painter.restore();
}

} // namespace

CFontNameCombo::CFontNameCombo(QWidget* parent)
    : COwnerDrawCombo(parent)
{
}

void CFontNameCombo::FillFonts()
{
    clear();
    for (const QString& family : QFontDatabase::families()) {
        const int type = QFontDatabase::isSmoothlyScalable(family) ? kTrueTypeFont : 0;
        addItem(family, type);
    }
    setCurrentIndex(count() > 0 ? 0 : -1);
}

void CFontNameCombo::SelectFont(const QString& name)
{
    const int index = name.isEmpty() ? -1 : findText(name, Qt::MatchFixedString);
    setCurrentIndex(index >= 0 ? index : (count() > 0 ? 0 : -1));
}

QFont CFontNameCombo::EntryFont(int index) const
{
    QFont entry(itemText(index));
    entry.setPixelSize(m_fontHeight);
    entry.setWeight(QFont::Normal);
    entry.setItalic(false);
    entry.setUnderline(false);
    entry.setStrikeOut(false);
    entry.setStyleStrategy(QFont::PreferAntialias);
    return entry;
}

int CFontNameCombo::ItemHeight(int index) const
{
    return QFontMetrics(EntryFont(index)).height();
}

int CFontNameCombo::GetDropWidth()
{
    // Every entry is measured as the mode shows it, so the list is wide
    // enough in each mode.
    m_widestName = 0;
    m_widestSample = 0;
    for (int i = 0; i < count(); ++i) {
        const QFontMetrics own(EntryFont(i));
        const QFontMetrics list(font());
        const QFontMetrics& nameFont = m_mode == kNameInOwnFont ? own : list;
        m_widestName = std::max(m_widestName, nameFont.horizontalAdvance(itemText(i)));
        m_widestSample = std::max(m_widestSample, own.horizontalAdvance(m_sample));
    }
    int width = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) + 15;
    switch (m_mode) {
    case kNameInOwnFont:
    case kName:
        width += m_widestName;
        break;
    case kSampleOnly:
        width += m_widestSample;
        break;
    default:
        width += m_widestName + m_widestSample + 20;
        break;
    }
    return width;
}

void CFontNameCombo::showPopup()
{
    view()->setMinimumWidth(GetDropWidth());
    QComboBox::showPopup();
}

void CFontNameCombo::DrawItem(QPainter& painter, const QRect& rect, int index, QStyle::State state, bool inField) const
{
    painter.save();
    const QPalette& colours = palette();
    const bool selected = state & QStyle::State_Selected;
    DrawBackground(painter, rect, state, colours.color(selected ? QPalette::Highlight : QPalette::Base));
    if (index < 0 || index >= count()) {
        painter.restore();
        return;
    }
    const QColor nameColour = selected ? colours.color(QPalette::HighlightedText) : colours.color(QPalette::Text);
    const QColor sampleColour = selected ? colours.color(QPalette::HighlightedText) : m_sampleColor;
    if (itemData(index, kTypeRole).toInt() & kTrueTypeFont)
        DrawMark(painter, rect.left() + 5, rect.top() + 4);
    QRect area = rect.adjusted(kMarkSpace, 0, 0, 0);

    const QFont own = EntryFont(index);
    const QFont list = font();
    const QString name = itemText(index);
    auto drawAt = [&](int x, const QString& text, const QFont& textFont, const QColor& colour) {
        const QFontMetrics metrics(textFont);
        painter.setFont(textFont);
        painter.setPen(colour);
        const int y = area.top() + (area.height() - metrics.height()) / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        return metrics.horizontalAdvance(text);
    };
    const int x = area.left() + 10;
    switch (m_mode) {
    case kNameInOwnFont:
        drawAt(x, name, own, nameColour);
        break;
    case kName:
        drawAt(x, name, list, nameColour);
        break;
    case kNameThenSample: {
        const int width = drawAt(x, name, list, nameColour);
        drawAt(area.left() + 20 + (inField ? width : m_widestName), m_sample, own, sampleColour);
        break;
    }
    case kSampleThenName: {
        const int width = drawAt(x, m_sample, own, sampleColour);
        drawAt(area.left() + 20 + (inField ? width : m_widestSample), name, list, nameColour);
        break;
    }
    default:
        drawAt(x, m_sample, own, sampleColour);
        break;
    }
    painter.restore();
}
