#include "widgets/SortListCtrl.h"

#include "widgets/SortHeaderCtrl.h"

#include <algorithm>
#include <array>

namespace {

// A list row with its own copy of the cell texts.
class CSortListRow : public QTreeWidgetItem {
public:
    std::vector<QString> m_texts;
};

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The whole number at the start of the text as the standard conversion reads
// it (blanks, a sign, digits), as sign and digits without leading zeros, so
// that numbers of any length compare without overflowing.
struct LeadingInteger {
    bool negative = false;
    QString digits;
};

LeadingInteger ReadLeadingInteger(const QString& text)
{
    LeadingInteger number;
    qsizetype at = 0;
    while (at < text.size() && text.at(at).isSpace())
        ++at;
    if (at < text.size() && (text.at(at) == QLatin1Char('-') || text.at(at) == QLatin1Char('+')))
        number.negative = text.at(at++) == QLatin1Char('-');
    while (at < text.size() && text.at(at) == QLatin1Char('0'))
        ++at;
    while (at < text.size() && IsDigit(text.at(at)))
        number.digits.append(text.at(at++));
    if (number.digits.isEmpty())
        number.negative = false;
    return number;
}

int CompareIntegers(const QString& a, const QString& b)
{
    const LeadingInteger x = ReadLeadingInteger(a);
    const LeadingInteger y = ReadLeadingInteger(b);
    if (x.negative != y.negative)
        return x.negative ? -1 : 1;
    int magnitude = 0;
    if (x.digits.size() != y.digits.size())
        magnitude = x.digits.size() < y.digits.size() ? -1 : 1;
    else
        magnitude = x.digits.compare(y.digits);
    magnitude = magnitude < 0 ? -1 : (magnitude > 0 ? 1 : 0);
    return x.negative ? -magnitude : magnitude;
}

// Month/day/year with one or two digits for month and day and four for the
// year; the key orders by year, then month, then day.
bool ReadDate(const QString& text, std::array<int, 3>& key)
{
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3)
        return false;
    const std::array<qsizetype, 3> minimum { 1, 1, 4 };
    const std::array<qsizetype, 3> maximum { 2, 2, 4 };
    std::array<int, 3> values {};
    for (int i = 0; i < 3; ++i) {
        const QString& part = parts[i];
        if (part.size() < minimum[i] || part.size() > maximum[i])
            return false;
        for (const QChar c : part) {
            if (!IsDigit(c))
                return false;
        }
        values[i] = part.toInt();
    }
    key = { values[2], values[0], values[1] };
    return true;
}

} // namespace

CSortListCtrl::CSortListCtrl(QWidget* parent)
    : QTreeWidget(parent)
{
    m_header = new CSortHeaderCtrl(this);
    setHeader(m_header);
    setRootIsDecorated(false);
    // The list sorts by itself; turning the view's sorting off also made the
    // headings unclickable.
    setSortingEnabled(false);
    m_header->setSectionsClickable(true);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    connect(m_header, &QHeaderView::sectionClicked, this, &CSortListCtrl::OnColumnClick);
}

int CSortListCtrl::AddItem(const QStringList& texts)
{
    auto* row = new CSortListRow;
    const int columns = std::max(1, columnCount());
    row->m_texts.resize(static_cast<size_t>(columns));
    for (int column = 0; column < columns && column < texts.size(); ++column) {
        row->m_texts[static_cast<size_t>(column)] = texts[column];
        row->setText(column, texts[column]);
    }
    addTopLevelItem(row);
    return indexOfTopLevelItem(row);
}

int CSortListCtrl::SetItemText(int row, int column, const QString& text)
{
    auto* item = static_cast<CSortListRow*>(topLevelItem(row));
    if (!item || column < 0 || column >= std::max(1, columnCount()))
        return 0;
    item->setText(column, text);
    if (static_cast<size_t>(column) >= item->m_texts.size())
        item->m_texts.resize(static_cast<size_t>(column) + 1);
    item->m_texts[static_cast<size_t>(column)] = text;
    return 1;
}

const std::vector<QString>* CSortListCtrl::GetItemTexts(int row) const
{
    const auto* item = static_cast<const CSortListRow*>(topLevelItem(row));
    return item ? &item->m_texts : nullptr;
}

CSortListCtrl::SortKind CSortListCtrl::KindOf(const QString& text)
{
    if (std::all_of(text.begin(), text.end(), IsDigit))
        return SortKind::Number;
    std::array<int, 3> key {};
    if (ReadDate(text, key))
        return SortKind::Date;
    return SortKind::Text;
}

int CSortListCtrl::CompareTexts(const QString& a, const QString& b, SortKind kind)
{
    if (kind == SortKind::Number)
        return CompareIntegers(a, b);
    if (kind == SortKind::Date) {
        std::array<int, 3> x {};
        std::array<int, 3> y {};
        const bool aIsDate = ReadDate(a, x);
        const bool bIsDate = ReadDate(b, y);
        if (aIsDate && bIsDate)
            return x < y ? -1 : (y < x ? 1 : 0);
        if (aIsDate != bIsDate)
            return aIsDate ? -1 : 1;
    }
    const int order = QString::localeAwareCompare(a, b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

void CSortListCtrl::SortColumn(int column, bool ascending)
{
    m_sortColumn = column;
    m_ascending = ascending;
    m_header->SetSortArrow(column, ascending);

    QList<QTreeWidgetItem*> rows;
    while (topLevelItemCount() > 0)
        rows.append(takeTopLevelItem(0));
    auto textOf = [column](const QTreeWidgetItem* row) {
        const auto& texts = static_cast<const CSortListRow*>(row)->m_texts;
        return column >= 0 && static_cast<size_t>(column) < texts.size() ? texts[static_cast<size_t>(column)]
                                                                        : QString();
    };
    // One kind for the whole column, taken from its first row, so that the
    // order is consistent however the rows meet.
    const SortKind kind = rows.isEmpty() ? SortKind::Text : KindOf(textOf(rows.first()));
    std::stable_sort(rows.begin(), rows.end(), [&](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return ascending ? CompareTexts(textOf(a), textOf(b), kind) < 0
                         : CompareTexts(textOf(b), textOf(a), kind) < 0;
    });
    addTopLevelItems(rows);
}

void CSortListCtrl::OnColumnClick(int column)
{
    SortColumn(column, column == m_sortColumn ? !m_ascending : true);
}
