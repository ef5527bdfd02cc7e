#include "reports/proposal/ProposalItemList.h"

#include "materials/LineItem.h"
#include "materials/LineItemDatabase.h"
#include "materials/LineItemTypes.h"
#include "materials/Material.h"
#include "materials/MaterialDatabase.h"
#include "reports/proposal/InPlaceEdit.h"
#include "reports/proposal/ProposalBuilder.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <functional>

namespace {

// Tax marks: a plain box for a line without tax and a ticked one for a taxed
// line.
QIcon TaxIcon(int state)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    if (state == 0)
        return QIcon(pixmap);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(2, 2, 11, 11);
    if (state == 2) {
        painter.setPen(QPen(QColor(0, 128, 0), 2));
        painter.drawLine(4, 8, 7, 11);
        painter.drawLine(7, 11, 12, 4);
    }
    return QIcon(pixmap);
}

void AddOnce(QStringList& list, const std::string& text)
{
    const QString item = QString::fromStdString(text);
    if (!item.isEmpty() && !list.contains(item))
        list.append(item);
}

// The combo's end: the chosen text, or nothing after Escape.
class CInPlaceListCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void(const QString*)> onEnd;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            End(nullptr);
            return;
        }
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            const QString text = currentText();
            End(&text);
            return;
        }
        QComboBox::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QComboBox::focusOutEvent(event);
        // The drop-down list takes the focus while it is open; the edit goes
        // on until a choice is made or the focus leaves for good.
        if (event->reason() == Qt::PopupFocusReason || view()->isVisible())
            return;
        const QString text = currentText();
        End(&text);
    }

public:
    void End(const QString* text)
    {
        if (m_ended)
            return;
        m_ended = true;
        if (onEnd)
            onEnd(text);
        hide();
        deleteLater();
    }

private:
    bool m_ended = false;
};

} // namespace

CProposalItemList::CProposalItemList(bool showCostAndProfit, QWidget* parent)
    : QTableWidget(parent)
    , m_itemTypeColumn(showCostAndProfit ? 9 : 7)
{
    setObjectName(QStringLiteral("proposalLines"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setShowGrid(true);
    setIconSize(QSize(16, 16));
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
}

QString CProposalItemList::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row, column);
    return cell != nullptr ? cell->text() : QString();
}

void CProposalItemList::SetCellText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = item(row, column);
    if (cell == nullptr) {
        cell = new QTableWidgetItem();
        setItem(row, column, cell);
    }
    cell->setText(text);
    const bool right = column == kTaxColumn || (column >= 4 && column != m_itemTypeColumn);
    cell->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QVariant CProposalItemList::RowData(int row, int role) const
{
    const QTableWidgetItem* cell = item(row, kTaxColumn);
    return cell != nullptr ? cell->data(role) : QVariant();
}

void CProposalItemList::SetRowData(int row, int role, const QVariant& value)
{
    if (row < 0 || row >= rowCount())
        return;
    if (item(row, kTaxColumn) == nullptr)
        SetCellText(row, kTaxColumn, QString());
    item(row, kTaxColumn)->setData(role, value);
}

int CProposalItemList::TaxState(int row) const
{
    const QTableWidgetItem* cell = item(row, kTaxColumn);
    return cell != nullptr ? cell->data(kTaxStateRole).toInt() : 0;
}

void CProposalItemList::SetTaxState(int row, int state)
{
    if (row < 0 || row >= rowCount())
        return;
    if (item(row, kTaxColumn) == nullptr)
        SetCellText(row, kTaxColumn, QString());
    QTableWidgetItem* cell = item(row, kTaxColumn);
    cell->setData(kTaxStateRole, state);
    cell->setIcon(TaxIcon(state));
}

int CProposalItemList::HitTestCell(const QPoint& point, int* column) const
{
    const int row = rowAt(point.y());
    const int physical = row >= 0 ? columnAt(point.x()) : -1;
    if (column != nullptr)
        *column = physical;
    return physical >= 0 ? row : -1;
}

QRect CProposalItemList::CellRect(int row, int column) const
{
    QRect rect = visualRect(model()->index(row, column));
    rect.setRight(std::min(rect.right(), viewport()->width() - 1));
    return rect;
}

void CProposalItemList::mousePressEvent(QMouseEvent* event)
{
    QTableWidget::mousePressEvent(event);
    m_clickedColumn = -1;
    if (event->button() != Qt::LeftButton)
        return;
    int column = -1;
    const int row = HitTestCell(event->position().toPoint(), &column);
    if (row < 0)
        return;
    m_clickedColumn = column;
    if (column == m_itemTypeColumn) {
        ShowItemTypeCombo(row, column);
    } else if (column == kStyleCodeColumn) {
        if (!ShowStyleCodeCombo(row, column))
            EditCell(row, column);
    } else if (column == kTaxColumn) {
        ToggleTaxMark(row, column);
    } else if (column != kColorCodeColumn) {
        EditCell(row, column);
    }
}

