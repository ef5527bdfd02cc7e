#include "widgets/LineItemCombo.h"

#include "widgets/SwatchIcon.h"
#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"

namespace {

constexpr int kLineItemRole = Qt::UserRole;
constexpr qsizetype kMaxEntryText = 256;
const char kNoLineItem[] = "No Line Item";

QVariant LineItemData(const CLineItem* item)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(item));
}

} // namespace

CLineItemCombo::CLineItemCombo(QWidget* parent)
    : QComboBox(parent)
{
    setIconSize(QSize(16, 16));
    FillLineItems();
}

std::vector<CLineItemCombo::ShownItem> CLineItemCombo::ReadDatabase() const
{
    std::vector<ShownItem> shown;
    const CLineItemDatabase* database = GetLineItemDatabase();
    for (int i = 0; i < database->GetCount(); ++i) {
        const CLineItem* item = database->GetAt(i);
        const QString text = QString::fromStdString(item->GetType() + " " + item->GetStyleCode());
        shown.push_back({ item, text.left(kMaxEntryText) });
    }
    return shown;
}

void CLineItemCombo::Fill(const std::vector<ShownItem>& shown)
{
    const QSignalBlocker quiet(this);
    clear();
    m_shown = shown;
    // Every line item shows the same black swatch.
    const QIcon swatch = MakeSwatchIcon(0);
    for (const ShownItem& entry : m_shown)
        addItem(swatch, entry.text, LineItemData(entry.item));
    addItem(QString::fromLatin1(kNoLineItem), LineItemData(nullptr));
}

void CLineItemCombo::FillLineItems()
{
    Fill(ReadDatabase());
    setCurrentIndex(0);
}

void CLineItemCombo::FollowDatabase()
{
    std::vector<ShownItem> now = ReadDatabase();
    const bool same = std::equal(now.begin(), now.end(), m_shown.begin(), m_shown.end(),
        [](const ShownItem& a, const ShownItem& b) { return a.item == b.item && a.text == b.text; });
    if (same)
        return;
    const int selected = currentIndex();
    const int oldCount = static_cast<int>(m_shown.size());
    const CLineItem* kept = selected >= 0 && selected < oldCount ? m_shown[static_cast<size_t>(selected)].item : nullptr;
    const QSignalBlocker quiet(this);
    Fill(now);
    int index = selected == oldCount ? static_cast<int>(m_shown.size()) : 0;
    for (size_t i = 0; kept && i < m_shown.size(); ++i) {
        if (m_shown[i].item == kept) {
            index = static_cast<int>(i);
            break;
        }
    }
    setCurrentIndex(index);
}

void CLineItemCombo::SelectLineItem(const CLineItem* item)
{
    FollowDatabase();
    for (size_t i = 0; i < m_shown.size(); ++i) {
        if (m_shown[i].item == item) {
            setCurrentIndex(static_cast<int>(i));
            return;
        }
    }
    if (!item)
        setCurrentIndex(static_cast<int>(m_shown.size()));
}

CLineItem* CLineItemCombo::GetSelectedLineItem()
{
    FollowDatabase();
    return GetItemLineItem(currentIndex());
}

CLineItem* CLineItemCombo::GetItemLineItem(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return reinterpret_cast<CLineItem*>(itemData(index, kLineItemRole).value<quintptr>());
}

void CLineItemCombo::showPopup()
{
    FollowDatabase();
    QComboBox::showPopup();
}
