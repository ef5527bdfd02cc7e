#pragma once

#include <QStringList>
#include <QTreeWidget>

#include <vector>

class CSortHeaderCtrl;

// A report-style list that sorts its rows when the user clicks a column
// heading: a click on the sort column reverses the order, a click on another
// sorts it ascending. Every row keeps its own copy of its cell texts, which
// the sorting reads. The column count is the list's (setColumnCount or the
// header labels).
class CSortListCtrl : public QTreeWidget {
    Q_OBJECT
public:
    // How a column compares, chosen from the text of its first row.
    enum class SortKind {
        // Empty or all digits: whole numbers, other texts by their leading
        // digits.
        Number,
        // Month/day/year ("02/01/2006", or "2/1/2006" as the date fields
        // write it): by year, month and day; other texts after the dates.
        Date,
        // Anything else: the desktop's string order, case-sensitive.
        Text,
    };

    explicit CSortListCtrl(QWidget* parent = nullptr);

    // Appends a row: the first text in column 0, the next ones in the columns
    // after it (missing ones empty). Answers the row index.
    int AddItem(const QStringList& texts);
    // Sets one cell and its copy; 0 for a row or column the list lacks, else 1.
    int SetItemText(int row, int column, const QString& text);
    // The row's copies of its texts, one per column; null for no such row.
    const std::vector<QString>* GetItemTexts(int row) const;

    void SortColumn(int column, bool ascending);
    int GetSortColumn() const { return m_sortColumn; }
    bool IsAscending() const { return m_ascending; }
    CSortHeaderCtrl* GetHeader() const { return m_header; }

    static SortKind KindOf(const QString& text);
    // Negative, 0 or positive as a sorts before, with or after b.
    static int CompareTexts(const QString& a, const QString& b, SortKind kind);

private:
    void OnColumnClick(int column);

    CSortHeaderCtrl* m_header = nullptr;
    int m_sortColumn = -1;
    bool m_ascending = true;
};
