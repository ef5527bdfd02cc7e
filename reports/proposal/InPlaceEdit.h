#pragma once

#include <QLineEdit>

// The one-line editor laid over a cell of the proposal grid. Numeric cells
// take only digits, backspace and one decimal point; the unit cell takes
// everything. Escape cancels and Enter commits; either way the edit ends when
// the editor loses the focus, and it then reports once and deletes itself.
class CInPlaceEdit : public QLineEdit {
    Q_OBJECT
public:
    CInPlaceEdit(QWidget* parent, int row, int column, const QString& text, bool numeric);

    int Row() const { return m_row; }
    int Column() const { return m_column; }

signals:
    // cancelled: Escape was pressed; the text is then the one the cell had.
    void EditEnded(int row, int column, const QString& text, bool cancelled);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Finish();
    // Whether a typed character may enter a numeric cell.
    bool Accepts(QChar ch) const;

    int m_row;
    int m_column;
    QString m_original;
    bool m_numeric;
    bool m_cancelled = false;
    bool m_finished = false;
};
