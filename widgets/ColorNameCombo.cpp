#include "widgets/ColorNameCombo.h"

#include "widgets/NamedColors.h"

#include <QPainter>

namespace {

constexpr int kColorRole = Qt::UserRole;

QColor ToQColor(TslColorRef color)
{
    return QColor(TslRedOf(color), TslGreenOf(color), TslBlueOf(color));
}

} // namespace

CColorNameCombo::CColorNameCombo(QWidget* parent)
    : COwnerDrawCombo(parent)
{
}

int CColorNameCombo::ItemHeight(int) const
{
    return fontMetrics().height() + 4;
}

void CColorNameCombo::FillColors()
{
    clear();
    for (int i = 0; i < GetNamedColorCount(); ++i) {
        const TslNamedColor* entry = GetNamedColorAt(i);
        addItem(QString::fromLatin1(entry->name), QVariant::fromValue<uint>(entry->color));
    }
}

int CColorNameCombo::FindColor(TslColorRef color)
{
    for (int i = 0; i < count(); ++i) {
        const QVariant data = itemData(i, kColorRole);
        if (data.isValid() && data.toUInt() == color) {
            setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

void CColorNameCombo::SelectName(const QString& name)
{
    const int index = findText(name, Qt::MatchFixedString);
    if (index >= 0)
        setCurrentIndex(index);
}

int CColorNameCombo::DeleteName(const QString& name)
{
    const int index = findText(name, Qt::MatchFixedString);
    if (index < 0)
        return 0;
    removeItem(index);
    return 1;
}

bool CColorNameCombo::GetSelectedColor(TslColorRef& out) const
{
    const QVariant data = currentIndex() >= 0 ? itemData(currentIndex(), kColorRole) : QVariant();
    if (!data.isValid())
        return false;
    out = data.toUInt();
    return true;
}

void CColorNameCombo::DrawItem(QPainter& painter, const QRect& rect, int index, QStyle::State state, bool) const
{
    const QPalette& colours = palette();
    const bool selected = state & QStyle::State_Selected;
    const QColor windowText = colours.color(QPalette::Text);
    // A selected name is written in the inverse of the text colour, as the
    // list has always shown it.
    const QColor textColour = selected ? QColor::fromRgb(windowText.rgb() ^ 0x00FFFFFFu) : windowText;
    painter.save();
    DrawBackground(painter, rect, state, colours.color(selected ? QPalette::Highlight : QPalette::Base));
    if (index >= 0 && index < count()) {
        const int quarter = rect.width() / 4;
        QRect swatch = rect.adjusted(2, 2, -2, -2);
        swatch.setRight(rect.left() + quarter - 1);
        QColor fill = ToQColor(itemData(index, kColorRole).toUInt());
        QColor text = textColour;
        if (!(state & QStyle::State_Enabled)) {
            text = colours.color(QPalette::Disabled, QPalette::Text);
            fill = text;
        }
        painter.setPen(text);
        painter.drawText(QRect(rect.left() + quarter + 2, rect.top() + 2, rect.width(), rect.height() - 2),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextExpandTabs, itemText(index));
        if (swatch.isValid()) {
            painter.fillRect(swatch, fill);
            painter.setPen(Qt::black);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        }
    }
    painter.restore();
}
