#pragma once

#include <QTableWidget>

class CInPlaceEdit;
class QComboBox;

// The grid of proposal lines: text cells, a tax mark in column 0 and the
// item type shown first. A click on a cell opens its editor (a text editor,
// the item-type list or the style-code list) or toggles the tax mark; every
// committed or cancelled edit ends with CellEdited, after which the owner
// reads the rows back. The grid holds texts only; rows carry their tax state
// (0 none, 1 not taxed, 2 taxed) as item data of column 0.
class CProposalItemList : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kTaxColumn = 0;
    static constexpr int kStyleCodeColumn = 1;
    static constexpr int kColorCodeColumn = 2;
    static constexpr int kUnitColumn = 3;
    // Row data kept on the tax cell beside the tax state: the line's own
    // unit cost and tax rate as the last fill showed them, so that they stay
    // with their line when rows are deleted, inserted or re-marked.
    static constexpr int kTaxStateRole = Qt::UserRole;
    static constexpr int kUnitCostRole = Qt::UserRole + 1;
    static constexpr int kOwnTaxRateRole = Qt::UserRole + 2;

    // showCostAndProfit: the settings' choice, read once; it puts the item
    // type in physical column 9 (13 columns) or 7 (9 columns).
    explicit CProposalItemList(bool showCostAndProfit, QWidget* parent = nullptr);

    int ItemTypeColumn() const { return m_itemTypeColumn; }

    // The editor over the cell, or null when the row or column does not
    // exist or the column is narrower than 5 pixels.
    CInPlaceEdit* EditCell(int row, int column);
    // Physical row and column under a point of the viewport; -1 when none.
    int HitTestCell(const QPoint& point, int* column) const;
    void ShowItemTypeCombo(int row, int column);
    // False (nothing opened) when the row has no item type.
    bool ShowStyleCodeCombo(int row, int column);
    void ToggleTaxMark(int row, int column);

    int TaxState(int row) const;
    void SetTaxState(int row, int state);
    QVariant RowData(int row, int role) const;
    void SetRowData(int row, int role, const QVariant& value);
    QString CellText(int row, int column) const;
    void SetCellText(int row, int column, const QString& text);
    // The physical column last clicked, -1 when none.
    int ClickedColumn() const { return m_clickedColumn; }
    // The open cell editor (text or list), null when none.
    QWidget* OpenEditor() const { return m_editor; }

signals:
    // After an edit of the cell ended, committed or not.
    void CellEdited(int row, int column);
    // Before a new style code or item type is stored: the row's style code
    // as it was, for the owner's material look-up.
    void PreviousStyleCode(int row, const QString& code);
    // The tax mark changed: the totals must be computed again.
    void RefreshRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void EndLabelEdit(int row, int column, const QString* text);
    QRect CellRect(int row, int column) const;
    void OpenCombo(int row, int column, const QStringList& choices, const char* name);

    int m_itemTypeColumn;
    int m_clickedColumn = -1;
    QWidget* m_editor = nullptr;
};
