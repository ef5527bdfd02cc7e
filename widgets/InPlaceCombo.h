#pragma once

#include <QComboBox>
#include <QStringList>

// A drop-down combo that a list lays over one of its cells so the user picks
// the cell's value from fixed choices. The edit ends when the combo loses the
// focus (Enter, Escape and closing the drop-down list give the focus back to
// the list): with a choice selected it sends EndLabelEdit, the same for
// picked and typed values; then the combo deletes itself. Escape ends it
// with no text, so the owner keeps the old value. Enter and Escape never
// reach the dialog around the list.
class CInPlaceCombo : public QComboBox {
    Q_OBJECT
public:
    explicit CInPlaceCombo(QWidget* parent = nullptr);
    // The cell (row, column) and its choices; the parent is the list or its
    // viewport. The combo takes the list's font and the focus.
    CInPlaceCombo(int item, int subItem, const QStringList& choices, QWidget* parent);

    int GetItem() const { return m_item; }
    int GetSubItem() const { return m_subItem; }
    bool IsCancelled() const { return m_cancelled; }

    void hidePopup() override;

signals:
    // text is null when the edit was cancelled; data is the item data of the
    // selected entry.
    void EndLabelEdit(int item, int subItem, const QString& text, const QVariant& data);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The list whose cell is edited: the first item view above the combo, or
    // the parent.
    QWidget* List() const;
    void FocusList();

    int m_item = 0;
    int m_subItem = 0;
    bool m_cancelled = false;
    bool m_ended = false;
};
