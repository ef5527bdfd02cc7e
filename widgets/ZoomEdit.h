#pragma once

#include <QLineEdit>

class CZoomComboBox;

// The typing field of the zoom box. Leaving it for a window outside the box
// confirms what was typed; moving within the box (to its drop-down button or
// list) does not.
class CZoomEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CZoomEdit(QWidget* parent = nullptr);

    void SetOwner(CZoomComboBox* owner) { m_owner = owner; }
    QString GetLastText() const { return m_lastText; }

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Enter reaches the field only when the field itself has the focus; it
    // confirms the text as Enter on the box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CZoomComboBox* m_owner = nullptr;
    QString m_lastText;
};