void CProposalItemList::scrollContentsBy(int dx, int dy)
{
    // Scrolling ends an open editor, which would otherwise float over
    // another cell.
    if (m_editor != nullptr && !hasFocus())
        setFocus(Qt::OtherFocusReason);
    QTableWidget::scrollContentsBy(dx, dy);
}

CInPlaceEdit* CProposalItemList::EditCell(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount() || columnWidth(column) < 5)
        return nullptr;
    scrollTo(model()->index(row, column));
    auto* editor = new CInPlaceEdit(viewport(), row, column, CellText(row, column), column != kUnitColumn);
    const QTableWidgetItem* cell = item(row, column);
    if (cell != nullptr)
        editor->setAlignment(static_cast<Qt::Alignment>(cell->textAlignment()));
    editor->setFont(font());
    editor->setGeometry(CellRect(row, column));
    connect(editor, &CInPlaceEdit::EditEnded, this, [this](int r, int c, const QString& text, bool cancelled) {
        m_editor = nullptr;
        EndLabelEdit(r, c, cancelled ? nullptr : &text);
    });
    m_editor = editor;
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    return editor;
}

void CProposalItemList::OpenCombo(int row, int column, const QStringList& choices, const char* name)
{
    scrollTo(model()->index(row, column));
    auto* combo = new CInPlaceListCombo(viewport());
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(choices);
    combo->setMaxVisibleItems(30);
    const int current = combo->findText(CellText(row, column));
    combo->setCurrentIndex(current);
    combo->setGeometry(CellRect(row, column));
    combo->onEnd = [this, row, column](const QString* text) {
        m_editor = nullptr;
        EndLabelEdit(row, column, text);
    };
    connect(combo, QOverload<int>::of(&QComboBox::activated), combo, [combo](int) {
        const QString text = combo->currentText();
        combo->End(&text);
    });
    m_editor = combo;
    combo->show();
    combo->setFocus(Qt::OtherFocusReason);
    combo->showPopup();
}

void CProposalItemList::ShowItemTypeCombo(int row, int column)
{
    QStringList choices;
    for (int type = 0; type < 5; ++type)
        AddOnce(choices, CProposalBuilder::GetMaterialTypeText(type));
    for (int i = 0; i < GetLineItemTypeCount(); ++i)
        AddOnce(choices, GetLineItemTypeName(i));
    const CLineItemDatabase* items = GetLineItemDatabase();
    for (int i = 0; i < items->GetCount(); ++i)
        if (const CLineItem* lineItem = items->GetAt(i))
            AddOnce(choices, lineItem->GetType());
    OpenCombo(row, column, choices, "itemTypeCombo");
}

bool CProposalItemList::ShowStyleCodeCombo(int row, int column)
{
    const std::string itemType = CellText(row, m_itemTypeColumn).trimmed().toStdString();
    if (itemType.empty())
        return false;
    QStringList choices;
    bool materialType = false;
    for (int type = 0; type < 5; ++type)
        materialType = materialType || CProposalBuilder::GetMaterialTypeText(type) == itemType;
    if (materialType) {
        const CMaterialDatabase* materials = GetMaterialDatabase();
        for (int i = 0; i < materials->GetCount(); ++i) {
            const CMaterial* material = materials->GetAt(i);
            if (material == nullptr)
                continue;
            if (CProposalBuilder::GetMaterialTypeText(material->GetType()) == itemType)
                AddOnce(choices, material->GetStyleCode());
            for (int k = 0; k < material->GetLineItemCount(); ++k) {
                const CLineItem* attached = material->GetLineItemAt(k);
                if (attached != nullptr && attached->GetType() == itemType)
                    AddOnce(choices, attached->GetStyleCode());
            }
        }
    }
    const CLineItemDatabase* items = GetLineItemDatabase();
    for (int i = 0; i < items->GetCount(); ++i) {
        const CLineItem* lineItem = items->GetAt(i);
        if (lineItem != nullptr && QString::fromStdString(lineItem->GetType()).trimmed().toStdString() == itemType)
            AddOnce(choices, lineItem->GetStyleCode());
    }
    choices.append(QStringLiteral("Other"));
    OpenCombo(row, column, choices, "styleCodeCombo");
    return true;
}

void CProposalItemList::ToggleTaxMark(int row, int /*column*/)
{
    const int state = TaxState(row);
    if (state == 0)
        return;
    SetTaxState(row, state == 1 ? 2 : 1);
    // A mark the user set takes the rate the Tax label shows, not the rate
    // the line carried before.
    item(row, kTaxColumn)->setData(kOwnTaxRateRole, QVariant());
    emit RefreshRequested();
}

void CProposalItemList::EndLabelEdit(int row, int column, const QString* text)
{
    if (text != nullptr) {
        if (column == kStyleCodeColumn || column == m_itemTypeColumn)
            emit PreviousStyleCode(row, CellText(row, kStyleCodeColumn));
        SetCellText(row, column, *text);
    }
    emit CellEdited(row, column);
}
